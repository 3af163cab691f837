// The beginner guide's module over the sailing screens' world: triggering, steps, skips, pause,
// completion, recovery after a restart, the record and the testers' switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigTask.h"
#include "data/PlayerPrefsUtil.h"
#include "framework/FrameworkEntry.h"
#include "progression/BeginnerManager.h"
#include "progression/BeginnerSave.h"
#include "progression/MainTaskManager.h"
#include "sailing/UIOfflineRewardWindow.h"
#include "sailing/UISailingWindow.h"
#include "tests/sailing/SailingParts.h"
#include "ui/LockWindow.h"

namespace {

using Row = testing_support::Row<tv::ConfigBeginnerGuide>;

// Fixture that drives the guide by hand: a test fills the guide table, stores a record if it needs
// one, then calls InitRecover and InitRun and advances the guide with Step. What it did is read
// back from the module's ids, from the lock set and from the stored record.
class BeginnerGuideTest : public testing_support::WorldTest {
 protected:
  // Declared before config, which refers into it; members initialise in declaration order.
  sailing_test::SailingScreens& screens = sailing_test::AddSailingScreens(world);
  tv::Config& config = *screens.sailing.progress.config;

  // Anything logged while the world was built is dropped, so the error counts in the tests start
  // from zero.
  BeginnerGuideTest() { world.log().Clear(); }

  tv::BeginnerManager& guide() { return *tv::FrameworkEntry::GetModule<tv::BeginnerManager>(); }
  void Guides(const std::vector<Row>& rows) { world.Fill(config.beginnerGuideList, rows); }
  // A lock step of the guide, ended by [3, task] (the main task being current) or at once.
  static Row Lock(int32_t guideId, int32_t stepId, const char* unlock = "", const char* condition = "",
                  std::vector<testing_support::Cell> extra = {}, int32_t type = 1) {
    // The extra cells go behind the defaults and are used for columns the defaults lack, such as
    // skip_condition, bindStepId or unrecoverable.
    std::vector<testing_support::Cell> cells{{"guideId", guideId},      {"stepId", stepId},
                                             {"condition", condition},  {"type", type},
                                             {"unlock_screen", unlock}, {"window_depth", 0}};
    cells.insert(cells.end(), extra.begin(), extra.end());
    return Row(std::move(cells));
  }
  // Puts a fresh row holding only the task id in place as the current task. No event is fired
  // here, so the guide notices the change at its next Update.
  void CurrentMainTask(int32_t taskId) {
    auto row = std::make_shared<tv::ConfigMainTask>();
    row->taskId = taskId;
    tv::FrameworkEntry::GetModule<tv::MainTaskManager>()->mainTask->m_currentTask = row;
  }
  // Each call advances the guide by 0.1 s, so 10 steps make one second. Only the guide is updated;
  // windows that open or close need Frames as well.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) guide().Update(0.1f, 0.1f);
  }
  // Comparing the whole set also catches a lock left behind by something else, which Holds would
  // let pass.
  std::vector<std::string> Locks() { return tv::LockWindow::instance->lockSet; }
  bool Holds(const std::string& name) {
    const auto& locks = tv::LockWindow::instance->lockSet;
    return std::find(locks.begin(), locks.end(), name) != locks.end();
  }
  std::string Stored() { return screens.sailing.saves.Stored(tv::EGameSaveType::Beginner); }
  // Enabled and running, as after the lobby's pop-ups.
  void Start() {
    guide().InitRecover({});
    guide().InitRun();
  }
};

