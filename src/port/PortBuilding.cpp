/*
 * Runs one building from clock stamps instead of timers: output is worked out from the time since
 * m_outputLastTime, and an upgrade is an end time that holds production back while it is set.
 * Speed and capacity are computed on each call from the level row and roleList, so a crew change
 * counts at once, also for cycles not yet paid. An upgrade takes two calls: StartUpgrade sets the
 * end time, and EnterUpgrade later swaps the row. Crew changes keep roleList and the member's own
 * state in step. ToJson and FromJson carry the stamps, store, row id and crew ids.
 */
#include "port/PortBuilding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "battle/BattleUtil.h"
#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigNeighbours.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "data/WorldParamName.h"
#include "engine/media/AudioManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/PortEventArgs.h"
#include "framework/UtilTime.h"
#include "framework/UtilityText.h"
#include "platform/AnalyticsTools.h"
#include "port/PortManager.h"
#include "port/PortSave.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {
namespace {

constexpr int32_t kGold = static_cast<int32_t>(EPropId::Gold);
constexpr int32_t kBread = static_cast<int32_t>(EPropId::Bread);
constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteSeconds = 60;

int64_t NowMs() {
  return UtilTime::GetServerMSTime();
}

void SavePort() {
  PortSave::self.Save();
}

// 64 bits held to the int32 range.
int32_t Narrow(int64_t value) {
  return BattleUtil::Saturate(value);
}

// The reward rows of one item.
IntRows OneReward(int32_t propId, int32_t count) {
  return std::vector<IntArray>{IntArray{std::vector<int32_t>{propId, count}}};
}

// The main line's completed index; -1 until the task module answers.
int32_t MainTaskCompleteIndex() {
  return engine::Runtime::HasCurrent()
             ? engine::Runtime::Current().Service<ConfigNeighbours>().MainTaskCompleteIndex()
             : -1;
}

int32_t QualityOf(const BaseRole& role) {
  return role.configRole ? role.configRole->quality : 0;
}

}  // namespace

// Stamping the current time keeps the first Update from counting cycles since time 0.
PortBuilding::PortBuilding(RowPtr config) : m_config(std::move(config)), m_outputLastTime(NowMs()) {}

void PortBuilding::LogOnce(const std::string& key, const std::string& text) const {
  // insert tells whether the key is new, so a check that runs again and again writes each problem
  // once per building object. The key decides, not the text.
  if (logged_.insert(key).second) Log::Warning(text);
}

// Ids the roster does not know are skipped, so the result can be shorter than roleList. Seats and
// per-member output count roleList itself; the active effect counts this list.
std::vector<BaseRole*> PortBuilding::Roles() const {
  std::vector<BaseRole*> roles;
  const DataCenterRole* roster = records::Roster();
  if (!roster) return roles;
  for (const int32_t roleId : roleList)
    if (BaseRole* role = roster->GetRoleById(roleId)) roles.push_back(role);
  return roles;
}

// ---------------------------------------------------------------- production

float PortBuilding::GetOutputSpeed() const {
  if (!m_config) return 0;
  const auto n = static_cast<float>(roleList.size());
  if (roleList.empty()) return m_config->outputCount;
  // With outputCount 10, roleOutputCount 2, three members and an active value of 5, a cycle gives
  // 10 + 2 * 3 + 5 = 21.
  return m_config->outputCount + m_config->roleOutputCount * n + static_cast<float>(GetActiveValue(1));
}

int32_t PortBuilding::GetOutputMax() const {
  if (!m_config) return 0;
  if (roleList.empty()) return m_config->outputMax;
  const auto n = static_cast<int64_t>(roleList.size());
  // Summed in 64 bits so that large table values are clamped on narrowing and do not wrap.
  return Narrow(int64_t{m_config->outputMax} + int64_t{m_config->roleOutputMax} * n + GetActiveValue(2));
}

