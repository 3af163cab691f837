// The main line on the real case manager and the data centre's reward routing (recorded pop-ups): the
// lobby step, claims with their reward and cases, the record, the debug option and the module's end.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "adventure/GameCaseManager.h"
#include "adventure/RegisterTypes.h"
#include "data/ConfigNeighbours.h"
#include "engine/core/Delegate.h"
#include "engine/platform/AnalyticsSdk.h"
#include "framework/AdventureEventArgs.h"
#include "framework/LobbyEventArgs.h"
#include "progression/MainTaskManager.h"
#include "progression/MainTaskSave.h"
#include "progression/RegularTaskManager.h"
#include "progression/TaskManager.h"
#include "tests/crew/CrewParts.h"
#include "tests/data/RewardWindowsSupport.h"
#include "tests/progression/TaskEngineFixture.h"

namespace progression_test {
namespace {

using Lines = std::vector<std::string>;
using tv::EGameSaveType;
using tv::ETaskType;

// Tasks: 10010 (level 2; 500 gold; start case 4002), 10020 (level 3; gold and crew 10002; start case 4003,
// finish case 4006), 10030 (two battles, accumulated; no reward cell).
// Guide cases without parts, each of its own set: 4002 (outputs 5 gold), 4003, 4006. Set 4004 draws a case
// without a row; set 4005 has no row. Chapter 1 draws the adventure case 11, which holds the machine while
// no map answers it.
class MainTaskTest : public testing_support::WorldTest {
 protected:
  // Members are initialised in this order, so the saves, the player data and the crew exist before
  // the constructor fills the tables and loads the record.
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  // The task rows are filled before MainTaskSave loads, because the load looks the stored task up
  // in them.
  MainTaskTest() {
    tv::progression::RegisterProgressionTypes();
    tv::adventure::RegisterTypes(engine::TypeRegistry::Global());
    tv::ConfigTables& tables = *data.tables;
    FillTasks(4002);
    // clang-format off
    world.Fill(tables.gameCaseDic, {
        {{"id", 4002}, {"name", "Welcome"}, {"type", 3}, {"triggerCondition", 0}, {"completeCondition", 0},
         {"outputs", "1,5"}},
        {{"id", 4003}, {"name", "Start"}, {"type", 3}, {"triggerCondition", 0}, {"completeCondition", 0}},
        {{"id", 4006}, {"name", "Finish"}, {"type", 3}, {"triggerCondition", 0}, {"completeCondition", 0}},
        {{"id", 11}, {"name", "Main1"}, {"type", 1}, {"triggerCondition", 0}, {"completeCondition", 0},
         {"parts", "3,501"}, {"mapStyle", "b11"}, {"mapPosition", "2,3"}, {"outputPosition", "2,4"}},
    });
    // clang-format on
    const std::string sets =
        "id\tname\ttype\tchapterId\tmainLibrary\tbranchAssureValue\tbranchLibrary\t"
        "branchAssureLibrary\tbranchProtectLibrary\tgraduateAssureValue\t"
        "graduateRandomLibrary\tgraduateAssureLibrary";
    world.Fill(tables.gameCaseSetDic,
               data_test::Table({sets, GuideSet(4002, 4002), GuideSet(4003, 4003), GuideSet(4006, 4006),
                                 GuideSet(4004, 4999), "1\tSea\t1\t1\t11,0\t0\t\t\t\t0\t\t"}));
    world.Fill(tables.adventureChapterList, {{{"chapterId", 1}, {"name", "Bay"}, {"poolId", 1}}});
    reward_windows_test::RewardWindowsRecorder::BootWindowManager(runtime(), data_test::SourceDir());
    Frames(1);
    cases = world.Make<tv::GameCaseManager>("GameCaseManager");
    cases->Init();
    // Task events and case results go into one list, so their order of delivery can be checked.
    // "Task(0,1)" stands for an event with isDone false and isChange true.
    Subscribe(tv::MainTaskEventArgs::EventId, [this](const tv::GameEventArgs& e) {
      const auto& args = static_cast<const tv::MainTaskEventArgs&>(e);
      events.push_back(std::string("Task(") + (args.isDone ? "1" : "0") + "," + (args.isChange ? "1" : "0") +
                       ")");
    });
    Subscribe(tv::CaseResultEventArgs::EventId, [this](const tv::GameEventArgs& e) {
      events.push_back("Result(" + std::to_string(static_cast<const tv::CaseResultEventArgs&>(e).mCaseId) +
                       ")");
    });
    analytics = &engine::AnalyticsSdk::Create(runtime());
    // With nothing stored, the load leaves no current task, so a test starts with Current() at
    // "none" until Init or SetCompleteIndex picks one.
    tv::MainTaskSave::self.Load();
    log().Clear();
  }

