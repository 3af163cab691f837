/*
 * Describes the columns of the crew, skill, player-level and name tables and turns their loaded
 * rows into lookups and derived values. Most lists override RebuildMaps, which derives their
 * lookup members from mValues in file order; the getters then read those members. Skill rows are
 * decoded in two stages: Parse reads the power and condition cells at load, while the effect and
 * rate entries stay as text until a getter first needs them and are then cached in the row. Bond
 * skills are cached the same way but reach into the skill table through ConfigTables::Current(),
 * so the tables must be current before they are first requested.
 */
#include "data/ConfigRole.h"

#include <algorithm>
#include <limits>
#include <span>

#include "data/ConfigSplit.h"
#include "data/ConfigTables.h"
#include "data/MapLookup.h"
#include "data/MulLoader.h"
#include "data/RoleBindingSkill.h"
#include "engine/core/Log.h"
#include "framework/EnumNames.h"
#include "framework/FrameworkException.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "framework/UtilityText.h"

namespace tv {

namespace {

template <class Map>
int32_t ValueOr0(const Map& map, int64_t key) {
  // The key is 64-bit so a caller can pass a result such as level - 1 without overflow. A key
  // outside int32_t cannot be in the map, and casting it could land on an unrelated entry:
  // -2147483649 would wrap to 2147483647.
  if (key < std::numeric_limits<int32_t>::min() || key > std::numeric_limits<int32_t>::max()) return 0;
  const auto found = map.find(static_cast<int32_t>(key));
  return found == map.end() ? 0 : found->second;
}

// Changes only the letters A to Z, independent of locale; other bytes, including those of
// multi-byte UTF-8 characters, pass through untouched.
std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Searches the enum's members for the value, and the first match wins. Falling back to the digits
// means a quality without a member still yields a distinct file name, such as "9_biankuang.png"
// for 9.
std::string QualityName(int32_t quality) {
  for (const auto& member : EnumNames<ERoleQuality>::members)
    if (static_cast<int32_t>(member.value) == quality) return LowerAscii(member.name);
  return std::to_string(quality);
}
}  // namespace

// ---------------------------------------------------------------- role
ConfigFieldList<ConfigRole> ConfigRole::Fields() {
  using C = ConfigRole;
  return ConfigFieldsOf<C>()
      .Field("roleId", &C::roleId)
      .Field("roleName", &C::roleName)
      .Field("introduction", &C::introduction)
      .Field("listLabel", &C::listLabel)
      .Field("basicAttackValue", &C::basicAttackValue)
      .Field("basicHPValue", &C::basicHPValue)
      .Field("listSkill", &C::listSkill)
      .Field("quality", &C::quality)
      .Field("growAttack", &C::growAttack)
      .Field("growHP", &C::growHP)
      .Field("modelName", &C::modelName)
      .Field("playerName", &C::playerName)
      .Field("prefabName", &C::prefabName);
}

std::string ConfigRole::GetModelPath() const {
  return "Role/" + prefabName + ".prefab";
}

// Only qualities 2 to 4 have an icon name here; 1 and everything else give "", so a caller has to
// cope with an empty name.
std::string ConfigRole::GetQualityIconPath() const {
  switch (quality) {
    case 2:
      return "universal_img_role_r";
    case 3:
      return "universal_img_role_sr";
    case 4:
      return "universal_img_role_ssr";
    default:
      return "";
  }
}

// The 0 belongs to the fixed prefix, so quality 3 gives "universal_img_role03".
std::string ConfigRole::GetQualityBottomPath() const {
  return "universal_img_role0" + std::to_string(quality);
}

std::string ConfigRole::GetRoleIconPath(EHeadType headType) const {
  switch (headType) {
    case EHeadType::square:
      return "icon_" + modelName + "_1";
    case EHeadType::round:
      return "icon_" + modelName + "_2";
  }
  // Reached only when headType holds a value other than the two handled cases, for example after a
  // cast from a number.
  return "";
}

std::string ConfigRole::GetRolePicturePath() const {
  return "Common/Texture/Role/picture_" + modelName + ".png";
}

std::string ConfigRole::GetRoleCardPath() const {
  return "Common/Texture/RoleCard/card_" + modelName + ".jpg";
}

std::string ConfigRole::GetRoleCardFramePath() const {
  return "Common/Texture/RoleFrame/" + QualityName(quality) + "_biankuang.png";
}

std::string ConfigRole::GetRoleCardBottomPath() const {
  return "Common/Texture/RoleFrame/" + QualityName(quality) + "_caidai.png";
}

// Unlike the quality icon, this has a name for every value: 1 to 4 have their own frame and
// anything else takes the red one.
std::string ConfigRole::GetFragmentFramePath() const {
  switch (quality) {
    case 1:
      return "fragments_green";
    case 2:
      return "fragments_blue";
    case 3:
      return "fragments_purple";
    case 4:
      return "fragments_yellow";
    default:
      return "fragments_red";
  }
}

// The first result is kept even when it is empty, so a call made while no tables are current would
// fix an empty list for this row. The returned reference points into the row and is valid only as
// long as the row lives.
const std::vector<std::shared_ptr<const RoleBindingSkill>>& ConfigRole::GetBindingSkills() const {
  if (mBindingSkills) return *mBindingSkills;
  std::vector<std::shared_ptr<const RoleBindingSkill>> skills;
  const ConfigTables* tables = ConfigTables::Current();
  for (const int32_t skillId : listSkill) {
    const std::shared_ptr<const ConfigSkill> skill =
        tables ? tables->skillList.GetSkillById(skillId) : nullptr;
    // Only the presence of the condition matters here; its parameters are not looked at. An id
    // without a row also produces the warning logged by GetSkillById.
    if (!skill || !skill->GetCondition(ESkillCondition::InFormation)) continue;
    auto binding = std::make_shared<RoleBindingSkill>();
    // lock() on the weak pointer gives null when no shared_ptr owns this row, where
    // shared_from_this() would throw.
    binding->Init(weak_from_this().lock(), skill);
    skills.push_back(std::move(binding));
  }
  mBindingSkills = std::move(skills);
  return *mBindingSkills;
}

ConfigRoleList::RowPtr ConfigRoleList::GetRoleById(int32_t roleId) const {
  return FindIn(mFirstById, roleId);
}

std::vector<ConfigRoleList::RowPtr> ConfigRoleList::GetRolesByQuality(int32_t quality) const {
  std::vector<RowPtr> rows;
  for (const auto& row : mValues)
    if (quality == 0 || row->quality == quality) rows.push_back(row);
  return rows;
}

void ConfigRoleList::RebuildMaps() {
  mFirstById.clear();
  mFirstById.reserve(mValues.size());
  // try_emplace leaves an existing entry alone, so a later row with a repeated roleId stays in
  // mValues, and in the results of GetRolesByQuality, but cannot be found by id.
  for (const auto& row : mValues) mFirstById.try_emplace(row->roleId, row);
}

// ---------------------------------------------------------------- role_level
ConfigFieldList<ConfigRoleLevel> ConfigRoleLevel::Fields() {
  return ConfigFieldsOf<ConfigRoleLevel>()
      .Field("roleLevel", &ConfigRoleLevel::roleLevel)
      .Field("needProp", &ConfigRoleLevel::needProp);
}

ConfigRoleLevelList::RowPtr ConfigRoleLevelList::GetConfigByLevel(int32_t level) const {
  return FindIn(mDicConfig, level);
}

// The end level is exclusive because each row prices the step out of its own level: going from 3
// to 5 merges rows 3 and 4. Equal or reversed levels give no price.
IntRows ConfigRoleLevelList::GetLevelUpConsumption(int32_t startLevel, int32_t endLevel) const {
  if (startLevel > mMaxLevel || endLevel > mMaxLevel) Log::Error("等级不满足条件");
  IntRows consumption;
  if (mDicConfig.empty()) return consumption;
  // Only levels that have a row can contribute, so the walk is bounded by the table's own levels.
  int32_t lowest = std::numeric_limits<int32_t>::max();
  // The bounds are taken from the map's own keys and not from mMaxLevel, which is just the last
  // row's level and need not be the highest.
  int32_t highest = std::numeric_limits<int32_t>::min();
  for (const auto& [level, row] : mDicConfig) {
    lowest = std::min(lowest, level);
    highest = std::max(highest, level);
  }
  // Clamps the walk to levels the table can hold. With rows 1 to 100, a call for 0 to 5000 visits
  // only 1 to 100. The arithmetic is 64-bit because highest + 1 would overflow when highest is the
  // largest int32_t.
  const int64_t from = std::max<int64_t>(startLevel, lowest);
  const int64_t to = std::min<int64_t>(endLevel, int64_t{highest} + 1);
  // The clamped range makes the narrowing cast lossless. Gaps between levels return a null row and
  // add nothing.
  for (int64_t level = from; level < to; ++level)
    if (const RowPtr row = GetConfigByLevel(static_cast<int32_t>(level)))
      consumption = Util::combAwardArray(consumption, row->needProp);
  return consumption;
}

void ConfigRoleLevelList::RebuildMaps() {
  mDicConfig.clear();
  for (const auto& row : mValues) InsertUnique(mDicConfig, row->roleLevel, row);
  if (mValues.empty()) ReportEmpty();
  // This is the last row in file order, so it equals the highest level only if the file is sorted
  // by ascending level.
  mMaxLevel = mValues.empty() ? 0 : mValues.back()->roleLevel;
}

// ---------------------------------------------------------------- role_star
ConfigFieldList<ConfigRoleStar> ConfigRoleStar::Fields() {
  using C = ConfigRoleStar;
  return ConfigFieldsOf<C>()
      .Field("starLevel", &C::starLevel)
      .Field("needProp", &C::needProp)
      .Field("growupAttribute", &C::growupAttribute)
      .Field("skillPoint", &C::skillPoint);
}

// Entries that are absent or shorter than two numbers are passed over, and matches are not summed:
// [[3,50],[10,20],[10,5]] gives 20.
int32_t ConfigRoleStar::GetNeedRoleStarUpCount() const {
  if (!needProp) return 0;
  for (const IntArray& entry : *needProp)
    if (entry && entry->size() >= 2 && (*entry)[0] == static_cast<int32_t>(10)) return (*entry)[1];
  return 0;
}

ConfigRoleStarList::RowPtr ConfigRoleStarList::GetStarConfigByLevel(int32_t level) const {
  return FindIn(mFirstByStar, level);
}

int32_t ConfigRoleStarList::GetTotalSkillPoint(int32_t star) const {
  return ValueOr0(mDicSkillPoint, star);
}

void ConfigRoleStarList::RebuildMaps() {
  mFirstByStar.clear();
  mDicSkillPoint.clear();
  // The sum runs in file order, so the rows must be sorted by ascending star for a star's entry to
  // cover the stars below it. Points 1, 2, 2 for stars 1, 2, 3 are stored as 1, 3, 5.
  int64_t total = 0;
  for (const auto& row : mValues) {
    mFirstByStar.try_emplace(row->starLevel, row);
    // The check comes before the addition so that a repeated star does not add its points a second
    // time and raise the totals of the stars after it.
    if (mDicSkillPoint.contains(row->starLevel)) {
      Log::Error("Duplicate key " + std::to_string(row->starLevel) + " in " + std::string(FilePath()) +
                 ": the first row keeps it");
      continue;
    }
    total += row->skillPoint;
    mDicSkillPoint.try_emplace(row->starLevel, static_cast<int32_t>(total));
  }
  if (mValues.empty()) ReportEmpty();
  mMaxStar = mValues.empty() ? 0 : mValues.back()->starLevel;
}

// ---------------------------------------------------------------- role_tag
ConfigFieldList<ConfigRoleTag> ConfigRoleTag::Fields() {
  using C = ConfigRoleTag;
  return ConfigFieldsOf<C>()
      .Field("tagId", &C::tagId)
      .Field("tagName", &C::tagName)
      .Field("showColor", &C::showColor)
      .Field("icon", &C::icon);
}

// The name is built from tagId, not from the row's icon column: tag 7 ends in "07" and tag 12 in
// "12".
std::string ConfigRoleTag::GetTagIcon() const {
  return (tagId < 10 ? "universal_img_role_category0" : "universal_img_role_category") +
         std::to_string(tagId);
}

// This list keeps no map, so each call scans the rows; the first match wins, and an unknown id
// gives null without logging.
ConfigRoleTagList::RowPtr ConfigRoleTagList::GetConfigRoleTag(int32_t tagId) const {
  for (const auto& row : mValues)
    if (row->tagId == tagId) return row;
  return nullptr;
}

// ---------------------------------------------------------------- role_collect
ConfigFieldList<ConfigRoleCollect> ConfigRoleCollect::Fields() {
  using C = ConfigRoleCollect;
  return ConfigFieldsOf<C>()
      .Field("collectId", &C::collectId)
      .Field("collectName", &C::collectName)
      .Field("roles", &C::roles)
      .Field("reward", &C::reward)
      .Field("skillId", &C::skillId)
      .Field("desc", &C::desc);
}

ConfigRoleCollectList::RowPtr ConfigRoleCollectList::GetRoleCollect(int32_t collectId) const {
  return FindIn(mDicCollection, collectId);
}

// Scans the rows, since the map is keyed by collectId. Asking for skill 0 finds the first set
// whose skillId is 0, so check for 0 beforehand if it means no skill to the caller.
ConfigRoleCollectList::RowPtr ConfigRoleCollectList::GetBySkillId(int32_t skillId) const {
  for (const auto& row : mValues)
    if (row->skillId == skillId) return row;
  return nullptr;
}

void ConfigRoleCollectList::RebuildMaps() {
  mDicCollection.clear();
  for (const auto& row : mValues) InsertUnique(mDicCollection, row->collectId, row);
}

// ---------------------------------------------------------------- skill
ConfigFieldList<ConfigSkill> ConfigSkill::Fields() {
  using C = ConfigSkill;
  // The effect, rate, power and condition columns are taken as text here; the parsing methods
  // below give them their structure.
  return ConfigFieldsOf<C>()
      .Field("skillId", &C::skillId)
      .Field("skillName", &C::skillName)
      .Field("skillDesc", &C::skillDesc)
      .Field("iconName", &C::iconName)
      .Field("skillType", &C::skillType)
      .Field("effectId1", &C::effectId1)
      .Field("eff1Attr", &C::eff1Attr)
      .Field("effectId2", &C::effectId2)
      .Field("eff2Attr", &C::eff2Attr)
      .Field("useRate", &C::useRate)
      .Field("maxLevel", &C::maxLevel)
      .Field("condition", &C::condition)
      .Field("quality", &C::quality)
      .Field("fightingCapacity", &C::fightingCapacity);
}

// The automatic fields must be read first, because both later steps work on the cell text they
// fill in and put skillId in their error messages.
void ConfigSkill::Parse(const CSV& csv, int32_t line) {
  ConfigRowAuto<ConfigSkill>::Parse(csv, line);
  ParseFightingCapacity();
  ParseCondition();
}

// Entries are separated by ";" and hold a level and a power: "1,100;2,250" becomes 1 -> 100 and 2
// -> 250. Numbers after the second in an entry are ignored.
void ConfigSkill::ParseFightingCapacity() {
  dicFightCapcity.clear();
  const std::string where = "Skill " + std::to_string(skillId) + ": ";
  if (fightingCapacity.empty()) {
    Log::Error(where + "empty fightingCapacity");
    return;
  }
  for (std::string_view entry : SplitKeepEmpty(fightingCapacity, ';')) {
    // A trailing or doubled ";" leaves an empty piece, which is dropped without an error.
    if (entry.empty()) continue;
    const std::vector<std::string_view> parts = SplitKeepEmpty(entry, ',');
    const std::optional<int32_t> level = LenientNumber::ParseInt32(parts[0]);
    const std::optional<int32_t> power =
        parts.size() >= 2 ? LenientNumber::ParseInt32(parts[1]) : std::nullopt;
    if (!level || !power) {
      Log::Error(where + "fightingCapacity entry '" + std::string(entry) +
                 "' is not a level and a power; skipped");
      continue;
    }
    if (!dicFightCapcity.try_emplace(*level, *power).second)
      Log::Error(where + "fightingCapacity lists level " + std::to_string(*level) +
                 " twice; the first is kept");
  }
}

// Pieces are separated by "|", the type from its parameters by ";", and the parameters by ",". For
// example "2;101,102|5;" gives type 2 with 101 and 102, then type 5 with no parameters. An empty
// cell or a lone "0" means no conditions and is not reported.
void ConfigSkill::ParseCondition() {
  listSkillCondition.clear();
  if (condition.empty() || condition == "0") return;
  const std::string where = "Skill " + std::to_string(skillId) + ": ";
  for (std::string_view piece : SplitKeepEmpty(condition, '|')) {
    if (piece.empty()) continue;
    const std::vector<std::string_view> parts = SplitKeepEmpty(piece, ';');
    const std::optional<int32_t> type = LenientNumber::ParseInt32(parts[0]);
    if (parts.size() < 2 || !type) {
      Log::Error(where + "condition '" + std::string(piece) + "' is not a type and parameters; skipped");
      continue;
    }
    DataSkillCondition skillCondition;
    // The number is not checked against the enum's members; an unlisted value is stored and
    // matches only a search for that same value.
    skillCondition.eType = static_cast<ESkillCondition>(*type);
    // An empty parameter part is valid and leaves the list empty, as does a split that returns no
    // list. Anything after a second ";" is ignored.
    if (!parts[1].empty())
      skillCondition.listParam = UtilString::SplitToListInt(parts[1], ",").value_or(std::vector<int32_t>{});
    listSkillCondition.push_back(std::move(skillCondition));
  }
}

// Conditions are searched in cell order and the match is returned as a copy, so changing it does
// not affect the row.
std::optional<DataSkillCondition> ConfigSkill::GetCondition(ESkillCondition type) const {
  for (const DataSkillCondition& skillCondition : listSkillCondition)
    if (skillCondition.eType == type) return skillCondition;
  return std::nullopt;
}

// Entries that share a level are joined in list order instead of replacing each other: "1,10,20"
// and "1,30" give level 1 the values 10, 20, 30.
ConfigSkill::LevelValues ConfigSkill::ParseSkillEffect(const std::vector<std::string>& entries) const {
  LevelValues values;
  for (const std::string& entry : entries) {
    const std::vector<std::string_view> parts = SplitKeepEmpty(entry, ',');
    if (parts.size() < 2) {
      engine::Log::Warning("警告：技能配置错误,id:" + std::to_string(skillId) + " | " + entry);
      continue;
    }
    // The whole entry is read before any of it is kept, so a bad number drops the entry and nothing else.
    std::vector<int32_t> numbers;
    std::string_view bad;
    for (size_t i = 0; i < parts.size() && bad.empty(); ++i) {
      // Empty values after the level are skipped and later ones move up, so "2,5,,7" gives level 2
      // the values 5 and 7. An empty level is not skipped; it falls through and marks the entry as
      // bad.
      if (i > 0 && parts[i].empty()) continue;
      if (const std::optional<int32_t> number = LenientNumber::ParseInt32(parts[i]))
        numbers.push_back(*number);
      else
        bad = parts[i].empty() ? std::string_view("(empty)") : parts[i];
    }
    if (!bad.empty()) {
      engine::Log::Warning("警告：技能配置解析错误" + std::string("'") + std::string(bad) +
                           "' is not a number\n" +
                           "ConfigSkill.ParseSkillEffect id:" + std::to_string(skillId) + " | " + entry);
      continue;
    }
    // front() is valid because the first part has either been stored or has already caused the
    // entry to be dropped. An entry such as "1," still creates level 1 with an empty list, which
    // lookups treat as present.
    std::vector<int32_t>& levelValues = values[numbers.front()];
    levelValues.insert(levelValues.end(), numbers.begin() + 1, numbers.end());
  }
  return values;
}

// With effect id 0 an empty map is cached and the text is never parsed, so leftover entries in
// that column raise no warnings.
const ConfigSkill::LevelValues& ConfigSkill::GetDicEff1Attr() const {
  if (!dicEff1Attr) dicEff1Attr = effectId1 != 0 ? ParseSkillEffect(eff1Attr) : LevelValues{};
  return *dicEff1Attr;
}

const ConfigSkill::LevelValues& ConfigSkill::GetDicEff2Attr() const {
  if (!dicEff2Attr) dicEff2Attr = effectId2 != 0 ? ParseSkillEffect(eff2Attr) : LevelValues{};
  return *dicEff2Attr;
}

// Since the map is cached, warnings about bad or repeated entries appear once per row and not on
// each lookup. For a repeated level the first rate is kept.
const std::unordered_map<int32_t, int32_t>& ConfigSkill::GetDicUseRate() const {
  if (dicUseRate) return *dicUseRate;
  std::unordered_map<int32_t, int32_t> rates;
  for (const std::string& entry : useRate) {
    const std::vector<std::string_view> parts = SplitKeepEmpty(entry, ',');
    const std::optional<int32_t> level = LenientNumber::ParseInt32(parts[0]);
    const std::optional<int32_t> rate =
        parts.size() >= 2 ? LenientNumber::ParseInt32(parts[1]) : std::nullopt;
    if (!level || !rate) {
      engine::Log::Warning("警告 技能配置错误：id:" + std::to_string(skillId) + " | " + entry +
                           " is not a level and a rate");
      continue;
    }
    if (!rates.try_emplace(*level, *rate).second)
      engine::Log::Warning("警告 技能触发几率有重复配置id：" + std::to_string(skillId));
  }
  dicUseRate = std::move(rates);
  return *dicUseRate;
}

// Returns a copy of the level's values. No entry gives nullopt, which callers can tell apart from
// an entry with an empty list; the warning is repeated on each failed lookup.
IntArray ConfigSkill::LevelEntry(const LevelValues& values, int32_t level) {
  const auto found = values.find(level);
  if (found == values.end()) {
    engine::Log::Warning("警告：技能配置查找错误，等级：" + std::to_string(level));
    return std::nullopt;
  }
  return found->second;
}

// The id is tested before the lookup so that a skill without this effect does not log a missing
// level each time its description is built.
IntArray ConfigSkill::GetEff1AttrByLevel(int32_t level) const {
  if (effectId1 == 0) return std::nullopt;
  return LevelEntry(GetDicEff1Attr(), level);
}

IntArray ConfigSkill::GetEff2AttrByLevel(int32_t level) const {
  if (effectId2 == 0) return std::nullopt;
  return LevelEntry(GetDicEff2Attr(), level);
}

int32_t ConfigSkill::GetUseRateByLevel(int32_t level) const {
  const std::unordered_map<int32_t, int32_t>& rates = GetDicUseRate();
  const auto found = rates.find(level);
  if (found == rates.end()) {
    engine::Log::Warning("警告：技能配置查找错误，等级：" + std::to_string(level));
    return 0;
  }
  return found->second;
}

// Unlike the effect and rate lookups, a missing level is silent here.
int32_t ConfigSkill::GetSkillFightCapacity(int32_t level) const {
  return ValueOr0(dicFightCapcity, level);
}

// Argument positions depend on how many values the effects have. With effect-1 values 10 and 20,
// no second effect and a rate of 35, the arguments are 10, 20, 35 and the rate has index 2; one
// more effect value would move it to index 3.
std::string ConfigSkill::GetSkillDes(int32_t level) const {
  std::vector<FormatArg> values;
  // The elements of a braced list are evaluated left to right, which fixes the order of effect 1
  // before effect 2, and the list lives until the loop ends.
  for (const IntArray& effect : {GetEff1AttrByLevel(level), GetEff2AttrByLevel(level)})
    if (effect)
      for (const int32_t value : *effect) values.emplace_back(value);
  // Added even when the level has no rate, as 0, so the rate is the last argument in every case.
  values.emplace_back(GetUseRateByLevel(level));
  try {
    return Utility::Text::FormatList(skillDesc, values);
  } catch (const FormatException&) {
    Log::Error("Skill " + std::to_string(skillId) + ": skillDesc asks for more than the " +
               std::to_string(values.size()) + " values of level " + std::to_string(level) +
               "; shown unformatted");
    return skillDesc;
  }
}

ConfigSkillList::RowPtr ConfigSkillList::GetSkillById(int32_t id) const {
  if (RowPtr row = FindIn(mFirstById, id)) return row;
  engine::Log::Warning("警告：技能配置查找失败" + std::to_string(id));
  return nullptr;
}

void ConfigSkillList::RebuildMaps() {
  mFirstById.clear();
  // A repeated skillId keeps its first row, without any message.
  for (const auto& row : mValues) mFirstById.try_emplace(row->skillId, row);
}

// ---------------------------------------------------------------- user_level
ConfigFieldList<ConfigUserLevel> ConfigUserLevel::Fields() {
  using C = ConfigUserLevel;
  return ConfigFieldsOf<C>()
      .Field("level", &C::level)
      .Field("exp", &C::exp)
      .Field("roleLevel", &C::roleLevel)
      .Field("propNumLimit", &C::propNumLimit);
}

ConfigUserLevelList::RowPtr ConfigUserLevelList::GetConfig(int32_t level) const {
  if (RowPtr row = FindIn(mFirstByLevel, level)) return row;
  Log::Error("用户等级超出配置上限:" + std::to_string(level));
  return nullptr;
}

int32_t ConfigUserLevelList::GetCurrentLevelExp(int32_t level) const {
  return ValueOr0(mLevelDic, level);
}

// Widening before the subtraction avoids overflow at the lowest int32_t. With exp 100 and 150 for
// levels 1 and 2 the map holds 100 and 250, so level 2 begins at 100, and level 1 at 0 because
// there is no entry for level 0.
int32_t ConfigUserLevelList::GetTotalLevelExp(int32_t level) const {
  return ValueOr0(mLevelDic, int64_t{level} - 1);
}

// The comparison is strict, so reaching a threshold exactly counts as the next level: with
// cumulative values 100 and 250, a total of 99 is level 1 and 100 is level 2. This relies on the
// rows being in ascending level order.
int32_t ConfigUserLevelList::GetLevel(int32_t totalExp) const {
  for (const auto& [level, total] : mLevelDic)
    if (total > totalExp) return level;
  return mMaxLevel;
}

// If levels 1 and 2 cap the crew at 10 and level 3 caps it at 20, the map holds 10 -> 1 and 20 ->
// 3. A crew level of 10 then gives player level 3, and 20 gives the maximum level.
int32_t ConfigUserLevelList::GetNextStageUserLevel(int32_t currentRoleLevel) const {
  for (const auto& [cap, userLevel] : mRoleLevelDic)
    if (cap > currentRoleLevel) return userLevel;
  return mMaxLevel;
}

// The starting level is excluded and the reached one included. With a cap first seen at level 3,
// going from 2 to 3 is true and staying at 3 is false; a jump over several levels is covered as
// well.
bool ConfigUserLevelList::IsRoleLevelLimitUp(int32_t originUserLevel, int32_t currentUserLevel) const {
  return std::any_of(mRoleLevelLimits.begin(), mRoleLevelLimits.end(),
                     [&](int32_t level) { return originUserLevel < level && level <= currentUserLevel; });
}

void ConfigUserLevelList::RebuildMaps() {
  mFirstByLevel.clear();
  mLevelDic.clear();
  mRoleLevelDic.clear();
  mRoleLevelLimits.clear();
  int64_t total = 0;
  for (const auto& row : mValues) {
    // Must be read before the insertion, since afterwards the level would be found for first and
    // repeated rows alike.
    const bool fresh = !mFirstByLevel.contains(row->level);
    InsertUnique(mFirstByLevel, row->level, row);
    // A repeated level adds neither experience nor a cap, so the running total counts each level
    // once.
    if (!fresh) continue;
    total += row->exp;
    mLevelDic.try_emplace(row->level, static_cast<int32_t>(total));
    // Only the first level with a given cap is recorded. Later levels with the same cap are not
    // limits, which is what lets IsRoleLevelLimitUp report real changes only.
    if (mRoleLevelDic.try_emplace(row->roleLevel, row->level).second) mRoleLevelLimits.push_back(row->level);
  }
  if (mValues.empty()) ReportEmpty();
  // GetLevel and GetNextStageUserLevel fall back to this value, so the highest level has to be the
  // last row.
  mMaxLevel = mValues.empty() ? 0 : mValues.back()->level;
}

// ---------------------------------------------------------------- user_name
ConfigFieldList<ConfigUserName> ConfigUserName::Fields() {
  using C = ConfigUserName;
  return ConfigFieldsOf<C>()
      .Field("nameId", &C::nameId)
      .Field("nameType", &C::nameType)
      .Field("nameSex", &C::nameSex);
}

std::string ConfigUserNameList::GetRandomName(int32_t sexType, engine::Runtime& runtime) const {
  // The first part is drawn in its own statement because the operands of + have no fixed
  // evaluation order; in a single expression the two random draws could swap.
  const std::string first = DrawPart(mCommonPrefix, mPrefix, sexType, runtime);
  return first + DrawPart(mCommonContent, mContent, sexType, runtime);
}

// Common and sex-specific ids go into one pool and are drawn by index, so a larger group is picked
// proportionally more often. A sexType of 0 draws from the common ids alone, because RebuildMaps
// never files ids under 0 in the per-sex maps.
std::string ConfigUserNameList::DrawPart(const std::vector<int32_t>& common,
                                         const std::unordered_map<int32_t, std::vector<int32_t>>& bySex,
                                         int32_t sexType, engine::Runtime& runtime) const {
  std::vector<int32_t> candidates = common;
  if (const auto found = bySex.find(sexType); found != bySex.end())
    candidates.insert(candidates.end(), found->second.begin(), found->second.end());
  // Returning before the draw avoids an empty range and leaves the random generator's state
  // unchanged.
  if (candidates.empty()) return "";
  // The result is used directly as an index, so the upper bound has to be exclusive.
  const int32_t pick = runtime.GetRandom().Range(0, static_cast<int32_t>(candidates.size()));
  const MulLoader* texts = MulLoader::instance;
  return texts ? texts->GetTextValue(std::string(m_sMulPrefix) +
                                     std::to_string(candidates[static_cast<size_t>(pick)]))
               : "";
}

void ConfigUserNameList::RebuildMaps() {
  mCommonPrefix.clear();
  mCommonContent.clear();
  mPrefix.clear();
  mContent.clear();
  for (const auto& row : mValues) {
    if (row->nameType != 1 && row->nameType != 2) continue;
    const bool prefix = row->nameType == 1;
    // Both branches of each conditional are members of the same type, so it yields a reference and
    // the id is added to the chosen member itself, not to a copy.
    if (row->nameSex == 0)
      (prefix ? mCommonPrefix : mCommonContent).push_back(row->nameId);
    else
      (prefix ? mPrefix : mContent)[row->nameSex].push_back(row->nameId);
  }
}

}  // namespace tv