void PortBuilding::Update() {
  // An end time that has already passed still stops production; it resumes once EnterUpgrade or
  // SetLevel sets the field back to 0.
  if (m_upgradeEndTime != 0 || !m_config || m_config->outputType == 0 || m_config->outputCycle <= 0) return;
  const int32_t max = GetOutputMax();
  if (m_outputCount >= static_cast<float>(max)) return;
  const int64_t elapsed = NowMs() - m_outputLastTime;
  const int64_t cycle = m_config->outputCycle;
  // Also covers a server time earlier than the stamp: elapsed is then negative and nothing is
  // added.
  if (elapsed < cycle) return;
  const int64_t cycles = elapsed / cycle;
  // Example: a cycle of 10,000 ms, 35,000 ms elapsed, speed 2 and 5 units in a store of 100 give 3
  // cycles and a store of 11. The clock moves on by 30,000 ms, so the other 5,000 ms count towards
  // the next cycle.
  const float store =
      std::min(static_cast<float>(max), m_outputCount + GetOutputSpeed() * static_cast<float>(cycles));
  const float increase = store - m_outputCount;
  // A store that fills up keeps its clock: production restarts from the collection.
  if (store < static_cast<float>(max)) m_outputLastTime += cycle * cycles;
  m_outputCount = store;
  player_data::Fire(this, PortBuildingOutputEventArgs::Create(shared_from_this(), increase));
}

int32_t PortBuilding::GetShowOutputCount() const {
  return static_cast<int32_t>(m_outputCount);
}

void PortBuilding::GetOutputReward() {
  // The fraction stays in the store: 7.8 pays out 7 and keeps 0.8.
  const int32_t units = static_cast<int32_t>(m_outputCount);
  if (units <= 0 || !m_config) return;
  const int64_t now = NowMs();
  // Has to be tested before the units are taken out. Afterwards the store would read as below
  // capacity, the old stamp would stay, and the time it stood full would be paid as new cycles.
  if (m_outputCount >= static_cast<float>(GetOutputMax())) m_outputLastTime = now;
  m_outputCount -= static_cast<float>(units);
  m_outputLastGetTime = now;
  const int32_t outputType = m_config->outputType;
  FrameworkEntry::GetModule<PortManager>()->AddOutputHistoryData(outputType, units);
  // Saved ahead of the grant below, so the record written here already has the units taken out and
  // the history raised.
  SavePort();
  player_data::Fire(this,
                    PortBuildingGetOutputEventArgs::Create(shared_from_this(), units, PropSource::Port));
  if (engine::Runtime::HasCurrent()) {
    engine::AudioManager& audio = engine::Runtime::Current().Service<engine::AudioManager>();
    if (outputType == kGold) audio.PlaySound("ui_port_gold");
    if (outputType == kBread) audio.PlaySound("ui_port_food");
  }
  if (DataCenter::instance)
    DataCenter::instance->AddRewardsAndFly(OneReward(outputType, units), PropSource::Port, 0, {}, {0, 0});
}

void PortBuilding::PayOutputReward(int32_t propId, int32_t propCount, int32_t hours) {
  if (!m_config || !DataCenter::instance) return;
  DataCenter::instance->m_dataCenterProp->DescProp(propId, propCount, 0, PropSource::Port_QuickProduce);
  // The hourly value is truncated before it is multiplied: a cycle of 7,000 ms at speed 1 makes
  // 514.28 an hour, taken as 514, so four hours give 2,056 and not 2,057.
  const int32_t amount =
      Narrow(int64_t{hours} * PortManager::GetHourOutput(m_config->outputCycle, GetOutputSpeed()));
  const int32_t outputType = m_config->outputType;
  FrameworkEntry::GetModule<PortManager>()->AddOutputHistoryData(outputType, amount);
  SavePort();
  player_data::Fire(this, PortBuildingGetOutputEventArgs::Create(shared_from_this(), amount,
                                                                 PropSource::Port_QuickProduce));
  DataCenter::instance->AddRewardsAndShow(OneReward(outputType, amount), PropSource::Port_QuickProduce, 0,
                                          true, {});
}

int32_t PortBuilding::GetDiamondPayOutTimes() const {
  // Nothing clears the count at midnight; a stamp older than today's start simply makes it read as
  // 0.
  return m_diamondPayOutputLastTime >= UtilTime::GetDayZeroHourSecond(0) ? m_diamondPayOutputTimes : 0;
}

