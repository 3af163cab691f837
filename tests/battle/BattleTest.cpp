// The round loop: order of the steps, chances, damage, answers, stuns and the end of a battle, with every
// draw scripted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "battle/BaseSkillBuff.h"
#include "battle/Battle.h"
#include "data/PlayerPrefsUtil.h"
#include "data/RecordFields.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

using tv::DataBattle;
using tv::DataBuffTake;
using tv::EFighterType;
using tv::Fighter;

// Flattens a list of buff records into one string, so that a single comparison covers the number
// of records, their order and these six fields. An empty list gives an empty string.
std::string Text(const std::vector<DataBuffTake>& records) {
  std::string text;
  for (const DataBuffTake& r : records)
    text += (text.empty() ? "" : " | ") + std::to_string(static_cast<int32_t>(r.buffType)) + " take" +
            std::to_string(r.isTake) + " reason" + std::to_string(r.reason) + " value" +
            std::to_string(r.addValue) + " add" + std::to_string(static_cast<int32_t>(r.isAddBuff)) + " dur" +
            std::to_string(r.addBuff_duration);
  return text;
}

// Matches the part shared by the messages for a left and a right victory, so it counts either one.
size_t EndLogs(const engine::LogCapture& log) {
  size_t count = 0;
  for (const std::string& text : log.Texts(engine::LogLevel::Info))
    count += text.starts_with("战斗结束: 结果");
  return count;
}

// Each half-round takes two draws, crit and dodge, and 99 fails both, so 100 draws last exactly 50
// half-rounds. Each side lands 25 hits of 1 damage, which leaves 1000 - 25 = 975. The right side
// wins although the HP are equal.
TEST_F(BattleTest, UndecidedBattleEndsAfterFiftyHalfRoundsForTheRightSide) {
  battle.Monsters({{50001, 1, 1000, {}}});
  Fighter left(Side({50001}));
  Fighter right(Side({50001}));
  const DataBattle record = battle.Play(left, right, std::vector<double>(100, 99));
  ASSERT_EQ(record.listRound.size(), 50u);
  for (size_t i = 0; i < 50; ++i) {
    // The round number counts down from 50 to 1, and the left side has the even numbers.
    EXPECT_EQ(record.listRound[i].roundNum, 50 - static_cast<int32_t>(i));
    EXPECT_EQ(record.listRound[i].isLeftRound, i % 2 == 0 ? 1 : 0);
  }
  EXPECT_EQ(record.winner, 2);
  EXPECT_EQ(record.listRound.back().leftFighter_HP, 975);
  EXPECT_EQ(record.listRound.back().rightFighter_HP, 975);
  // Running out of rounds writes no victory message, unlike a battle that ends with a side at zero
  // HP.
  EXPECT_EQ(EndLogs(log()), 0u);
}

// Skill 2150 gives 150 % of 1000, the crit multiplier is 150 + 20 from skill 3070, and 3080 and
// 3090 add the factors 1.1 and 0.8. The target's HP equal the expected damage, so a result one
// lower would leave it alive and ask for draws that the script does not have.
TEST_F(BattleTest, SkillCriticalHitWithDamageUpAndDown) {
  battle.Monsters({{50001, 1000, 10000, {2150, 3070, 3080}}, {50002, 1, 2244, {3090}}});
  Fighter left(Side({50001}));
  Fighter right(Side({50002}));
  // crit, pick, skill roll, dodge
  const DataBattle record = battle.Play(left, right, {0, 0, 0, 99});
  ASSERT_EQ(record.listRound.size(), 1u);
  const tv::DataAttack& attack = record.listRound[0].attack_fire;
  EXPECT_EQ(attack.damage, 2244);  // round(1500 × 1.7 × 1.1 × 0.8)
  EXPECT_EQ(attack.isCrit, 1);
  EXPECT_EQ(attack.crit_addAttack, 170);
  EXPECT_EQ(attack.isSkill, 2150);
  EXPECT_EQ(attack.skillRoleId, 50001);
  EXPECT_EQ(attack.skill_addAttack, 150);
  // Only effect 16 leaves an entry here; the skill's second effect, 12, adds none.
  EXPECT_EQ(Text(attack.listSkillEffectTake), "16 take1 reason0 value0 add0 dur0");
  EXPECT_EQ(record.winner, 1);
  EXPECT_EQ(record.listRound[0].rightFighter_HP, 0);
  EXPECT_EQ(record.listRound[0].isBack, 0);
  EXPECT_EQ(log().Texts(engine::LogLevel::Info).front(), "战斗结束: 结果攻方胜");
  EXPECT_EQ(EndLogs(log()), 1u);
}

