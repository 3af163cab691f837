/*
 * Keeps a crew member's growth (level, star, skill points, skill levels, state) and derives its
 * stats, power and enabled skills from that and the config tables. Init links the config rows by
 * Id, so it has to run before stats or skills are read. Whether a skill is enabled is judged
 * against the boat and the roster, or against the two test sides while is_Test is on. Growth steps
 * change the fields first and then report to the roster through RefreshRole; UpToMax alone reports
 * nothing.
 */
#include "crew/BaseRole.h"

#include <algorithm>
#include <utility>

#include "battle/BattleUtil.h"
#include "battle/DataSkillEffect.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/Log.h"
#include "ship/DataCenterBoat.h"

namespace tv {

namespace {

// "More than n" of the tag p0: the parameters are (tag id, n).
bool TagCountAbove(const OrderedMap<int32_t, int32_t>& counts, const std::vector<int32_t>& params) {
  // The comparison is strict: parameters (7, 2) need at least three members with tag 7. A tag
  // missing from the counts fails whatever n is, and so does a list shorter than two.
  if (params.size() < 2) return false;
  const auto found = counts.find(params[0]);
  return found != counts.end() && found->second > params[1];
}

// The member's own row of that skill; null when it has none.
std::shared_ptr<const ConfigSkill> LinkedSkill(const BaseFighter::SkillRows& rows, int32_t skillId) {
  const auto found =
      std::ranges::find_if(rows, [&](const auto& row) { return row && row->skillId == skillId; });
  return found == rows.end() ? nullptr : *found;
}

// The member's own row of that skill, else the skill table's; null when neither has one.
std::shared_ptr<const ConfigSkill> AnySkillRow(const BaseFighter::SkillRows& rows, const ConfigTables* tables,
                                               int32_t skillId) {
  // The fallback to the table also finds skills that are not linked to this member, which
  // dicSkillLevel may still hold.
  auto row = LinkedSkill(rows, skillId);
  if (!row && tables) row = tables->skillList.GetSkillById(skillId);
  return row;
}

// The star's row; null, with an error, when the table has none (its numbers then count 0).
std::shared_ptr<const ConfigRoleStar> StarRow(int32_t star) {
  const ConfigTables* tables = player_data::Tables();
  auto row = tables ? tables->roleStarList.GetStarConfigByLevel(star) : nullptr;
  if (!row) Log::Error("role_star has no row for star {0}", star);
  return row;
}

}  // namespace

// ---------------------------------------------------------------- RoleState
RecordFieldList<RoleState> RoleState::Fields() {
  return RecordFieldsOf<RoleState>().Field("roleState", &RoleState::roleState);
}

// dungeonFormation is added to the states already held, so it can exist beside another one; the
// other states go through SetRoleState. A state already held changes nothing.
void RoleState::ChangeRoleState(ERoleState state) {
  if (IsInState(state)) return;
  if (state == ERoleState::dungeonFormation)
    roleState |= static_cast<int32_t>(state);
  else
    SetRoleState(state);
}

void RoleState::AddRoleState(ERoleState state) {
  if (!IsInState(state)) roleState |= static_cast<int32_t>(state);
}

void RoleState::RemoveRoleState(ERoleState state) {
  if (IsInState(state)) roleState &= ~static_cast<int32_t>(state);
}

// ---------------------------------------------------------------- BaseRole: record and linking
RecordFieldList<BaseRole> BaseRole::Fields() {
  // The config row and the skill and tag lists are left out, because Init() rebuilds them from Id.
  return RecordFieldsOf<BaseRole>()
      .Field("Id", &BaseRole::Id)
      .Field("roleLevel", &BaseRole::roleLevel)
      .Field("roleStarLevel", &BaseRole::roleStarLevel)
      .Field("roleSkillPoint", &BaseRole::roleSkillPoint)
      .Field("dicSkillLevel", &BaseRole::dicSkillLevel)
      .Field("roleState", &BaseRole::roleState)
      .Field("isLeft", &BaseRole::isLeft);
}

// Puts the member at its starting growth and then links it. Id has to be set before Init(), which
// looks the row up by it, and dicSkillLevel cleared before it, because linking enters level 1 for
// each skill row and would keep old levels otherwise.
bool BaseRole::Init(int32_t roleId) {
  Id = roleId;
  roleLevel = 1;
  roleStarLevel = 1;
  const auto firstStar = StarRow(1);
  roleSkillPoint = firstStar ? firstStar->skillPoint : 0;
  dicSkillLevel.clear();
  roleState.SetRoleState(ERoleState::free);
  Init();
  return true;
}

// Works from Id alone and leaves level, star and points as they are, so it can link a member whose
// fields are already filled. Skill and tag ids without a table row are skipped.
void BaseRole::Init() {
  // Linking twice gives the same lists, never doubled ones.
  listSkillConfig.clear();
  listEnableSkillEffect.clear();
  listTags.clear();
  const ConfigTables* tables = player_data::Tables();
  configRole = tables ? tables->roleList.GetRoleById(Id) : nullptr;
  if (!configRole) {
    engine::Log::Error("未找到角色的配置:" + std::to_string(Id));
    return;
  }
  for (const int32_t skillId : configRole->listSkill)
    if (auto row = tables->skillList.GetSkillById(skillId)) listSkillConfig.push_back(std::move(row));
  for (const int32_t tagId : configRole->listLabel)
    if (auto tag = tables->roleTagList.GetConfigRoleTag(tagId)) listTags.push_back(std::move(tag));
  // Comes last because judging a skill reads both configRole and listSkillConfig.
  ArrangeSkills(listSkillConfig);
}

// ---------------------------------------------------------------- stats and power
int32_t BaseRole::GetAttackValue() const {
  return GetAttackValue(roleLevel, roleStarLevel);
}

int32_t BaseRole::GetHPValue() const {
  return GetHPValue(roleLevel, roleStarLevel);
}

int32_t BaseRole::GetAttackValue(int32_t level, int32_t star) const {
  return configRole ? CalculateByStarAndLevel(configRole->basicAttackValue, 1, level, star) : 0;
}

int32_t BaseRole::GetHPValue(int32_t level, int32_t star) const {
  return configRole ? CalculateByStarAndLevel(configRole->basicHPValue, 2, level, star) : 0;
}

// The result is value × growth × (level − 1) plus value × star percent / 100. Level 1 therefore
// gives the star part alone, and a star without a row leaves only the level part.
int32_t BaseRole::CalculateByStarAndLevel(int32_t value, int32_t type, int32_t level, int32_t star) const {
  if (!configRole) return 0;
  // Single precision step by step: the game's numbers (17 for 10 × 0.7 at level 2) depend on it.
  const float grow = GetGrowAttribute(type);
  const auto starRow = StarRow(star);
  const int32_t percent = starRow ? starRow->growupAttribute : 0;
  // In single precision 0.7 × 10 rounds to exactly 7, so at level 2 with a star percent of 100 the
  // sum is 17. In double precision the same float factor gives slightly less than 7, and the sum
  // would be cut to 16.
  float a = grow * static_cast<float>(value);
  a = a * static_cast<float>(static_cast<int64_t>(level) - 1);
  // The product is formed in 64 bits, since value × percent can exceed 32 bits before the
  // division.
  const float b = static_cast<float>(static_cast<int64_t>(value) * percent) / 100.0f;
  // Toward zero, as the stat formula narrows; out-of-range sums saturate instead of being undefined.
  return engine::Mathf::TruncateToInt(a + b);
}

int32_t BaseRole::CalculateByStarAndLevel(int32_t value, int32_t type) const {
  return CalculateByStarAndLevel(value, type, roleLevel, roleStarLevel);
}

float BaseRole::GetGrowAttribute(int32_t type) const {
  if (!configRole) return 0;
  // Type 1 is attack; any other type reads the HP growth.
  return type == 1 ? configRole->growAttack : configRole->growHP;
}

int32_t BaseRole::GetPower() const {
  // Summed wide and narrowed as a 32-bit sum wraps.
  const int64_t power = static_cast<int64_t>(GetHPValue()) + GetAttackValue() + GetSkillFightCapacity();
  return static_cast<int32_t>(power);
}

int32_t BaseRole::GetSkillFightCapacity() const {
  // Every linked skill counts, enabled or not, at its stored level or at 1 when none is stored.
  int64_t capacity = 0;
  for (const auto& row : listSkillConfig)
    if (row) capacity += row->GetSkillFightCapacity(GetSkillLevel(row->skillId));
  return static_cast<int32_t>(capacity);
}

// ---------------------------------------------------------------- skills
const BaseFighter::SkillEffects& BaseRole::GetEnableSkillData() {
  // Conditions read the boat, the roster or the test side as they are now, so the list from the
  // last call cannot be reused.
  ArrangeSkills(listSkillConfig);
  return listEnableSkillEffect;
}

void BaseRole::ArrangeSkills(const SkillRows& rows) {
  listEnableSkillEffect.clear();
  for (const auto& row : rows) {
    if (!row) continue;
    // Entered before the enable check, so a skill that is still disabled gets a level too;
    // CanSkillUp refuses skills without an entry. A stored level is kept: 3 stays 3.
    const int32_t level = dicSkillLevel.try_emplace(row->skillId, 1).first->second;
    if (!IsSkillEnable(row->skillId)) continue;
    auto effect = std::make_shared<DataSkillEffect>();
    effect->Init(*row, level, Id);
    listEnableSkillEffect.push_back(std::move(effect));
  }
}

// Applies the same test as ArrangeSkills, but builds no effects and stores no levels, so it leaves
// the list handed out by GetEnableSkillData intact.
std::vector<int32_t> BaseRole::GetEnableSkill() const {
  std::vector<int32_t> ids;
  for (const auto& row : listSkillConfig)
    if (row && IsSkillEnable(row->skillId)) ids.push_back(row->skillId);
  return ids;
}

// A skill is enabled when the member's row lists it, its own row is linked and all conditions
// hold; a skill without conditions is enabled at once.
bool BaseRole::IsSkillEnable(int32_t skillId) const {
  const bool listed =
      configRole && std::ranges::find(configRole->listSkill, skillId) != configRole->listSkill.end();
  if (!listed) {
    engine::Log::Warning("警告：该角色id" + std::to_string(Id) + "没有此技能id" + std::to_string(skillId));
    return false;
  }
  // A listed id can still lack a linked row, because Init skips ids the skill table does not know.
  const auto row = LinkedSkill(listSkillConfig, skillId);
  if (!row) {
    engine::Log::Warning("警告2：该角色id" + std::to_string(Id) + "没有此技能id" + std::to_string(skillId));
    return false;
  }
  for (const DataSkillCondition& condition : row->GetDicSkillCondition())
    if (!CheckCondition(condition.eType, condition.listParam)) return false;
  return true;
}

// The first two kinds need every listed role id to be present, so an empty list passes. The tag
// kinds take (tag id, n) instead. A kind not handled here does not block the skill.
bool BaseRole::CheckCondition(ESkillCondition type, const std::vector<int32_t>& params) const {
  // In test mode the boat and the roster are not asked at all.
  if (BattleUtil::is_Test) return CheckTestCondition(type, params);
  switch (type) {
    case ESkillCondition::InFormation: {
      const DataCenterBoat* boat = records::Boat();
      return std::ranges::all_of(params, [&](int32_t roleId) { return boat && boat->IsRoleInBoat(roleId); });
    }
    case ESkillCondition::Own: {
      const DataCenterRole* roster = records::Roster();
      return std::ranges::all_of(params, [&](int32_t roleId) { return roster && roster->HaveRole(roleId); });
    }
    case ESkillCondition::InFormationTag: {
      const DataCenterBoat* boat = records::Boat();
      return boat && TagCountAbove(boat->dicRoleLabelCount, params);
    }
    case ESkillCondition::OwnTag: {
      const DataCenterRole* roster = records::Roster();
      return roster && TagCountAbove(roster->dicRoleLabelCount, params);
    }
    default:
      return true;
  }
}

bool BaseRole::CheckTestCondition(ESkillCondition type, const std::vector<int32_t>& params) const {
  // isLeft decides which test side the member is judged against, so it has to match the side the
  // member stands on.
  const std::shared_ptr<Fighter>& side =
      isLeft ? BattleUtil::test_fighter_left : BattleUtil::test_fighter_right;
  if (!side) return false;
  switch (type) {
    case ESkillCondition::InFormation:
    case ESkillCondition::Own:
      // A test side has no separate roster, so being owned and being in formation both mean being
      // among its members.
      return std::ranges::all_of(params, [&](int32_t roleId) {
        return std::ranges::any_of(
            side->listFighter, [&](const auto& member) { return member && member->GetRoleId() == roleId; });
      });
    case ESkillCondition::InFormationTag:
    case ESkillCondition::OwnTag: {
      // Counted afresh from the side's members on each call. Three members whose rows list tag 7
      // give a count of 3, which passes (7, 2) but not (7, 3).
      OrderedMap<int32_t, int32_t> counts;
      const ConfigTables* tables = player_data::Tables();
      for (const auto& member : side->listFighter) {
        // Monsters and ids without a crew row carry no tags here.
        const auto row = member && tables ? tables->roleList.GetRoleById(member->GetRoleId()) : nullptr;
        if (!row) continue;
        for (const int32_t tagId : row->listLabel) ++counts[tagId];
      }
      return TagCountAbove(counts, params);
    }
    default:
      return true;
  }
}

// Reads 1 for a skill without an entry and does not store it, unlike ArrangeSkills.
int32_t BaseRole::GetSkillLevel(int32_t skillId) const {
  const auto found = dicSkillLevel.find(skillId);
  return found == dicSkillLevel.end() ? 1 : found->second;
}

bool BaseRole::IsSkillMax(int32_t skillId) const {
  const auto row = AnySkillRow(listSkillConfig, player_data::Tables(), skillId);
  // A skill without a row cannot be raised.
  return !row || GetSkillLevel(skillId) >= row->maxLevel;
}

bool BaseRole::CanSkillUp(int32_t skillId) const {
  // A negative count (only ever from a damaged save) must not buy levels either.
  return roleSkillPoint > 0 && dicSkillLevel.contains(skillId) && !IsSkillMax(skillId);
}

bool BaseRole::CanSkillUp() const {
  return std::ranges::any_of(listSkillConfig,
                             [&](const auto& row) { return row && CanSkillUp(row->skillId); });
}

// ---------------------------------------------------------------- growth queries
bool BaseRole::CanLevelUp() const {
  // The roster decides, as it does for CanStarUp; without one the answer is no.
  const DataCenterRole* roster = records::Roster();
  return roster && roster->CanLevelUpOne(*this);
}

bool BaseRole::CanStarUp() const {
  const DataCenterRole* roster = records::Roster();
  return roster && roster->CanRoleStarUp(*this);
}

bool BaseRole::IsMaxLevel() const {
  const ConfigTables* tables = player_data::Tables();
  return tables && roleLevel == tables->roleLevelList.m_iMaxLevel();
}

bool BaseRole::IsMaxStarLevel() const {
  const ConfigTables* tables = player_data::Tables();
  return tables && roleStarLevel == tables->roleStarList.m_iMaxStar();
}

bool BaseRole::HaveRedPoint() const {
  // Evaluation stops at the first reason that holds, so the roster is asked only when neither the
  // stored flag nor a skill has settled it.
  return PlayerPrefsUtil::GetBool(PlayerPrefsUtil::RoleNewRedPoint, Id) || CanSkillUp() || CanLevelUp() ||
         CanStarUp();
}

bool BaseRole::HaveTag(int32_t tagId) const {
  return std::ranges::any_of(listTags, [&](const auto& tag) { return tag && tag->tagId == tagId; });
}

// ---------------------------------------------------------------- state
namespace {

struct StateSprites {
  ERoleState state;
  const char* formation;
  const char* main;
};

// The order is a priority, since FirstState stops at the first state held. dungeonFormation, which
// can be held beside another state, therefore shows its label only when no entry above it matches.
constexpr StateSprites kStateSprites[] = {
    {ERoleState::free, "", ""},
    {ERoleState::formation, "universal_img_label02", "universal_img_label06"},
    {ERoleState::port, "universal_img_label03", "universal_img_label07"},
    {ERoleState::levy, "universal_img_label04", "universal_img_label08"},
    {ERoleState::dungeonFormation, "universal_img_label02", "universal_img_label06"},
};

// The result points into the static table, so it stays valid; null means that none of the listed
// states is held.
const StateSprites* FirstState(const RoleState& state) {
  for (const StateSprites& entry : kStateSprites)
    if (state.IsInState(entry.state)) return &entry;
  return nullptr;
}

}  // namespace

std::string BaseRole::GetStateSprite() const {
  const StateSprites* entry = FirstState(roleState);
  return entry ? entry->formation : "";
}

std::string BaseRole::GetMainStateSprite() const {
  const StateSprites* entry = FirstState(roleState);
  return entry ? entry->main : "";
}

void BaseRole::ChangeRoleState(ERoleState state) {
  roleState.ChangeRoleState(state);
  // Sent even when the state was already held and nothing changed.
  RefreshRole(RoleInfoEventType::CHANGE_STATE, {});
}

// ---------------------------------------------------------------- growth steps
void BaseRole::LevelUp(int32_t level) {
  // The parameter is the target level, not a step: from level 3, LevelUp(5) gives a gain of 2. It
  // has to be computed before roleLevel is overwritten, and both the roster's counter and the
  // event use it.
  const int32_t gain = static_cast<int32_t>(static_cast<int64_t>(level) - roleLevel);
  roleLevel = level;
  if (DataCenterRole* roster = records::Roster())
    roster->m_levelUpCount = player_data::ClampedSum(roster->m_levelUpCount, gain);
  RefreshRole(RoleInfoEventType::LEVEL_UP, {gain, level});
}

void BaseRole::StarUp() {
  roleStarLevel = player_data::ClampedSum(roleStarLevel, 1);
  // Read after the star has been raised, so the points added are those of the star just reached.
  // They come on top of the unspent ones; a star without a row adds none.
  const auto row = StarRow(roleStarLevel);
  roleSkillPoint = player_data::ClampedSum(roleSkillPoint, row ? row->skillPoint : 0);
  if (DataCenterRole* roster = records::Roster())
    roster->m_starUpCount = player_data::ClampedSum(roster->m_starUpCount, 1);
  RefreshRole(RoleInfoEventType::STAR_UP, {1, roleStarLevel});
}

void BaseRole::SkillUp(int32_t skillId) {
  if (!CanSkillUp(skillId)) return;
  --roleSkillPoint;
  // CanSkillUp has already confirmed the entry, so the lookup can be dereferenced without a check.
  int32_t& level = dicSkillLevel.find(skillId)->second;
  level = player_data::ClampedSum(level, 1);
  RefreshRole(RoleInfoEventType::SKILL_UP, {});
}

// Gives back all spent points. With a star total of 5 and 2 points left, the points return to 5
// and every stored skill level to 1.
void BaseRole::ReAssignSkillPoint() {
  const ConfigTables* tables = player_data::Tables();
  const int32_t total = tables ? tables->roleStarList.GetTotalSkillPoint(roleStarLevel) : 0;
  // Points equal to the total are taken as nothing spent, so the levels stay and no event is sent.
  if (total == roleSkillPoint) return;
  roleSkillPoint = total;
  for (auto& [skillId, level] : dicSkillLevel) level = 1;
  RefreshRole(RoleInfoEventType::SKILL_RESET, {});
}

// Sets a level directly: one outside 1 to the table's maximum is ignored, and the roster's
// level-up counter is not touched. The difference can be negative; going from 10 to 4 reports −6
// and 4.
void BaseRole::SetLevel(int32_t level) {
  const ConfigTables* tables = player_data::Tables();
  if (!tables || level < 1 || level > tables->roleLevelList.m_iMaxLevel()) return;
  const int32_t old = roleLevel;
  roleLevel = level;
  RefreshRole(RoleInfoEventType::LEVEL_UP, {static_cast<int32_t>(static_cast<int64_t>(level) - old), level});
}

void BaseRole::SetStarLevel(int32_t star) {
  const ConfigTables* tables = player_data::Tables();
  if (!tables || star < 1 || star > tables->roleStarList.m_iMaxStar()) return;
  const int32_t old = roleStarLevel;
  roleStarLevel = star;
  // Needs the new star in place, because the total is looked up by roleStarLevel. If points or
  // levels are reset, SKILL_RESET goes out before STAR_UP.
  ReAssignSkillPoint();
  RefreshRole(RoleInfoEventType::STAR_UP, {static_cast<int32_t>(static_cast<int64_t>(star) - old), star});
}

// Writes the maxima straight into the fields, without an event, without the roster's counters and
// without spending skill points.
void BaseRole::UpToMax() {
  const ConfigTables* tables = player_data::Tables();
  if (!tables) return;
  roleLevel = tables->roleLevelList.m_iMaxLevel();
  roleStarLevel = tables->roleStarList.m_iMaxStar();
  // Only skills that already have an entry are raised; one without a row anywhere keeps its level.
  for (auto& [skillId, level] : dicSkillLevel)
    if (const auto row = AnySkillRow(listSkillConfig, tables, skillId)) level = row->maxLevel;
}

// Const because only the roster is told and the member itself stays unchanged; without a roster
// the event is dropped.
void BaseRole::RefreshRole(RoleInfoEventType type, std::vector<int32_t> parameters) const {
  if (DataCenterRole* roster = records::Roster())
    roster->RefreshRole(Id, type, IntArray(std::move(parameters)));
}

}  // namespace tv