void PortBuilding::AddDiamondPayOutTimes() {
  // The count has to be read before the stamp moves. With the stamp first, yesterday's 3 would
  // pass for today's and become 4 instead of 1.
  m_diamondPayOutputTimes = player_data::ClampedSum(GetDiamondPayOutTimes(), 1);
  m_diamondPayOutputLastTime = UtilTime::GetServerTime();
  SavePort();
}

// Only gold and bread buildings have an allowance. With a base of 3 and a card share of 3, a VIP
// user gets 6 and others 3; vipOnly returns the share without asking whether the user is VIP.
int32_t PortBuilding::DiamondAllowance(bool vipOnly) const {
  const int32_t outputType = m_config ? m_config->outputType : 0;
  if (outputType != kGold && outputType != kBread) return 0;
  const bool gold = outputType == kGold;
  const int32_t vip = progress_records::WorldParam(
      gold ? WorldParamName::month_card_bank_times : WorldParamName::month_card_bakery_times, 3);
  if (vipOnly) return vip;
  const int32_t base = progress_records::WorldParam(
      gold ? WorldParamName::port_pay_output_gold_times : WorldParamName::port_pay_output_bread_times, 3);
  const DataCenterUser* user = DataCenter::instance ? DataCenter::instance->m_dataCenterUser.get() : nullptr;
  return user && user->IsVip() ? player_data::ClampedSum(base, vip) : base;
}

int32_t PortBuilding::GetRemainDiamondPayOutputTimes() const {
  // Widened before the minus sign, since negating the smallest int32 would overflow.
  return player_data::ClampedSum(DiamondAllowance(false), -int64_t{GetDiamondPayOutTimes()});
}

int32_t PortBuilding::GetVipDiamondPayOutputTimes() const {
  return DiamondAllowance(true);
}

void PortBuilding::ResetDiamondPayOutTimes() {
  // A count left from an earlier day may stay in the fields, as it already reads as 0; this also
  // spares a needless save.
  if (GetDiamondPayOutTimes() <= 0) return;
  m_diamondPayOutputTimes = 0;
  m_diamondPayOutputLastTime = 0;
  SavePort();
}

// ---------------------------------------------------------------- upgrade

PortBuilding::RowPtr PortBuilding::GetNextConfig() const {
  const ConfigTables* tables = player_data::Tables();
  if (!m_config || m_config->upgradeId == 0 || !tables) return nullptr;
  return tables->portBuildingList.GetConfig(m_config->upgradeId);
}

PortBuilding::RowPtr PortBuilding::GetNextRoleMaxConfig() const {
  const ConfigTables* tables = player_data::Tables();
  if (!m_config || !tables) return nullptr;
  // Holds the current row's id from the start, so a chain leading back to it is caught as well as
  // a loop further up. Without the set, such a table would keep this loop running forever.
  std::set<int32_t> passed{m_config->buildingId};
  for (int32_t id = m_config->upgradeId; id != 0;) {
    if (!passed.insert(id).second) {
      LogOnce("roleMaxLoop", Utility::Text::Format("建筑配置{0}的升级链回到了{1}", m_config->buildingId, id));
      return nullptr;
    }
    const RowPtr row = tables->portBuildingList.GetConfig(id);
    if (!row) {
      LogOnce("roleMaxMissing", Utility::Text::Format("未找到建筑配置{0}", id));
      return nullptr;
    }
    // Rows with the same seat count are walked past: from a row with 2 seats followed by rows with
    // 2 and then 3, the one with 3 is returned.
    if (row->roleMax > m_config->roleMax) return row;
    id = row->upgradeId;
  }
  return nullptr;
}

