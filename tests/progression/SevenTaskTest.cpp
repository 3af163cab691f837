// The seven-day tasks: opening by account day, claims of tasks, score and final rewards (refused when
// claimed or not reached), the red dot and end questions, and the save record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataCenterUser.h"
#include "framework/LobbyEventArgs.h"
#include "progression/SevenTaskManager.h"
#include "progression/SevenTaskSave.h"
#include "tests/progression/RegularTaskFixture.h"

namespace progression_test {
namespace {

using tv::ETaskType;

// Builds a small seven-day event in the config tables, loads its record and drives the manager
// directly. Tests set task progress through Finish or UpdateProgress, claim through the task or
// the manager, then compare score, red dot, shown rewards and stored text. The event counter is
// filled by a subscription made in the constructor and read through Announced.
class SevenTaskTest : public TaskLinesTest {
 protected:
  SevenTaskTest() : TaskLinesTest(tv::EGameSaveType::SevenTask) {
    // Days 1, 2 and 3 hold two, one and one tasks. Day 3 has no row in the final table below,
    // which the IsOver test relies on.
    world.Fill(config.sevenTaskList,
               testing_support::Table({"taskId\tunlockDay\tnote\tshowOrder\tcondition\treward",
                                       "7001\t1\t登录\t1\t40,1\t1,10", "7002\t1\t登录\t2\t40,1\t1,20",
                                       "7011\t2\t登录\t1\t40,1\t2,5", "7021\t3\t开宝箱\t1\t3,5,2\t2,1"}));
    // The score rewards need 1, 3 and 5 points. The tests see one point per claimed task, so two
    // claims reach the first reward but not the second.
    world.Fill(config.sevenTaskScoreList,
               testing_support::Table({"itemId\tscore\treward", "1\t1\t1,100", "2\t3\t1,200", "3\t5\t2,50"}));
    world.Fill(config.sevenTaskFinalList, testing_support::Table({"day\treward", "1\t2,100", "2\t2,200"}));
    data.user().SetRegDate(data.Now());  // account day 1
    Load();
    tv::EventComponent::instance->Subscribe(
        tv::SevenTaskEventArgs::EventId,
        engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
            [this](const std::any&, const std::shared_ptr<tv::GameEventArgs>&) { ++announced; }),
        false);
    // Lines logged during setup must not count in tests that count warnings or errors.
    world.log().Clear();
  }

  tv::SevenTaskManager& manager() { return Module<tv::SevenTaskManager>(); }
  tv::SevenTask& task(int32_t id) { return *manager().m_dicTask.at(id); }
  // The record is read before Init, because Init groups the loaded tasks by day. Tests that store
  // another record call this again.
  void Load() {
    tv::SevenTaskSave::self.Load();
    manager().Init();
  }
  // Writes the progress directly, past the day check in UpdateProgress, so a task of a later day
  // can be finished too. A progress of 1 completes the tasks whose condition is 40,1.
  void Finish(std::initializer_list<int32_t> ids) {
    for (const int32_t id : ids) task(id).m_progress = 1;
  }
  const tv::ConfigSevenTaskScore& score(int32_t id) { return *config.sevenTaskScoreList.GetConfig(id); }
  const tv::ConfigSevenTaskFinal& final(int32_t day) { return *config.sevenTaskFinalList.GetConfig(day); }
  // Events reach the subscriber during a framework update, so one is run before reading. The
  // counter goes back to zero, so the next call counts from here.
  int Announced() {
    tv::FrameworkEntry::Update(0, 0);
    return std::exchange(announced, 0);
  }

