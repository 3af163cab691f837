#pragma once
// A monster of a battle: its row, skill rows and tags, and its skills at level 1 without conditions.
// A monster does not grow; nothing of it is saved. Main loop only.
#include <cstdint>
#include <memory>

#include "crew/BaseFighter.h"

namespace tv {

class ConfigMonster;

class BaseMonster : public BaseFighter {
 public:
  // Sets the id and the row; without a row nothing more (stats 0, no skills). Otherwise the skill and
  // tag rows of the row's lists (ids without a row skipped) and ArrangeSkills.
  void Init(int32_t monsterId);
  // One DataSkillEffect per row at level 1, replacing the earlier ones.
  void ArrangeSkills(const SkillRows& rows);

  int32_t GetRoleId() const override { return Id; }
  // basicAttackValue / basicHPValue of the row; 0 without one.
  int32_t GetAttackValue() const override;
  int32_t GetHPValue() const override;
  const SkillRows& GetListSkillConfig() const override { return listSkillConfig; }
  const SkillEffects& GetEnableSkillData() override { return listSkillEffect; }

  int32_t Id = 0;
  std::shared_ptr<const ConfigMonster> configMonster;
  SkillRows listSkillConfig;
  TagRows listTags;
  SkillEffects listSkillEffect;
};

}  // namespace tv