PortBuilding::ShortConditions PortBuilding::GetShortCondition() const {
  using C = EPortBuildingShortCondition;
  ShortConditions shorts;
  const ConfigTables* tables = player_data::Tables();
  if (!m_config || m_config->upgradeId == 0) {
    // Indexing alone creates the key with an empty list. That is enough to make the result
    // non-empty, which is what CanUpgrade goes by.
    shorts[C::Max];
    return shorts;
  }
  const RowPtr next = GetNextConfig();
  if (!next) {
    const std::string text = Utility::Text::Format("未找到建筑配置{0}", m_config->upgradeId);
    LogOnce("next", text);
    // An Error entry blocks the upgrade just as an unmet condition does.
    shorts[C::Error].emplace_back(text);
    return shorts;
  }
  const DataCenter* data = DataCenter::instance;
  // Without player data the level counts as 0, so a level requirement above 0 reads as unmet.
  const int32_t userLevel = data ? data->m_dataCenterUser->m_iLevel : 0;
  if (next->needPlayerLevel > 0 && userLevel < next->needPlayerLevel)
    shorts[C::Level].emplace_back(next->needPlayerLevel);

  std::vector<ShortItem> pre;
  std::optional<std::string> missing;
  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  for (const int32_t preId : next->needPreId.value_or(std::vector<int32_t>{})) {
    if (preId == 0) continue;  // the table's "none"
    const RowPtr row = tables ? tables->portBuildingList.GetConfig(preId) : nullptr;
    if (!row) {
      if (!missing) missing = Utility::Text::Format("未找到建筑配置{0}", preId);
      LogOnce("pre" + std::to_string(preId), Utility::Text::Format("未找到建筑配置{0}", preId));
      continue;
    }
    // A prerequisite id names a level row; the building of that row's type passes at that level or
    // higher. A row of level 3 is met at level 3 or 5, but not at level 2 or when the building is
    // absent or has no row.
    const auto building = port->m_buildingDic.find(row->type);
    const bool present =
        building != port->m_buildingDic.end() && building->second && building->second->m_config;
    if (!present || building->second->m_config->level < row->level) pre.emplace_back(row);
  }
  // Stored only when filled: touching the key with an empty list would leave an entry behind and
  // block the upgrade.
  if (!pre.empty()) shorts[C::Pre] = std::move(pre);
  if (missing) shorts[C::Error].emplace_back(*missing);

  if (next->needProgress != 0) {
    const auto task = tables ? tables->mainTaskList.GetConfig(next->needProgress) : nullptr;
    // A task id without a row is logged and passed over, so this gap in the table does not block
    // the upgrade, while a missing prerequisite row does.
    if (!task)
      LogOnce("task" + std::to_string(next->needProgress),
              "port building " + std::to_string(next->buildingId) + " needs main task " +
                  std::to_string(next->needProgress) + ", which has no row: not asked");
    else if (MainTaskCompleteIndex() < task->index)
      shorts[C::Task].emplace_back(task);
  }
  if (next->needMainStage != 0) {
    const auto stage = tables ? tables->mainStageList.GetConfig(next->needMainStage) : nullptr;
    const int32_t completed = data ? data->m_dataCenterMainStage->GetCompleteIndex() : -1;
    // The needed stage must itself be completed: a stage with index 12 is met at a completed index
    // of 12 and short at 11.
    if (!stage)
      LogOnce("stage" + std::to_string(next->needMainStage),
              "port building " + std::to_string(next->buildingId) + " needs main stage " +
                  std::to_string(next->needMainStage) + ", which has no row: not asked");
    else if (completed < stage->index)
      shorts[C::MainStage].emplace_back(stage);
  }
  return shorts;
}

bool PortBuilding::HaveEnoughProp() const {
  const RowPtr next = GetNextConfig();
  const DataCenter* data = DataCenter::instance;
  if (!next || !data) return false;
  if (data->m_dataCenterUser->GetGold() < next->needMoney) return false;
  // A row without an item list asks for gold alone; gold exactly equal to the price is enough.
  return !next->needItem || data->m_dataCenterProp->HaveEnoughProp(next->needItem);
}

bool PortBuilding::CanUpgrade() const {
  // Neither check looks at m_upgradeEndTime, so a running build does not make this false.
  return GetShortCondition().empty() && HaveEnoughProp();
}

bool PortBuilding::StartUpgrade(const ConfigPortBuilding& next) {
  // Only the end time is set here: no price is taken, no condition is asked, and m_config stays on
  // the old row until EnterUpgrade. needTime is added to a millisecond clock, so it is in
  // milliseconds too.
  m_upgradeEndTime = NowMs() + next.needTime;
  SavePort();
  return true;
}