// A roll succeeds when it is below the chance, so each limit is tested with the last value that
// succeeds and the first that fails.
TEST_F(BattleTest, CritAndDodgeChancesAreHeldBetweenFiveAndTheirCaps) {
  struct Case {
    tv::OrderedMap<int32_t, int32_t> passives;  // both sides, through the port
    // Crit roll, then dodge roll, for each half-round. The case whose first attack is dodged goes
    // on to a second half-round and so has four draws.
    std::vector<double> draws;
    int32_t crit;
    int32_t dodge;
  };
  // With 3 against 10 the crit chance would be -7 and is held at 5: 4 crits, 5 does not. With 200
  // it is capped at 95, and the dodge chance at 50: 49 dodges, 50 does not. The last case, a
  // difference of minus four billion, also ends at 5.
  const Case cases[] = {
      {{{3, 3}, {4, 10}}, {4, 99}, 1, 0},
      {{{3, 3}, {4, 10}}, {5, 99}, 0, 0},
      {{{3, 200}}, {94, 99}, 1, 0},
      {{{3, 200}}, {95, 99}, 0, 0},
      {{{6, 200}}, {99, 50}, 0, 0},
      {{{6, 200}}, {99, 49, 99, 50}, 0, 1},
      // a − b used to wrap to a large chance
      {{{3, -2'000'000'000}, {4, 2'000'000'000}}, {5, 99}, 0, 0},
  };
  // With 1 HP on each side the first hit that lands ends the battle, which keeps the scripts
  // short.
  battle.Monsters({{50001, 10, 1, {}}});
  for (const Case& c : cases) {
    battle.PortAddition(c.passives);
    Fighter left(Side({50001}, EFighterType::Player));
    Fighter right(Side({50001}, EFighterType::Player));
    const DataBattle record = battle.Play(left, right, c.draws);
    EXPECT_EQ(record.listRound[0].attack_fire.isCrit, c.crit) << c.draws[0];
    EXPECT_EQ(record.listRound[0].isDodge, c.dodge) << c.draws[1];
  }
}