  int announced = 0;
};

// The registration date moves one day back for account day 2, then the clock moves one day on for
// day 3, where 7021 unlocks. The same update is ignored, counted, and ignored again after the
// claim.
TEST_F(SevenTaskTest, ATaskCountsFromItsDayOnAndNoLongerOnceClaimed) {
  data.user().SetRegDate(data.Now() - 86400);  // account day 2
  manager().UpdateProgress(ETaskType::SailOpenBox, {1, 2});
  EXPECT_EQ(task(7021).m_progress, 0) << "day 3's task on day 2";
  SetNow(data.Now() + 86400);
  manager().UpdateProgress(ETaskType::SailOpenBox, {1, 2});
  EXPECT_EQ(task(7021).m_progress, 1);
  task(7021).m_geted = true;
  manager().UpdateProgress(ETaskType::SailOpenBox, {1, 2});
  EXPECT_EQ(task(7021).m_progress, 1);
}

// Claims both tasks of day 1, the first score reward and the final reward in turn. The final
// reward waits for claims, not for finished tasks: with both finished but only 7001 claimed it is
// still closed.
TEST_F(SevenTaskTest, ClaimingADaysLastTaskOpensItsFinalRewardUntilClaimed) {
  Finish({7001, 7002, 7011});
  EXPECT_TRUE(manager().DayHaveRed(1));
  EXPECT_FALSE(manager().DayHaveRed(2)) << "day 2 has not come";
  task(7001).GetReward();
  EXPECT_FALSE(manager().CanGetFinal(1));
  task(7002).GetReward();
  EXPECT_EQ(manager().m_score, 2);
  EXPECT_TRUE(manager().CanGetFinal(1));
  // Taking the score reward first leaves the final reward as the one reason for the red dot. The
  // next score reward needs 3 points and the score is 2.
  manager().GetScoreReward(score(1));
  EXPECT_TRUE(manager().HaveRed()) << "day 1's final reward";
  manager().GetFinalReward(final(1));
  // 7011 is finished but belongs to day 2, so it does not light the dot on day 1.
  EXPECT_FALSE(manager().HaveRed());
  // One event for each of the four claims: two tasks, one score reward, one final reward.
  EXPECT_EQ(Announced(), 4);
  ASSERT_EQ(earned.size(), 4u);
  EXPECT_EQ(earned[0].rewards, "1,10@28");
  EXPECT_EQ(earned[3].rewards, "2,100@28");
  // Each claim is stored before its reward is shown.
  EXPECT_NE(earned[0].stored.find(R"("7001":{"progress":1,"geted":true})"), std::string::npos);
  EXPECT_NE(earned[2].stored.find(R"("getScoreList":"[1]")"), std::string::npos);
  EXPECT_NE(earned[3].stored.find(R"("getFinalList":"[1]")"), std::string::npos);
}

// The setup claims all there is on day 1, leaving a score of 2. Score reward 3 needs 5 points, and
// day 2 is open because 7011 is unclaimed.
TEST_F(SevenTaskTest, ASecondOrUnreadyClaimDoesNothing) {
  Finish({7001});
  task(7001).GetReward();
  manager().GetScoreReward(score(1));
  Finish({7002});
  task(7002).GetReward();
  manager().GetFinalReward(final(1));
  struct Case {
    const char* name;
    std::function<void()> claim;
  };
  for (const Case& c : {Case{"a claimed task", [&] { task(7001).GetReward(); }},
                        Case{"an unfinished task", [&] { task(7011).GetReward(); }},
                        Case{"a claimed score reward", [&] { manager().GetScoreReward(score(1)); }},
                        Case{"an unreached score reward", [&] { manager().GetScoreReward(score(3)); }},
                        Case{"a claimed final reward", [&] { manager().GetFinalReward(final(1)); }},
                        Case{"a final reward of an open day", [&] { manager().GetFinalReward(final(2)); }}}) {
    // Drains the events of the setup or the previous case, so that the count after the claim
    // belongs to this case alone.
    Announced();
    ExpectNoClaim(c.name, c.claim);
    EXPECT_EQ(Announced(), 0) << c.name;
  }
  // Still the two points of the setup: claiming 7001 again added nothing.
  EXPECT_EQ(manager().m_score, 2);
}

TEST_F(SevenTaskTest, TheEventIsOverWithEveryRewardClaimedWhateverDaysWithoutAFinalRowHold) {
  Finish({7001, 7002, 7011});
  for (const int32_t id : {7001, 7002, 7011}) task(id).GetReward();
  // Three claimed tasks do not reach the 5 points of the last score reward, so the score is set by
  // hand.
  manager().SetScore(5);
  for (const int32_t id : {1, 2, 3}) manager().GetScoreReward(score(id));
  manager().GetFinalReward(final(1));
  EXPECT_FALSE(manager().IsOver());
  manager().GetFinalReward(final(2));
  EXPECT_TRUE(manager().IsOver()) << "day 3's open task has no final row";
}

// With 3 points, rewards 1 and 2 are reached and only the first is claimed, so the second lights
// the dot. At zero it is out of reach again, and the new score is already in the stored record.
TEST_F(SevenTaskTest, ScoreZeroLocksReachedScoreRewardsAgainAndKeepsClaimedOnes) {
  manager().SetScore(3);
  manager().GetScoreReward(score(1));
  EXPECT_TRUE(manager().HaveRed());
  manager().SetScore(0);
  EXPECT_FALSE(manager().HaveRed());
  EXPECT_EQ(manager().m_getScoreSet, (std::set<int32_t>{1}));
  EXPECT_NE(Stored().find(R"("score":0)"), std::string::npos);
}

// The new final table has rows for days 4 and 5, where no task unlocks. One warning names both
// days, and the later queries must not repeat it.
TEST_F(SevenTaskTest, AFinalRowWithoutTasksGetsAnEmptyListToldOnceAtInit) {
  world.Fill(config.sevenTaskFinalList,
             testing_support::Table({"day\treward", "1\t2,100", "4\t2,400", "5\t2,500"}));
  manager().Init();
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Warning, "第4,5天有最终奖励却没有任务"), 1u);
  EXPECT_TRUE(manager().GetTaskList(4).empty());
  // With no task left to claim, the empty day counts as complete.
  EXPECT_TRUE(manager().CanGetFinal(4));
  manager().HaveRed();
  manager().IsOver();
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Warning, "最终奖励"), 1u) << "told once";
  EXPECT_EQ(manager().GetTaskList(1).size(), 2u);
}

