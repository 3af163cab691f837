// Skill effect objects and buffs: creation, placement rules and each action at its step.
#include <gtest/gtest.h>

#include <limits>

#include "battle/BaseSkillBuff.h"
#include "battle/BattleUtil.h"
#include "battle/DataSkillEffect.h"
#include "battle/SkillBuffs.h"
#include "battle/SkillEffects.h"
#include "crew/BaseMonster.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

using tv::BaseSkillBuff;
using tv::DataAttack;
using tv::DataBuffTake;
using tv::EAddBuffResult;
using tv::ESkillEffect;
using tv::ESkillTakeStep;
using tv::Fighter;

// Builds a buff straight from its class and parameters, without the number and length checks of
// CreateSkillEffect, so a test can place it or run its step alone. The last parameter is the
// duration. The result is held as the base type because AddBuff takes ownership in that form.
template <class Buff>
std::unique_ptr<BaseSkillBuff> MakeBuff(std::vector<int32_t> parameters) {
  auto buff = std::make_unique<Buff>();
  buff->Init(parameters);
  return buff;
}

// buffType, isTake, reason, addAttr, addValue, isAddBuff, addBuff_duration as one text.
std::string Text(const std::optional<DataBuffTake>& record) {
  // "none" means that the effect had nothing to do at this step. A record with take0 is different:
  // the effect was tried and did not take.
  if (!record) return "none";
  return std::to_string(static_cast<int32_t>(record->buffType)) + " take" + std::to_string(record->isTake) +
         " reason" + std::to_string(record->reason) + " attr" + std::to_string(record->addAttr) + " value" +
         std::to_string(record->addValue) + " add" + std::to_string(static_cast<int32_t>(record->isAddBuff)) +
         " dur" + std::to_string(record->addBuff_duration);
}

// Zero and negative numbers mean no effect and stay silent, while an unknown positive number such
// as 5 or 21 is an error. A list that is too short is refused with both counts in the message:
// effect 10 needs 3 parameters and 19 needs 4. Effect 16 is made even without a list.
TEST_F(BattleTest, EffectObjectsOnlyForKnownNumbersAndFullLists) {
  struct Case {
    int32_t effect;
    tv::IntArray parameters;
    bool made;
    std::string error;
  };
  const Case cases[] = {
      {0, std::vector<int32_t>{1}, false, ""},
      {-3, std::vector<int32_t>{1}, false, ""},
      {5, std::vector<int32_t>{1}, false, "错误：技能效果id错误,id:5| skillId 77"},
      {21, std::vector<int32_t>{1}, false, "错误：技能效果id错误,id:21| skillId 77"},
      {10, std::vector<int32_t>{100, 50}, false,
       "错误：技能参数不足,skillId:77| 效果id:10| 需要3个参数,只有2个"},
      {19, std::vector<int32_t>{100, 10, 5}, false,
       "错误：技能参数不足,skillId:77| 效果id:19| 需要4个参数,只有3个"},
      {12, std::vector<int32_t>{}, false, "错误：技能参数不足,skillId:77| 效果id:12| 需要1个参数,只有0个"},
      {11, std::vector<int32_t>{100, 50}, true, ""},
      {16, std::nullopt, true, ""},
  };
  for (const Case& c : cases) {
    // The log is emptied for each case, so the comparison below demands exactly one error and no
    // leftovers from the case before.
    log().Clear();
    const auto made = BaseSkillBuff::CreateSkillEffect(c.effect, c.parameters, 77);
    EXPECT_EQ(made != nullptr, c.made) << c.effect;
    if (c.error.empty())
      EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u) << c.effect;
    else
      EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{c.error}) << c.effect;
  }
}

// A monster row here holds id, attack, HP and skill ids. The active skill carries a strike-back
// effect as its second effect object, and the strike-back skill itself sits in a list of its own
// with its own percentage.
TEST_F(BattleTest, OnlyActiveAndStrikeBackSkillsCarryEffectObjects) {
  battle.Monsters({{50001, 10, 100, {2150, 2013, 3006}}});
  Fighter side(Side({50001}));
  const auto& active = *side.listActiveSkill.at(0);
  EXPECT_EQ(active.GetAttackPercent(), 150);
  ASSERT_TRUE(active.skillBuff2);
  EXPECT_EQ(active.skillBuff2->effectType, ESkillEffect::StrickBack);
  EXPECT_EQ(side.listStrikeBackSkill.at(0)->GetAttackPercent(), 10);
  // The passive skill is read from the monster, whose enabled skills include it as the third
  // entry. It has no effect object.
  tv::BaseMonster monster;
  monster.Init(50001);
  const auto& passive = *monster.GetEnableSkillData().at(2);
  EXPECT_EQ(passive.skillType, tv::ESkillType::Passive);
  EXPECT_FALSE(passive.skillBuff1);
}