// 150 + CritDamage used to wrap to a negative multiplier.
TEST_F(BattleTest, CriticalMultiplierSaturates) {
  // Effect 7 is added to the base multiplier of 150. Here the sum exceeds the int32 range and has
  // to stay at the largest value, which the recorded multiplier and the damage both show.
  battle.PortAddition({{7, std::numeric_limits<int32_t>::max()}});
  battle.Monsters({{50001, 10, 1, {}}});
  Fighter left(Side({50001}, EFighterType::Player));
  Fighter right(Side({50001}, EFighterType::Player));
  const DataBattle record = battle.Play(left, right, {0, 99});
  EXPECT_EQ(record.listRound[0].attack_fire.crit_addAttack, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(record.listRound[0].attack_fire.damage, 214'748'365);  // round(10 × 2147483647 / 100)
  EXPECT_EQ(record.winner, 1);
}

// The bonus multiplies the skill's own rate: 30 with a bonus of 50 gives 45, so a roll of 44 fires
// and 45 does not; 60 with a bonus of 100 gives 120, so even 99 fires.
TEST_F(BattleTest, TemporarySkillRateBonusScalesTheChance) {
  struct Case {
    int32_t bonus;
    int32_t skill;
    double roll;
    int32_t fired;
  };
  for (const Case c : {Case{50, 2030, 44, 2030}, Case{50, 2030, 45, 0}, Case{100, 2060, 99, 2060}}) {
    battle.Monsters({{50001, 10, 10, {c.skill}}, {50002, 10, 1, {}}});
    // Key 3 of these request rows is the skill rate bonus; it is not the effect 3 that raises the
    // crit chance in the port's additions.
    Fighter left(Side({50001}, EFighterType::NormalMonster, Rows({{3, c.bonus}})));
    Fighter right(Side({50002}));
    // The script has the same length whether or not the skill fires, since a plain attack of 10
    // also kills the target with its 1 HP.
    const DataBattle record = battle.Play(left, right, {99, 0, c.roll, 99});
    EXPECT_EQ(record.listRound[0].attack_fire.isSkill, c.fired) << c.roll;
  }
}

// A short parameter list makes no effect object (one error), and an unknown effect number none either;
// the skill still fires at 0 percent, which deals 1.
TEST_F(BattleTest, SkillWithoutEffectObjectsStillFiresForOne) {
  for (const int32_t skill : {2099, 2098}) {
    battle.Monsters({{50001, 1000, 10, {skill}}, {50002, 10, 1, {}}});
    // Clearing first makes the count below cover just the building of the two fighters; it is read
    // before the battle starts.
    log().Clear();
    Fighter left(Side({50001}));
    Fighter right(Side({50002}));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
    const DataBattle record = battle.Play(left, right, {99, 0, 0, 99});
    EXPECT_EQ(record.listRound[0].attack_fire.isSkill, skill);
    EXPECT_EQ(record.listRound[0].attack_fire.skill_addAttack, 0);
    EXPECT_EQ(record.listRound[0].attack_fire.damage, 1);
    EXPECT_TRUE(record.listRound[0].listDefendBuff_add.empty());
  }
}

// The left side's hit takes the right from 5 HP to 4. The right then hits for 100 and gets 10 % of
// it back, which kills it in its own half-round. The rebound draws neither a crit nor a dodge, so
// six draws are enough.
TEST_F(BattleTest, ReboundKillsTheAttackerInItsOwnHalfRound) {
  battle.Monsters({{50001, 1, 1000, {2013}}, {50002, 100, 5, {}}});
  Fighter left(Side({50001}));
  Fighter right(Side({50002}));
  // 50: crit, dodge; 49: crit, dodge, strike-back pick and roll.
  const DataBattle record = battle.Play(left, right, {99, 99, 99, 99, 0, 0});
  ASSERT_EQ(record.listRound.size(), 2u);
  const tv::DataRound& round = record.listRound[1];
  // 2 marks a rebound; a counterattack is recorded as 1.
  EXPECT_EQ(round.isBack, 2);
  EXPECT_EQ(round.defend_fire.damage, 10);
  EXPECT_EQ(round.defend_fire.isSkill, 2013);
  EXPECT_EQ(round.defend_fire.skillRoleId, 50001);
  EXPECT_EQ(round.defend_fire.isCrit, 0);
  EXPECT_EQ(round.defend_fire.skill_addAttack, 0);
  EXPECT_TRUE(round.defend_fire.listSkillEffectTake.empty());
  EXPECT_EQ(round.rightFighter_HP, 0);
  EXPECT_EQ(round.leftFighter_HP, 900);
  EXPECT_EQ(record.winner, 1);
}

// 10 % of 4 rounds to 0, and the right side stays at 1 HP after losing 4 of its 5. If the minimum
// of 1 that attacks have applied to rebounds, it would die in the second half-round and the last
// two draws would be left over.
TEST_F(BattleTest, ReboundHasNoFloorOfOne) {
  battle.Monsters({{50001, 4, 1000, {2013}}, {50002, 4, 5, {}}});
  Fighter left(Side({50001}));
  Fighter right(Side({50002}));
  const DataBattle record = battle.Play(left, right, {99, 99, 99, 99, 0, 0, 99, 99});
  ASSERT_EQ(record.listRound.size(), 3u);
  EXPECT_EQ(record.listRound[1].isBack, 2);
  EXPECT_EQ(record.listRound[1].defend_fire.damage, 0);  // 10 % of 4
  EXPECT_EQ(record.listRound[1].rightFighter_HP, 1);
}

// An attack that missed has no damage to throw back, so the rebound is skipped without a roll and
// the next pick gets its chance. The counter deals 80 % of 20, which is 16 and enough for the
// attacker's 15 HP.
TEST_F(BattleTest, DodgedAttackPassesReboundOverButMayBeCountered) {
  battle.Monsters({{50001, 10, 15, {}}, {50002, 20, 1000, {2013, 2012}}});
  Fighter left(Side({50001}));
  Fighter right(Side({50002}));
  // crit, dodge (dodged), two strike-back picks, the counter's roll (the rebound is not rolled), counter
  // crit, attacker's dodge.
  const DataBattle record = battle.Play(left, right, {99, 0, 0, 0, 0, 99, 99});
  ASSERT_EQ(record.listRound.size(), 1u);
  const tv::DataRound& round = record.listRound[0];
  EXPECT_EQ(round.isDodge, 1);
  // The record keeps the damage the attack would have dealt; that it missed shows in isDodge and
  // in the unchanged HP.
  EXPECT_EQ(round.attack_fire.damage, 10);
  EXPECT_EQ(round.rightFighter_HP, 1000);
  EXPECT_EQ(round.isBack, 1);
  EXPECT_EQ(round.defend_fire.isSkill, 2012);
  EXPECT_EQ(round.defend_fire.skill_addAttack, 80);
  EXPECT_EQ(round.defend_fire.damage, 16);
  EXPECT_EQ(round.isBackDodge, 0);
  EXPECT_EQ(record.winner, 2);
  EXPECT_EQ(log().Texts(engine::LogLevel::Info).front(), "战斗结束: 结果守方胜");
}

// The defender's 3 HP last for exactly three hits of 1, in half-rounds 50, 48 and 46. The stun
// placed in the first covers the defender's turns 49 and 47, which are skipped without any draw.
// By 46 it has run out, so the dodge is rolled again, and the dead defender draws no answer.
TEST_F(BattleTest, StunnedSideNeitherDodgesNorAnswersAndSkipsItsHalfRound) {
  battle.Monsters({{50001, 1, 1000, {2010}}, {50002, 1, 3, {2012}}});
  Fighter left(Side({50001}));
  Fighter right(Side({50002}));
  const DataBattle record =
      battle.Play(left, right,
                  {99, 0, 0, 99, 0, 0, 0,  // 50: crit, pick, roll, dodge, stun roll, answer pick, roll
                   99, 0, 0, 99, 0, 0,     // 48: no dodge; the stun roll fails; answer drawn anyway
                   99, 0, 0, 99, 99});     // 46: dodge, the killing blow's stun roll
  ASSERT_EQ(record.listRound.size(), 5u);
  EXPECT_EQ(Text(record.listRound[0].listDefendBuff_add), "10 take1 reason0 value0 add1 dur2");
  EXPECT_EQ(record.listRound[0].isBack, 0);
  // A buff placed in the opponent's half-round still has its full length here; it loses one at the
  // end of each of the owner's half-rounds, giving "10,1" and then an empty text.
  EXPECT_EQ(record.listRound[0].right_buff, "10,2");
  EXPECT_EQ(record.listRound[1].isSkipRound, 1);
  EXPECT_EQ(Text(record.listRound[1].listAttackBuff_before), "10 take1 reason0 value0 add0 dur0");
  EXPECT_EQ(record.listRound[1].right_buff, "10,1");
  EXPECT_EQ(record.listRound[1].leftFighter_HP, 1000);
  EXPECT_EQ(record.listRound[2].isDodge, 0);
  // A stun roll that fails still leaves a record, with take0 and nothing added.
  EXPECT_EQ(Text(record.listRound[2].listDefendBuff_add), "10 take0 reason0 value0 add0 dur0");
  EXPECT_EQ(record.listRound[2].isBack, 0);
  EXPECT_EQ(record.listRound[3].isSkipRound, 1);
  EXPECT_EQ(record.listRound[3].right_buff, "");
  EXPECT_EQ(Text(record.listRound[4].listDefendBuff_add), "10 take0 reason0 value0 add0 dur0");
  EXPECT_EQ(record.winner, 1);
}

// Both skills are picked into an order first and then rolled in that order. Recover fires, so
// Bleed is never rolled and each attack of the left side takes five draws.
TEST_F(BattleTest, OwnBuffsTickAtTheEndOfTheOwnersHalfRound) {
  battle.Monsters({{50001, 1, 100, {2019, 2015}}, {50002, 1, 2, {}}});
  Fighter left(Side({50001}));
  Fighter right(Side({50002}));
  // Starting at 50 of 100 HP leaves room for the heals, so that each of them shows in full in the
  // final sum.
  left.AddHP(-50);
  // 50: crit, two picks (Recover first), Recover's roll, dodge; 49: crit, dodge; 48: the same as 50.
  const DataBattle record = battle.Play(left, right, {99, 0, 0, 0, 99, 99, 99, 99, 0, 0, 0, 99});
  ASSERT_EQ(record.listRound.size(), 3u);
  EXPECT_EQ(Text(record.listRound[0].attack_fire.listSkillEffectTake), "19 take1 reason0 value10 add1 dur2");
  EXPECT_EQ(record.listRound[0].left_buff, "19,1");  // placed in its own half-round: n − 1 more
  EXPECT_EQ(Text(record.listRound[2].listAttackBuff_before), "19 take1 reason0 value5 add0 dur0");
  // Start, heal on use, the opponent's hit, the buff's tick at the start of the turn, then the
  // second heal on use: 74.
  EXPECT_EQ(record.listRound[2].leftFighter_HP, 50 + 10 - 1 + 5 + 10);
}

// No draws are scripted, so the battle has to end before the first crit roll, yet it still records
// one half-round. With both sides empty the left wins. The port's additions do not keep an empty
// player side alive: it loses to a single monster.
TEST_F(BattleTest, EmptySidesAreDecidedAfterTheFirstBuffStep) {
  battle.PortAddition({{2, 500}, {1, 20}});
  battle.Monsters({{50001, 1, 10, {}}});
  struct Case {
    std::vector<int32_t> left;
    std::vector<int32_t> right;
    int32_t winner;
  };
  for (const Case& c : {Case{{}, {}, 1}, Case{{}, {50001}, 2}, Case{{50001}, {}, 1}}) {
    Fighter left(Side(c.left, EFighterType::Player));
    Fighter right(Side(c.right));
    const DataBattle record = battle.Play(left, right, {});
    EXPECT_EQ(record.winner, c.winner);
    ASSERT_EQ(record.listRound.size(), 1u);
    EXPECT_EQ(record.listRound[0].attack_fire.damage, 0);
  }
}

// Empty sides give the shortest record, one half-round without draws, so the whole text can be
// spelled out. The comparison is on exact text, which makes the order of the fields part of what
// is tested.
TEST_F(BattleTest, RecordJsonHasEveryFieldInOrder) {
  Fighter left(Side({}));
  Fighter right(Side({}));
  // Used twice in the half-round, for the attack and for the answer: an answer that did not happen
  // is written as an object of zeros, not left out.
  const std::string attack =
      R"({"damage":0,"isCrit":0,"crit_addAttack":0,"isSkill":0,"skillRoleId":0,"skill_addAttack":0,)"
      R"("listSkillEffectTake":[]})";
  const std::string rounds =
      R"([{"roundNum":50,"isLeftRound":1,"listAttackBuff_before":[],"isSkipRound":0,"attack_fire":)" +
      attack + R"(,"isDodge":0,"listDefendBuff_add":[],"listAttackBuff_end":[],"isBack":0,"defend_fire":)" +
      attack +
      R"(,"isBackDodge":0,"listAttackBuff_add":[],"listDefendBuff_end":[],"leftFighter_HP":0,"left_buff":"",)"
      R"("rightFighter_HP":0,"right_buff":""}])";
  const std::string json =
      R"({"enterType":0,"subType":0,"reward":null,"sceneName":"","leftName":"side","rightName":"side",)"
      R"("leftHeadPath":"","rightHeadPath":"","leftType":2,"rightType":2,"leftId":[],"rightId":[],)"
      R"("leftFighter_HP":0,"rightFighter_HP":0,"listRound":)" +
      rounds + R"(,"winner":1,"effectNote":""})";
  EXPECT_EQ(tv::RecordJson::ToJson(battle.Play(left, right, {})), json);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "战斗数据" + json));

  // The second battle fills in the fields that come from the request; reward is null when the
  // request has none and an array of rows otherwise.
  tv::DataBattleParam param;
  param.enterType = tv::EEnterBattleType::Dungeon;
  param.subType = 4;
  param.reward = Rows({{1, 2}});
  param.effectNote = "n";
  param.battleSceneName = "s";
  const std::string withReward = *tv::RecordJson::ToJson(battle.Play(left, right, {}, param));
  EXPECT_TRUE(withReward.starts_with(R"({"enterType":3,"subType":4,"reward":[[1,2]],"sceneName":"s",)"));
  EXPECT_TRUE(withReward.ends_with(R"("winner":1,"effectNote":"n"})"));
}

