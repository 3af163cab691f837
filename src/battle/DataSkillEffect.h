#pragma once
// One skill of one battle member at its level, in the form the battle uses: the trigger chance and the
// two effects with their parameters and, for active and strike-back skills, their effect objects
// (stateless, reused for every attack of the battle). Main loop only.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleEnums.h"
#include "data/ConfigEnums.h"
#include "framework/IntArray.h"

namespace engine {
class Random;
}

namespace tv {

class BaseSkillBuff;
class ConfigSkill;
class DataAttack;
class DataBuffTake;
class Fighter;

class DataSkillEffect {
 public:
  // Fills the record from the row at that level (a level the row does not list gives a chance of 0 and
  // no parameters, with the skill table's warning); an Active or StrikeBack skill gets its effect objects.
  void Init(const ConfigSkill& row, int32_t level, int32_t ownerId);
  // The effect object of one effect number (see BaseSkillBuff::CreateSkillEffect).
  void InitSkillEffect(std::shared_ptr<BaseSkillBuff>& skillBuff, int32_t effect, const IntArray& parameters);
  // Effect 1 and then effect 2 act at the step; their records are appended.
  void TakeSkillEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step, const DataAttack& attack,
                       std::vector<DataBuffTake>& records, engine::Random& random) const;
  // The larger attack_percent of the two effect objects (0 for an absent one).
  int32_t GetAttackPercent() const;
  // The effect object of that effect number, effect 1 first; null when neither is.
  const BaseSkillBuff* GetSkillBuff(ESkillEffect effect) const;

  int32_t skillId = 0;
  ESkillType skillType{};
  int32_t useRate = 0;
  int32_t effect1 = 0;
  IntArray listAttr1;
  std::shared_ptr<BaseSkillBuff> skillBuff1;
  int32_t effect2 = 0;
  IntArray listAttr2;
  std::shared_ptr<BaseSkillBuff> skillBuff2;
  int32_t roleId = 0;
};

}  // namespace tv
