// The trials module: building the stages, the star conditions and their notes, the tag-gated bonuses,
// judging a win into the progress record, and the counts behind the two trial badges.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TrialsFixture.h"
#include "adventure/RedDotTrialsStarReward.h"
#include "adventure/RedDotTrialsTimes.h"
#include "adventure/TrialsStarCondition.h"
#include "data/Config.h"
#include "progression/FunctionManager.h"
#include "ui/RedDotDefine.h"

namespace adventure_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ids = std::vector<int32_t>;

// Builds the trials module from small tables, hands it made-up battle results and reads back the
// stages, notes, bonuses, saved progress and badge counts. Tables and stored progress must be in
// place before Init, which builds the stages from them; Build calls Init and then sets the daily
// limit, since Init writes that field itself. The module and the tests share one progress record,
// so a win judged on a stage shows in the record's stars, attempts and save count. Badge
// registration is checked by looking for the path in the red dot component.
bool HasPath(const char* path) {
  const std::vector<std::string> paths = tv::RedDotComponent::instance->RegisteredPaths();
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// A condition's mId is its type, the first number of its entry in the table, and not its position
// in the stage.
Ids TypesOf(const tv::Trials& stage) {
  Ids types;
  for (const auto& condition : stage.GetStarConditions()) types.push_back(condition->mId);
  return types;
}

using TrialsManagerTest = TrialsTest;

TEST_F(TrialsManagerTest, AnEmptyTableBuildsNothingAndRegistersNoBadge) {
  world.Fill(data.tables->trialsList, std::vector<testing_support::Row<tv::ConfigTrials>>{});
  // A marker value: an Init that went on past the empty table would overwrite it.
  trials().mDailyLimit = 7;
  trials().Init();
  EXPECT_TRUE(trials().mTrialsList.empty());
  EXPECT_EQ(trials().mDailyLimit, 7) << "untouched";
  EXPECT_FALSE(HasPath(tv::RedDotDefine::AdventureTrialsTimes));
  EXPECT_FALSE(HasPath(tv::RedDotDefine::AdventureTrialsStarReward));
}

TEST_F(TrialsManagerTest, InitBuildsStagesInOrderWithStoredStarsTheLimitAndBothBadges) {
  // The world parameters live on the scene's configuration, which then serves every table.
  auto* config = runtime().CreateObject("Config")->AddComponent<tv::Config>();
  world.Fill(config->trialsList,
             {{{"id", 7}, {"name", "A"}, {"enemyId", 1}, {"starCondition", "1;2,5"}},
              {{"id", 5}, {"name", "B"}, {"enemyId", 1}, {"starCondition", "0;1;;9,2;3,5,2;a,1"}}});
  // Stored before Init, which takes the stage's stars from the record: two stored conditions give
  // stage 0 two stars.
  record().Complete(0, {1, 2});
  // A leftover index that Init must set back to 0.
  trials().mCurChallengeIndex = 4;
  trials().Init();
  ASSERT_EQ(trials().mTrialsList.size(), 2u);
  // Stages keep the order of the table, so id 7 comes before id 5, and callers address them by
  // index and not by id.
  EXPECT_EQ(Stage(0).GetId(), 7);
  EXPECT_EQ(Stage(1).GetIndex(), 1);
  EXPECT_EQ(Stage(0).mStar, 2);
  EXPECT_EQ(Stage(1).mStar, 0);
  EXPECT_EQ(trials().mCurChallengeIndex, 0);
  EXPECT_EQ(trials().mDailyLimit, 0) << "no trials_daily_limit: no attempts";
  EXPECT_THAT(TypesOf(Stage(1)), ElementsAre(1, 3)) << "undefined types (0 included) are skipped";
  EXPECT_TRUE(
      log().Contains(engine::LogLevel::Error, "[试炼] 试炼编号:5  配置的星级条件类型:0,尚未在程序中处理"));
  EXPECT_TRUE(
      log().Contains(engine::LogLevel::Error, "[试炼] 试炼编号:5  配置的星级条件类型:9,尚未在程序中处理"));
  EXPECT_TRUE(HasPath(tv::RedDotDefine::AdventureTrialsTimes));
  EXPECT_TRUE(HasPath(tv::RedDotDefine::AdventureTrialsStarReward));

  // The limit is read again by each Init, so the new parameter takes effect with the second one.
  world.Fill(config->wordParamDic, "Key\tValue\ntrials_daily_limit\t3\n");
  trials().Init();
  EXPECT_EQ(trials().mDailyLimit, 3);
  EXPECT_EQ(record().GetRemainChallengeTimes(), 3);
}

TEST_F(TrialsManagerTest, StarConditionsJudgeTheOutcome) {
  crew.Seat({10002, 10004});  // the ship carries one tag-5 crew member
  struct Case {
    const char* entry;
    tv::BattleResult result;
    bool holds;
  };
  // A loss with the best possible round and HP, so that where a condition fails on it, the outcome
  // alone is the reason.
  tv::BattleResult lost(tv::EBattleResponse::Fail);
  lost.Round = 1;
  lost.RemainHp = 1000;
  lost.TotalHp = 1000;
  lost.ShipCrewIds = {10001, 10002};
  // The HP share is rounded to a whole percentage before it is compared: 333 of 1000 is 33.3 and
  // counts as 33, which meets 33 but not 34, while 335 counts as 34. The crew id 99999 has no row
  // and adds nothing to a tag.
  const Case cases[] = {
      {"1", Win(9, 1, 10), true},
      {"1", lost, false},
      {"2,5", Win(5, 1, 10), true},
      {"2,5", Win(6, 1, 10), false},
      {"2,5", lost, false},
      {"4,33", Win(1, 333, 1000), true},
      {"4,34", Win(1, 333, 1000), false},
      {"4,34", Win(1, 335, 1000), true},  // 33.5 rounds up
      {"4,1", Win(1, 15, 1000), true},    // 1.5 in single precision is just below
      {"4,2", Win(1, 15, 1000), false},
      {"4,50", lost, false},
      {"4,0", Win(1, 0, 0), true},
      // The battle's crew is counted, the ship's is not, and the outcome does not matter.
      {"3,5,2", Win(1, 1, 1, {10001, 10002, 10004}), true},
      {"3,5,2", lost, true},
      {"3,5,2", Win(1, 1, 1, {10001, 10004}), false},
      {"3,6,1", Win(1, 1, 1, {10003, 99999}), false},
  };
  for (const Case& c : cases) {
    world.Fill(data.tables->trialsList,
               {{{"id", 1}, {"name", "A"}, {"enemyId", 1}, {"starCondition", c.entry}}});
    // Conditions are parsed in Init, so the stage is rebuilt for every entry.
    trials().Init();
    ASSERT_EQ(Stage(0).GetStarConditions().size(), 1u) << c.entry;
    EXPECT_EQ(Stage(0).GetStarConditions()[0]->IsSatisfied(c.result), c.holds)
        << c.entry << " round " << c.result.Round << " hp " << c.result.RemainHp << "/" << c.result.TotalHp;
  }
}

TEST_F(TrialsManagerTest, NotesFillTheStatementsAndATagWithoutARowLogs) {
  world.Fill(data.tables->trialsList,
             {{{"id", 1}, {"name", "A"}, {"enemyId", 1}, {"starCondition", "1;2,5;3,5,2;4,50"}},
              {{"id", 2}, {"name", "B"}, {"enemyId", 1}, {"starCondition", "3,77,1"}}});
  trials().Init();
  std::vector<std::string> notes;
  std::vector<int32_t> params;
  for (const auto& condition : Stage(0).GetStarConditions()) {
    notes.push_back(condition->GetNote());
    params.push_back(condition->GetParamOne());
  }
  // The entry "3,5,2" gives the tag first and the number second, while its statement takes the
  // number as {0} and the tag's name as {1}.
  EXPECT_THAT(notes,
              ElementsAre("战斗胜利", "5回合内胜利", "上阵2名海盗[profession5]", "胜利时剩余生命不低于50%"));
  // The first parameter is 0 for a condition without any, and for the crew condition it is the
  // tag, not the number needed.
  EXPECT_THAT(params, ElementsAre(0, 5, 5, 50));

  EXPECT_EQ(Stage(1).GetStarConditions()[0]->GetNote(), "");
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[试炼] 星级条件标签不存在 id = 77"));
  // Init is not run again: the statement is looked up when the note is asked for, so emptying the
  // table changes stages already built.
  world.Fill(data.tables->trialsStarStatementDic, "id\tstatement\n");
  EXPECT_EQ(Stage(0).GetStarConditions()[1]->GetNote(), "") << "no statement row";
}

TEST_F(TrialsManagerTest, BonusesApplyByTheShipsCrewAndMalformedOnesAreLeftOut) {
  Build();
  // The n-th bonus belongs to the n-th group of requirements. Within a group "|" joins
  // requirements that must all hold, so "5,2|6,1" asks for two members with tag 5 and one with tag
  // 6.
  const std::vector<tv::TrialsEffect>& bonuses = Stage(0).GetEffectList();
  ASSERT_EQ(bonuses.size(), 2u);
  EXPECT_EQ(bonuses[0].GetContent(), "上阵2个海盗[profession5]和1个厨艺[profession6]时攻击提高10%");
  EXPECT_EQ(bonuses[1].GetContent(), "上阵1个厨艺[profession6]时生命提高20%");
  // No one is aboard yet, and no bonus applying gives no value rather than an empty list.
  EXPECT_EQ(Stage(0).GetAddEffect(), std::nullopt);

  crew.Seat({10004});
  EXPECT_EQ(Stage(0).GetAddEffect(), battle_test::Rows({{2, 20}}));
  crew.Seat({10002});
  EXPECT_EQ(Stage(0).GetAddEffect(), battle_test::Rows({{2, 20}})) << "one tag-5 member of two";
  // Seat adds to those already aboard: 10002 and 10003 now make the two tag-5 members, and 10004
  // still covers tag 6.
  crew.Seat({10003});
  EXPECT_EQ(Stage(0).GetAddEffect(), battle_test::Rows({{1, 10}, {2, 20}}));
  // Asking again gives the same rows, so the result does not pile up from call to call.
  EXPECT_EQ(Stage(0).GetAddEffect(), battle_test::Rows({{1, 10}, {2, 20}}));
  // The battle's line-up does not count: only who sits aboard.
  data.boat().ClearAllRole();
  // One member can count for several tags: 10001 covers tag 6 for the second bonus, but is one of
  // the two tag-5 members the first needs.
  crew.Seat({10001});
  EXPECT_EQ(Stage(0).GetAddEffect(), battle_test::Rows({{2, 20}}));

  struct Case {
    const char* effect;
    const char* condition;
    size_t kept;
  };
  const Case cases[] = {
      {"1,10;2,20", "5,1", 1},     // the second bonus has no label group
      {"1,10;2,20", "5,1;", 1},    // an empty label group
      {"2,20;1,x", "6,1;5,1", 1},  // an entry that is not two integers
      {"2,20;1", "6,1;5,1", 1},      {"2,20;1,10,3", "6,1;5,1", 1},
      {"1,10;2,20", "5,1;6,1|6", 1},  // a short requirement drops its whole bonus
      {"1,10;2,20", "5,1;6,a", 1},   {"1,10;2,20;2,5", "5,1;6,1;6,1", 3},
  };
  for (const Case& c : cases) {
    log().Clear();
    world.Fill(data.tables->trialsList, {{{"id", 42},
                                          {"name", "A"},
                                          {"effect", c.effect},
                                          {"effectCondition", c.condition},
                                          {"enemyId", 1},
                                          {"starCondition", 1}}});
    trials().Init();
    EXPECT_EQ(Stage(0).GetEffectList().size(), c.kept) << c.effect << " / " << c.condition;
    // A dropped bonus logs one error, and the well-formed one beside it stays.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), c.kept == 3 ? 0u : 1u)
        << c.effect << " / " << c.condition;
    if (c.kept < 3) {
      // The position in the message counts from 0: the second entry is the faulty one in these
      // cases, and it is reported as 1.
      EXPECT_NE(log().Texts(engine::LogLevel::Error).front().find("[试炼] 试炼编号:42  第1个属性加成"),
                std::string::npos)
          << "the stage id and the entry position";
    }
  }

  world.Fill(data.tables->trialsList, {{{"id", 1},
                                        {"name", "A"},
                                        {"effect", "3,5"},
                                        {"effectCondition", "77,1"},
                                        {"enemyId", 1},
                                        {"starCondition", 1}}});
  trials().Init();
  // Unknown effect and tag ids do not drop the bonus as a malformed entry does; just its texts
  // stay empty.
  ASSERT_EQ(Stage(0).GetEffectList().size(), 1u);
  EXPECT_EQ(Stage(0).GetEffectList()[0].GetContent(), "") << "no statement for effect 3";
  EXPECT_EQ(Stage(0).GetEffectList()[0].mLabel.GetContent(), "") << "no row for tag 77";
}

TEST_F(TrialsManagerTest, JudgingWinsCountsFirstWinsAndKeepsTheBestResult) {
  // Stage 0: victory, 5 rounds, 50 % HP left.
  Build();
  tv::Trials& stage = Stage(0);
  EXPECT_TRUE(stage.GetCanChallenge());
  EXPECT_FALSE(Stage(1).GetCanChallenge());

  struct Step {
    tv::BattleResult result;
    int32_t judged;     // the conditions this win meets
    int32_t stars;      // the stage's stars after
    int32_t total;      // TotalStar after
    int32_t firstWins;  // today's count after
    Ids stored;
    int64_t saves;  // saves of the record so far
  };
  // Ten percent HP after nine rounds meets victory alone. Three rounds with 60 % meet all three
  // conditions, and nine rounds with 90 % meet two. The stored numbers are condition types, hence
  // 1, 2, 4.
  const Step steps[] = {
      {Win(9, 1, 10), 1, 1, 1, 1, {1}, 1},        // a first win uses an attempt
      {Win(9, 1, 10), 1, 1, 1, 1, {1}, 1},        // a won stage re-won: no attempt, nothing to save
      {Win(3, 6, 10), 3, 3, 3, 1, {1, 2, 4}, 2},  // three stars raise TotalStar by 2
      {Win(9, 9, 10), 2, 3, 3, 1, {1, 2, 4}, 2},  // a worse result keeps the stored one
  };
  // The steps share one stage and one record, so their order matters: each expects what the wins
  // before it left behind.
  for (const Step& step : steps) {
    EXPECT_EQ(stage.JudgeStar(step.result), step.judged);
    EXPECT_EQ(stage.GetStar(), step.stars);
    EXPECT_EQ(stage.mStar, step.stars);
    EXPECT_EQ(record().TotalStar(), step.total);
    EXPECT_EQ(record().mChallengeTimes, step.firstWins);
    EXPECT_EQ(record().mStarList[0], step.stored);
    EXPECT_EQ(record().mCompleteIndex, 0);
    EXPECT_EQ(Saves(), step.saves);
  }
  EXPECT_TRUE(Stage(1).GetCanChallenge());

  // Stage 1 (one tag condition): a win meeting nothing is won at 0 stars and counts again next time.
  tv::Trials& second = Stage(1);
  // The stage counts as completed even with no condition met. Its stored list stays empty, which
  // is why the next win uses an attempt again and brings the total from 3 to 4.
  EXPECT_EQ(second.JudgeStar(Win(1, 1, 1)), 0);
  EXPECT_EQ(record().mCompleteIndex, 1);
  EXPECT_EQ(record().mStarList[1], Ids{});
  EXPECT_EQ(record().mChallengeTimes, 2);
  EXPECT_EQ(second.JudgeStar(Win(1, 1, 1, {10001, 10002})), 1);
  EXPECT_EQ(record().mChallengeTimes, 3);
  EXPECT_EQ(record().TotalStar(), 4);
  EXPECT_EQ(record().mStarList[1], Ids{3});
  EXPECT_EQ(record().GetRemainChallengeTimes(), 0);
}

TEST_F(TrialsManagerTest, ATwoStarStageReWonWithOneKeepsTwo) {
  Build();
  record().Complete(0, {1, 2});
  record().SetTotalStar(2);
  // Init runs again so that the stage picks up the two stars just stored.
  trials().Init();
  tv::Trials& stage = Stage(0);
  EXPECT_EQ(stage.JudgeStar(Win(9, 1, 10)), 1);
  EXPECT_EQ(stage.GetStar(), 2);
  EXPECT_EQ(record().TotalStar(), 2);
  EXPECT_EQ(record().mStarList[0], (Ids{1, 2}));
  EXPECT_EQ(record().mChallengeTimes, 0);
  // Five rounds are still within the limit of five, so this win meets two conditions; equalling
  // the stored result changes nothing.
  EXPECT_EQ(stage.JudgeStar(Win(5, 1, 10)), 2);
  EXPECT_EQ(record().TotalStar(), 2);
  EXPECT_EQ(Saves(), 0) << "nothing changed, nothing saved";
}

TEST_F(TrialsManagerTest, AStoredRecordWithAShortStarListCreditsANewStageOnceAndToItself) {
  // Lists for stages 0 and 1 only, while stage 2 counts as won (an older or edited save).
  Stages(4);
  record().Complete(0, {1, 2, 4});
  record().Complete(1, {3});
  record().mCompleteIndex = 2;
  record().SetTotalStar(4);
  Build();
  tv::Trials& fourth = Stage(3);
  ASSERT_TRUE(fourth.GetCanChallenge());
  // The record holds two lists while this stage has index 3, so its stars must go to its own place
  // and not to the next free one. The first win adds one star to the stored 4 and the other two
  // add none.
  for (int win = 0; win < 3; ++win) EXPECT_EQ(fourth.JudgeStar(Win(1, 1, 1)), 1);
  EXPECT_EQ(record().TotalStar(), 5) << "re-wins of the same result add nothing";
  EXPECT_EQ(fourth.GetStar(), 1);
  EXPECT_EQ(Stage(2).GetStar(), 0) << "the unlisted stage gains no stars";
  EXPECT_EQ(record().mCompleteIndex, 3);
  EXPECT_EQ(trials().GetCanGetStarRewardCount(), 1) << "the 6-star reward is not reached";
}

TEST_F(TrialsManagerTest, TheBadgesCountClaimableRewardsAndRemainingAttempts) {
  Build(2);
  tv::RedDotTrialsStarReward rewards;
  tv::RedDotTrialsTimes times;
  EXPECT_EQ(rewards.GetCount(), 0);
  record().SetTotalStar(9);
  EXPECT_EQ(trials().GetCanGetStarRewardCount(), 3);
  // Nine stars reach the rewards at 3, 6 and 9. The received index counts from 0, so 1 means the
  // first two are taken and one is left.
  record().mStarRewardReceivedIndex = 1;
  EXPECT_EQ(rewards.GetCount(), 1);
  EXPECT_EQ(times.GetCount(), 2);
  record().UpdateChallengedTimes();
  EXPECT_EQ(times.GetCount(), 1);

  world.Fill(data.tables->functionList, "function_id\tunlock_condition\tlocked_notice\n15\t1,5\t未解锁\n");
  EXPECT_EQ(times.GetCount(), 0) << "the feature is locked";
  // Unlocking feature 15 brings the remaining attempt back, so the lock hides the count without
  // using it up.
  tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions = {15};
  EXPECT_EQ(times.GetCount(), 1);
}

}  // namespace
}  // namespace adventure_test
