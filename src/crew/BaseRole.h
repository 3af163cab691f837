#pragma once
// A crew member (a cat sailor): the saved growth (level, star, unspent skill points, skill levels, the
// state word) and, linked from the current tables after every load, its crew row, skill rows and tags.
// It answers stats, power, which skills are enabled under their conditions, the state labels and the red
// dot, and takes the single growth steps; every change ends in the roster's RefreshRole (DataCenter's
// m_dataCenterRole), which saves the roster and queues RoleInfoChangeEventArgs. Records of crew not owned
// (previews, test battles) are never added to the roster and never saved.
//
// Bad data never crashes: an id without a crew row stays unlinked (stats 0, one error at linking), and a
// star row missing from the table reads as 0 with an error. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crew/BaseFighter.h"
#include "data/ConfigEnums.h"
#include "data/RecordFields.h"
#include "framework/GameEnums.h"
#include "framework/OrderedMap.h"

namespace tv {

class ConfigRole;

// Bits of a crew member's state word.
enum class ERoleState : int32_t { free = 1, formation = 2, port = 4, levy = 8, dungeonFormation = 16 };

// The state word, saved as {"roleState": n}. A fresh word holds 0; a new crew member is set free.
class RoleState {
 public:
  static RecordFieldList<RoleState> Fields();

  // Nothing when any bit of the state is set already; dungeonFormation is added to the word; any other
  // state replaces the whole word (so free also drops dungeonFormation).
  void ChangeRoleState(ERoleState state);
  bool IsInState(ERoleState state) const { return (roleState & static_cast<int32_t>(state)) != 0; }
  void AddRoleState(ERoleState state);
  void SetRoleState(ERoleState state) { roleState = static_cast<int32_t>(state); }
  void RemoveRoleState(ERoleState state);

  int32_t roleState = 0;
};

class BaseRole : public BaseFighter {
 public:
  // The saved form, in this order: Id, roleLevel, roleStarLevel, roleSkillPoint, dicSkillLevel,
  // roleState, isLeft.
  static RecordFieldList<BaseRole> Fields();

  // A new crew member: level 1, star 1, the skill points of star row 1, no skill levels, state free;
  // then Init(). Always true.
  bool Init(int32_t roleId);
  // Links the record to the current tables: the crew row (none: logs "未找到角色的配置:" + id and stays
  // unlinked), the skill and tag rows of the row's lists (ids without a row skipped), then ArrangeSkills.
  void Init();

  // --- BaseFighter
  int32_t GetRoleId() const override { return Id; }
  int32_t GetAttackValue() const override;
  int32_t GetHPValue() const override;
  const SkillRows& GetListSkillConfig() const override { return listSkillConfig; }
  // Re-runs ArrangeSkills over listSkillConfig, then answers listEnableSkillEffect.
  const SkillEffects& GetEnableSkillData() override;

  // --- stats and power
  int32_t GetAttackValue(int32_t level, int32_t star) const;
  int32_t GetHPValue(int32_t level, int32_t star) const;
  // The stat formula in single precision: grow (type 1 attack, else HP) × value × (level − 1) plus
  // value × the star's growupAttribute ÷ 100, truncated toward zero. 0 while unlinked.
  int32_t CalculateByStarAndLevel(int32_t value, int32_t type, int32_t level, int32_t star) const;
  int32_t CalculateByStarAndLevel(int32_t value, int32_t type) const;
  // growAttack for type 1, growHP for any other type; 0 while unlinked.
  float GetGrowAttribute(int32_t type) const;
  // HP + attack + GetSkillFightCapacity.
  int32_t GetPower() const;
  // The fighting capacity of every skill row at its level, enabled or not.
  int32_t GetSkillFightCapacity() const;

