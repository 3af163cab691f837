// The task feeder: its strategy registry, the shared progress rule, the events it turns into progress
// calls and the fan-out of each call to the four consumers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/AdventureEventArgs.h"
#include "framework/BattleEventArgs.h"
#include "framework/GlobalObject.h"
#include "framework/LobbyEventArgs.h"
#include "framework/PlayerEventArgs.h"
#include "framework/PortEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "port/PortBuilding.h"
#include "progression/MainTaskManager.h"
#include "tests/progression/TaskEngineFixture.h"

namespace progression_test {
namespace {

using tv::ETaskType;
using Strings = std::vector<std::string>;

// The size check closes the set: types 1 to 45 plus CompleteMainTask, which lies outside that
// range, make 46, so with these lookups non-null there is no room for another entry. A new
// condition type has to change the count here as well as the registry.
TEST(TaskManagerRegistryTest, HoldsOneStrategyForEachConditionTypeAndNoOther) {
  // Bound by reference, because the address is compared further down to prove that repeated calls
  // hand out the same dictionary.
  const tv::TaskTypeDic& dic = tv::TaskManager::TASK_TYPE_DIC();
  EXPECT_EQ(dic.size(), 46u);
  for (int32_t value = 1; value <= 45; ++value)
    EXPECT_NE(tv::TaskManager::GetTaskType(static_cast<ETaskType>(value)), nullptr) << value;
  EXPECT_NE(tv::TaskManager::GetTaskType(ETaskType::CompleteMainTask), nullptr);
  // Values on both sides of the range, 0 and 46 being its direct neighbours. An unknown type
  // yields null, so a caller has to test the result.
  for (const int32_t absent : {0, 46, 100, -1})
    EXPECT_EQ(tv::TaskManager::GetTaskType(static_cast<ETaskType>(absent)), nullptr) << absent;
  EXPECT_EQ(&tv::TaskManager::TASK_TYPE_DIC(), &dic);
  // The lookup returns a plain pointer to the strategy the dictionary holds, so ownership stays
  // with the dictionary.
  EXPECT_EQ(tv::TaskManager::GetTaskType(ETaskType::SignIn), dic.at(ETaskType::SignIn).get());
}

// One UpdateProgress call. For accumulated types parameter 0 is the amount and the filters follow
// it; for status types the filters begin at parameter 0.
struct RuleCall {
  ETaskType type;
  std::vector<int32_t> parameters;
};
// A condition reads type, target, then optional filters: {16, 5, 2} is type 16, target 5, first
// filter 2. The calls run in order on one task, and the last three fields are its state after all
// of them.
struct RuleCase {
  const char* name;
  std::vector<int32_t> condition;
  int32_t progress;
  std::vector<RuleCall> calls;
  int32_t endProgress;
  int sets;
  int refreshes;
};

// Accumulated types add the amount to the stored progress, while status types read the player's
// records and never write it. That is why the type 17 and 24 cases expect 0 sets and an unchanged
// progress even where they expect refreshes.
TEST_F(TaskEngineTest, TheProgressRuleFollowsTheFamilyTheFinishedTestAndTheCap) {
  data.user().AddBattleCount(3, 2,
                             1);  // one battle of kind 3, sub kind 2: the status task below is unfinished
  // In the first case three calls carry 2 in the filter's place and add 1 each, their further
  // parameters being ignored; the fourth carries 1 there and is dropped, which leaves 3. In the
  // cap case 2 + 5 would be 7 but is stored as the target 3, and the second gain finds the task
  // finished, so there is one set and one refresh. In the type 17 case the list {3} is too short
  // for two filters and does not match.
  const std::vector<RuleCase> cases{
      {"an accumulated filter skips the amount",
       {16, 5, 2},
       0,
       {{ETaskType::FinishBattle, {1, 2, 0}},
        {ETaskType::FinishBattle, {1, 2, 3}},
        {ETaskType::FinishBattle, {1, 2, 9}},
        {ETaskType::FinishBattle, {1, 1, 2}}},
       3,
       3,
       3},
      {"a status filter starts at parameter 0",
       {17, 10, 3, 2},
       0,
       {{ETaskType::TotalFinishBattle, {3, 2}},
        {ETaskType::TotalFinishBattle, {3, 1}},
        {ETaskType::TotalFinishBattle, {2, 2}},
        {ETaskType::TotalFinishBattle, {3}}},
       0,
       0,
       1},
      {"the cap is the target, then a finished task is left alone",
       {22, 3, 101},
       2,
       {{ETaskType::ObtainProp, {5, 101}}, {ETaskType::ObtainProp, {5, 101}}},
       3,
       1,
       1},
      {"a finished status task is announced on every match",
       {24, 1},
       0,
       {{ETaskType::UserReachLevel, {}}, {ETaskType::UserReachLevel, {}}},
       0,
       0,
       2},
      {"a gain of 0 saves and announces an unfinished type 22",
       {22, 10},
       4,
       {{ETaskType::ObtainProp, {0, 101}}},
       4,
       1,
       1},
      {"a gain of 0 saves and announces an unfinished type 30",
       {30, 10, 7},
       4,
       {{ETaskType::ObtainPropType, {0, 7}}},
       4,
       1,
       1},
      {"another type leaves the task untouched",
       {22, 10},
       4,
       {{ETaskType::ConsumeProp, {3, 101}}, {ETaskType::TotalObtainProp, {101}}},
       4,
       0,
       0},
  };
  for (const RuleCase& c : cases) {
    // A new task for each case, so the set and refresh counters start at 0.
    TestTask task(c.condition, c.progress);
    for (const RuleCall& call : c.calls) task.UpdateProgress(call.type, call.parameters);
    EXPECT_EQ(task.GetProgressValue(), c.endProgress) << c.name;
    EXPECT_EQ(task.sets, c.sets) << c.name;
    EXPECT_EQ(task.refreshes, c.refreshes) << c.name;
  }
  // Covers all the cases together: a parameter list shorter than the filters is an ordinary
  // mismatch, not a logged error.
  EXPECT_EQ(world.Errors(), 0u);
}

// Makes a building from a hand-built row, so the tests need no building rows in the config tables.
// Output events take outputType from it (the 1 in "7[120,1]") and upgrade events take type (the 2
// in "9[2]").
std::shared_ptr<tv::PortBuilding> Building(tv::Config& config, int32_t type, int32_t outputType) {
  auto row = std::make_shared<tv::ConfigPortBuilding>();
  row->type = type;
  row->outputType = outputType;
  (void)config;
  return std::make_shared<tv::PortBuilding>(row);
}

// One fired event and the calls expected from it, in order and in CallText form. An empty list
// means the event is accepted but feeds nothing.
struct FeedCase {
  const char* name;
  std::shared_ptr<tv::GameEventArgs> event;
  Strings calls;
};

// The order within a case is part of the expectation, since the lists are compared whole.
TEST_F(TaskEngineTest, EachEventFeedsItsCallsInOrder) {
  using tv::EBoxOpenSource;
  using tv::EPropQualityType;
  // Without the subscriptions made here the fired events would reach no handler of the feeder and
  // the lists would stay empty.
  feeder().Init();
  // A change of -5 is fed as the positive amount 5, and the item-type calls 30 to 33 appear only
  // for the item with a non-zero type. Level and star payloads are split: {2, 9} gives "12[9]"
  // from the second value and "10[2,10001]" from the first. A battle is fed as 16 and 17 whether
  // won or lost; a win adds 18 and 19 with the same filters.
  const std::vector<FeedCase> cases{
      {"a spent stack of a typed item",
       tv::PropChangeEventArgs::Create(7001, 0, -5, 3, 7),
       {"20[5,7001]", "21[7001]", "32[5,7]", "33[7]"}},
      {"a gain of a typed item",
       tv::PropChangeEventArgs::Create(7001, 0, 4, 7, 7),
       {"22[4,7001]", "23[7001]", "30[4,7]", "31[7]"}},
      {"gold feeds only 20 to 23", tv::PropChangeEventArgs::Create(1, 0, -30, 0, 0), {"20[30,1]", "21[1]"}},
      {"diamonds gained", tv::PropChangeEventArgs::Create(2, 0, 6, 6, 0), {"22[6,2]", "23[2]"}},
      {"a change of 0 is a gain", tv::PropChangeEventArgs::Create(101, 0, 0, 1, 0), {"22[0,101]", "23[101]"}},
      {"port output by the building's row",
       tv::PortBuildingGetOutputEventArgs::Create(Building(config, 4, 1), 120, tv::PropSource{}),
       {"7[120,1]", "8[1]", "26[1,1]", "27[1]"}},
      {"a port upgrade by the row's type",
       tv::PortBuildingUpgradeEvent::Create(Building(config, 2, 0)),
       {"9[2]"}},
      {"a chapter", tv::AdventureChapterCompleteEvent::Create(nullptr), {"25[]"}},
      {"player experience", tv::UserExpEventArgs::Create(5, 1, 2), {"24[]"}},
      {"a case won",
       tv::AdventureCaseCompleteEventArgs::Create(9, tv::EGameCaseResultState::Success, 3),
       {"5[1,3]", "6[3]"}},
      {"a case failed",
       tv::AdventureCaseCompleteEventArgs::Create(9, tv::EGameCaseResultState::Fail, 3),
       {"5[1,3]", "6[3]"}},
      {"a paused case",
       tv::AdventureCaseCompleteEventArgs::Create(9, tv::EGameCaseResultState::NoResult, 3),
       {}},
      {"a level up",
       tv::RoleInfoChangeEventArgs::Create(10001, tv::RoleInfoEventType::LEVEL_UP, data_test::E({2, 9})),
       {"12[9]", "10[2,10001]", "11[10001]", "36[]", "38[]"}},
      {"a star up",
       tv::RoleInfoChangeEventArgs::Create(10001, tv::RoleInfoEventType::STAR_UP, data_test::E({1, 3})),
       {"15[3]", "13[1,10001]", "14[10001]", "37[]", "38[]"}},
      {"a skill change",
       tv::RoleInfoChangeEventArgs::Create(10001, tv::RoleInfoEventType::SKILL_UP, std::nullopt),
       {"38[]"}},
      {"a crew arrival",
       tv::RoleInfoChangeEventArgs::Create(10001, static_cast<tv::RoleInfoEventType>(4), std::nullopt),
       {"38[]"}},
      {"a box while sailing",
       tv::SailOpenBoxEventArgs::Create(EPropQualityType::Epic, EBoxOpenSource::Sailing, 6001),
       {"3[1,3]", "4[3]"}},
      {"a quick-opened box",
       tv::SailOpenBoxEventArgs::Create(EPropQualityType::Common, EBoxOpenSource::QuickOpenBox, 6001),
       {"3[1,1]", "4[1]"}},
      {"a shop box",
       tv::SailOpenBoxEventArgs::Create(EPropQualityType::Epic, EBoxOpenSource::ShopCrew, 6002),
       {"43[1,6002]", "44[6002]"}},
      {"a box of another source",
       tv::SailOpenBoxEventArgs::Create(EPropQualityType::Epic, static_cast<EBoxOpenSource>(7), 6002),
       {}},
      {"a main stage", tv::MainStageCompleteEventArgs::Create(3), {"28[]"}},
      {"a won battle",
       tv::BattleResultEventArgs::Create(tv::EEnterBattleType::Dungeon, 2, 1),
       {"16[1,3,2]", "17[3,2]", "18[1,3,2]", "19[3,2]"}},
      {"a lost battle",
       tv::BattleResultEventArgs::Create(tv::EEnterBattleType::MainStage, 0, 0),
       {"16[1,2,0]", "17[2,0]"}},
      {"a ship level", tv::BoatLevelUpEventArgs::Create(), {"29[]"}},
      {"a seat change", tv::BoatRoomChangeEventArgs::Create(2, {}, {}), {"34[1]", "35[1]"}},
      {"a main task done", tv::MainTaskEventArgs::Create(true, false), {"99[]"}},
      {"a main task refreshed", tv::MainTaskEventArgs::Create(false, true), {}},
      {"a dungeon", tv::DungeonCompleteEventArgs::Create(1001), {"39[]"}},
      {"a purchase", tv::TradingBuyEventArgs::Create(7001, 3), {"41[1,7001]", "42[7001]"}},
      {"the day's first login", tv::DailyFirstLoginEventArgs::Create(), {"40[1]"}},
      {"a trial", tv::TrialsCompleteEventArgs::Create(301), {"45[]"}},
  };
  for (const FeedCase& c : cases) {
    // Feed empties both recorders' lists before firing, so nothing carries over from the previous
    // case.
    EXPECT_EQ(Feed(c.event), c.calls) << c.name;
    // Reads what the Feed call above left behind, so it has to stay after it.
    EXPECT_EQ(sevenCalls, c.calls) << c.name;
  }
  EXPECT_EQ(world.Errors(), 0u) << testing::PrintToString(world.ErrorLines());
}

// A handler checks its payload before its first call. The level-up with one value feeds not even
// the calls that need no payload, such as "38[]".
TEST_F(TaskEngineTest, PayloadsWithoutWhatTheirRowNeedsFeedNothingAndAreLogged) {
  feeder().Init();
  EXPECT_EQ(
      Feed(tv::RoleInfoChangeEventArgs::Create(10001, tv::RoleInfoEventType::LEVEL_UP, data_test::E({2}))),
      Strings{});
  // A missing payload is an error for a star-up, though a skill change without one is valid
  // because its single call uses no values.
  EXPECT_EQ(Feed(tv::RoleInfoChangeEventArgs::Create(10001, tv::RoleInfoEventType::STAR_UP, std::nullopt)),
            Strings{});
  EXPECT_EQ(Feed(tv::PortBuildingGetOutputEventArgs::Create(nullptr, 5, tv::PropSource{})), Strings{});
  // The building exists but has no row, and the row is where the upgrade's type comes from.
  EXPECT_EQ(Feed(tv::PortBuildingUpgradeEvent::Create(std::make_shared<tv::PortBuilding>(nullptr))),
            Strings{});
  // One logged error for each of the four events above.
  EXPECT_EQ(world.Errors(), 4u);
}

TEST_F(TaskEngineTest, InitSubscribesTheSeventeenHandlersOnceAndShutdownRemovesExactlyThem) {
  const std::vector<int32_t> ids{
      tv::PropChangeEventArgs::EventId,        tv::PortBuildingGetOutputEventArgs::EventId,
      tv::PortBuildingUpgradeEvent::EventId,   tv::AdventureChapterCompleteEvent::EventId,
      tv::UserExpEventArgs::EventId,           tv::AdventureCaseCompleteEventArgs::EventId,
      tv::RoleInfoChangeEventArgs::EventId,    tv::SailOpenBoxEventArgs::EventId,
      tv::MainStageCompleteEventArgs::EventId, tv::BattleResultEventArgs::EventId,
      tv::BoatLevelUpEventArgs::EventId,       tv::BoatRoomChangeEventArgs::EventId,
      tv::MainTaskEventArgs::EventId,          tv::DungeonCompleteEventArgs::EventId,
      tv::TradingBuyEventArgs::EventId,        tv::DailyFirstLoginEventArgs::EventId,
      tv::TrialsCompleteEventArgs::EventId};
  // Other parts may already listen to these events, so the counts are compared with this baseline
  // instead of with 0 and 1.
  std::vector<int32_t> before;
  for (const int32_t id : ids) before.push_back(bus().Count(id));
  feeder().Init();
  // The second Init must add nothing; a doubled handler would count each event twice.
  feeder().Init();
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(bus().Count(ids[i]), before[i] + 1) << ids[i];
  feeder().Shutdown();
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(bus().Count(ids[i]), before[i]) << ids[i];
  // The recorder the data part subscribed to item changes stays.
  EXPECT_GT(bus().Count(tv::PropChangeEventArgs::EventId), 0);
}

// Two seconds before a full day after kDay, the player is logged in; the frames then carry the
// clock over and the feeder has to notice by itself.
TEST_F(TaskEngineTest, EachFrameAsksForTheDaysFirstLoginWhichComesBackAsALoginDay) {
  tv::GlobalObject* boot = world.Make<tv::GlobalObject>("Boot");
  boot->isSendGameTime = true;
  data.saves.SetServerTime(data_test::kDay + 86400 - 2);
  // Records the login for the old day, so the one found during the loop is the second and
  // m_loginDays ends at 2.
  data.user().UpdateLoginDate();
  feeder().Init();
  regularCalls.clear();
  // Twenty frames of 0.25 seconds give 5 seconds, enough to pass the 2 that remain. The loop stops
  // at the first call, and the limit keeps a failure from running forever.
  for (int frame = 0; frame < 20 && regularCalls.empty(); ++frame) {
    Frames(1, 0.25);
    tv::FrameworkEntry::Update(0.25F, 0.25F);
  }
  EXPECT_EQ(regularCalls, Strings{"40[1]"});
  EXPECT_EQ(data.user().m_loginDays, 2);
}

// Each recorder notes whether the port is unlocked when its call arrives. False from the daily
// task and true from the seven-day task place the unlock between them.
TEST_F(TaskEngineTest, EveryCallReachesAllFourConsumersWithTheFeatureUnlocksBetweenDailyAndSevenDay) {
  world.Fill(config.functionList,
             {{{"function_id", 1}, {"unlock_condition", "24,2"}, {"locked_notice", "n"}}});
  auto& functions = Module<tv::FunctionManager>();
  std::vector<bool> unlockedSeen;
  const auto seen = [&] { unlockedSeen.push_back(functions.IsUnlock(tv::EFunction::Port)); };
  // Replaces the fixture's recording callback, so regularCalls and sevenCalls stay empty in this
  // test.
  regularRecorder->onCall = [&](ETaskType, const std::vector<int32_t>&) { seen(); };
  sevenRecorder->onCall = [&](ETaskType, const std::vector<int32_t>&) { seen(); };
  // Set directly, without an event, so the condition "24,2" is already met but nothing has
  // evaluated it before the call below.
  data.user().m_iLevel = 2;
  // Called without Init: the fan-out does not depend on the event subscriptions.
  feeder().UpdateProgress(ETaskType::UserReachLevel, {});
  EXPECT_EQ(unlockedSeen, (std::vector<bool>{false, true}));
  EXPECT_EQ(Module<tv::RegularTaskManager>().GetCenter(1)->m_iLastUpdateTime, data.Now())
      << "the daily centre is stamped by the call";
  // The main-line slot has no current task yet and takes nothing.
  EXPECT_EQ(Module<tv::MainTaskManager>().mainTask->GetCompleteIndex(), -1);
}

// The daily task fires a main task event while it is being fed, and the unlock fires another
// afterwards. One Update has to deliver both.
TEST_F(TaskEngineTest, EventsFiredWhileTheFeederRunsAreHandledInTheSameDrain) {
  world.Fill(config.functionList,
             {{{"function_id", 1}, {"unlock_condition", "24,2"}, {"locked_notice", "n"}}});
  feeder().Init();
  Strings order;
  bus().Subscribe(
      tv::FunctionUnlockEventArgs::EventId,
      engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
          [&](const std::any&, const std::shared_ptr<tv::GameEventArgs>&) { order.push_back("unlock"); }),
      false);
  regularRecorder->onCall = [&](ETaskType type, const std::vector<int32_t>& p) {
    order.push_back(CallText(type, p));
    // Limited to the level call, because the event fired here comes back to this callback as
    // "99[]" and would otherwise fire itself again without end.
    if (type == ETaskType::UserReachLevel) bus().Fire(nullptr, tv::MainTaskEventArgs::Create(true, false));
  };
  data.user().m_iLevel = 2;
  bus().Fire(nullptr, tv::UserExpEventArgs::Create(0, 1, 2));
  tv::FrameworkEntry::Update(0, 0);
  // The daily centre is fed before the features, so its main task event is queued ahead of the
  // unlock event and "99[]" comes before "unlock".
  EXPECT_EQ(order, (Strings{"24[]", "99[]", "unlock"}));
}

}  // namespace
}  // namespace progression_test
