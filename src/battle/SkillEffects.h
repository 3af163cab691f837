#pragma once
// The nine skill effects of active and strike-back skills (see BaseSkillBuff). Each acts at one step of
// the attack of its skill; those that last place a new buff (SkillBuffs.h).
#include "battle/BaseSkillBuff.h"
#include "battle/SkillBuffs.h"

namespace tv {

// Hit: stuns the enemy with the chance (second parameter) unless the enemy has Tenacity (reason 18, no
// roll); a failed roll is reason 0. [percent, chance, duration]
class SkillEffect_Vertigo final : public BaseSkillBuff {
 public:
  SkillEffect_Vertigo() : BaseSkillBuff(ESkillEffect::Vertigo, ESkillTakeStep::Hit) {}
  void Init(const std::vector<int32_t>& parameters) override;
  std::optional<DataBuffTake> TakeAttackEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step,
                                               const DataAttack& attack, engine::Random& random) override;
};

// After the attack: the owner heals round(damage × heal percent / 100) unless under No-heal (reason 20).
// [percent, heal percent]
class SkillEffect_SuckBlood final : public BaseSkillBuff {
 public:
  SkillEffect_SuckBlood() : BaseSkillBuff(ESkillEffect::SuckBlood, ESkillTakeStep::AfterAttack) {}
  void Init(const std::vector<int32_t>& parameters) override;
  std::optional<DataBuffTake> TakeAttackEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step,
                                               const DataAttack& attack, engine::Random& random) override;
};

// Marks a counter-attack skill; no action. [percent]
class SkillEffect_StrickBack final : public BaseSkillBuff {
 public:
  SkillEffect_StrickBack() : BaseSkillBuff(ESkillEffect::StrickBack, ESkillTakeStep::Attack) {}
  void Init(const std::vector<int32_t>& parameters) override;
};

// Marks a rebound skill; its percent is the share of the received damage sent back. [percent]
class SkillEffect_Rebound final : public BaseSkillBuff {
 public:
  SkillEffect_Rebound() : BaseSkillBuff(ESkillEffect::Rebound, ESkillTakeStep::Attack) {}
  void Init(const std::vector<int32_t>& parameters) override;
};

// Hit: places the effect's buff on the enemy without a roll unless the enemy has Immune (reason 17).
// [percent, damage percent, duration]
template <class Buff>
class LastingDamageEffect : public BaseSkillBuff {
 public:
  explicit LastingDamageEffect(ESkillEffect effect) : BaseSkillBuff(effect, ESkillTakeStep::Hit) {}
  void Init(const std::vector<int32_t>& parameters) override;
  std::optional<DataBuffTake> TakeAttackEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step,
                                               const DataAttack& attack, engine::Random& random) override;
};

class SkillEffect_Poison final : public LastingDamageEffect<Buff_Poison> {
 public:
  SkillEffect_Poison() : LastingDamageEffect(ESkillEffect::Poison) {}
};

class SkillEffect_Bleed final : public LastingDamageEffect<Buff_Bleed> {
 public:
  SkillEffect_Bleed() : LastingDamageEffect(ESkillEffect::Bleed) {}
};

// When the skill fires: removes the owner's harmful buffs, keeping the order of the rest. [percent]
class SkillEffect_Purify final : public BaseSkillBuff {
 public:
  SkillEffect_Purify() : BaseSkillBuff(ESkillEffect::Purify, ESkillTakeStep::Attack) {}
  void Init(const std::vector<int32_t>& parameters) override;
  std::optional<DataBuffTake> TakeAttackEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step,
                                               const DataAttack& attack, engine::Random& random) override;
};

// When the skill fires: heals round(maximum HP × immediate percent / 100) unless under No-heal (reason
// 20), and in both cases places a Recover buff on the owner. [percent, immediate, per action, duration]
class SkillEffect_Recover final : public BaseSkillBuff {
 public:
  SkillEffect_Recover() : BaseSkillBuff(ESkillEffect::Recover, ESkillTakeStep::Attack) {}
  void Init(const std::vector<int32_t>& parameters) override;
  std::optional<DataBuffTake> TakeAttackEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step,
                                               const DataAttack& attack, engine::Random& random) override;
};

// Hit: one roll against the chance (second parameter); a success is not taken (reason 0), a failure
// places a No-heal buff on the enemy — so it lands 100 − chance times in 100, as the tables expect.
// [percent, chance, duration]
class SkillEffect_NotHeal final : public BaseSkillBuff {
 public:
  SkillEffect_NotHeal() : BaseSkillBuff(ESkillEffect::NotHeal, ESkillTakeStep::Hit) {}
  void Init(const std::vector<int32_t>& parameters) override;
  std::optional<DataBuffTake> TakeAttackEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step,
                                               const DataAttack& attack, engine::Random& random) override;
};

}  // namespace tv