  // --- skills
  // Empties listEnableSkillEffect; each row takes its stored level, or 1, which is then stored
  // (saved with the next RefreshRole); enabled rows become DataSkillEffects.
  void ArrangeSkills(const SkillRows& rows);
  // Ids of the enabled skills in listSkillConfig order.
  std::vector<int32_t> GetEnableSkill() const;
  // False, with an engine warning, for a skill the crew row does not list ("警告：该角色id…") or that
  // has no linked row ("警告2：该角色id…"); else whether every condition holds.
  bool IsSkillEnable(int32_t skillId) const;
  // In a test battle (BattleUtil::is_Test) judged against the member's own side; otherwise against the
  // ship's seats and the roster.
  bool CheckCondition(ESkillCondition type, const std::vector<int32_t>& params) const;
  // The stored level, 1 when absent.
  int32_t GetSkillLevel(int32_t skillId) const;
  // The level has reached the skill row's maxLevel (true for a skill without a row).
  bool IsSkillMax(int32_t skillId) const;
  // Points left, the skill has a stored level, and it is below its maximum.
  bool CanSkillUp(int32_t skillId) const;
  // Some linked skill row can be raised.
  bool CanSkillUp() const;

  // --- growth queries (the roster prices them against the inventory)
  bool CanLevelUp() const;
  bool CanStarUp() const;
  bool IsMaxLevel() const;
  bool IsMaxStarLevel() const;
  // The new-crew flag ("RoleRedPoint" + id, per user), or CanSkillUp, CanLevelUp or CanStarUp.
  bool HaveRedPoint() const;

  // --- rows and tags
  const TagRows& GetTags() const { return listTags; }
  const std::shared_ptr<const ConfigRole>& GetConfig() const { return configRole; }
  bool HaveTag(int32_t tagId) const;
  // No crew member has a captain skill.
  bool HaveCaptainSkill() const { return false; }

  // --- state
  // Label sprite of the formation screens / of the crew list, by the first set bit in the order free,
  // formation, port, levy, dungeonFormation; "" for free or no bit.
  std::string GetStateSprite() const;
  std::string GetMainStateSprite() const;
  // RoleState::ChangeRoleState, then RefreshRole (CHANGE_STATE) whether or not the word changed.
  void ChangeRoleState(ERoleState state);

  // --- growth steps; each ends in RefreshRole. The callers price and pay first.
  // Sets the level, adds the gain to the roster's m_levelUpCount, LEVEL_UP [gain, level].
  void LevelUp(int32_t level);
  // Star + 1, the reached star's skillPoint added, m_starUpCount + 1, STAR_UP [1, star].
  void StarUp();
  // Only when CanSkillUp (id): one point spent, the skill one level up, SKILL_UP.
  void SkillUp(int32_t skillId);
  // Nothing when the unspent points equal the star's cumulative total; otherwise points = the total,
  // every stored skill back to 1, SKILL_RESET.
  void ReAssignSkillPoint();

  // --- debug and preview setters
  // Ignored outside 1 .. the highest level; LEVEL_UP [level − old, level]; no counter.
  void SetLevel(int32_t level);
  // Ignored outside 1 .. the highest star; ReAssignSkillPoint, then STAR_UP [star − old, star].
  void SetStarLevel(int32_t star);
  // Level and star to the tables' highest, every stored skill to its maxLevel; points unchanged; no
  // event, nothing saved (previews of crew not owned).
  void UpToMax();

  // --- saved
  int32_t Id = 0;
  int32_t roleLevel = 0;
  int32_t roleStarLevel = 0;
  int32_t roleSkillPoint = 0;
  OrderedMap<int32_t, int32_t> dicSkillLevel;
  RoleState roleState;
  // The side of a test battle this member belongs to (true = left); false for stored crew.
  bool isLeft = false;

  // --- linked, never saved
  SkillRows listSkillConfig;
  SkillEffects listEnableSkillEffect;
  TagRows listTags;
  std::shared_ptr<const ConfigRole> configRole;

 private:
  void RefreshRole(RoleInfoEventType type, std::vector<int32_t> parameters) const;
  bool CheckTestCondition(ESkillCondition type, const std::vector<int32_t>& params) const;
};

}  // namespace tv
