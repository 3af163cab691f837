#pragma once
// The common base of a skill's effect objects (SkillEffects.h: made once per skill record, stateless,
// acting at one step of an attack) and of the buffs they place (SkillBuffs.h: a new object per placement,
// owned by the side it acts on until its duration runs out or it is purified). Every action first compares
// the step with takeStep and does nothing at any other step. Main loop only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/DataBattle.h"
#include "data/ConfigEnums.h"

namespace engine {
class Random;
}

namespace tv {

class Fighter;

class BaseSkillBuff {
 public:
  BaseSkillBuff(ESkillEffect effect, ESkillTakeStep step, int32_t good = 0)
      : effectType(effect), isGoodBuff(good), takeStep(step) {}
  virtual ~BaseSkillBuff() = default;

  // The effect object of one skill effect: none for a number ≤ 0 or outside 10–16, 19, 20 (engine error
  // naming the number and the skill), and none for a parameter list shorter than the effect reads (engine
  // error naming skill, effect and the length needed). An absent list leaves the fields 0.
  static std::shared_ptr<BaseSkillBuff> CreateSkillEffect(int32_t effect, const IntArray& parameters,
                                                          int32_t skillId);
  // Parameters the effect reads (0 for a number that makes no object).
  static size_t ParameterCount(ESkillEffect effect);

  // Places the buff on the target: appended (Yes) when the target has none of its effect, otherwise the
  // existing one's rule applies (a stun: No; the others: ExtendTime, the existing duration grows by the
  // new one's) and the new object is dropped.
  static EAddBuffResult AddBuff(std::unique_ptr<BaseSkillBuff> buff, Fighter& target);

  // Stores the list and reads the fields from it (the list has the length ParameterCount asks for).
  virtual void Init(const std::vector<int32_t>& parameters) { listAttr = parameters; }
  // A buff's action on its owner at a step; none when it does not act.
  virtual std::optional<DataBuffTake> TakeEffect(Fighter& /*owner*/, Fighter& /*enemy*/,
                                                 ESkillTakeStep /*step*/) {
    return std::nullopt;
  }
  // A skill effect's action for the attack at a step; none when it does not act. Chance rolls draw
  // Range(0, 100) from the battle's random source.
  virtual std::optional<DataBuffTake> TakeAttackEffect(Fighter& /*owner*/, Fighter& /*enemy*/,
                                                       ESkillTakeStep /*step*/, const DataAttack& /*attack*/,
                                                       engine::Random& /*random*/) {
    return std::nullopt;
  }

  ESkillEffect effectType;
  int32_t isGoodBuff = 0;
  int32_t attack_percent = 0;
  int32_t use_rate = 0;
  int32_t round_damage = 0;
  int32_t immediately_recover = 0;
  int32_t round_recover = 0;
  int32_t duration = 0;
  ESkillTakeStep takeStep;
  std::vector<int32_t> listAttr;

 protected:
  // The result of placing this buff where the target already has `existing` of the same effect.
  virtual EAddBuffResult OnSameBuff(BaseSkillBuff& /*existing*/) const { return EAddBuffResult::No; }
  // A record of this effect: taken, or not taken for the reason.
  DataBuffTake Record(int32_t isTake = 1, int32_t reason = 0) const;
};

}  // namespace tv