// The loop also covers numbers that belong to no effect, such as 5, which must not count as
// debuffs. Purify relies on the same set: see the buffs it removes in HealsPurifyAndNoHeal.
TEST_F(BattleTest, IsDeBuffOnlyForStunPoisonBleedAndNoHeal) {
  for (int32_t effect = 0; effect <= 20; ++effect)
    EXPECT_EQ(tv::BattleUtil::IsDeBuff(static_cast<ESkillEffect>(effect)),
              effect == 10 || effect == 14 || effect == 15 || effect == 20)
        << effect;
}

TEST_F(BattleTest, SecondStunChangesNothingOtherBuffsExtend) {
  Fighter side(Side({50001}));
  EXPECT_EQ(BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Vertigo>({100, 50, 1}), side), EAddBuffResult::Yes);
  // The longer stun is refused outright, so the first one keeps its single round.
  EXPECT_EQ(BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Vertigo>({100, 50, 4}), side), EAddBuffResult::No);
  EXPECT_EQ(BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Poison>({100, 10, 1}), side), EAddBuffResult::Yes);
  EXPECT_EQ(BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Poison>({100, 10, 2}), side),
            EAddBuffResult::ExtendTime);
  EXPECT_EQ(BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Bleed>({100, 10, 1}), side), EAddBuffResult::Yes);
  EXPECT_EQ(BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Bleed>({100, 10, 2}), side), EAddBuffResult::ExtendTime);
  EXPECT_EQ(BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Recover>({100, 10, 5, 1}), side), EAddBuffResult::Yes);
  EXPECT_EQ(BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Recover>({100, 10, 5, 2}), side),
            EAddBuffResult::ExtendTime);
  EXPECT_EQ(BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_NotHeal>({100, 30, 1}), side), EAddBuffResult::Yes);
  EXPECT_EQ(BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_NotHeal>({100, 30, 2}), side),
            EAddBuffResult::ExtendTime);
  // Each entry is effect number and duration, in the order of first placing. The stun stays at 1;
  // the others add up to 1 + 2 = 3, and extending a buff doesn't move it.
  EXPECT_EQ(side.GetBuffInfoToString(), "10,1;14,3;15,3;19,3;20,3");
  // The extension sum saturates.
  BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Poison>({100, 10, std::numeric_limits<int32_t>::max()}), side);
  // 3 plus the largest int32 would overflow, which is undefined for signed numbers, so the sum has
  // to be held at the maximum.
  EXPECT_EQ(side.GetBuffData(ESkillEffect::Poison)->duration, std::numeric_limits<int32_t>::max());
}

