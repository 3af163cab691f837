/*
 * Builds a monster's battle data from its config row: Init fetches the row, links its skill and
 * tag rows and turns the skills into effect records.
 */
#include "crew/BaseMonster.h"

#include <utility>

#include "battle/DataSkillEffect.h"
#include "data/ConfigTables.h"
#include "data/PlayerDataSupport.h"

namespace tv {

void BaseMonster::Init(int32_t monsterId) {
  Id = monsterId;
  // Cleared before the row is looked up, so a second Init with an unknown id keeps no skills or
  // tags of the earlier monster.
  listSkillConfig.clear();
  listTags.clear();
  listSkillEffect.clear();
  const ConfigTables* tables = player_data::Tables();
  configMonster = tables ? tables->monsterList.GetMonsterById(monsterId) : nullptr;
  if (!configMonster) return;
  for (const int32_t skillId : configMonster->listSkill)
    if (auto row = tables->skillList.GetSkillById(skillId)) listSkillConfig.push_back(std::move(row));
  for (const int32_t tagId : configMonster->listLabel)
    if (auto tag = tables->roleTagList.GetConfigRoleTag(tagId)) listTags.push_back(std::move(tag));
  ArrangeSkills(listSkillConfig);
}

void BaseMonster::ArrangeSkills(const SkillRows& rows) {
  // Init passes listSkillConfig itself as rows, so only the effects may be cleared here.
  listSkillEffect.clear();
  for (const auto& row : rows) {
    if (!row) continue;
    auto effect = std::make_shared<DataSkillEffect>();
    effect->Init(*row, 1, Id);
    listSkillEffect.push_back(std::move(effect));
  }
}

int32_t BaseMonster::GetAttackValue() const {
  return configMonster ? configMonster->basicAttackValue : 0;
}

int32_t BaseMonster::GetHPValue() const {
  return configMonster ? configMonster->basicHPValue : 0;
}

}  // namespace tv
