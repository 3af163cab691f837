// The playback of hand-built records: the HUD calls, cues, animations and waits of each kind of
// half-round, at normal and double speed, and a computed battle whose every fully shown half-round leaves
// the HUD at the record's snapshot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PlaybackTrace.h"
#include "tests/battle/BattleParts.h"

namespace battle_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Builds one buff entry of a half-round. The defaults describe a taken effect that adds no icon,
// so a test names only what differs: Take(Poison, 1, -7) is a tick of -7, while a fourth and fifth
// argument such as Yes, 2 add an icon lasting 2. An isTake of 0 keeps the entry in its list but
// marks it as not taken.
tv::DataBuffTake Take(tv::ESkillEffect effect, int32_t isTake = 1, int32_t value = 0,
                      tv::EAddBuffResult add = tv::EAddBuffResult::No, int32_t duration = 0,
                      int32_t reason = 0) {
  tv::DataBuffTake take;
  take.buffType = effect;
  take.isTake = isTake;
  take.addValue = value;
  take.isAddBuff = add;
  take.addBuff_duration = duration;
  take.reason = reason;
  return take;
}

// Builds a half-round in which one side attacks. The two HP values are the state after the
// half-round and are not derived from the damage, so the caller must keep them in step: 20 damage
// to a right side at 50 goes with a rightHp of 30. Dodge, answer, skill and buff lists stay unset
// until the test fills them.
tv::DataRound Round(int32_t number, bool left, int32_t damage, int32_t leftHp, int32_t rightHp) {
  tv::DataRound round;
  round.roundNum = number;
  round.isLeftRound = left ? 1 : 0;
  round.attack_fire.damage = damage;
  round.leftFighter_HP = leftHp;
  round.rightFighter_HP = rightHp;
  return round;
}

// The members are initialised in the order they are declared, so the world already holds the
// saves, crew, battle and flow when the constructor body opens the Battle scene. A test then
// changes record_ and calls Play, which plays the record as it stands at that moment.
class BattleActManagerTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  BattleActManagerTest() {
    runtime().Service<engine::SceneLoader>().OpenScene("Battle");
    Frames(1);
    record_ = OneOnOne();
  }

  // Sets the scene up with the record and runs its playback (without the start banner) to the result.
  PlaybackTrace Play(double frame = 0.01) {
    // This is EXPECT rather than ASSERT because GoogleTest's fatal assertions can't be used in a
    // function that returns a value.
    EXPECT_NE(flow.Manager(), nullptr);
    flow.Manager()->EnterBattle(record_);
    // Clearing after EnterBattle keeps sounds recorded during the setup out of the trace, so the
    // cues listed are those of the playback.
    runtime().Service<engine::AudioManager>().ClearRecords();
    PlaybackTrace trace(runtime());
    // Observed once before the start and once right after it, with no frame run in between, so
    // that what StartActBattle does at once is set apart from the state the setup left and carries
    // the time 0.00.
    trace.Observe();
    flow.Manager()->StartActBattle();
    trace.Observe();
    trace.RunToResult(frame);
    return trace;
  }

  tv::DataBattle record_;
};

// The record also holds a counter (isBack 1) and a poison tick at the end, and the exact list
// shows neither plays once the right side is at 0. The times fall on the 0.01 s grid: the blow at
// 0.633 s shows at 0.64, and the 0.3 s wait after the attacker's return at 0.94 leads to the
// ending at 1.24, with the result one second later.
TEST_F(BattleActManagerTest, AFirstHitKillEndsTheHalfRoundAfterTheHitWithoutAnswerOrTicks) {
  tv::DataRound round = Round(50, true, 60, 100, 0);
  round.isBack = 1;
  round.listAttackBuff_end = {Take(tv::ESkillEffect::Poison, 1, -5)};
  record_.listRound = {round};
  record_.winner = 1;
  EXPECT_THAT(Play().Lines(),
              ElementsAre("0.00 L qianjin", "0.14 cue battle_attack_normal", "0.14 L attack4",
                          "0.64 hpR -60 battle_HP_crit", "0.64 HP R 0", "0.64 cue battle_hit_normal",
                          "0.84 L houtui", "0.94 L idle1", "1.24 cue ui_battle_victory_hero", "1.24 L win",
                          "1.24 R lose2", "2.24 cue ui_battle_victory", "2.24 result"));
}

