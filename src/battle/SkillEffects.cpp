/*
 * Resolves what a skill does at one step of its attack. TakeAttackEffect returns nullopt when the
 * step is not its own; otherwise it checks for whatever blocks it, then changes HP, removes buffs,
 * or hands its parameters to PlaceBuff, which creates the lasting buff on the target. Blocked and
 * failed attempts still return a record, with the reason in it. Rolls draw from the random source
 * passed in, so moving a roll shifts the draws that follow.
 */
#include "battle/SkillEffects.h"

#include <algorithm>
#include <utility>

#include "battle/BattleUtil.h"
#include "battle/Fighter.h"
#include "battle/SkillBuffs.h"
#include "engine/core/Random.h"

namespace tv {
namespace {

// Value of addAttr that marks addValue as an HP change; the buffs write the same number.
constexpr int32_t kHpChange = 2;

bool Roll(engine::Random& random, int32_t chance) {
  // The draw runs from 0 to 99, so a chance of 30 succeeds on 0 to 29, 0 never succeeds and 100
  // always does.
  return random.Range(0, 100) < chance;
}

// A new buff of the effect's kind from the effect's parameters (left at 0 when the skill had none), placed
// on the target; the record tells the result and the new buff's duration.
template <class Buff>
void PlaceBuff(const BaseSkillBuff& effect, Fighter& target, DataBuffTake& record) {
  auto buff = std::make_unique<Buff>();
  // Init indexes the list directly, so a list too short for this buff kind must not reach it.
  // Effect and buff read the same list, so their parameter positions have to agree.
  if (effect.listAttr.size() >= BaseSkillBuff::ParameterCount(buff->effectType)) buff->Init(effect.listAttr);
  // Has to be read before the move below, which leaves buff empty. It is the new buff's own
  // duration, not the total after an extension.
  record.addBuff_duration = buff->duration;
  record.isAddBuff = BaseSkillBuff::AddBuff(std::move(buff), target);
}

}  // namespace

void SkillEffect_Vertigo::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
  use_rate = parameters[1];
  duration = parameters[2];
}

std::optional<DataBuffTake> SkillEffect_Vertigo::TakeAttackEffect(Fighter& /*owner*/, Fighter& enemy,
                                                                  ESkillTakeStep step,
                                                                  const DataAttack& /*attack*/,
                                                                  engine::Random& random) {
  if (step != takeStep) return std::nullopt;
  // Checked ahead of the roll, so a resistant enemy uses up no random number.
  if (enemy.GetDicPassiveEff(ESkillEffect::Tenacity) > 0)
    return Record(0, static_cast<int32_t>(ESkillEffect::Tenacity));
  if (!Roll(random, use_rate)) return Record(0, 0);
  DataBuffTake record = Record();
  PlaceBuff<Buff_Vertigo>(*this, enemy, record);
  return record;
}

void SkillEffect_SuckBlood::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
  immediately_recover = parameters[1];
}

std::optional<DataBuffTake> SkillEffect_SuckBlood::TakeAttackEffect(Fighter& owner, Fighter& /*enemy*/,
                                                                    ESkillTakeStep step,
                                                                    const DataAttack& attack,
                                                                    engine::Random& /*random*/) {
  if (step != takeStep) return std::nullopt;
  if (owner.GetBuffData(ESkillEffect::NotHeal)) return Record(0, static_cast<int32_t>(ESkillEffect::NotHeal));
  DataBuffTake record = Record();
  record.addAttr = kHpChange;
  // Based on the damage of the attack passed in: 250 damage at 20 percent heals 50.
  record.addValue = BattleUtil::PercentOf(attack.damage, immediately_recover);
  owner.AddHP(record.addValue);
  return record;
}

void SkillEffect_StrickBack::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
}

void SkillEffect_Rebound::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
}

template <class Buff>
void LastingDamageEffect<Buff>::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
  round_damage = parameters[1];
  duration = parameters[2];
}

template <class Buff>
std::optional<DataBuffTake> LastingDamageEffect<Buff>::TakeAttackEffect(Fighter& /*owner*/, Fighter& enemy,
                                                                        ESkillTakeStep step,
                                                                        const DataAttack& /*attack*/,
                                                                        engine::Random& /*random*/) {
  if (step != takeStep) return std::nullopt;
  // Tested before a buff is built, so an immune enemy's existing poison or bleed is not extended
  // either.
  if (enemy.GetDicPassiveEff(ESkillEffect::Immune) > 0)
    return Record(0, static_cast<int32_t>(ESkillEffect::Immune));
  DataBuffTake record = Record();
  PlaceBuff<Buff>(*this, enemy, record);
  return record;
}

// The template's members are defined in this .cpp, so other translation units can link only the
// versions instantiated here. A further buff kind needs its own line.
template class LastingDamageEffect<Buff_Poison>;
template class LastingDamageEffect<Buff_Bleed>;

void SkillEffect_Purify::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
}

std::optional<DataBuffTake> SkillEffect_Purify::TakeAttackEffect(Fighter& owner, Fighter& /*enemy*/,
                                                                 ESkillTakeStep step,
                                                                 const DataAttack& /*attack*/,
                                                                 engine::Random& /*random*/) {
  if (step != takeStep) return std::nullopt;
  // Changes the owner's list in place, so callers must not hold iterators into it across this
  // call. The record is returned even when nothing was removed.
  std::erase_if(owner.listCurBuff, [](const auto& buff) { return buff->isGoodBuff == 0; });
  return Record();
}

void SkillEffect_Recover::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
  immediately_recover = parameters[1];
  round_recover = parameters[2];
  duration = parameters[3];
}

std::optional<DataBuffTake> SkillEffect_Recover::TakeAttackEffect(Fighter& owner, Fighter& /*enemy*/,
                                                                  ESkillTakeStep step,
                                                                  const DataAttack& /*attack*/,
                                                                  engine::Random& /*random*/) {
  if (step != takeStep) return std::nullopt;
  DataBuffTake record;
  // No-heal stops only the immediate share. With 1000 maximum HP, 10 percent immediate and 5
  // percent per action, an unblocked owner gains 100 now and 50 at each later action.
  if (owner.GetBuffData(ESkillEffect::NotHeal)) {
    record = Record(0, static_cast<int32_t>(ESkillEffect::NotHeal));
  } else {
    record = Record();
    record.addAttr = kHpChange;
    record.addValue = BattleUtil::PercentOf(owner.GetMaxHP(), immediately_recover);
    owner.AddHP(record.addValue);
  }
  // Kept outside the branch on purpose of both cases: the buff checks No-heal again at each
  // action, so it can start healing once the block has gone. A blocked record thus carries both
  // the reason and the buff result.
  PlaceBuff<Buff_Recover>(*this, owner, record);
  return record;
}

void SkillEffect_NotHeal::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
  // Here this field holds the chance for the roll, not a share of HP.
  immediately_recover = parameters[1];
  duration = parameters[2];
}

std::optional<DataBuffTake> SkillEffect_NotHeal::TakeAttackEffect(Fighter& /*owner*/, Fighter& enemy,
                                                                  ESkillTakeStep step,
                                                                  const DataAttack& /*attack*/,
                                                                  engine::Random& random) {
  if (step != takeStep) return std::nullopt;
  // Success ends the effect, the reverse of the stun's roll: with 30, draws 0 to 29 stop here and
  // 30 to 99 place the buff.
  if (Roll(random, immediately_recover)) return Record(0, 0);
  DataBuffTake record = Record();
  PlaceBuff<Buff_NotHeal>(*this, enemy, record);
  return record;
}

}  // namespace tv