// Three conditions are at work: InitRun opens the gate, a guide's condition decides when it
// starts, and unlock_screen decides when a lock step ends. Step 2 of guide 1 has no unlock
// condition, so it ends by itself.
TEST_F(BeginnerGuideTest, AGuideStartsOnceItsFirstStepHoldsAfterTheLobbyAndRunsItsStepsToTheEnd) {
  Guides({Lock(1, 1, "3,10020"), Lock(1, 2), Lock(2, 1, "", "3,10030")});
  guide().InitRecover({});
  Step(3);
  EXPECT_EQ(guide().m_currentGuideId, 0) << "nothing starts before the lobby's last step";

  guide().InitRun();
  // The first update picks the guide and saves its ids; the step takes its lock only in the update
  // after it.
  Step();
  EXPECT_EQ(guide().m_currentGuideId, 1);
  EXPECT_EQ(Stored(), R"({"currentGuideId":1,"currentStepId":1})");
  Step();
  EXPECT_EQ(Locks(), std::vector<std::string>{"LockAction_1"});
  Step(5);
  EXPECT_EQ(Locks(), std::vector<std::string>{"LockAction_1"}) << "a lock step waits for its condition";

  // Matches the step's "3,10020". One update lets go of the lock and the next moves on to step 2,
  // which is why the two are checked apart.
  CurrentMainTask(10020);
  Step();
  EXPECT_TRUE(Locks().empty());
  Step();
  EXPECT_EQ(guide().m_currentStepId, 2);
  EXPECT_EQ(Stored(), R"({"currentGuideId":1,"currentStepId":2})");
  Step(3);
  EXPECT_EQ(guide().m_currentGuideId, 0) << "the last step ends the guide";
  // Guide 1 moves to the completed list and both ids return to 0. It has no start condition, yet
  // it does not start again in the updates that follow.
  EXPECT_EQ(Stored(), R"({"completeGuideId":[1],"currentGuideId":0,"currentStepId":0})");
  Step(3);
  EXPECT_EQ(guide().m_currentGuideId, 0) << "guide 2 waits for its task";
  CurrentMainTask(10030);
  Step();
  EXPECT_EQ(guide().m_currentGuideId, 2);
}

// Steps 2 and 3 carry bindStepId 1. With 0 on the skipped step only step 1 goes and step 2 runs;
// with 5 on it steps 2 and 3 go too and step 4 runs. No step 5 exists in the table, so it is
// having a bind that counts, not where it points.
TEST_F(BeginnerGuideTest, ASkippedStepTakesTheStepsBoundToItAlongOnlyWhenItIsBoundItself) {
  CurrentMainTask(10010);
  struct Case {
    int32_t skippedBind;
    int32_t expectedStep;
  };
  for (const Case c : {Case{0, 2}, Case{5, 4}}) {
    SCOPED_TRACE(c.skippedBind);
    Guides({Lock(1, 1, "", "", {{"skip_condition", "3,10010"}, {"bindStepId", c.skippedBind}}),
            Lock(1, 2, "3,1", "", {{"bindStepId", 1}}), Lock(1, 3, "3,1", "", {{"bindStepId", 1}}),
            Lock(1, 4, "3,1")});
    // An empty record resets the guide, so the second case does not carry on from where the first
    // one stopped.
    screens.sailing.saves.Store(tv::EGameSaveType::Beginner, "{}");
    tv::BeginnerSave::self.Load();
    Start();
    Step(2);
    EXPECT_EQ(guide().m_currentStepId, c.expectedStep);
  }
}

// The unlock condition "3,1" is not met in this test, so the step itself stays unfinished and the
// lock changes only because of the pop-up.
TEST_F(BeginnerGuideTest, ARunningLockStepLetsGoOfItsLockUnderARewardPopUpAndTakesItAgainAfter) {
  Guides({Lock(1, 1, "3,1")});
  Start();
  Step(2);
  ASSERT_EQ(Locks(), std::vector<std::string>{"LockAction_1"});
  tv::UI::instance->ShowWindow<tv::UIOfflineRewardWindow>();
  Step();
  EXPECT_FALSE(Holds("LockAction_1"));
  tv::UI::instance->HideWindow<tv::UIOfflineRewardWindow>();
  // Step moves only the guide, so the world gets frames of its own after the hide, before the
  // guide looks at the windows again.
  Frames(30);
  Step();
  EXPECT_EQ(Locks(), std::vector<std::string>{"LockAction_1"});
}