// Only attack_fire is critical, yet battle_attack_crit sounds twice: with the first attack at
// 0.14, and at 0.95, one frame after the counter's skill name. The counter's own blow then sounds
// battle_attack_normal at 1.09. The dodge leaves the right HP alone, so the sole HP change is the
// counter's 30, from 100 to 70 on the left.
TEST_F(BattleActManagerTest, ADodgedCriticalAttackIsAnsweredByACounterWhoseCueFollowsTheFirstAttack) {
  tv::DataRound round = Round(50, true, 60, 70, 50);
  round.attack_fire.isCrit = 1;
  round.isDodge = 1;
  round.isBack = 1;
  round.defend_fire.isSkill = 2012;
  round.defend_fire.skillRoleId = 50001;
  round.defend_fire.damage = 30;
  record_.listRound = {round};
  record_.winner = 2;
  EXPECT_THAT(Play().Lines(),
              ElementsAre("0.00 L qianjin", "0.14 cue battle_attack_crit", "0.14 L attack4",
                          "0.64 buffR 闪避 battle_dodge_right", "0.64 cue battle_hit_miss", "0.84 L houtui",
                          "0.94 skillR s +icon battle_skill_right", "0.94 L idle1",
                          "0.95 cue battle_attack_crit", "1.09 cue battle_attack_normal", "1.09 R attack2",
                          "1.59 hpL -30 battle_HP_crit", "1.59 HP L 70", "1.59 cue battle_hit_normal",
                          "1.79 R houtui", "1.89 R idle1", "2.19 cue ui_battle_fail_hero", "2.19 L lose",
                          "2.19 R win", "3.19 cue ui_battle_fail", "3.19 result"));
}

// A skill attack has no qianjin step here and plays attack2 instead of attack4. The extra frame
// after the skill name moves the attack from 0.14 to 0.15 and everything behind it by 0.01 s. The
// ending follows record_.winner and not the HP: the left side stands at 100 against 5 and still
// plays lose.
TEST_F(BattleActManagerTest, ACriticalSkillHitShowsTheSkillOneFrameBeforeTheOwnersAttack) {
  tv::DataRound round = Round(50, true, 45, 100, 5);
  round.attack_fire.isCrit = 1;
  round.attack_fire.isSkill = 2010;
  round.attack_fire.skillRoleId = 10001;
  record_.listRound = {round};
  record_.winner = 2;
  EXPECT_THAT(
      Play().Lines(),
      ElementsAre("0.00 skillL s +icon battle_skill_left", "0.15 cue battle_attack_crit", "0.15 L attack2",
                  "0.65 hpR -45 battle_HP_info", "0.65 HP R 5", "0.65 cue battle_hit_normal", "0.65 fxR crit",
                  "0.85 L houtui", "0.95 L idle1", "1.25 cue ui_battle_fail_hero", "1.25 L lose",
                  "1.25 R win", "2.25 cue ui_battle_fail", "2.25 result"));
}

