#pragma once
// The crew tables: crew members, their level and star prices, tags, crew sets, skills, the player's
// levels and the parts of random player names. Read-only after the load, except the caches that rows
// build on first request (bond skills, skill value maps). Main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/ConfigRow.h"
#include "data/TConfigMappedList.h"
#include "engine/core/Runtime.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace tv {

class ConfigSkill;
class RoleBindingSkill;

// ---------------------------------------------------------------- role
class ConfigRole : public ConfigRowAuto<ConfigRole>, public std::enable_shared_from_this<ConfigRole> {
 public:
  static ConfigFieldList<ConfigRole> Fields();

  // --- asset names
  std::string GetModelPath() const;
  std::string GetQualityIconPath() const;
  std::string GetQualityBottomPath() const;
  // "icon_" + modelName + "_1" (square) or "_2" (round); "" for any other value.
  std::string GetRoleIconPath(EHeadType headType) const;
  std::string GetRolePicturePath() const;
  std::string GetRoleCardPath() const;
  // The lower-cased ERoleQuality member name of the quality (its decimal digits without a member).
  std::string GetRoleCardFramePath() const;
  std::string GetRoleCardBottomPath() const;
  std::string GetFragmentFramePath() const;
  int32_t GetFragmentPropId() const { return roleId + 10000; }

  // The bond skills: one per listed skill (in listSkill order) that has an InFormation condition; skill
  // ids missing from the skill table are skipped. Built on the first call from the current tables and
  // returned unchanged afterwards.
  const std::vector<std::shared_ptr<const RoleBindingSkill>>& GetBindingSkills() const;

  int32_t roleId = 0;
  std::string roleName;
  std::string introduction;
  std::vector<int32_t> listLabel;
  int32_t basicAttackValue = 0;
  int32_t basicHPValue = 0;
  std::vector<int32_t> listSkill;
  int32_t quality = 0;
  float growAttack = 0;
  float growHP = 0;
  std::string modelName;
  std::string playerName;
  std::string prefabName;

 private:
  mutable std::optional<std::vector<std::shared_ptr<const RoleBindingSkill>>> mBindingSkills;
};

class ConfigRoleList : public TConfigMappedList<ConfigRole, ConfigRoleList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/role.txt", false};

  // The first row in file order with that roleId.
  RowPtr GetRoleById(int32_t roleId) const;
  // A new list: every row for quality 0, else the rows of that quality in file order.
  std::vector<RowPtr> GetRolesByQuality(int32_t quality) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mFirstById;
};

// ---------------------------------------------------------------- role_level
class ConfigRoleLevel : public ConfigRowAuto<ConfigRoleLevel> {
 public:
  static ConfigFieldList<ConfigRoleLevel> Fields();

  int32_t roleLevel = 0;
  // The price of raising a crew member from this level to the next.
  IntRows needProp;
};

class ConfigRoleLevelList : public TConfigMappedList<ConfigRoleLevel, ConfigRoleLevelList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/role_level.txt", false};

  RowPtr GetConfigByLevel(int32_t level) const;
  // The merged price of the levels startLevel .. endLevel - 1 that have a row (copies, same ids summed);
  // none when no level contributed. Either level above m_iMaxLevel logs "等级不满足条件" (the sum is
  // still formed).
  IntRows GetLevelUpConsumption(int32_t startLevel, int32_t endLevel) const;

  const OrderedMap<int32_t, RowPtr>& m_dicConfig() const { return mDicConfig; }
  // The last row's roleLevel; 0 for an empty table.
  int32_t m_iMaxLevel() const { return mMaxLevel; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDicConfig;
  int32_t mMaxLevel = 0;
};

// ---------------------------------------------------------------- role_star
class ConfigRoleStar : public ConfigRowAuto<ConfigRoleStar> {
 public:
  static ConfigFieldList<ConfigRoleStar> Fields();

  // The count of the first needProp entry of item 10 (the general star-up item); 0 without one.
  int32_t GetNeedRoleStarUpCount() const;

  int32_t starLevel = 0;
  IntRows needProp;
  int32_t growupAttribute = 0;
  int32_t skillPoint = 0;
};

class ConfigRoleStarList : public TConfigMappedList<ConfigRoleStar, ConfigRoleStarList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/role_star.txt", false};

  // The first row with that starLevel.
  RowPtr GetStarConfigByLevel(int32_t level) const;
  // Skill points of stars 1 .. star summed; 0 for a star not in the table.
  int32_t GetTotalSkillPoint(int32_t star) const;

  const OrderedMap<int32_t, int32_t>& m_dicSkillPoint() const { return mDicSkillPoint; }
  // The last row's starLevel; 0 for an empty table.
  int32_t m_iMaxStar() const { return mMaxStar; }

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mFirstByStar;
  OrderedMap<int32_t, int32_t> mDicSkillPoint;
  int32_t mMaxStar = 0;
};