bool PortBuilding::EnterUpgrade() {
  // 0 stands for no build; the end moment itself already counts as finished.
  if (m_upgradeEndTime == 0 || NowMs() < m_upgradeEndTime) return false;
  const RowPtr next = GetNextConfig();
  // When the row is missing the end time stays set, so the building remains in its build and a
  // later call tries again.
  if (!next) {
    LogOnce("next", Utility::Text::Format("未找到建筑配置{0}", m_config ? m_config->upgradeId : 0));
    return false;
  }
  // Production stood still during the build. With the old stamp, the next Update would pay the
  // build time as cycles; the units already in the store are kept.
  m_outputLastTime = NowMs();
  m_config = next;
  m_upgradeEndTime = 0;
  SavePort();
  if (engine::Runtime::HasCurrent()) AnalyticsTools::SendBuildLevelUp(engine::Runtime::Current(), *m_config);
  player_data::Fire(this, PortBuildingUpgradeEvent::Create(shared_from_this()));
  return true;
}

int32_t PortBuilding::GetUpgradeDiamondPrice() const {
  const int64_t left = m_upgradeEndTime - NowMs();
  if (m_upgradeEndTime == 0 || left < kSecondMs) return 0;
  const int64_t seconds = left / kSecondMs;
  // A started minute counts in full: 61,500 ms left are 61 seconds, so 2 minutes, which at a price
  // of 5 cost 10. Milliseconds beyond the last whole second are not charged.
  const int64_t minutes = seconds / kMinuteSeconds + (seconds % kMinuteSeconds != 0 ? 1 : 0);
  return Narrow(minutes * progress_records::WorldParam(WorldParamName::port_diamond_building_price, 5));
}

void PortBuilding::PayDiamondUpgrade() {
  // Takes no diamonds itself and leaves the row alone; EnterUpgrade then finds the end time
  // reached and makes the change.
  m_upgradeEndTime = NowMs();
  SavePort();
}

void PortBuilding::SetLevel(RowPtr row) {
  if (!row) return;
  m_config = std::move(row);
  // Drops a running build, so that EnterUpgrade does not later move on from the row set here.
  m_upgradeEndTime = 0;
  SavePort();
  player_data::Fire(this, PortBuildingUpgradeEvent::Create(shared_from_this()));
}

// ---------------------------------------------------------------- crew

bool PortBuilding::IsRoleMax() const {
  // Without a level row there are 0 seats, so even an empty list counts as full.
  return static_cast<int64_t>(roleList.size()) >= (m_config ? m_config->roleMax : 0);
}

bool PortBuilding::IsRoleMatchCondition(const BaseRole& role) const {
  if (!m_config || !role.configRole) return false;
  const std::vector<int32_t>& tags = role.configRole->listLabel;
  return std::ranges::find(tags, m_config->roleType) != tags.end();
}

bool PortBuilding::HaveRole(const BaseRole& role) const {
  return std::ranges::find(roleList, role.Id) != roleList.end();
}

std::vector<BaseRole*> PortBuilding::GetSortedRoles() const {
  const DataCenterRole* roster = records::Roster();
  if (!roster || !m_config) return {};
  std::vector<std::pair<int32_t, BaseRole*>> looked;
  // Power is read once per member before sorting, so every comparison uses the same fixed value
  // and the call is not repeated.
  for (BaseRole* role : roster->GetFreeRoles(m_config->roleType)) looked.emplace_back(role->GetPower(), role);
  // Each key counts only when those before it are equal: of two members at level 30 with quality 3
  // and 5, the one with 3 comes first even with less power. The id comes last to settle full ties,
  // so the order does not depend on the roster's.
  std::ranges::sort(looked, [](const auto& a, const auto& b) {
    const BaseRole& x = *a.second;
    const BaseRole& y = *b.second;
    if (x.roleLevel != y.roleLevel) return x.roleLevel > y.roleLevel;
    if (QualityOf(x) != QualityOf(y)) return QualityOf(x) < QualityOf(y);
    if (a.first != b.first) return a.first > b.first;
    if (x.roleStarLevel != y.roleStarLevel) return x.roleStarLevel > y.roleStarLevel;
    return x.Id < y.Id;
  });
  std::vector<BaseRole*> roles;
  for (const auto& [power, role] : looked) roles.push_back(role);
  return roles;
}

