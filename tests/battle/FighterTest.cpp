// Building a battle side: members, sums, skill filing, passives and the player's bonuses.
#include <gtest/gtest.h>

#include <limits>

#include "battle/BaseSkillBuff.h"
#include "battle/BattleUtil.h"
#include "battle/DataSkillEffect.h"
#include "battle/Fighter.h"
#include "battle/SkillBuffs.h"
#include "crew/BaseRole.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

using tv::EFighterType;
using tv::ESkillEffect;
using tv::Fighter;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Monster rows read as id, attack, HP and skills, so the sums are 10 + 20 and 100 + 200. The ids
// 123 and 20000 are dropped without an error, unlike 10005 and 50009 in the next test.
TEST_F(BattleTest, SideKeepsIdOrderSkipsForeignIdsSilentlyAndFilesSkills) {
  battle.Monsters({{50001, 10, 100, {2010, 2012, 3006, 2016}}, {50002, 20, 200, {2013, 3017}}});
  Fighter side(Side({50002, 123, 20000, 50001}));
  EXPECT_EQ(side.GetListRoleId(), (std::vector<int32_t>{50002, 50001}));
  EXPECT_EQ(side.roleCount, 2);
  EXPECT_EQ(side.totalHP_basic, 300);
  EXPECT_EQ(side.totalAttack_basic, 30);
  EXPECT_EQ(side.GetHP(), 300);
  EXPECT_EQ(side.GetMaxAttack(), 30);
  ASSERT_EQ(side.listActiveSkill.size(), 2u);
  EXPECT_EQ(side.listActiveSkill[0]->skillId, 2010);
  EXPECT_EQ(side.listActiveSkill[1]->skillId, 2016);
  ASSERT_EQ(side.listStrikeBackSkill.size(), 2u);
  // Skills are filed member by member in the order of the id list, so 2013 of 50002 comes before
  // 2012 of 50001. Passives go into the effect sums instead: 3006 gives the dodge rate and 3017
  // the immunity.
  EXPECT_EQ(side.listStrikeBackSkill[0]->skillId, 2013);
  EXPECT_EQ(side.GetDicPassiveEff(ESkillEffect::DodgeRate), 10);
  EXPECT_EQ(side.GetDicPassiveEff(ESkillEffect::Immune), 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

// A member that cannot be built used to end the side's build before its maxima were set (0 HP, lost at
// once); now it is skipped with one error and the side is built from the rest.
TEST_F(BattleTest, UnbuildableMembersAreSkippedAndTheRestFight) {
  // Only 10001 is owned, so 10005 fails on ownership; the log text below says that the player does
  // not own this crew member.
  crew.Own(10001);
  Fighter player(Side({10005, 10001}, EFighterType::Player));
  EXPECT_EQ(player.GetListRoleId(), (std::vector<int32_t>{10001}));
  EXPECT_GT(player.GetMaxHP(), 0);
  EXPECT_EQ(player.GetHP(), player.GetMaxHP());
  EXPECT_EQ(player.GetMaxHP(), data.roster().GetRoleById(10001)->GetHPValue());
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "错误 跳过成员 10005：玩家未拥有该船员"));

  log().Clear();
  Fighter monsters(Side({50009, 50001}));
  EXPECT_EQ(monsters.GetListRoleId(), (std::vector<int32_t>{50001}));
  EXPECT_EQ(monsters.GetMaxHP(), 100);
  // Comparing the whole list also proves that there is just one error. Its text says that the
  // monster's configuration does not exist.
  EXPECT_EQ(log().Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"错误 跳过成员 50009：怪物配置不存在"}));
}

TEST_F(BattleTest, TestBattleBuildsFreshCrewOfItsSide) {
  // The flag must be set before the side is built, because the constructor creates the members.
  // With it, both crew ids join without being owned.
  tv::BattleUtil::is_Test = true;
  tv::DataFigherParam param = Side({10001, 10002});
  param.isLeft = true;
  Fighter side(param);
  ASSERT_EQ(side.GetListRoleId(), (std::vector<int32_t>{10001, 10002}));
  const auto* role = dynamic_cast<const tv::BaseRole*>(side.listFighter[0].get());
  ASSERT_NE(role, nullptr);
  EXPECT_TRUE(role->isLeft);
  EXPECT_EQ(role->roleLevel, 1);
  // The new roles belong to the side and do not enter the roster, so a test battle leaves the
  // player's crew as it was.
  EXPECT_FALSE(data.roster().HaveRole(10001));
  EXPECT_EQ(side.GetMaxHP(), role->GetHPValue() + side.listFighter[1]->GetHPValue());
}