// ---------------------------------------------------------------- role_tag
class ConfigRoleTag : public ConfigRowAuto<ConfigRoleTag> {
 public:
  static ConfigFieldList<ConfigRoleTag> Fields();

  // "universal_img_role_category" + the tag id written with at least two digits.
  std::string GetTagIcon() const;
  const std::string& GetTagName() const { return tagName; }

  int32_t tagId = 0;
  std::string tagName;
  int32_t showColor = 0;
  std::string icon;
};

class ConfigRoleTagList : public TConfigList<ConfigRoleTag> {
 public:
  using RowPtr = std::shared_ptr<const ConfigRoleTag>;
  static constexpr DataPathAttribute kDataPath{"Config/role_tag.txt", false};

  RowPtr GetConfigRoleTag(int32_t tagId) const;
};

// ---------------------------------------------------------------- role_collect (crew sets)
class ConfigRoleCollect : public ConfigRowAuto<ConfigRoleCollect> {
 public:
  static ConfigFieldList<ConfigRoleCollect> Fields();

  int32_t collectId = 0;
  std::string collectName;
  std::vector<int32_t> roles;
  IntRows reward;
  int32_t skillId = 0;
  std::string desc;
};

class ConfigRoleCollectList : public TConfigMappedList<ConfigRoleCollect, ConfigRoleCollectList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/role_collect.txt", false};

  RowPtr GetRoleCollect(int32_t collectId) const;
  // The first set in file order tied to that skill.
  RowPtr GetBySkillId(int32_t skillId) const;
  const OrderedMap<int32_t, RowPtr>& dicCollection() const { return mDicCollection; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDicCollection;
};

// ---------------------------------------------------------------- skill
// One activation condition of a skill: its kind and parameters (for InFormation the crew ids that must
// be seated together).
struct DataSkillCondition {
  ESkillCondition eType = ESkillCondition::None;
  std::vector<int32_t> listParam;
};

class ConfigSkill : public ConfigRowAuto<ConfigSkill> {
 public:
  using LevelValues = std::unordered_map<int32_t, std::vector<int32_t>>;

  static ConfigFieldList<ConfigSkill> Fields();

  // The automatic fields, then fightingCapacity and condition. A fightingCapacity entry without two
  // numbers and a condition piece without ";" or with a non-numeric type are skipped, with the skill id
  // in the error; so is an empty fightingCapacity cell.
  void Parse(const CSV& csv, int32_t line) override;

  // The first condition of that kind; none without one.
  std::optional<DataSkillCondition> GetCondition(ESkillCondition type) const;
  const std::vector<DataSkillCondition>& GetDicSkillCondition() const { return listSkillCondition; }

  // None when the effect id is 0; else the level's values, or none with the warning
  // "警告：技能配置查找错误，等级：" + level when the level has no entry.
  IntArray GetEff1AttrByLevel(int32_t level) const;
  IntArray GetEff2AttrByLevel(int32_t level) const;
  // The level's trigger chance in percent; 0 with the same warning when missing.
  int32_t GetUseRateByLevel(int32_t level) const;
  // The power added at that level; 0 when missing.
  int32_t GetSkillFightCapacity(int32_t level) const;
  // skillDesc formatted with the level's effect-1 values, then its effect-2 values (each only when
  // present), then its rate. A description that asks for more values than there are is logged and
  // returned unformatted.
  std::string GetSkillDes(int32_t level) const;

  // The lazily built maps (built on this first request, effect maps only for effect ids other than 0).
  const LevelValues& GetDicEff1Attr() const;
  const LevelValues& GetDicEff2Attr() const;
  const std::unordered_map<int32_t, int32_t>& GetDicUseRate() const;
  const std::unordered_map<int32_t, int32_t>& GetDicFightCapcity() const { return dicFightCapcity; }

  int32_t skillId = 0;
  std::string skillName;
  std::string skillDesc;
  std::string iconName;
  int32_t skillType = 0;
  int32_t effectId1 = 0;
  // One entry per level: the level, then the effect's values, separated by ",".
  std::vector<std::string> eff1Attr;
  int32_t effectId2 = 0;
  std::vector<std::string> eff2Attr;
  // One entry per level: the level and the chance, separated by ",".
  std::vector<std::string> useRate;
  int32_t maxLevel = 0;
  std::string condition;
  int32_t quality = 0;
  std::string fightingCapacity;

 private:
  void ParseFightingCapacity();
  void ParseCondition();
  LevelValues ParseSkillEffect(const std::vector<std::string>& entries) const;
  static IntArray LevelEntry(const LevelValues& values, int32_t level);