TEST_F(SevenTaskTest, TheRecordReadsBackTheSameTextAndKeepsWhatItCannotRead) {
  const std::string stored =
      R"({"taskMap":{"7001":{"progress":1,"geted":true},"7002":{"progress":0,"geted":false},)"
      R"("7011":{"progress":0,"geted":false},"7021":{"progress":3,"geted":false}},"score":3,)"
      R"("getScoreList":"[1]","getFinalList":"[1]"})";
  // The claim lists are strings holding JSON arrays, and the comparison is on the exact text, so
  // field order and format matter.
  data.saves.Store(tv::EGameSaveType::SevenTask, stored);
  Load();
  EXPECT_EQ(tv::SevenTaskSave::ToJson(), stored);
  EXPECT_EQ(manager().GetTaskList(1).front(), manager().m_dicTask.at(7001)) << "Init groups the loaded tasks";
  struct Case {
    const char* text;
    size_t errors;
    int32_t score;
    size_t scoreClaims;
    bool geted;
  };
  // An unknown task or an absent field is no error. A wrong type inside a task or a claim list
  // costs one error each and the score still reads, whereas a task map or a root of the wrong type
  // ends the reading with score 0.
  for (const Case c :
       {Case{R"({"taskMap":{"9999":{"geted":true},"7001":{"geted":true}},"score":2})", 0, 2, 0, true},
        Case{R"({"score":4,"getScoreList":"[1,2]"})", 0, 4, 2, false},
        Case{R"({"taskMap":{"7001":{"geted":1}},"score":2,"getScoreList":"{}"})", 2, 2, 0, false},
        Case{R"({"taskMap":[],"score":2})", 1, 0, 0, false}, Case{"[1]", 1, 0, 0, false}}) {
    world.log().Clear();
    data.saves.Store(tv::EGameSaveType::SevenTask, c.text);
    Load();
    EXPECT_EQ(world.Errors(), c.errors) << c.text;
    EXPECT_EQ(manager().m_score, c.score) << c.text;
    EXPECT_EQ(manager().m_getScoreSet.size(), c.scoreClaims) << c.text;
    EXPECT_EQ(task(7001).m_geted, c.geted) << c.text;
    // One task for each of the four config rows, whatever the record holds: 9999 is dropped and
    // absent tasks are still made.
    EXPECT_EQ(manager().m_dicTask.size(), 4u) << c.text;
    EXPECT_EQ(Stored(), c.text) << "nothing is overwritten on load";
  }
}

}  // namespace
}  // namespace progression_test