// The icon added in the first half-round appears at 1.24, together with the new round number. The
// stunned half-round waits 0.7 s, shows its text at 1.94 and ends 0.6 s later at 2.54, with no
// attack. Its countdown takes the icon from 1 to 0, which removes it, and the stun sound and pose
// end with it.
TEST_F(BattleActManagerTest, AStunnedHalfRoundShowsItsStartBuffsThenOnlyCountsDownItsIcons) {
  tv::DataRound first = Round(50, true, 10, 100, 40);
  first.listDefendBuff_add = {Take(tv::ESkillEffect::Vertigo, 1, 0, tv::EAddBuffResult::Yes, 1)};
  tv::DataRound second = Round(49, false, 0, 100, 40);
  second.listAttackBuff_before = {Take(tv::ESkillEffect::Vertigo)};
  second.isSkipRound = 1;
  tv::DataRound third = Round(48, true, 0, 100, 40);
  third.isDodge = 1;
  record_.listRound = {first, second, third};
  record_.winner = 2;
  const auto lines = Play().Only({"buff", "round", "cue battle_skill", "stop", "R ", "L qianjin"});
  EXPECT_THAT(
      lines, ElementsAre("0.00 L qianjin", "1.24 buffs R 10:1", "1.24 round 49", "1.24 cue battle_skill_stun",
                         "1.24 R vertigo", "1.94 buffR 眩晕 battle_HP_crit", "2.54 buffs R -",
                         "2.54 round 48", "2.54 stop battle_skill_stun", "2.54 R idle1", "3.24 L qianjin",
                         "3.88 buffR 闪避 battle_dodge_right", "4.18 R win"));
}

// An isBack of 2 selects the rebound, where 1 selects a counter. The effect shows at 1.25, one
// frame after the name, and the 5 damage lands 0.9 s later at 2.15, taking the left side from 100
// to 95.
TEST_F(BattleActManagerTest, AReboundLandsOnTheAttacker0Point9SecondsAfterItsSkillName) {
  tv::DataRound round = Round(50, true, 20, 95, 30);
  round.isBack = 2;
  round.defend_fire.isSkill = 2013;
  round.defend_fire.skillRoleId = 50001;
  round.defend_fire.damage = 5;
  record_.listRound = {round};
  record_.winner = 2;
  EXPECT_THAT(Play().Only({"skill", "fx", "hp", "HP", "cue battle_hit"}),
              ElementsAre("0.64 hpR -20 battle_HP_crit", "0.64 HP R 30", "0.64 cue battle_hit_normal",
                          "1.24 skillR s +icon battle_skill_right", "1.25 fxR rebound",
                          "2.15 hpL -5 battle_HP_crit", "2.15 HP L 95", "2.15 cue battle_hit_normal"));
}

// Each of the three opening entries costs 0.6 s, so the attack starts at 1.80 although the untaken
// Vertigo shows nothing at 1.20. The HP runs 60 - 7 = 53, then 53 - 3 = 50; the heal of 12 would
// give 62 but stops at 60. At the end the untaken SuckBlood does show a text, because it carries a
// reason, and the Recover icon counts down from 2 to 1.
TEST_F(BattleActManagerTest, BuffTicksShowTheirTextsAndWaitEvenWhenNotTakenAndHealsStopAtFull) {
  tv::DataRound round = Round(50, false, 0, 90, 50);
  round.listAttackBuff_before = {Take(tv::ESkillEffect::Poison, 1, -7), Take(tv::ESkillEffect::Bleed, 1, -3),
                                 Take(tv::ESkillEffect::Vertigo, 0)};
  round.isDodge = 1;
  round.listAttackBuff_end = {Take(tv::ESkillEffect::Recover, 1, 12, tv::EAddBuffResult::Yes, 2),
                              Take(tv::ESkillEffect::SuckBlood, 0, 0, tv::EAddBuffResult::No, 0, 20)};
  record_.listRound = {round};
  // The starting HP must fit the ticks: 60 leaves 50 after them, which is the rightHp given to the
  // half-round.
  record_.rightFighter_HP = 60;
  record_.winner = 2;
  EXPECT_THAT(
      Play().Lines(),
      ElementsAre("0.00 buffR 中毒 battle_HP_crit", "0.00 hpR -7 battle_HP_crit", "0.00 HP R 53",
                  "0.00 cue battle_attack_poisoned", "0.00 fxR poisoned", "0.60 buffR 流血 battle_HP_crit",
                  "0.60 hpR -3 battle_HP_crit", "0.60 HP R 50", "0.60 cue battle_attack_bleed",
                  "0.60 fxR bleed", "1.80 R qianjin", "1.94 cue battle_attack_normal", "1.94 R attack4",
                  "2.44 buffL 闪避 battle_dodge_left", "2.44 cue battle_hit_miss", "2.64 R houtui",
                  "2.74 buffR 恢复 battle_HP_crit", "2.74 hpR +12 battle_HP_crit", "2.74 HP R 60",
                  "2.74 buffs R 19:2", "2.74 cue battle_skill_recover", "2.74 R idle1", "2.74 fxR recover",
                  "3.34 buffR 禁疗 battle_HP_crit", "3.94 buffs R 19:1", "3.94 cue ui_battle_fail_hero",
                  "3.94 L lose", "3.94 R win", "4.94 cue ui_battle_fail", "4.94 result"));
}