  std::unordered_map<int32_t, int32_t> dicFightCapcity;
  std::vector<DataSkillCondition> listSkillCondition;
  mutable std::optional<LevelValues> dicEff1Attr;
  mutable std::optional<LevelValues> dicEff2Attr;
  mutable std::optional<std::unordered_map<int32_t, int32_t>> dicUseRate;
};

class ConfigSkillList : public TConfigMappedList<ConfigSkill, ConfigSkillList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/skill.txt", false};

  // The first row with that skillId; none with the warning "警告：技能配置查找失败" + id.
  RowPtr GetSkillById(int32_t id) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mFirstById;
};

// ---------------------------------------------------------------- user_level
class ConfigUserLevel : public ConfigRowAuto<ConfigUserLevel> {
 public:
  static ConfigFieldList<ConfigUserLevel> Fields();

  int32_t level = 0;
  // Experience needed inside this level to reach the next.
  int32_t exp = 0;
  // The highest crew level allowed at this player level.
  int32_t roleLevel = 0;
  IntRows propNumLimit;
};

class ConfigUserLevelList : public TConfigMappedList<ConfigUserLevel, ConfigUserLevelList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/user_level.txt", false};

  // The first row with that level; none with the error "用户等级超出配置上限:" + level.
  RowPtr GetConfig(int32_t level) const;
  // Total experience at which level + 1 begins; 0 when absent.
  int32_t GetCurrentLevelExp(int32_t level) const;
  // Total experience at which level begins (the entry of level - 1); 0 when absent.
  int32_t GetTotalLevelExp(int32_t level) const;
  // The first level (file order) whose cumulative experience exceeds totalExp; MaxLevel when none does.
  int32_t GetLevel(int32_t totalExp) const;
  // The player level of the first crew-level cap (file order) above currentRoleLevel; MaxLevel when none.
  int32_t GetNextStageUserLevel(int32_t currentRoleLevel) const;
  // Whether the crew-level cap rose at some level in (originUserLevel, currentUserLevel].
  bool IsRoleLevelLimitUp(int32_t originUserLevel, int32_t currentUserLevel) const;

  // level -> cumulative experience, file order.
  const OrderedMap<int32_t, int32_t>& m_levelDic() const { return mLevelDic; }
  // crew-level cap -> the first player level that has it, file order.
  const OrderedMap<int32_t, int32_t>& m_roleLevelDic() const { return mRoleLevelDic; }
  const std::vector<int32_t>& m_roleLevelLimits() const { return mRoleLevelLimits; }
  // The last row's level; 0 for an empty table.
  int32_t MaxLevel() const { return mMaxLevel; }

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mFirstByLevel;
  OrderedMap<int32_t, int32_t> mLevelDic;
  OrderedMap<int32_t, int32_t> mRoleLevelDic;
  std::vector<int32_t> mRoleLevelLimits;
  int32_t mMaxLevel = 0;
};

// ---------------------------------------------------------------- user_name
class ConfigUserName : public ConfigRowAuto<ConfigUserName> {
 public:
  static ConfigFieldList<ConfigUserName> Fields();

  int32_t nameId = 0;
  // 1 first part, 2 second part; other values are ignored.
  int32_t nameType = 0;
  // 0 either sex, 1 male, 2 female.
  int32_t nameSex = 0;
};

class ConfigUserNameList : public TConfigMappedList<ConfigUserName, ConfigUserNameList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/user_name.txt", false};
  // The localisation key of a part is this prefix + its nameId.
  static constexpr std::string_view m_sMulPrefix = "user_name";

  // A first part drawn from the common first parts followed by those of sexType, then a second part
  // drawn the same way, each as its localised text; a side without candidates adds "".
  std::string GetRandomName(int32_t sexType, engine::Runtime& runtime = engine::Runtime::Current()) const;

  const std::vector<int32_t>& m_listCommonPrefix() const { return mCommonPrefix; }
  const std::vector<int32_t>& m_listCommonContent() const { return mCommonContent; }
  const std::unordered_map<int32_t, std::vector<int32_t>>& m_prefix() const { return mPrefix; }
  const std::unordered_map<int32_t, std::vector<int32_t>>& m_content() const { return mContent; }

 protected:
  void RebuildMaps() override;

 private:
  std::string DrawPart(const std::vector<int32_t>& common,
                       const std::unordered_map<int32_t, std::vector<int32_t>>& bySex, int32_t sexType,
                       engine::Runtime& runtime) const;

  std::vector<int32_t> mCommonPrefix;
  std::vector<int32_t> mCommonContent;
  std::unordered_map<int32_t, std::vector<int32_t>> mPrefix;
  std::unordered_map<int32_t, std::vector<int32_t>> mContent;
};

}  // namespace tv