// The owner has 25 HP and the enemy has attack 10. Poison, Recover and stun act before the round
// and Bleed after the attack; at another step the poison and the bleed return no record and leave
// the HP alone.
TEST_F(BattleTest, BuffActionsAtTheirStepOnly) {
  battle.Monsters({{50001, 10, 100, {}}, {50002, 35, 25, {}}});
  Fighter owner(Side({50002}));
  Fighter enemy(Side({50001}));
  auto poison = MakeBuff<tv::Buff_Poison>({100, 15, 2});
  auto bleed = MakeBuff<tv::Buff_Bleed>({100, 10, 2});
  auto recover = MakeBuff<tv::Buff_Recover>({100, 10, 20, 2});
  auto stun = MakeBuff<tv::Buff_Vertigo>({100, 50, 2});
  auto noHeal = MakeBuff<tv::Buff_NotHeal>({100, 30, 2});
  EXPECT_EQ(Text(poison->TakeEffect(owner, enemy, ESkillTakeStep::AfterAttack)), "none");
  EXPECT_EQ(Text(poison->TakeEffect(owner, enemy, ESkillTakeStep::BeforeRound)),
            "14 take1 reason0 attr2 value-2 add0 dur0");  // round(−1.5) of the enemy's attack 10
  // 25 HP less the 2 of the poison. The damage comes from the enemy's attack, not from the owner's
  // own 35.
  EXPECT_EQ(owner.GetHP(), 23);
  EXPECT_EQ(Text(bleed->TakeEffect(owner, enemy, ESkillTakeStep::BeforeRound)), "none");
  // Brings the owner back to 25 HP, so that the bleed is worked out from a round figure: 2.5,
  // rounded to 3.
  owner.AddHP(2);
  EXPECT_EQ(Text(bleed->TakeEffect(owner, enemy, ESkillTakeStep::AfterAttack)),
            "15 take1 reason0 attr2 value-3 add0 dur0");  // 10 % of 25
  EXPECT_EQ(Text(recover->TakeEffect(owner, enemy, ESkillTakeStep::BeforeRound)),
            "19 take1 reason0 attr2 value5 add0 dur0");
  // The bleed left 22 HP. The recovery reports its full 5, but the HP stops at the maximum of 25
  // instead of reaching 27.
  EXPECT_EQ(owner.GetHP(), 25);
  EXPECT_EQ(Text(stun->TakeEffect(owner, enemy, ESkillTakeStep::BeforeRound)),
            "10 take1 reason0 attr0 value0 add0 dur0");
  // No-heal has no action of its own. It works by being present on the owner, which the last check
  // shows through the refused recovery.
  EXPECT_EQ(Text(noHeal->TakeEffect(owner, enemy, ESkillTakeStep::BeforeRound)), "none");
  // AddBuff takes the buff over, so noHeal is empty from here on and must not be used again.
  BaseSkillBuff::AddBuff(std::move(noHeal), owner);
  EXPECT_EQ(Text(recover->TakeEffect(owner, enemy, ESkillTakeStep::BeforeRound)),
            "19 take0 reason20 attr0 value0 add0 dur0");
}

// Runs effects through the path a skill takes during an attack: made by number, then asked to act
// at one step. The buffs they place stay on the fighters, so the order of the calls within a test
// matters.
class SkillEffectCase : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);

  SkillEffectCase() {
    // The three monsters differ only in their passive skill: with 3017 poison and bleed are
    // blocked, with 3018 the stun is, and 50003 has none.
    battle.Monsters({{50001, 10, 100, {3017}}, {50002, 10, 100, {3018}}, {50003, 10, 100, {}}});
  }
  // Makes the effect, runs it once and returns its record. The object is used without a null
  // check, so the number must be known and the list long enough. The damage matters to effects
  // that work from the blow just dealt.
  std::optional<DataBuffTake> Act(int32_t effect, std::vector<int32_t> parameters, Fighter& owner,
                                  Fighter& enemy, ESkillTakeStep step,
                                  std::initializer_list<double> draws = {}, int32_t damage = 0) {
    const auto made = BaseSkillBuff::CreateSkillEffect(effect, parameters, 1);
    DataAttack attack;
    attack.damage = damage;
    battle.random.Force(draws);
    auto record = made->TakeAttackEffect(owner, enemy, step, attack, battle.random);
    // A forced draw left over would mean that the effect never rolled, and it would also spoil the
    // next call.
    EXPECT_EQ(battle.random.ForcedCount(), 0u);
    return record;
  }
};