TEST_F(BattleTest, OwnedMemberWithoutCrewRowStaysWithZeroStats) {
  crew.Own(10001);
  // The order matters: 10001 is owned first, then the table is replaced by one without its row,
  // and Init reads the role's data again.
  world.Fill(data.tables->roleList, "roleId\troleName\n10002\tx\n");
  data.roster().GetRoleById(10001)->Init();
  log().Clear();
  Fighter player(Side({10001}, EFighterType::Player));
  EXPECT_EQ(player.GetListRoleId(), (std::vector<int32_t>{10001}));
  // Missing data costs the member its stats but not its place, whereas an id that is not owned is
  // skipped.
  EXPECT_EQ(player.GetMaxHP(), 0);
}

TEST_F(BattleTest, PlayerBonusesRouteFlatAdditionsAndPassives) {
  battle.Monsters({{50001, 95, 1001, {3017}}});
  // The two sources number their types differently: in these pairs 1 is attack and 2 is HP, while
  // in the temporary rows below 1 is HP and 2 is attack.
  battle.PortAddition({{2, 500}, {1, 20}, {17, 3}, {10, 7}, {0, 9}, {3, 4}});
  tv::IntRows temp = Rows({{1, 20}, {2, 25}, {1}, {3, 40}});
  // The null entry lands between the short {1} and {3, 40}. Each bad entry logs an error and the
  // build goes on, so the last row still counts.
  temp->insert(temp->begin() + 3, std::nullopt);
  Fighter player(Side({50001}, EFighterType::Player, temp));
  // 1001 + 500 + round(200.2); 95 + 20 + round(23.75).
  EXPECT_EQ(player.GetMaxHP(), 1001 + 500 + 200);
  EXPECT_EQ(player.GetHP(), player.GetMaxHP());
  // The percentage applies to the basic sum alone: 25% of 95 is 23.75, rounded to 24, whereas 25%
  // of 115 would give 29.
  EXPECT_EQ(player.GetMaxAttack(), 95 + 20 + 24);
  EXPECT_EQ(player.GetAttack(), player.GetMaxAttack());
  // Immune stays at the 1 that skill 3017 gives by itself, so {17, 3} adds nothing to it. {3, 4}
  // reaches the crit rate, while Vertigo and None stay at 0.
  EXPECT_EQ(player.GetDicPassiveEff(ESkillEffect::Immune), 1);
  EXPECT_EQ(player.GetDicPassiveEff(ESkillEffect::CritRate), 4);
  EXPECT_EQ(player.GetDicPassiveEff(ESkillEffect::Vertigo), 0);
  EXPECT_EQ(player.GetDicPassiveEff(ESkillEffect::None), 0);
  EXPECT_EQ(player.GetTempAttrAddByType(tv::EBattleAttrAddType::Active_Skill_Rate), 40);
  EXPECT_EQ(player.GetTempAttrAddByType(tv::EBattleAttrAddType::StrickBack_Skill_Rate), 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);  // the two short entries

  // A monster side gets none of it.
  Fighter enemy(Side({50001}, EFighterType::Boss, Rows({{1, 20}})));
  EXPECT_EQ(enemy.GetMaxHP(), 1001);
  EXPECT_EQ(enemy.GetDicPassiveEff(ESkillEffect::CritRate), 0);
}

TEST_F(BattleTest, TempAdditionsRoundHalfAwayFromZero) {
  battle.Monsters({{50001, 10, 1001, {}}});
  Fighter player(Side({50001}, EFighterType::Player, Rows({{1, 20}, {2, 25}})));
  EXPECT_EQ(player.GetMaxHP(), 1201);
  // 25% of 10 is 2.5, which becomes 3; rounding half to even would give 12 here.
  EXPECT_EQ(player.GetMaxAttack(), 13);
  Fighter none(Side({50001}, EFighterType::Player));
  EXPECT_FALSE(none.CheckIsTempAttrAdd());
  EXPECT_EQ(none.GetTempAttrAddByType(tv::EBattleAttrAddType::Hp), 0);
}

