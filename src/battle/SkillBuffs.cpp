/*
 * Carries the repeated action of buffs that already sit on a fighter. Init copies the parameter
 * list into fields, TakeEffect acts when the caller's step equals the buff's takeStep and
 * otherwise returns nullopt, and OnSameBuff settles what a second placement does to the first. HP
 * changes go through Fighter::AddHP, with the same number put in the returned record.
 */
#include "battle/SkillBuffs.h"

#include "battle/BattleUtil.h"
#include "battle/Fighter.h"

namespace tv {

void Buff_Vertigo::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
  // Index 1, the chance, is passed over: the skill effect has already rolled before it creates
  // this buff.
  duration = parameters[2];
}

std::optional<DataBuffTake> Buff_Vertigo::TakeEffect(Fighter& /*owner*/, Fighter& /*enemy*/,
                                                     ESkillTakeStep step) {
  if (step != takeStep) return std::nullopt;
  return Record();
}

EAddBuffResult Buff_Vertigo::OnSameBuff(BaseSkillBuff& /*existing*/) const {
  return EAddBuffResult::No;
}

EAddBuffResult ExtendingBuff::OnSameBuff(BaseSkillBuff& existing) const {
  // The new buff only lends its duration; the existing one is changed. With 1 left and 2 new, it
  // ends up with 3.
  existing.duration = BattleUtil::Add(existing.duration, duration);
  return EAddBuffResult::ExtendTime;
}

void LastingDamageBuff::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
  round_damage = parameters[1];
  duration = parameters[2];
}

DataBuffTake LastingDamageBuff::Lose(Fighter& owner, int32_t base) const {
  DataBuffTake record = Record();
  record.addAttr = 2;
  // The loss is negative, so AddHP lowers the HP: a base of 200 at 10 percent gives -20.
  record.addValue = BattleUtil::LossOf(base, round_damage);
  owner.AddHP(record.addValue);
  return record;
}

std::optional<DataBuffTake> Buff_Poison::TakeEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step) {
  if (step != takeStep) return std::nullopt;
  return Lose(owner, enemy.GetAttack());
}

std::optional<DataBuffTake> Buff_Bleed::TakeEffect(Fighter& owner, Fighter& /*enemy*/, ESkillTakeStep step) {
  if (step != takeStep) return std::nullopt;
  // Current HP is the base, so the loss shrinks with it: 10 percent takes 20 from 200, then 18
  // from 180.
  return Lose(owner, owner.GetHP());
}

void Buff_Recover::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
  immediately_recover = parameters[1];
  round_recover = parameters[2];
  duration = parameters[3];
}

std::optional<DataBuffTake> Buff_Recover::TakeEffect(Fighter& owner, Fighter& /*enemy*/,
                                                     ESkillTakeStep step) {
  if (step != takeStep) return std::nullopt;
  if (owner.GetBuffData(ESkillEffect::NotHeal)) return Record(0, static_cast<int32_t>(ESkillEffect::NotHeal));
  DataBuffTake record = Record();
  record.addAttr = 2;
  // Uses only round_recover; the one-off share is paid by the skill effect that places this buff.
  record.addValue = BattleUtil::PercentOf(owner.GetMaxHP(), round_recover);
  owner.AddHP(record.addValue);
  return record;
}

void Buff_NotHeal::Init(const std::vector<int32_t>& parameters) {
  BaseSkillBuff::Init(parameters);
  attack_percent = parameters[0];
  use_rate = parameters[1];
  duration = parameters[2];
}

}  // namespace tv