  // Puts the same case into each library of the set, so a draw can give no other: GuideSet(4004,
  // 4999) can draw nothing but 4999. The columns must keep the order of the heading row used in
  // the constructor.
  static std::string GuideSet(int32_t setId, int32_t caseId) {
    const std::string id = std::to_string(caseId);
    return std::to_string(setId) + "\tGuide\t3\t0\t" + id + ",0\t0\t" + id + ",1\t" + id + "\t" + id +
           "\t0\t" + id + ",1\t" + id + ",1";
  }
  // Replaces the whole table. Without the first task, a row 10000 takes its place, so the table
  // still has three rows and 10020 and 10030 keep positions 1 and 2.
  void FillTasks(int32_t firstEventId, bool withFirst = true) {
    // The condition "24,2" is kind 24, UserReachLevel, with level 2 as its target, and the reward
    // "1,500" is 500 gold.
    const std::string first = "10010\tFirst\t24,2\t1,500\t" + std::to_string(firstEventId) + "\t0";
    world.Fill(
        data.tables->mainTaskList,
        data_test::Table({"taskId\tname\tcondition\treward\teventId\tfinishEventId",
                          withFirst ? first : std::string("10000\tHidden\t24,9\t\t0\t0"),
                          "10020\tSecond\t24,3\t1,800;10002,1\t4003\t4006", "10030\tThird\t16,2\t\t0\t0"}));
  }
  // The recorder is moved into the delegate, so the subscription owns it after this call has
  // returned.
  void Subscribe(int32_t id, std::function<void(const tv::GameEventArgs&)> record) {
    tv::EventComponent::instance->Subscribe(
        id,
        engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
            [record = std::move(record)](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
              record(*e);
            }),
        false);
  }

  tv::MainTaskManager& manager() { return *tv::FrameworkEntry::GetModule<tv::MainTaskManager>(); }
  tv::MainTask& task() { return *manager().mainTask; }
  // "10020 1" for the current task and its progress; "none" without a current task.
  std::string Current() {
    return task().m_currentTask
               ? std::to_string(task().m_currentTask->taskId) + " " + std::to_string(task().m_progress)
               : "none";
  }
  std::string Stored() { return saves.Stored(EGameSaveType::MainTask); }
  // Rises with each save, so a test can tell that something was written even where the stored text
  // stays the same.
  int64_t SaveVersion() { return saves.Version(EGameSaveType::MainTask); }
  int32_t CaseResultHandlers() {
    return tv::EventComponent::instance->Count(tv::CaseResultEventArgs::EventId);
  }
  // Frames, then the task events, case results and reward pop-ups since the last look, in that order.
  Lines Take(int frames = 12) {
    // Twelve frames of 0.1 s give 1.2 s by default. Queued events and waiting case draws move on
    // in these updates, so nothing of them is seen without Take.
    for (int i = 0; i < frames; ++i) tv::FrameworkEntry::Update(0.1f, 0.1f);
    Lines seen = std::exchange(events, {});
    // Pop-ups are appended behind the events, so the list does not show whether a reward flew
    // before or after a case result.
    for (std::string& line : windows.Take()) seen.push_back(std::move(line));
    return seen;
  }
  // The analytics reports of claims, as "task <id>".
  Lines Claims() {
    Lines claims;
    for (const engine::SdkCall& call : analytics->Calls()) {
      // The searched text is 10 characters long, so at + 10 is where the number starts, and atoi
      // stops at the first character that is no digit.
      const size_t at = call.arguments.find("\"task_id\":");
      if (call.name == "track" && at != std::string::npos)
        claims.push_back("task " + std::to_string(std::atoi(call.arguments.c_str() + at + 10)));
    }
    analytics->ClearCalls();
    return claims;
  }
  // The lobby step with a pop-up callback that counts its runs.
  void Init() {
    task().Init([this] { ++popups; });
  }

