#pragma once
// The five buffs a skill effect places on a side (see BaseSkillBuff). Parameters: [attack percent, …,
// duration] as each Init reads them.
#include "battle/BaseSkillBuff.h"

namespace tv {

// Stun: taken at the start of the owner's half-round, which the round loop then skips. A second stun
// changes nothing.
class Buff_Vertigo final : public BaseSkillBuff {
 public:
  Buff_Vertigo() : BaseSkillBuff(ESkillEffect::Vertigo, ESkillTakeStep::BeforeRound) {}
  void Init(const std::vector<int32_t>& parameters) override;  // [percent, chance, duration]
  std::optional<DataBuffTake> TakeEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step) override;

 protected:
  EAddBuffResult OnSameBuff(BaseSkillBuff& existing) const override;
};

// The buffs whose second placement lengthens the first.
class ExtendingBuff : public BaseSkillBuff {
 public:
  using BaseSkillBuff::BaseSkillBuff;

 protected:
  EAddBuffResult OnSameBuff(BaseSkillBuff& existing) const override;
};

// Poison and Bleed: a loss of round_damage percent per action. [percent, round_damage, duration]
class LastingDamageBuff : public ExtendingBuff {
 public:
  using ExtendingBuff::ExtendingBuff;
  void Init(const std::vector<int32_t>& parameters) override;

 protected:
  // The owner loses round(base × round_damage / 100), recorded as a signed HP change.
  DataBuffTake Lose(Fighter& owner, int32_t base) const;
};

// The owner loses round(enemy's current attack × round_damage / 100) at the start of its half-round.
class Buff_Poison final : public LastingDamageBuff {
 public:
  Buff_Poison() : LastingDamageBuff(ESkillEffect::Poison, ESkillTakeStep::BeforeRound) {}
  std::optional<DataBuffTake> TakeEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step) override;
};

// The owner loses round(its own current HP × round_damage / 100) after its attack.
class Buff_Bleed final : public LastingDamageBuff {
 public:
  Buff_Bleed() : LastingDamageBuff(ESkillEffect::Bleed, ESkillTakeStep::AfterAttack) {}
  std::optional<DataBuffTake> TakeEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step) override;
};

// The owner gains round(its maximum HP × round_recover / 100) at the start of its half-round, unless it
// has a No-heal buff (blocked, reason 20).
class Buff_Recover final : public ExtendingBuff {
 public:
  Buff_Recover() : ExtendingBuff(ESkillEffect::Recover, ESkillTakeStep::BeforeRound, 1) {}
  // [percent, immediately_recover, round_recover, duration]
  void Init(const std::vector<int32_t>& parameters) override;
  std::optional<DataBuffTake> TakeEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step) override;
};

// No-heal: no action (and no record) of its own; its presence blocks heals.
class Buff_NotHeal final : public ExtendingBuff {
 public:
  Buff_NotHeal() : ExtendingBuff(ESkillEffect::NotHeal, ESkillTakeStep::BeforeRound) {}
  void Init(const std::vector<int32_t>& parameters) override;  // [percent, use_rate, duration]
};

}  // namespace tv