// The number after the colon is the time left: the first poison's 2 and the ExtendTime entry's 3
// give one icon with 5. NotHeal is not taken, so it gets no icon despite its Yes and duration.
// Purify acts one frame after the skill name and takes 0.6 s, which puts the attack at 2.69.
TEST_F(BattleActManagerTest, StackedPoisonShowsOneSummedIconAndPurifyTakesEveryDebuffIcon) {
  tv::DataRound first = Round(50, false, 10, 90, 50);
  first.listDefendBuff_add = {Take(tv::ESkillEffect::Poison, 1, 0, tv::EAddBuffResult::Yes, 2),
                              Take(tv::ESkillEffect::Poison, 1, 0, tv::EAddBuffResult::ExtendTime, 3),
                              Take(tv::ESkillEffect::NotHeal, 0, 0, tv::EAddBuffResult::Yes, 2)};
  tv::DataRound second = Round(49, true, 10, 90, 40);
  second.attack_fire.isSkill = 2016;
  second.attack_fire.skillRoleId = 10001;
  second.attack_fire.listSkillEffectTake = {Take(tv::ESkillEffect::Purify)};
  record_.listRound = {first, second};
  record_.winner = 2;
  PlaybackTrace trace = Play();
  EXPECT_THAT(trace.Only({"buff", "skill", "cue battle_skill", "fx", "L attack"}),
              ElementsAre("1.24 buffs L 14:5", "1.94 skillL s +icon battle_skill_left",
                          "1.95 buffL 净化 battle_HP_crit", "1.95 buffs L -", "1.95 cue battle_skill_purify",
                          "1.95 fxL purify", "2.69 L attack2"));
  // Both the HUD's map and the scene are checked, since an icon dropped from the map alone would
  // stay visible on the screen.
  EXPECT_EQ(flow.Hud()->dicLeftBuff.size(), 0u);
  EXPECT_EQ(flow.Hud()->leftBuffContent->GetObject().Children().size(), 0u) << "the icons are destroyed";
}

TEST_F(BattleActManagerTest, FiftyHalfRoundsCountDownTo1AndShow0AtTheEndWithTheFirstRoundSilent) {
  // Even numbers are the left side's, so the sides alternate from 50 downwards. The dodges keep
  // the HP unchanged over all fifty half-rounds.
  for (int32_t n = 50; n >= 1; --n) {
    tv::DataRound round = Round(n, n % 2 == 0, 0, 100, 50);
    round.isDodge = 1;
    record_.listRound.push_back(round);
  }
  record_.winner = 2;
  // The first half-round takes 0.633 + 0.3 s (no start wait), each later one 0.7 + 0.633 + 0.3 s; on the
  // 0.01 s frame grid that is 0.94 s and 1.64 s.
  const auto rounds = Play().Only({"round"});
  // Stops the test before the loop below indexes the lines. Fifty lines also mean that the opening
  // 50 is not announced: the first line is round 49 at 0.94, the last round 0 at 0.94 + 1.64 * 49
  // = 81.30.
  ASSERT_EQ(rounds.size(), 50u);
  for (int32_t n = 49; n >= 0; --n) {
    char line[32];
    std::snprintf(line, sizeof line, "%.2f round %d", 0.94 + 1.64 * (49 - n), n);
    EXPECT_EQ(rounds[static_cast<size_t>(49 - n)], line);
  }
  EXPECT_EQ(flow.ResultWindow()->Result().Round, 50);
  EXPECT_FALSE(flow.ResultWindow()->Result().IsSuccess());
}