// Covers both ends of recovery: guide 1 has a later step to resume at, while the records in the
// loop leave nothing to resume, and the pop-ups' continuation must still run once for each.
TEST_F(BeginnerGuideTest, RecoveryResumesAtTheNextRecoverableStepAndFinishesAGuideWithNoneLeft) {
  Guides({Lock(1, 1, "", "", {{"unrecoverable", 1}}), Lock(1, 2, "3,1"),
          Lock(2, 1, "", "", {{"unrecoverable", 1}})});

  screens.sailing.saves.Store(tv::EGameSaveType::Beginner, R"({"currentGuideId":1,"currentStepId":1})");
  tv::BeginnerSave::self.Load();
  int continued = 0;
  guide().InitRecover([&continued] { ++continued; });
  EXPECT_EQ(continued, 1);
  // The index counts from 0, so 1 is step 2: step 1 is marked unrecoverable and passed over.
  EXPECT_EQ(guide().m_actionIndex, 1) << "the step that runs is the resolved one";
  EXPECT_EQ(guide().m_currentStepId, 1) << "the saved step id stays";
  guide().InitRun();
  Step(2);
  EXPECT_EQ(Locks(), std::vector<std::string>{"LockAction_2"});

  // In turn: a guide whose only step is unrecoverable, a guide the table lacks, and a step guide 1
  // lacks.
  for (const char* stored :
       {R"({"currentGuideId":2,"currentStepId":1})", R"({"currentGuideId":9,"currentStepId":1})",
        R"({"currentGuideId":1,"currentStepId":7})"}) {
    SCOPED_TRACE(stored);
    screens.sailing.saves.Store(tv::EGameSaveType::Beginner, stored);
    tv::BeginnerSave::self.Load();
    continued = 0;
    guide().InitRecover([&continued] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(guide().m_currentGuideId, 0) << "the guide counts as finished";
  }
}

// The record stands at step 4 of depth 3. Going back from it, step 2 is the nearest of depth 1 and
// step 3 the nearest of depth 2, so those two are clicked in that order and step 1, also of depth
// 1, is left out.
TEST_F(BeginnerGuideTest, ARestartAtDepthThreeReplaysTheNearestStepsOfDepthOneAndTwoBeforeThePopUpsGoOn) {
  const auto guideStep = [](int32_t stepId, const char* click, int32_t depth) {
    return Row({{"guideId", 1}, {"stepId", stepId}, {"type", 0}, {"click", click}, {"window_depth", depth}});
  };
  Guides({guideStep(1, "UI.UISailingWindow.Content/btnTeam", 1),
          guideStep(2, "UI.UISailingWindow.Content/btnBet", 1),
          guideStep(3, "UI.UISailingWindow.Content/btnSailLog", 2),
          Row({{"guideId", 1}, {"stepId", 4}, {"type", 1}, {"unlock_screen", "3,1"}, {"window_depth", 3}})});
  tv::UISailingWindow& sail = screens.Sail();
  Frames(60);
  std::vector<std::string> clicks;
  // The listeners record the real button clicks, so the replay is judged by what the screen
  // received, not by the guide's own fields.
  sail.btnTeamButton->onClick.Add([&clicks] { clicks.push_back("btnTeam"); });
  sail.btnBetButton->onClick.Add([&clicks] { clicks.push_back("btnBet"); });
  sail.btnSailLogButton->onClick.Add([&clicks] { clicks.push_back("btnSailLog"); });

  screens.sailing.saves.Store(tv::EGameSaveType::Beginner, R"({"currentGuideId":1,"currentStepId":4})");
  tv::BeginnerSave::self.Load();
  int continued = 0;
  guide().InitRecover([&continued] { ++continued; });
  EXPECT_EQ(continued, 0) << "the replay comes first";
  // At most 20 updates, or 2 s, so a replay that does not finish fails at the next check instead
  // of hanging the test.
  for (int i = 0; i < 20 && continued == 0; ++i) Step();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"btnBet", "btnSailLog"}))
      << "the nearest step of each depth, in order";
  EXPECT_FALSE(Holds("GuideAction_Recover_2"));
  EXPECT_FALSE(Holds("GuideAction_Recover_3"));
}

