/*
 * Keeps the owned crew by id, with tag counts and growth counters, and runs the priced growth
 * steps. Load reads the saved fields, links the records to the config tables and recounts the tags
 * before the red dots are set up. Level and star purchases price the step, take the items from the
 * inventory and only then call the BaseRole step, which comes back through RefreshRole to save and
 * fire the event. Lookups and lists hand out pointers into the roster itself, so an edit made
 * through one is not stored until the next Save.
 */
#include "crew/DataCenterRole.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/RoleLoaderManager.h"
#include "battle/RoleModel.h"
#include "crew/RedDotCrew.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/IAnalyticsTools.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/PlayerEventArgs.h"
#include "framework/Util.h"
#include "framework/UtilityAssembly.h"
#include "progression/GiftManager.h"
#include "ship/DataCenterBoat.h"
#include "ui/RedDotComponent.h"

namespace tv {
namespace {

constexpr int32_t kUniversalStarUpItem = static_cast<int32_t>(EPropId::UniversalStarUpItem);
// A crew member's own fragments are the item whose id is the crew id plus this offset: crew 101
// has fragment item 10101. Duplicate grants and star-up prices both rely on this sum.
constexpr int32_t kFragmentOffset = 10000;

int32_t PropCount(const DataCenterProp* props, int32_t propId) {
  return props ? props->GetPropCount(propId) : 0;
}

int32_t QualityOf(const BaseRole& role) {
  return role.configRole ? role.configRole->quality : 0;
}

// The triggered gift belongs to a module of its own; a world without that module (tools, tests of other
// parts) offers no gift rather than failing the grant that added the crew member.
void TriggerGift(int32_t roleId) {
  if (!Utility::Assembly::GetType(FrameworkEntry::ModuleTypeName(GiftManager::kClassName))) return;
  if (const auto gifts = FrameworkEntry::GetModule<GiftManager>()) gifts->TriggerGift(roleId);
}

}  // namespace

// The names are the keys of the saved text, so a renamed one no longer matches text already
// stored. dicRoleLabelCount is stored too, though Load counts it afresh.
RecordFieldList<DataCenterRole> DataCenterRole::Fields() {
  using R = DataCenterRole;
  return RecordFieldsOf<R>()
      .Field("dicRoles", &R::dicRoles)
      .Field("dicRoleLabelCount", &R::dicRoleLabelCount)
      .Field("roleRedotManager", &R::roleRedotManager)
      .Field("m_levelUpCount", &R::m_levelUpCount)
      .Field("m_starUpCount", &R::m_starUpCount);
}

std::optional<std::string> DataCenterRole::ToJson(std::string* error) const {
  JsonWriter out;
  out.StartObject();
  // Written for readers of the stored text only; loading reads dicRoles.
  out.Key("listRoles");
  out.StartArray();
  for (const auto& [roleId, role] : dicRoles) RecordCodec<BaseRole>::Write(role, out);
  out.EndArray();
  for (const RecordField<DataCenterRole>& field : DeclaredFields<DataCenterRole>()) {
    out.Key(field.Name());
    field.Write(*this, out);
  }
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void DataCenterRole::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void DataCenterRole::Load() {
  LoadFields();
  // LoadFields has just read the stored counts, and counting on top of them would double the tags.
  // Init has to come before AddDicRoleLabel, which reads the crew row that Init links.
  dicRoleLabelCount.clear();
  for (auto& [roleId, role] : dicRoles) {
    role.Init();
    AddDicRoleLabel(role);
  }
  InitRedPoint();
}

void DataCenterRole::InitRedPoint() {
  RedDotComponent* redDots = RedDotComponent::instance;
  const ConfigTables* tables = player_data::Tables();
  // One check per table row, owned or not, so AddOneRole need not add one for a member gained
  // later. RegisterEvent below runs even when the red dots or the tables are absent.
  if (redDots && tables)
    for (const auto& row : tables->roleList.values())
      redDots->AddCheck(RoleRedDotManager::GetPath(row->roleId), RedDotCrew::Create(row->roleId));
  roleRedotManager.RegisterEvent();
}

// ---------------------------------------------------------------- counts and lookups

DataCenterRole::RoleList DataCenterRole::listRoles() const {
  // The pointers lead into dicRoles, not to copies: a change through one alters the roster even
  // though this query is const.
  RoleList roles;
  roles.reserve(dicRoles.size());
  for (const auto& [roleId, role] : dicRoles) roles.push_back(const_cast<BaseRole*>(&role));
  return roles;
}

std::vector<int32_t> DataCenterRole::GetRoleIds() const {
  std::vector<int32_t> ids;
  ids.reserve(dicRoles.size());
  for (const auto& [roleId, role] : dicRoles) ids.push_back(roleId);
  return ids;
}

BaseRole* DataCenterRole::GetRoleById(int32_t roleId) const {
  const auto found = dicRoles.find(roleId);
  return found == dicRoles.end() ? nullptr : const_cast<BaseRole*>(&found->second);
}

bool DataCenterRole::HaveRole(int32_t roleId) const {
  return dicRoles.contains(roleId);
}

// Asks whether a reward contains crew at all, not whether the roster owns it. The first number of
// an entry is taken as its id.
bool DataCenterRole::HaveRole(const std::vector<RewardEntry>& reward) const {
  return std::ranges::any_of(
      reward, [](const RewardEntry& entry) { return !entry.empty() && DataCenter::IsRoleId(entry[0]); });
}

bool DataCenterRole::HaveRole(const IntRows& reward) const {
  return reward && std::ranges::any_of(*reward, [](const IntArray& entry) {
           return entry && !entry->empty() && DataCenter::IsRoleId(entry->front());
         });
}

int32_t DataCenterRole::GetRoleLevel(int32_t roleId) const {
  const BaseRole* role = GetRoleById(roleId);
  return role ? role->roleLevel : 0;
}

int32_t DataCenterRole::GetRoleStar(int32_t roleId) const {
  const BaseRole* role = GetRoleById(roleId);
  return role ? role->roleStarLevel : 0;
}

int32_t DataCenterRole::GetTotalLevel() const {
  // Summed in 64 bits so that the additions cannot overflow on the way; ClampedSum brings the
  // result back to 32 bits.
  int64_t total = 0;
  for (const auto& [roleId, role] : dicRoles) total += role.roleLevel;
  return player_data::ClampedSum(total, 0);
}

int32_t DataCenterRole::GetTotalStar() const {
  int64_t total = 0;
  for (const auto& [roleId, role] : dicRoles) total += role.roleStarLevel;
  return player_data::ClampedSum(total, 0);
}

int32_t DataCenterRole::GetRoleGreaterLevelCount(int32_t level) const {
  return static_cast<int32_t>(
      std::ranges::count_if(dicRoles, [&](const auto& entry) { return entry.second.roleLevel >= level; }));
}

int32_t DataCenterRole::GetRoleGreaterStarCount(int32_t star) const {
  return static_cast<int32_t>(
      std::ranges::count_if(dicRoles, [&](const auto& entry) { return entry.second.roleStarLevel >= star; }));
}

DataCenterRole::RoleList DataCenterRole::GetRolesByQuality(int32_t quality) const {
  RoleList roles;
  for (BaseRole* role : listRoles())
    if (quality == 0 || QualityOf(*role) == quality) roles.push_back(role);
  return roles;
}

OrderedMap<int32_t, DataCenterRole::RoleList> DataCenterRole::GetQualityRoles() const {
  OrderedMap<int32_t, RoleList> byQuality;
  // All five keys are made first, so a quality without crew is still present with an empty list.
  // The lookup below uses find rather than [] so that a member whose quality is outside 1 to 5, or
  // 0 for want of a crew row, is left out instead of adding a key.
  for (int32_t quality = 1; quality <= 5; ++quality) byQuality[quality];
  for (BaseRole* role : listRoles()) {
    const auto found = byQuality.find(QualityOf(*role));
    if (found != byQuality.end()) found->second.push_back(role);
  }
  return byQuality;
}

DataCenterRole::RoleList DataCenterRole::GetFreeRoles(int32_t roleTag) const {
  RoleList roles;
  for (BaseRole* role : listRoles()) {
    // Tests only the free bit, so a member whose word is 17 (free 1 plus dungeonFormation 16)
    // still counts as free. Below, tag 0 means no filter, and any other tag drops an unlinked
    // member.
    if (!role->roleState.IsInState(ERoleState::free)) continue;
    if (roleTag != 0 && !(role->configRole && std::ranges::find(role->configRole->listLabel, roleTag) !=
                                                  role->configRole->listLabel.end()))
      continue;
    roles.push_back(role);
  }
  return roles;
}

DataCenterRole::RoleList DataCenterRole::GetRolesByTag(int32_t tagId) const {
  RoleList roles;
  for (BaseRole* role : listRoles())
    if (role->HaveTag(tagId)) roles.push_back(role);
  return roles;
}

int32_t DataCenterRole::GetTotalPower() const {
  int64_t total = 0;
  for (const auto& [roleId, role] : dicRoles) total += role.GetPower();
  return player_data::ClampedSum(total, 0);
}

int32_t DataCenterRole::GetAveragePower() const {
  // An empty roster would divide by zero. The division drops the fraction: powers 10 and 11 give
  // 21 / 2 = 10.
  if (dicRoles.empty()) return 0;
  int64_t total = 0;
  for (const auto& [roleId, role] : dicRoles) total += role.GetPower();
  return static_cast<int32_t>(total / static_cast<int64_t>(dicRoles.size()));
}

int32_t DataCenterRole::GetFormationTotalPower() const {
  const DataCenterBoat* boat = records::Boat();
  return boat ? GetFormationTotalPower(boat->GetAllRoleIds()) : 0;
}

int32_t DataCenterRole::GetFormationTotalPower(const std::vector<int32_t>& roleIds) const {
  int64_t total = 0;
  for (const int32_t roleId : roleIds)
    if (const BaseRole* role = GetRoleById(roleId)) total += role->GetPower();
  return player_data::ClampedSum(total, 0);
}

int32_t DataCenterRole::GetFreeTopPowerWithCpatainSkill() const {
  int32_t bestId = 0;
  int32_t bestPower = std::numeric_limits<int32_t>::min();
  for (const BaseRole* role : GetFreeRoles(0)) {
    if (!role->HaveCaptainSkill()) continue;
    const int32_t power = role->GetPower();
    if (bestId == 0 || power > bestPower) {
      bestId = role->Id;
      bestPower = power;
    }
  }
  return bestId;
}

// ---------------------------------------------------------------- sortings

DataCenterRole::RoleList DataCenterRole::GetSortedRoles(RoleList roles, ERoleSortType sortType) {
  std::sort(roles.begin(), roles.end(), RoleSortCamparator(sortType));
  return roles;
}

DataCenterRole::RoleRows DataCenterRole::GetSortedRoles(RoleRows configRoles, ERoleSortType sortType) {
  // Null rows go first because the loop below dereferences each row.
  std::erase(configRoles, nullptr);
  // Ownership and power looked up once per row, not once per comparison.
  std::vector<std::pair<RoleIdSortCamparator::Looked, std::shared_ptr<const ConfigRole>>> looked;
  looked.reserve(configRoles.size());
  // std::move is only a cast here; the row is moved inside emplace_back, after Look has read it.
  // The emptied slots of configRoles are refilled below in sorted order, both lists having the
  // same length.
  for (auto& row : configRoles) looked.emplace_back(RoleIdSortCamparator::Look(*row), std::move(row));
  const RoleIdSortCamparator comparer(sortType);
  std::sort(looked.begin(), looked.end(),
            [&comparer](const auto& x, const auto& y) { return comparer.Compare(x.first, y.first) < 0; });
  for (size_t i = 0; i < looked.size(); ++i) configRoles[i] = std::move(looked[i].second);
  return configRoles;
}

DataCenterRole::RoleList DataCenterRole::GetFormationableSorted(ERoleSortType sortType) const {
  RoleList sorted = GetSortedRoles(GetFreeRoles(0), sortType);
  const DataCenterBoat* boat = records::Boat();
  // Sorting comes before the cut so that the first by sortType keep the seats: with 8 free crew
  // and 5 seats, the first 5 remain. Without a ship the list is empty. The lower bound of 0 stops
  // a negative count from turning into a huge size.
  const int32_t seats = std::max(boat ? boat->GetMaxRoleCount() : 0, 0);
  if (sorted.size() > static_cast<size_t>(seats)) sorted.resize(static_cast<size_t>(seats));
  return sorted;
}

BaseRole* DataCenterRole::GetFreeMaxFightCapacity() const {
  // The formation choices are free crew only, strongest first.
  const RoleList sorted = GetFormationableSorted(ERoleSortType::Capacity);
  return sorted.empty() ? nullptr : sorted.front();
}

// ---------------------------------------------------------------- adding crew

void DataCenterRole::AddRole(int32_t roleId, PropSource source, int32_t roleCount) {
  // Copies are granted one at a time, since the first may create the member and turn the rest into
  // fragments: 3 copies of an unowned member give the member and 2 fragments. A count of 0 or less
  // does nothing.
  for (int32_t i = 0; i < roleCount; ++i) AddOneRole(roleId, source);
}

void DataCenterRole::AddOneRole(int32_t roleId, PropSource source) {
  const ConfigTables* tables = player_data::Tables();
  const auto row = tables ? tables->roleList.GetRoleById(roleId) : nullptr;
  if (!row) {
    engine::Log::Error("未找到角色的配置:" + std::to_string(roleId));
    return;
  }
  if (HaveRole(roleId)) {
    if (DataCenterProp* props = records::Props()) props->AddProp(roleId + kFragmentOffset, 1, source);
    return;
  }
  BaseRole& role = dicRoles[roleId];
  role.Init(roleId);
  // The new-crew flag and the tag counts are set before RefreshRole so that its save holds the
  // counts and listeners to ADD_ROLE find both in place. Analytics and the SSR gift follow for a
  // first copy only, as a duplicate has returned already.
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::RoleNewRedPoint, roleId, true);
  AddDicRoleLabel(role);
  RefreshRole(roleId, RoleInfoEventType::ADD_ROLE, IntArray(std::vector<int32_t>{}));
  if (auto* analytics = engine::Runtime::Current().FindService<IAnalyticsTools>())
    analytics->SendAddCrew(roleId, "人物", row->quality, source);
  if (row->quality == static_cast<int32_t>(ERoleQuality::Ssr)) TriggerGift(roleId);
}

void DataCenterRole::AddDicRoleLabel(const BaseRole& role) {
  CountRoleLabels(dicRoleLabelCount, role);
}

void DataCenterRole::CountRoleLabels(OrderedMap<int32_t, int32_t>& counts, const BaseRole& role) {
  if (!role.configRole) return;
  for (const int32_t tagId : role.configRole->listLabel) {
    // A new tag starts at 1 through try_emplace, so only a tag already present is raised.
    auto [entry, added] = counts.try_emplace(tagId, 1);
    if (!added) entry->second = player_data::ClampedSum(entry->second, 1);
  }
}

// ---------------------------------------------------------------- level-up

std::optional<int32_t> DataCenterRole::LevelCap() const {
  // The cap is the lower of what the player's level allows and the highest level in the table: 30
  // allowed and 25 in the table give 25. No value means the cap cannot be known, and the callers
  // then refuse the level-up.
  const ConfigTables* tables = player_data::Tables();
  const DataCenterUser* profile = records::User();
  if (!tables || !profile) return std::nullopt;
  const auto userLevel = tables->userLevelList.GetConfig(profile->m_iLevel);
  if (!userLevel) return std::nullopt;
  return std::min(userLevel->roleLevel, tables->roleLevelList.m_iMaxLevel());
}

// The result tells whether the price is known. The price alone cannot, since it is empty both
// after a missing row and when targetLevel is not above level.
bool DataCenterRole::LevelPrice(int32_t level, int32_t targetLevel, IntRows& price) const {
  const ConfigTables* tables = player_data::Tables();
  if (!tables) return false;
  price.reset();
  // A row holds the price of leaving its level, so going from 3 to 5 adds rows 3 and 4 and never
  // reads row 5.
  for (int64_t step = level; step < targetLevel; ++step) {
    const auto row = tables->roleLevelList.GetConfigByLevel(static_cast<int32_t>(step));
    if (!row) {
      // A step without a row cannot be bought, rather than being free.
      Log::Error("role_level has no row for level {0}", static_cast<int32_t>(step));
      price.reset();
      return false;
    }
    price = Util::combAwardArray(price, row->needProp);
  }
  return true;
}

IntRows DataCenterRole::GetLevelUpConsumption(int32_t level, int32_t targetLevel) const {
  IntRows price;
  LevelPrice(level, targetLevel, price);
  return price;
}

bool DataCenterRole::CanLevelUpOne(const BaseRole& baseRole) const {
  const std::optional<int32_t> cap = LevelCap();
  const DataCenterProp* props = records::Props();
  // Widened to 64 bits so that a level at the 32-bit limit cannot overflow; past this check the
  // plain roleLevel + 1 below fits.
  if (!cap || !props || static_cast<int64_t>(baseRole.roleLevel) + 1 > *cap) return false;
  IntRows price;
  return LevelPrice(baseRole.roleLevel, baseRole.roleLevel + 1, price) && props->HaveEnoughProp(price);
}

bool DataCenterRole::LevelUpOne(BaseRole& baseRole) {
  return CanLevelUpOne(baseRole) && LevelUp(baseRole, baseRole.roleLevel + 1);
}

int32_t DataCenterRole::GetMaxLevel(const BaseRole& baseRole) const {
  const std::optional<int32_t> cap = LevelCap();
  const DataCenterProp* props = records::Props();
  if (!cap || !props) return 0;
  // Each target's price is the whole sum from the current level; adding one step per target gives the
  // same merged list as pricing every target from scratch.
  IntRows price;
  // Stays 0 when no further level can be bought, so a caller must compare the result with the
  // current level, as LevelUpToMax does. With 35 of an item and steps from level 1 costing 10, 20
  // and 30, the sums are 10, 30 and 60, so 3 is returned.
  int32_t best = 0;
  for (int32_t target = baseRole.roleLevel + 1; target <= *cap; ++target) {
    IntRows step;
    if (!LevelPrice(target - 1, target, step)) break;
    price = Util::combAwardArray(price, step);
    if (!props->HaveEnoughProp(price)) break;
    best = target;
  }
  return best;
}

bool DataCenterRole::LevelUpToMax(BaseRole& baseRole, int32_t maxLimit) {
  // maxLimit is a number of levels, not a target: level 10 with maxLimit 5 and an affordable level
  // of 12 gives min(15, 12) = 12. The sum is 64-bit because a very large maxLimit would overflow
  // 32 bits.
  const int32_t target =
      static_cast<int32_t>(std::min<int64_t>(int64_t{baseRole.roleLevel} + maxLimit, GetMaxLevel(baseRole)));
  if (target <= baseRole.roleLevel) return false;
  return LevelUp(baseRole, target);
}

bool DataCenterRole::LevelUp(BaseRole& baseRole, int32_t level) {
  const std::optional<int32_t> cap = LevelCap();
  DataCenterProp* props = records::Props();
  if (!cap || !props || level <= baseRole.roleLevel || level > *cap) return false;
  IntRows price;
  // Payment is the last test, so no items are taken when an earlier one fails, and one payment
  // covers all the steps. baseRole.LevelUp does not charge, so it must come only after this.
  if (!LevelPrice(baseRole.roleLevel, level, price) || !props->JudgeAndDescProp(price, PropSource::LvUp))
    return false;
  baseRole.LevelUp(level);
  return true;
}

// ---------------------------------------------------------------- star-up

IntRows DataCenterRole::GetStarUpPropConsumption(const BaseRole& baseRole) const {
  // A returned value means the price can be paid now; nullopt covers the highest star, a missing
  // row, an empty price and a shortage alike. CanRoleStarUp and ConsumeStarUpProp depend on this.
  const ConfigTables* tables = player_data::Tables();
  const DataCenterProp* props = records::Props();
  if (!tables || !props || baseRole.IsMaxStarLevel()) return std::nullopt;
  const auto row = tables->roleStarList.GetStarConfigByLevel(baseRole.roleStarLevel);
  if (!row) {
    Log::Error("role_star has no row for star {0}", baseRole.roleStarLevel);
    return std::nullopt;
  }
  if (!row->needProp || row->needProp->empty()) return std::nullopt;
  const int32_t fragmentId = baseRole.Id + kFragmentOffset;
  IntRows price;
  for (size_t i = 0; i < row->needProp->size(); ++i) {
    const IntArray& entry = (*row->needProp)[i];
    if (!entry || entry->size() < 2) {
      player_data::LogBadEntry(i);
      continue;
    }
    const int32_t propId = (*entry)[0];
    const int32_t count = (*entry)[1];
    if (propId != kUniversalStarUpItem) {
      if (!props->HaveEnoughProp(DataCenterProp::Entry(*entry))) return std::nullopt;
      price = Util::combAwardArray(price, entry);
      continue;
    }
    // Own fragments are used first and universal items fill the gap. For a count of 10 with 4 own
    // and 7 universal, the price is 4 fragments and 6 universal; with 12 own it is 10 fragments.
    // The sum is 64-bit so that two large stocks cannot overflow into a false shortage.
    const int32_t own = PropCount(props, fragmentId);
    const int32_t universal = PropCount(props, kUniversalStarUpItem);
    if (int64_t{own} + universal < count) return std::nullopt;
    if (own >= count) {
      price = Util::combAwardArray(price, IntArray(std::vector<int32_t>{fragmentId, count}));
    } else if (own <= 0) {
      price = Util::combAwardArray(price, IntArray(std::vector<int32_t>{kUniversalStarUpItem, count - own}));
    } else {
      price = Util::combAwardArray(price, IntArray(std::vector<int32_t>{fragmentId, own}));
      price = Util::combAwardArray(price, IntArray(std::vector<int32_t>{kUniversalStarUpItem, count - own}));
    }
  }
  return price;
}

bool DataCenterRole::CanRoleStarUp(const BaseRole& baseRole) const {
  return GetStarUpPropConsumption(baseRole).has_value();
}

bool DataCenterRole::ConsumeStarUpProp(const BaseRole& baseRole) {
  DataCenterProp* props = records::Props();
  // Priced again at the moment of payment, since the split between own fragments and universal
  // items depends on the current stock.
  const IntRows price = GetStarUpPropConsumption(baseRole);
  return props && price && props->JudgeAndDescProp(price, PropSource::LvUp);
}

bool DataCenterRole::ConsumeAndStarUp(BaseRole& baseRole) {
  if (!ConsumeStarUpProp(baseRole)) return false;
  baseRole.StarUp();
  return true;
}

bool DataCenterRole::NeedUseNormalStarUpProp(const BaseRole& baseRole) const {
  const ConfigTables* tables = player_data::Tables();
  const auto row = tables ? tables->roleStarList.GetStarConfigByLevel(baseRole.roleStarLevel) : nullptr;
  if (!row) {
    Log::Error("role_star has no row for star {0}", baseRole.roleStarLevel);
    return false;
  }
  // True when own fragments alone fall short, as with 15 of 20 needed; whether universal items can
  // fill the gap is not asked here.
  return PropCount(records::Props(), baseRole.Id + kFragmentOffset) < row->GetNeedRoleStarUpCount();
}

int32_t DataCenterRole::GetTotalStarUpPropCount(int32_t roleId) const {
  const DataCenterProp* props = records::Props();
  return player_data::ClampedSum(PropCount(props, roleId + kFragmentOffset),
                                 PropCount(props, kUniversalStarUpItem));
}

// ---------------------------------------------------------------- record events

void DataCenterRole::RefreshRole(int32_t roleId, RoleInfoEventType roleInfoEventType, IntArray parameters) {
  // Saved before the event is fired, so no listener meets a change that is not yet written. The
  // four growth types also refresh the ship's total, because level, star and skill levels feed
  // GetPower; ADD_ROLE and CHANGE_STATE do not.
  Save();
  player_data::Fire(this, RoleInfoChangeEventArgs::Create(roleId, roleInfoEventType, std::move(parameters)));
  switch (roleInfoEventType) {
    case RoleInfoEventType::LEVEL_UP:
    case RoleInfoEventType::STAR_UP:
    case RoleInfoEventType::SKILL_UP:
    case RoleInfoEventType::SKILL_RESET:
      if (DataCenterBoat* boat = records::Boat()) boat->RefreshTotalPower();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- models and icons

RoleModel* DataCenterRole::GetRoleModel(int32_t roleId, engine::Transform* parent, engine::Vector3 position) {
  RoleLoaderManager* loader = RoleLoaderManager::instance;
  RoleModel* model = loader ? loader->LoadRoleModel(roleId) : nullptr;
  if (!model) return nullptr;
  engine::Transform& transform = model->GetTransform();
  // The parent is set first because the scale and position that follow are local to it.
  transform.SetParent(parent, engine::KeepWorld::No);
  transform.SetLocalScale(engine::Vector3{1, 1, 1});
  transform.SetLocalPosition(position);
  model->SetSortLayer("Top");
  engine::Object& object = model->GetObject();
  object.SetLayer(object.GetRuntime().NameToLayer("UIRole"));
  return model;
}

}  // namespace tv