void PortBuilding::AddRole(BaseRole& role, bool save) {
  if (!IsRoleMatchCondition(role)) {
    if (UI::instance)
      if (auto* alert = UI::instance->GetWindow<UIAlertWindow>()) alert->ShowWindow("角色不满足类型", {}, {});
    return;
  }
  roleList.push_back(role.Id);
  // The id list and the member's state change together here and in both removals; any new way to
  // add or remove crew has to keep the pair.
  role.ChangeRoleState(ERoleState::port);
  if (save) SavePort();
  player_data::Fire(this, PortBuildingRoleDispatchEventArgs::Create());
}

void PortBuilding::RemoveRole(BaseRole& role, bool save) {
  const auto found = std::ranges::find(roleList, role.Id);
  // A member not in this list is left untouched, so a call on the wrong building does not free
  // someone dispatched elsewhere.
  if (found == roleList.end()) return;
  roleList.erase(found);
  role.ChangeRoleState(ERoleState::free);
  if (save) SavePort();
  player_data::Fire(this, PortBuildingRoleDispatchEventArgs::Create());
}

void PortBuilding::RemoveAllRoles() {
  // States come first because Roles() reads roleList; clearing it beforehand would leave everyone
  // in the port state.
  for (BaseRole* role : Roles()) role->ChangeRoleState(ERoleState::free);
  roleList.clear();
}

void PortBuilding::QuickAddRole() {
  if (IsRoleMax()) return;
  const std::vector<BaseRole*> sorted = GetSortedRoles();
  if (!sorted.empty()) AddRole(*sorted.front(), true);
}

void PortBuilding::QuickAddRoles() {
  // Recalling first puts the present crew back among the free ones, so they compete for the seats
  // with everyone else.
  RemoveAllRoles();
  for (BaseRole* role : GetSortedRoles()) {
    if (IsRoleMax()) break;
    // Not saved one by one, as the save after the loop covers them all; each dispatch still fires
    // its own event.
    AddRole(*role, false);
  }
  SavePort();
}

int32_t PortBuilding::GetActiveRoleCount() const {
  const int32_t level = m_config ? m_config->activeRoleLevel : 0;
  return static_cast<int32_t>(
      std::ranges::count_if(Roles(), [level](const BaseRole* role) { return role->roleLevel >= level; }));
}

bool PortBuilding::IsActiveEffect() const {
  // Compared with the seats, not with the crew present: with 3 seats, two members at the needed
  // level are not enough. Without a row this reads 0 >= 0 and is true, so the callers in this
  // class test m_config first.
  return GetActiveRoleCount() >= (m_config ? m_config->roleMax : 0);
}

int32_t PortBuilding::GetActiveValue(int32_t kind) const {
  // The empty-crew test matters for a row with 0 seats, where IsActiveEffect is true with nobody
  // dispatched.
  if (roleList.empty() || !m_config || !m_config->activeEffect || !IsActiveEffect()) return 0;
  int64_t value = 0;
  for (const IntArray& row : *m_config->activeEffect)
    if (row && row->size() >= 2 && (*row)[0] == kind) value += (*row)[1];
  return Narrow(value);
}

void PortBuilding::GetBattleAddition(OrderedMap<int32_t, int64_t>& dic) const {
  if (!m_config) return;
  // Each row holds an effect and its value; values of the same effect add up, across buildings
  // too, since dic is shared by the caller.
  if (m_config->battleAddition)
    for (const IntArray& row : *m_config->battleAddition)
      if (row && row->size() >= 2) dic[(*row)[0]] += (*row)[1];
  if (!m_config->activeEffect || !IsActiveEffect()) return;
  // Kind 3 rows are longer than the others: {3, 101, 50} adds 50 to effect 101, while kinds 1 and
  // 2 hold just the kind and a value.
  for (const IntArray& row : *m_config->activeEffect)
    if (row && row->size() >= 3 && (*row)[0] == 3) dic[(*row)[1]] += (*row)[2];
}

// ---------------------------------------------------------------- saved form

void PortBuilding::ToJson(JsonWriter& out) const {
  out.StartObject();
  out.Key("id");
  out.Int(m_config ? m_config->buildingId : 0);
  out.Key("upgradeEndTime");
  out.Int64(m_upgradeEndTime);
  out.Key("outputLastTime");
  out.Int64(m_outputLastTime);
  out.Key("outputCount");
  out.Float(m_outputCount);
  out.Key("diamondPayOutputTimes");
  out.Int(m_diamondPayOutputTimes);
  out.Key("diamondPayOutputLastTime");
  out.Int(m_diamondPayOutputLastTime);
  // An empty crew writes no key at all; FromJson takes a missing key as nobody dispatched.
  if (!roleList.empty()) {
    out.Key("roleList");
    out.StartArray();
    for (const int32_t roleId : roleList) out.Int(roleId);
    out.EndArray();
  }
  out.EndObject();
}