// The stored record would otherwise put guide 1 back at step 1. With the switch on, InitRecover
// hands over to the continuation, and neither InitRun nor the updates run it a second time.
TEST_F(BeginnerGuideTest, SwitchedOffTheGuideNeverHoldsThePopUpsAndRunsTheirContinuationOnce) {
  Guides({Lock(1, 1)});
  guide().SetForbidden(true);
  EXPECT_TRUE(tv::PlayerPrefsUtil::GetBool(tv::PlayerPrefsUtil::BeginnerForbidden));
  screens.sailing.saves.Store(tv::EGameSaveType::Beginner, R"({"currentGuideId":1,"currentStepId":1})");
  tv::BeginnerSave::self.Load();
  int continued = 0;
  guide().InitRecover([&continued] { ++continued; });
  guide().InitRun();
  Step(5);
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(Locks().empty());
}

// Damage is contained at two levels: a bad entry costs only itself, with one error, while text
// that does not parse resets the whole state, including what the first load had set.
TEST_F(BeginnerGuideTest, ARecordThatDoesNotReadLeavesAFreshStateAndBadEntriesAreSkipped) {
  screens.sailing.saves.Store(tv::EGameSaveType::Beginner,
                              R"({"completeGuideId":[1,"x",3],"currentGuideId":2})");
  tv::BeginnerSave::self.Load();
  EXPECT_EQ(guide().m_completeGuideIdSet, (std::set<int32_t>{1, 3}));
  EXPECT_EQ(guide().m_currentGuideId, 2);
  EXPECT_EQ(guide().m_currentStepId, 0);
  EXPECT_EQ(world.Errors(), 1u);

  world.log().Clear();
  screens.sailing.saves.Store(tv::EGameSaveType::Beginner, "not json");
  tv::BeginnerSave::self.Load();
  EXPECT_TRUE(guide().m_completeGuideIdSet.empty());
  EXPECT_EQ(guide().m_currentGuideId, 0);
  EXPECT_FALSE(guide().m_enable);
  // Errors and warnings are added together, so the report may come at either level.
  EXPECT_GE(world.Errors() + log().Count(engine::LogLevel::Warning), 1u);
}

// An undefined code must not block the player: step 1 has the undefined type 7 and ends on
// starting, and step 2 waits on code 99 in two conditions, which count as met. Code 99 is still
// logged only once.
TEST_F(BeginnerGuideTest, UndefinedCodesHoldWithOneLineAndAnUndefinedStepEndsWhenItStarts) {
  Guides({Lock(1, 1, "", "", {}, 7), Lock(1, 2, "99,1;99,2")});
  Start();
  Step(6);
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Error, "type=7"), 1u);
  EXPECT_EQ(guide().m_currentStepId, 0) << "both steps are done: the guide ended";
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Error, "code=99"), 1u) << "once per code";
}

TEST_F(BeginnerGuideTest, AGuideStepThatCannotFindItsControlGivesItsLockUpAfterTenSeconds) {
  Guides({{{"guideId", 1}, {"stepId", 1}, {"type", 0}, {"click", "UI.UINoSuchWindow.btn"}}});
  Start();
  Step(2);
  ASSERT_EQ(Locks(), std::vector<std::string>{"GuideAction_1"});
  // That makes 99 updates. The first only started the guide, so the step has run for 98 of them,
  // 9.8 s; three more bring it to 10.1 s, past the limit.
  Step(97);
  EXPECT_EQ(Locks(), std::vector<std::string>{"GuideAction_1"}) << "9.8 s";
  Step(3);
  EXPECT_TRUE(Locks().empty());
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Error,
                              "新手引导点击配置异常，点击目标未找到，click=UI.UINoSuchWindow.btn"),
            1u);
  // A pop-up pauses the step and its closing resumes it, the path on which a lock step takes its
  // lock again. Here the lock was already given up and must stay so.
  tv::UI::instance->ShowWindow<tv::UIOfflineRewardWindow>();
  Step();
  tv::UI::instance->HideWindow<tv::UIOfflineRewardWindow>();
  Frames(30);
  Step(30);
  EXPECT_FALSE(Holds("GuideAction_1")) << "a resume does not take it again";
  EXPECT_EQ(guide().m_currentStepId, 1) << "the step still waits for its control";
}

}  // namespace