// A player side without members used to fight with the collection and port additions alone.
TEST_F(BattleTest, EmptyPlayerSideGetsNoAdditions) {
  battle.PortAddition({{2, 500}, {1, 20}});
  // The side ends up empty in two ways: no ids at all, or one id that the player does not own.
  for (const auto& ids : {std::vector<int32_t>{}, std::vector<int32_t>{10005}}) {
    Fighter player(Side(ids, EFighterType::Player, Rows({{1, 20}})));
    // This step recomputes the totals, so it must not bring in the port's 500 HP either.
    player.UsePassiveSkills();
    EXPECT_EQ(player.GetMaxHP(), 0);
    EXPECT_EQ(player.GetHP(), 0);
    EXPECT_EQ(player.GetAttack(), 0);
    EXPECT_TRUE(player.GetListRoleId().empty());
  }
}

TEST_F(BattleTest, PassivePercentScalesOnlyTheBasicSums) {
  battle.Monsters({{50001, 95, 1000, {3001, 3002}}});
  battle.PortAddition({{1, 20}, {2, 500}});
  Fighter player(Side({50001}, EFighterType::Player));
  // HP drops to 800 of 1500 first, so the last check can show that UsePassiveSkills refills it to
  // the new maximum.
  player.AddHP(-700);
  player.UsePassiveSkills();
  EXPECT_EQ(player.GetMaxAttack(), 95 + 20 + 10);  // round(9.5) = 10
  EXPECT_EQ(player.GetAttack(), 125);
  // The 10% is taken from the basic 1000, not from 1500, which would add 150.
  EXPECT_EQ(player.GetMaxHP(), 1000 + 500 + 100);
  EXPECT_EQ(player.GetHP(), 1600);
}

TEST_F(BattleTest, AddHpClampsToZeroAndMaximum) {
  Fighter side(Side({50001}));
  side.AddHP(-30);
  // 70 + 1000 stops at the maximum of 100.
  side.AddHP(1000);
  EXPECT_EQ(side.GetHP(), 100);
  side.AddHP(-1000);
  EXPECT_EQ(side.GetHP(), 0);
  side.AddHP(std::numeric_limits<int32_t>::min());
  EXPECT_EQ(side.GetHP(), 0);
}

TEST_F(BattleTest, BuffTextListsEffectAndDuration) {
  Fighter side(Side({50001}));
  EXPECT_EQ(side.GetBuffInfoToString(), "");
  auto poison = std::make_unique<tv::Buff_Poison>();
  // The third value is the duration seen in the text. Init has to come before AddBuff, because the
  // pointer is given away there.
  poison->Init({100, 10, 2});
  auto stun = std::make_unique<tv::Buff_Vertigo>();
  stun->Init({100, 50, 1});
  tv::BaseSkillBuff::AddBuff(std::move(poison), side);
  tv::BaseSkillBuff::AddBuff(std::move(stun), side);
  // Each buff gives its effect number and duration, in the order in which the buffs were added.
  EXPECT_EQ(side.GetBuffInfoToString(), "14,2;10,1");
}

// Sums and products of 32-bit values used to wrap; they saturate now.
TEST_F(BattleTest, SideSumsSaturateAtTheInt32Limits) {
  // Twice 2,000,000,000 is above the int32 limit of 2,147,483,647, so the basic sums saturate
  // before any addition comes on top.
  battle.Monsters(
      {{50001, 2'000'000'000, 2'000'000'000, {3001, 3002, 3003}}, {50002, 2'000'000'000, 2'000'000'000, {}}});
  battle.PortAddition({{2, kMax}, {1, kMax}, {3, kMax}});
  Fighter player(Side({50001, 50002}, EFighterType::Player, Rows({{1, kMax}, {2, kMax}})));
  EXPECT_EQ(player.totalHP_basic, kMax);
  EXPECT_EQ(player.GetMaxHP(), kMax);
  EXPECT_EQ(player.GetAttack(), kMax);
  EXPECT_EQ(player.GetDicPassiveEff(ESkillEffect::CritRate), kMax);
  // The maximum is already at the limit, so the passive percentages must saturate too instead of
  // wrapping to a negative value.
  player.UsePassiveSkills();
  EXPECT_EQ(player.GetMaxHP(), kMax);
  EXPECT_EQ(player.GetHP(), kMax);
}

}  // namespace
}  // namespace battle_test