  reward_windows_test::RewardWindowsRecorder windows;
  tv::GameCaseManager* cases = nullptr;
  engine::AnalyticsSdk* analytics = nullptr;
  Lines events;
  int popups = 0;
};

TEST_F(MainTaskTest, AFreshAccountStartsTheChainAtTheFirstTaskAndThePopupWaitsForItsStartCase) {
  EXPECT_EQ(Current(), "none");
  // Taken as a baseline because the fixture itself listens to case results; the main task's
  // handler is the one added on top.
  const int32_t handlers = CaseResultHandlers();
  Init();
  EXPECT_EQ(Current(), "10010 0");
  EXPECT_EQ(Stored(), R"({"progress":0})");
  EXPECT_EQ(popups, 0) << "the start case has not answered";
  // The start case outputs 5 gold, which flies from the point (0,0), and its result releases the
  // pop-up step that Init had stored.
  EXPECT_EQ(Take(), (Lines{"Task(0,1)", "Result(4002)", "Fly [1,5] 0 (0,0)"}));
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(cases->GetCaseIsComplete(4002));

  // The next lobby entry: the chain runs on, the case is done, so the pop-up goes on at once.
  const int64_t version = SaveVersion();
  Init();
  EXPECT_EQ(popups, 2);
  EXPECT_EQ(CaseResultHandlers(), handlers + 1) << "one handler however often Init runs";
  EXPECT_EQ(SaveVersion(), version);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(world.ErrorLines(), Lines{});
}

TEST_F(MainTaskTest, ClaimsWalkTheChainGrantingEachRewardAndRunningTheNextTasksCasesInTurn) {
  Init();
  Take();
  EXPECT_EQ(task().GetCompleteIndex(), -1);
  // From here on a changed version would mean a save, which the claim of an unfinished task must
  // not cause.
  const int64_t version = SaveVersion();
  task().GetReward({10, 20});
  EXPECT_EQ(SaveVersion(), version) << "an unfinished task is not claimed";
  EXPECT_EQ(Take(), Lines{});

  // Level 3 finishes 10010 and, by status, its successor 10020: its start case runs, then its finish case.
  data.user().m_iLevel = 3;
  const int32_t gold = data.user().GetGold();
  std::string storedAtFly;
  // The recorder's own opener is kept and called from the wrapper, so the pop-up is still recorded
  // while the test looks at the stored text.
  const tv::DataCenter::FlyRewardsOpener fly = tv::DataCenter::flyRewardsOpener;
  tv::DataCenter::flyRewardsOpener = [&](tv::UIWindow& window, const std::vector<tv::RewardEntry>& rewards,
                                         int32_t propTime, engine::Vector2 point) {
    // Keeps the text of the first fly alone, the one that belongs to this claim; later rewards fly
    // when the record has already moved on.
    if (storedAtFly.empty()) storedAtFly = Stored();
    fly(window, rewards, propTime, point);
  };
  task().GetReward({10, 20});
  EXPECT_EQ(storedAtFly, R"({"doneTask":10010,"progress":0})")
      << "the claim is saved before its reward shows";
  EXPECT_EQ(Current(), "10020 0");
  EXPECT_EQ(task().GetCompleteIndex(), 0);
  EXPECT_EQ(Stored(), R"({"doneTask":10010,"progress":0})");
  EXPECT_EQ(data.user().GetGold(), gold + 500);
  EXPECT_EQ(Claims(), Lines{"task 10010"});
  // Task 10020 needs level 3, which is already reached, so its finish case 4006 follows its start
  // case 4003 without a further call.
  EXPECT_EQ(Take(), (Lines{"Task(1,1)", "Result(4003)", "Result(4006)", "Fly [1,500] 0 (10,20)"}));

  // A crew reward flies once the reveal has closed; the next task's cases wait for that.
  task().GetReward({30, 40});
  EXPECT_EQ(Current(), "10030 0");
  // The reveal of crew 10002 is still open, so the reward has not flown yet. The gold waits with
  // the crew and both fly together after the close.
  EXPECT_EQ(Take(), (Lines{"Task(1,1)", "Reveal [10002]"}));
  ASSERT_TRUE(windows.CloseReveal());
  EXPECT_EQ(Take(), (Lines{"Fly [1,800|10002,1] 0 (30,40)"}));
  EXPECT_EQ(Claims(), Lines{"task 10020"});

  // The accumulated last task: each battle saves its progress; its claim without a reward ends the chain.
  for (int battle = 0; battle < 3; ++battle) task().UpdateProgress(ETaskType::FinishBattle, {1, 2, 0});
  // Three battles were reported but the task asks for two, so the progress stops at 2.
  EXPECT_EQ(Current(), "10030 2");
  EXPECT_EQ(Stored(), R"({"doneTask":10020,"progress":2})");
  task().GetReward({0, 0});
  EXPECT_EQ(Current(), "none");
  EXPECT_EQ(task().GetCompleteIndex(), 2);
  // The first two battles each announce a refresh, the third adds none because the task is already
  // full, and the claim gives the last event.
  EXPECT_EQ(Take(), (Lines{"Task(0,0)", "Task(0,0)", "Task(1,1)"}));
  EXPECT_EQ(task().m_queueActions.m_queue.size(), 0u) << "the absent reward completed its own step";
  // With the chain at its end, neither progress nor a claim finds a task to work on, so the
  // version has to stay where it is.
  const int64_t ended = SaveVersion();
  task().UpdateProgress(ETaskType::FinishBattle, {1, 2, 0});
  task().GetReward({0, 0});
  EXPECT_EQ(SaveVersion(), ended);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(world.ErrorLines(), Lines{});
}

TEST_F(MainTaskTest, AFinishedTasksRefreshAsksForItsFinishCaseWithoutWaitingForTheClaim) {
  // Makes 10020 the current task without running its start case, so a case result seen later can
  // only come from the refresh.
  task().SetCompleteIndex(0);
  Take();
  // The arguments are empty because this kind reads the level from the player data: the same call
  // finishes the task once the level is 3.
  task().UpdateProgress(ETaskType::UserReachLevel, {});
  EXPECT_EQ(Take(), Lines{"Task(0,0)"}) << "not finished yet: no finish case";
  data.user().m_iLevel = 3;
  task().UpdateProgress(ETaskType::UserReachLevel, {});
  EXPECT_EQ(Take(), (Lines{"Task(0,0)", "Result(4006)"}));
  EXPECT_EQ(Current(), "10020 0") << "the task still waits for its claim";
  task().UpdateProgress(ETaskType::UserReachLevel, {});
  EXPECT_EQ(Take(), Lines{"Task(0,0)"}) << "the finish case is complete";
}

TEST_F(MainTaskTest, TheRecordWritesTheDoneTaskOnlyWhenThereIsOneAndLoadsTheFourStoredShapes) {
  struct Case {
    const char* stored;
    const char* current;
    int32_t completeIndex;
  };
  // The done task decides the current one, and the progress belongs to that next task. Done 10010
  // gives 10020 at complete index 0, done 10030 ends the chain at index 2, and progress without a
  // done task belongs to 10010.
  for (const Case& c : {Case{"", "none", -1}, Case{R"({"progress":1})", "10010 1", -1},
                        Case{R"({"doneTask":10010,"progress":0})", "10020 0", 0},
                        Case{R"({"doneTask":10030,"progress":0})", "none", 2}}) {
    SCOPED_TRACE(c.stored);
    saves.Store(EGameSaveType::MainTask, c.stored);
    tv::MainTaskSave::self.Load();
    EXPECT_EQ(Current(), c.current);
    EXPECT_EQ(task().GetCompleteIndex(), c.completeIndex);
    // Saving what was loaded must give the same text back. The exception is an empty record, which
    // is written as progress 0.
    tv::MainTaskSave::self.Save();
    EXPECT_EQ(Stored(), *c.stored ? c.stored : R"({"progress":0})");
  }
  EXPECT_EQ(world.ErrorLines(), Lines{});
}

TEST_F(MainTaskTest, ALoadDropsTheQueuedAndStoredStepsOfTheTaskBefore) {
  Init();
  // The one entry is the pop-up step, stored until the result of start case 4002 arrives.
  ASSERT_EQ(task().m_eventCallbackDic.size(), 1u);
  saves.Store(EGameSaveType::MainTask, R"({"doneTask":10010,"progress":0})");
  tv::MainTaskSave::self.Load();
  EXPECT_TRUE(task().m_eventCallbackDic.empty());
  EXPECT_TRUE(task().m_queueActions.m_queue.empty());
  // The frames give the earlier case time to answer; its result then finds no step to run.
  Take();
  EXPECT_EQ(popups, 0) << "the earlier step is gone with its result";
}

TEST_F(MainTaskTest, AStoredOrFirstTaskWithoutARowLeavesTheChainStoppedWithoutRestartOrSave) {
  struct Case {
    const char* name;
    const char* stored;
    bool withFirst;
  };
  for (const Case& c : {Case{"unknown done task", R"({"doneTask":99999,"progress":4})", true},
                        Case{"stored progress of a missing first task", R"({"progress":1})", false},
                        Case{"a fresh account without the first task", "", false},
                        Case{"a stored text that does not read", "not json", true}}) {
    SCOPED_TRACE(c.name);
    // Without 10010 the table still begins with a row, 10000, yet the chain does not start there:
    // the first task is found by its id and not by its position.
    FillTasks(4002, c.withFirst);
    saves.Store(EGameSaveType::MainTask, c.stored);
    log().Clear();
    tv::MainTaskSave::self.Load();
    Init();
    // The second call shows that a stopped chain stays stopped, and that the one error counted
    // below is not logged again at each lobby entry.
    Init();
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(Stored(), c.stored) << "nothing written over the stored record";
    EXPECT_EQ(world.ErrorLines().size(), 1u) << testing::PrintToString(world.ErrorLines());
    task().UpdateProgress(ETaskType::UserReachLevel, {});
    EXPECT_EQ(Take(), Lines{});
  }
}

TEST_F(MainTaskTest, ACaseThatCannotAnswerRunsItsStepAtOnceAndADrawBehindABusyMachineWaits) {
  for (const int32_t setId : {4005, 4004}) {  // no set; a draw of a case without a row
    SCOPED_TRACE(setId);
    FillTasks(setId);
    tv::MainTaskSave::self.Load();
    popups = 0;
    Init();
    // No frame has run since Init, so the step ran inside the call instead of waiting for a result
    // that cannot come.
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(task().m_eventCallbackDic.empty());
    Take();
  }

  FillTasks(4002);
  tv::MainTaskSave::self.Load();
  popups = 0;
  // Case 11 occupies the machine, and the two frames that follow let the machine take it before
  // the main task asks for its own draw.
  cases->StartGameCase(11, 1);
  Take(2);
  ASSERT_TRUE(cases->MachineHoldsCase());
  Init();
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(popups, 0) << "the draw waits for the machine";
  EXPECT_EQ(task().m_eventCallbackDic.size(), 1u);
  // Pausing frees the machine, so the waiting draw of 4002 goes ahead in the next frames and its
  // result releases the stored step.
  cases->PauseCase();
  EXPECT_EQ(Take(), (Lines{"Result(4002)", "Fly [1,5] 0 (0,0)"}));
  EXPECT_EQ(popups, 1);
}

TEST_F(MainTaskTest, OnlyGuideResultsAreTakenAndTheirOutputsFlyBeforeTheStoredStepRuns) {
  using tv::EGameCaseSetType;
  // Varies the three values that matter here, the case, the kind of its set and its outputs, and
  // keeps the rest of the result fixed.
  const auto result = [](int32_t caseId, EGameCaseSetType setType, tv::IntRows outputs) {
    return tv::CaseResultEventArgs::Create(caseId, std::nullopt, std::move(outputs),
                                           tv::EGameCaseResultState::Success, setType, false, "",
                                           std::nullopt, std::nullopt, 0);
  };
  // The start case's own draw waits behind a busy machine, so only the results below arrive.
  cases->StartGameCase(11, 1);
  Init();
  EXPECT_EQ(Take(1), Lines{"Task(0,1)"});
  const tv::IntRows gold{{tv::IntArray{{1, 7}}}};
  // The case id matches the waiting step, but the set is of the adventure kind, so the outputs are
  // not granted and the step goes on waiting.
  tv::EventComponent::instance->Fire(nullptr, result(4002, EGameCaseSetType::Adventure, gold));
  EXPECT_EQ(Take(1), Lines{"Result(4002)"});
  EXPECT_EQ(popups, 0);
  // A guide result for a case nobody waits for: its 7 gold are granted, and the step stored for
  // 4002 is left alone.
  tv::EventComponent::instance->Fire(nullptr, result(4777, EGameCaseSetType::Guide, gold));
  EXPECT_EQ(Take(1), (Lines{"Result(4777)", "Fly [1,7] 0 (0,0)"})) << "granted without a waiting step";
  EXPECT_EQ(popups, 0);
  // Case and kind both match now. The result has no outputs, so the step runs without a reward
  // flying first.
  tv::EventComponent::instance->Fire(nullptr, result(4002, EGameCaseSetType::Guide, std::nullopt));
  EXPECT_EQ(Take(1), Lines{"Result(4002)"});
  EXPECT_EQ(popups, 1);
}

TEST_F(MainTaskTest, TheDebugOptionSetsTheCompletedPositionWithinTheTableOnly) {
  struct Case {
    int32_t index;
    const char* current;
    int32_t completeIndex;
  };
  Init();
  Take();
  const int32_t gold = data.user().GetGold();
  // The order matters: the refused values -2 and 3 come after 0, so what they must leave untouched
  // is 10020 at complete index 0.
  for (const Case& c : {Case{-1, "10010 0", -1}, Case{1, "10030 0", 1}, Case{2, "none", 2},
                        Case{0, "10020 0", 0}, Case{-2, "10020 0", 0}, Case{3, "10020 0", 0}}) {
    SCOPED_TRACE(c.index);
    const int64_t version = SaveVersion();
    // A leftover to tell the outcomes apart: an accepted index starts its task at progress 0,
    // while a refused one leaves this 1 in place.
    task().m_progress = 1;
    task().SetCompleteIndex(c.index);
    // -1 means that nothing is claimed, and 2 is the last position of a table with three rows.
    const bool applies = c.index >= -1 && c.index <= 2;
    EXPECT_EQ(Current(), applies ? c.current : "10020 1");
    EXPECT_EQ(task().GetCompleteIndex(), c.completeIndex);
    EXPECT_EQ(SaveVersion() > version, applies);
    EXPECT_EQ(Take(), applies ? Lines{"Task(1,1)"} : Lines{}) << "no case, no reward";
  }
  EXPECT_EQ(data.user().GetGold(), gold);
}

TEST_F(MainTaskTest, IsCompleteComparesTablePositionsAndRefusesUnknownIds) {
  EXPECT_FALSE(manager().IsComplete(10010)) << "nothing claimed yet";
  // Positions 0 and 1 are complete now, which covers 10010 and 10020 but not 10030 at position 2.
  task().SetCompleteIndex(1);
  EXPECT_TRUE(manager().IsComplete(10010));
  EXPECT_TRUE(manager().IsComplete(10020));
  EXPECT_FALSE(manager().IsComplete(10030));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
  // An id without a row has no position to compare, so the answer is false and an error is logged,
  // unlike for a known task that is just not done.
  EXPECT_FALSE(manager().IsComplete(99999));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
}

TEST_F(MainTaskTest, TheModulesShutdownDropsTheCaseResultHandlerItsTaskSubscribed) {
  const int32_t handlers = CaseResultHandlers();
  Init();
  ASSERT_EQ(CaseResultHandlers(), handlers + 1);
  tv::FrameworkEntry::RemoveModule(engine::TypeRegistry::Global().Find("MainTaskManager"));
  // The count returns to the baseline and not to zero, because the fixture's own handler stays
  // subscribed.
  EXPECT_EQ(CaseResultHandlers(), handlers);
  Take();  // the start case's result finds no handler of the gone task
}

TEST_F(MainTaskTest, TheFeedersCallsReachTheMainTaskBeforeTheDailyTasks) {
  Init();
  // Empties the event queue, so that the count taken by the recorder below starts from 0.
  Take();
  tv::FrameworkEntry::GetModule<tv::TaskManager>()->Init();
  data.user().m_iLevel = 2;
  Lines order;
  // A daily task that writes down when it is fed: by then the main task has queued its refresh.
  auto row = std::make_shared<tv::ConfigRegularTask>();
  row->taskId = 1;
  row->taskType = 1;
  // Stands in for a daily task and notes how many events are queued at the moment it is fed.
  auto recorder = std::make_shared<CallRecorder<tv::RegularTask>>(
      [&](ETaskType type, const std::vector<int32_t>&) {
        order.push_back(std::to_string(static_cast<int32_t>(type)) + " after " +
                        std::to_string(tv::EventComponent::instance->EventCount()) + " queued");
      },
      std::move(row));
  auto daily = std::make_shared<tv::RegularTaskCenter>(1);
  daily->tasks.try_emplace(1, recorder);
  // Takes the place of any centre stored under key 1, so the recorder is what that centre feeds.
  tv::FrameworkEntry::GetModule<tv::RegularTaskManager>()->dicTaskCenters.insert_or_assign(1,
                                                                                           std::move(daily));
  tv::FrameworkEntry::GetModule<tv::TaskManager>()->UpdateProgress(ETaskType::UserReachLevel, {});
  // The main task's refresh is the one queued event. Had the daily task been fed first, the text
  // would read "24 after 0 queued".
  EXPECT_EQ(order, Lines{"24 after 1 queued"}) << "the main task announced its refresh first";
}

}  // namespace
}  // namespace progression_test