// In a record, take tells whether the effect got through and add what became of its buff: 0 not
// placed, 1 placed, 2 extended. The reason is the number of the effect that blocked it, 17 or 18
// here, and 0 when only the roll failed.
TEST_F(SkillEffectCase, BlocksRollsAndPlacements) {
  Fighter immune(Side({50001}));
  Fighter tenacious(Side({50002}));
  Fighter plain(Side({50003}));
  const auto hit = ESkillTakeStep::Hit;
  EXPECT_EQ(Text(Act(10, {100, 50, 2}, plain, tenacious, hit)), "10 take0 reason18 attr0 value0 add0 dur0");
  // The stun lands when the draw is below its chance of 50, so 50 fails and 49 succeeds.
  EXPECT_EQ(Text(Act(10, {100, 50, 2}, plain, immune, hit, {50})), "10 take0 reason0 attr0 value0 add0 dur0");
  EXPECT_EQ(Text(Act(10, {100, 50, 2}, plain, immune, hit, {49})), "10 take1 reason0 attr0 value0 add1 dur2");
  // The roll succeeds, hence take1, but the target is already stunned and add stays 0. The
  // duration in the record is that of the new buff, not of the one in place.
  EXPECT_EQ(Text(Act(10, {100, 50, 3}, plain, immune, hit, {0})), "10 take1 reason0 attr0 value0 add0 dur3");
  EXPECT_EQ(Text(Act(14, {100, 10, 2}, plain, immune, hit)), "14 take0 reason17 attr0 value0 add0 dur0");
  EXPECT_EQ(Text(Act(15, {100, 10, 2}, plain, immune, hit)), "15 take0 reason17 attr0 value0 add0 dur0");
  EXPECT_EQ(Text(Act(14, {100, 10, 2}, plain, tenacious, hit)), "14 take1 reason0 attr0 value0 add1 dur2");
  // Extending reports the added single round; the total of 3 shows in the buff list below.
  EXPECT_EQ(Text(Act(14, {100, 10, 1}, plain, tenacious, hit)), "14 take1 reason0 attr0 value0 add2 dur1");
  // Buffs of this kind are placed at the Hit step and at the Attack step nothing happens.
  EXPECT_EQ(Text(Act(14, {100, 10, 2}, plain, tenacious, ESkillTakeStep::Attack)), "none");
  // No-heal lands when its roll fails.
  EXPECT_EQ(Text(Act(20, {100, 30, 2}, plain, tenacious, hit, {29})),
            "20 take0 reason0 attr0 value0 add0 dur0");
  EXPECT_EQ(Text(Act(20, {100, 30, 2}, plain, tenacious, hit, {30})),
            "20 take1 reason0 attr0 value0 add1 dur2");
  EXPECT_EQ(tenacious.GetBuffInfoToString(), "14,3;20,2");
  // Only the first stun is left: the second was refused, and poison and bleed were blocked by the
  // passive skill.
  EXPECT_EQ(immune.GetBuffInfoToString(), "10,2");
}

TEST_F(SkillEffectCase, HealsPurifyAndNoHeal) {
  Fighter owner(Side({50003}));
  Fighter enemy(Side({50002}));
  // Lowers the owner from 100 to 40 HP, so that the heals below aren't cut off at the maximum.
  owner.AddHP(-60);
  // Heals by half of the 25 damage dealt: 12.5, rounded to 13.
  EXPECT_EQ(Text(Act(11, {100, 50}, owner, enemy, ESkillTakeStep::AfterAttack, {}, 25)),
            "11 take1 reason0 attr2 value13 add0 dur0");
  EXPECT_EQ(Text(Act(19, {100, 10, 5, 2}, owner, enemy, ESkillTakeStep::Attack)),
            "19 take1 reason0 attr2 value10 add1 dur2");
  // 40 + 13 + 10 = 63. Recover heals at once and also places its buff for later rounds.
  EXPECT_EQ(owner.GetHP(), 63);
  // Placed directly, without rolls or blocks, so that the owner surely carries three debuffs
  // beside the recovery.
  BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Vertigo>({100, 50, 1}), owner);
  BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_NotHeal>({100, 30, 2}), owner);
  BaseSkillBuff::AddBuff(MakeBuff<tv::Buff_Poison>({100, 10, 2}), owner);
  EXPECT_EQ(Text(Act(11, {100, 50}, owner, enemy, ESkillTakeStep::AfterAttack, {}, 25)),
            "11 take0 reason20 attr0 value0 add0 dur0");
  // Under No-heal Recover heals nothing but still places (here: extends) its buff.
  EXPECT_EQ(Text(Act(19, {100, 10, 5, 2}, owner, enemy, ESkillTakeStep::Attack)),
            "19 take0 reason20 attr0 value0 add2 dur2");
  EXPECT_EQ(owner.GetHP(), 63);
  // The refused heal still added its 2 rounds to the 2 in place, which makes 4 for Recover.
  EXPECT_EQ(owner.GetBuffInfoToString(), "19,4;10,1;20,2;14,2");
  EXPECT_EQ(Text(Act(16, {100}, owner, enemy, ESkillTakeStep::Attack)),
            "16 take1 reason0 attr0 value0 add0 dur0");
  // Purify removed the stun, the no-heal and the poison. Recover is not a debuff and keeps its 4
  // rounds.
  EXPECT_EQ(owner.GetBuffInfoToString(), "19,4");
  // Effects 12 and 13 do nothing by themselves at the Attack step, so they return no record.
  EXPECT_EQ(Text(Act(12, {80}, owner, enemy, ESkillTakeStep::Attack)), "none");
  EXPECT_EQ(Text(Act(13, {10}, owner, enemy, ESkillTakeStep::Attack)), "none");
}

}  // namespace
}  // namespace battle_test