// Without a row the skill line has an empty name and no icon, hence the two spaces in the expected
// text. The playback keeps the skill's extra frame, so the result comes at 2.25 rather than the
// 2.24 of a plain attack.
TEST_F(BattleActManagerTest, ASkillWithoutARowAndAMissingBackgroundAreLoggedAndThePlaybackGoesOn) {
  tv::DataRound round = Round(50, true, 60, 100, 0);
  round.attack_fire.isSkill = 9999;
  record_.listRound = {round};
  record_.winner = 1;
  record_.sceneName = "nosuch";
  const auto lines = Play().Only({"skill", "result"});
  EXPECT_THAT(lines, ElementsAre("0.00 skillL  battle_skill_left", "2.25 result"));
  size_t skillLines = 0;
  bool backgroundLogged = false;
  for (const auto& entry : log().Entries()) {
    if (entry.text.find("9999") != std::string::npos) ++skillLines;
    if (entry.text.find("Battle/Scene/nosuch.prefab") != std::string::npos) backgroundLogged = true;
  }
  // Exactly one entry may mention the skill: a missing row must be reported, but not again at
  // every place that uses it.
  EXPECT_EQ(skillLines, 1u);
  EXPECT_TRUE(backgroundLogged);
}

TEST_F(BattleActManagerTest, AtDoubleSpeedEveryWaitAndAnimationTakesHalfTheTime) {
  tv::DataRound round = Round(50, true, 60, 70, 50);
  round.isBack = 1;
  round.defend_fire.isSkill = 2012;
  round.defend_fire.skillRoleId = 50001;
  round.defend_fire.damage = 30;
  record_.listRound = {round};
  record_.winner = 2;
  const std::vector<std::string> normal = Play().Lines();
  // The first run leaves its result window open. It is hidden and the scene opened afresh so that
  // the second run starts from the same state as the first.
  flow.ResultWindow()->Hide();

  runtime().Service<engine::SceneLoader>().OpenScene("Battle");
  Frames(1);
  tv::UIBattleWindow::curTimeScale = 2;
  // Half the frame length at double speed keeps the same number of frames per animation, so both
  // runs round to matching steps and can be compared line by line.
  PlaybackTrace fast = Play(0.005);
  ASSERT_EQ(fast.Lines().size(), normal.size());
  for (size_t i = 0; i < normal.size(); ++i) {
    // stod reads the time at the head of a line and stops at the space; the rest, from that space
    // on, must be identical in both runs. The tolerance of 0.006 is just over one 0.005 s frame: a
    // line at 0.64 may come between 0.314 and 0.326.
    const double time = std::stod(normal[i]);
    EXPECT_NEAR(std::stod(fast.Lines()[i]), time / 2, 0.006) << normal[i];
    EXPECT_EQ(fast.Lines()[i].substr(fast.Lines()[i].find(' ')), normal[i].substr(normal[i].find(' ')));
  }
  EXPECT_EQ(runtime().TimeScale(), 1.0f) << "back to normal speed with the result";
  EXPECT_EQ(tv::UIBattleWindow::curTimeScale, 2) << "the choice stays for the next battle";
}

}  // namespace
}  // namespace battle_test