void PortBuilding::FromJson(const JsonValue& json, std::set<int32_t>& dispatched) {
  const std::string name = m_config ? m_config->name : std::string();
  const auto bad = [&name](const std::string& key) {
    Log::Error("Port: building " + name + " \"" + key + "\" does not read; it keeps its value");
  };
  if (!json.IsObject()) {
    Log::Error("Port: building " + name + " is no object; it starts fresh");
    return;
  }
  if (const std::optional<JsonValue> id = json.Find("id")) {
    const std::optional<int32_t> buildingId = id->Int32();
    const ConfigTables* tables = player_data::Tables();
    const RowPtr row = buildingId && tables ? tables->portBuildingList.GetConfig(*buildingId) : nullptr;
    // The type is compared because the table holds the rows of different buildings; an id alone
    // could turn this building into another.
    if (row && m_config && row->type == m_config->type)
      m_config = row;
    else
      Log::Error("Port: building " + name + " has no level row " + id->Text() + "; it stays at " +
                 std::to_string(m_config ? m_config->level : 0));
  }
  const auto readTime = [&](std::string_view key, int64_t& value) {
    const std::optional<JsonValue> member = json.Find(key);
    // A missing key keeps the present value without a log line; only a value that is there but
    // unreadable is reported.
    if (!member) return;
    if (const std::optional<int64_t> read = member->Int64())
      value = *read;
    else
      bad(std::string(key));
  };
  readTime("upgradeEndTime", m_upgradeEndTime);
  readTime("outputLastTime", m_outputLastTime);
  if (const std::optional<JsonValue> member = json.Find("outputCount")) {
    const std::optional<double> read = member->Number();
    // Tested as a double first, because converting a value beyond float's range is undefined.
    if (read && std::isfinite(*read) && std::abs(*read) <= std::numeric_limits<float>::max())
      m_outputCount = static_cast<float>(*read);
    else
      bad("outputCount");
  }
  // Records written before the quick production have neither.
  if (const std::optional<JsonValue> times = json.Find("diamondPayOutputTimes")) {
    const std::optional<int32_t> count = times->Int32();
    const std::optional<JsonValue> last = json.Find("diamondPayOutputLastTime");
    // A missing stamp reads as 0, which makes the count an old one. Count and stamp are taken
    // together or not at all, since a count under the wrong stamp would belong to the wrong day.
    const std::optional<int32_t> stamp = last ? last->Int32() : std::optional<int32_t>(0);
    if (count && stamp) {
      m_diamondPayOutputTimes = *count;
      m_diamondPayOutputLastTime = *stamp;
    } else {
      bad("diamondPayOutputTimes");
    }
  }
  // Cleared ahead of the early returns below, so no crew from before this read stays in the list.
  roleList.clear();
  const std::optional<JsonValue> roles = json.Find("roleList");
  if (!roles || roles->IsNull()) return;
  if (!roles->IsArray()) return bad("roleList");
  const DataCenterRole* roster = records::Roster();
  for (size_t i = 0; i < roles->Size(); ++i) {
    const std::optional<int32_t> roleId = roles->Element(i).Int32();
    // The test for an unreadable id has to come first, as the others use its value. Without a
    // roster ownership cannot be asked, and the id is kept.
    const char* fault = !roleId                                   ? " is no crew id"
                        : dispatched.contains(*roleId)            ? " is listed twice"
                        : roster && !roster->GetRoleById(*roleId) ? " is not owned"
                                                                  : nullptr;
    if (fault) {
      Log::Error("Port: building " + name + " crew " + roles->Element(i).Text() + fault + "; it is dropped");
      continue;
    }
    // Noted only once accepted, so an unowned id that appears twice is reported as not owned both
    // times. The member's own state is not touched here.
    dispatched.insert(*roleId);
    roleList.push_back(*roleId);
  }
}

}  // namespace tv