// Each run needs its own generator and its own fighters, since a battle moves the first along and
// changes the second. No draw is scripted here.
TEST_F(BattleTest, OneSeedGivesTheSameBattle) {
  battle.Monsters({{50001, 40, 800, {2010, 2014, 2011, 2019, 2016, 2013, 3003, 3006}},
                   {50002, 35, 900, {2015, 2020, 2150, 2012, 3004, 3005, 3009}}});
  std::string first;
  for (int run = 0; run < 2; ++run) {
    Fighter left(Side({50001}));
    Fighter right(Side({50002}));
    engine::Random random(99);
    const std::string json =
        *tv::RecordJson::ToJson(tv::Battle(random, runtime()).StartBattle(left, right, {}));
    if (run == 0)
      first = json;
    else
      EXPECT_EQ(json, first);
  }
  // Makes sure that the compared battle contains a poison record and is not just an exchange of
  // plain hits.
  EXPECT_NE(first.find(R"("buffType":14)"), std::string::npos);
}

// Points the data folder at a temporary one and fixes the clock, so that the dump's path and file
// name are known in advance.
class BattleDumpTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);

  BattleDumpTest() {
    // Process id and test name keep test processes that run side by side out of each other's
    // folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("battle_dump_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    // The old value is copied before setenv, which may invalidate the pointer that getenv
    // returned.
    const char* old = std::getenv("TESSILY_DATA_DIR");
    if (old) oldDataDir_ = old;
    setenv("TESSILY_DATA_DIR", folder_.c_str(), 1);
    world.utc().SetUnixSeconds(1'714'745'109);  // Friday 2024-05-03 14:05:09 (zone offset 0)
  }
  ~BattleDumpTest() override {
    // The environment belongs to the whole process, so later tests would see the change. A
    // variable that was not set before is removed, not left empty.
    if (oldDataDir_)
      setenv("TESSILY_DATA_DIR", oldDataDir_->c_str(), 1);
    else
      unsetenv("TESSILY_DATA_DIR");
    std::filesystem::remove_all(folder_);
  }
  // Needs no draws, and returns the JSON that the log and the dump file are compared with.
  std::string PlayEmpty() {
    Fighter left(Side({}));
    Fighter right(Side({}));
    return *tv::RecordJson::ToJson(battle.Play(left, right, {}));
  }
  std::filesystem::path folder_;
  std::optional<std::string> oldDataDir_;
};

// The first battle runs with the switch untouched and must not even create the folder. Under the
// fixed clock the next two get the same file name, so one file has to remain; had the second been
// appended, its content would not equal a single JSON.
TEST_F(BattleDumpTest, WrittenOnlyWhenSwitchedOn) {
  PlayEmpty();
  EXPECT_FALSE(std::filesystem::exists(folder_ / "VG战斗数据"));

  tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::IsSaveBattleData, true);
  PlayEmpty();
  const std::string json = PlayEmpty();  // the same second replaces the file
  const auto file = folder_ / "VG战斗数据" / "Friday,03May202414-05-09.json";
  std::ifstream in(file, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), json);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "VG战斗数据"), {}), 1);
}

// A plain file in the place of the dump folder makes the write fail. The error is logged, and the
// record is still returned and logged as usual.
TEST_F(BattleDumpTest, WriteFailureIsLoggedAndTheBattleGoesOn) {
  tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::IsSaveBattleData, true);
  std::filesystem::create_directories(folder_);
  std::ofstream(folder_ / "VG战斗数据") << "a file in the folder's place";
  log().Clear();
  const std::string json = PlayEmpty();
  EXPECT_GE(log().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "战斗数据" + json));
}

// No separator stands between year and hour: "202414-05-09" is 2024 followed by 14-05-09. The
// second date shows that midnight is written as 00 on a 24-hour clock.
TEST_F(BattleTest, DumpFileNameUsesTheInvariantFullPattern) {
  EXPECT_EQ(tv::Battle::DumpFileName(tv::DateTime(2024, 5, 3, 14, 5, 9)), "Friday,03May202414-05-09.json");
  EXPECT_EQ(tv::Battle::DumpFileName(tv::DateTime(2026, 12, 27, 0, 0, 0)),
            "Sunday,27December202600-00-00.json");
}

}  // namespace
}  // namespace battle_test
