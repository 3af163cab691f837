// Feature unlocks: the status check on task events, the unlock with its event and save, the save record
// read element by element, and the shipped feature table reaching the landed listeners.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "adventure/DungeonManager.h"
#include "data/DataCenterMainStage.h"
#include "data/GameSaveManager.h"
#include "framework/BattleEventArgs.h"
#include "framework/LobbyEventArgs.h"
#include "framework/PlayerEventArgs.h"
#include "framework/Register.h"
#include "progression/FunctionSave.h"
#include "progression/UIFunction.h"
#include "tests/progression/TaskEngineFixture.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotManager.h"
#include "ui/RedDotNode.h"

namespace progression_test {
namespace {

using tv::EFunction;
using tv::ETaskType;
using Ids = std::vector<int32_t>;

// Fixture over the task engine with a small feature table of its own and a listener for unlock
// events. Tests change the player's state first and then report a task type, since the conditions
// are looked at only on such a report.
class FunctionManagerTest : public TaskEngineTest {
 protected:
  // The rows cover the kinds of condition: "0" and empty are open from the start, 24 compares the
  // player's level, 28 the main stage, 22 is an accumulated type, and row 8 holds a condition that
  // stays locked and is logged.
  FunctionManagerTest() {
    // clang-format off
    world.Fill(config.functionList, {
        {{"function_id", 3}, {"unlock_condition", "0"}, {"locked_notice", ""}},
        {{"function_id", 5}, {"unlock_condition", ""}, {"locked_notice", ""}},
        {{"function_id", 6}, {"unlock_condition", "24,10"}, {"locked_notice", "船长等级达到10级后解锁"}},
        {{"function_id", 4}, {"unlock_condition", "28,3"}, {"locked_notice", "通关主线关卡3后解锁"}},
        {{"function_id", 7}, {"unlock_condition", "22,0,1"}, {"locked_notice", "获得金币后解锁"}},
        {{"function_id", 8}, {"unlock_condition", "28,999"}, {"locked_notice", "坏"}}});
    // clang-format on
    bus().Subscribe(
        tv::FunctionUnlockEventArgs::EventId,
        engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
            [this](const std::any& sender, const std::shared_ptr<tv::GameEventArgs>& e) {
              // The pointer form of any_cast gives null for a sender of another type instead of
              // throwing, so such an event is recorded with a negative id and fails the
              // comparison.
              const auto* from = std::any_cast<tv::FunctionManager*>(&sender);
              unlocks.push_back(
                  static_cast<int32_t>(static_cast<const tv::FunctionUnlockEventArgs&>(*e).eFunction) *
                  (from && *from == &functions() ? 1 : -1));
            }),
        false);
  }

  tv::FunctionManager& functions() { return Module<tv::FunctionManager>(); }
  // The unlock events delivered since the last call (a negative id came from another sender).
  Ids Unlocks() {
    // Events wait in the queue until the framework updates; the exchange then empties the list, so
    // each call reports only what is new.
    tv::FrameworkEntry::Update(0, 0);
    return std::exchange(unlocks, {});
  }
  std::string Stored() { return data.saves.Stored(tv::EGameSaveType::Function); }
  // Goes through the save record and its Load, as a real start would: index 2 stores curProgress 3
  // and completeIndex 2. It fires nothing, so the caller still has to report ClearMainStage.
  void ClearMainStage(int32_t completeIndex) {
    data.saves.Store(tv::EGameSaveType::DataCenter_MainStage,
                     "{\"curProgress\":" + std::to_string(completeIndex + 1) +
                         ",\"completeIndex\":" + std::to_string(completeIndex) + "}");
    data.center().m_dataCenterMainStage->Load();
  }

  Ids unlocks;
};

// Walks three conditions to their unlock, each with a near miss before it: the wrong event, one
// stage too few, a filter that does not match. The two features open from the start are not in the
// saved list, which holds only 6 after the first unlock.
TEST_F(FunctionManagerTest, StatusConditionsUnlockOnTheirEventOnly) {
  EXPECT_TRUE(functions().IsUnlock(EFunction::Adventure));
  EXPECT_TRUE(functions().IsUnlock(EFunction::Adventure_MainAdventure));
  data.user().m_iLevel = 12;
  EXPECT_FALSE(functions().IsUnlock(EFunction::Sail_AutoOpenBox)) << "nothing re-evaluates without an event";
  // Level 12 already meets "24,10", but a stage event looks only at stage conditions.
  functions().UpdateProgress(ETaskType::ClearMainStage, {});
  EXPECT_EQ(Unlocks(), Ids{});
  functions().UpdateProgress(ETaskType::UserReachLevel, {});
  EXPECT_EQ(Unlocks(), Ids{6});
  EXPECT_EQ(Stored(), R"({"unlockFunctions":[6]})");
  ClearMainStage(1);
  functions().UpdateProgress(ETaskType::ClearMainStage, {});
  EXPECT_EQ(Unlocks(), Ids{}) << "stage index 1 is the second stage";
  // Index 2 is the third stage, which meets "28,3": the condition counts stages from 1, the record
  // from 0.
  ClearMainStage(2);
  functions().UpdateProgress(ETaskType::ClearMainStage, {});
  EXPECT_EQ(Unlocks(), Ids{4});
  EXPECT_EQ(functions().m_unlockFunctions, (Ids{6, 4}));
  EXPECT_EQ(Stored(), R"({"unlockFunctions":[6,4]})");
  // An accumulated type reads status 0, so target 0 unlocks on the first call its filters match in the
  // status form: cell 2 against parameter 0, which is the amount here.
  functions().UpdateProgress(ETaskType::ObtainProp, {5, 1});
  EXPECT_EQ(Unlocks(), Ids{});
  // Cell 2 of "22,0,1" is 1. The call before had 5 as parameter 0 and missed; here parameter 0 is
  // 1, so feature 7 opens.
  functions().UpdateProgress(ETaskType::ObtainProp, {1, 101});
  EXPECT_EQ(Unlocks(), Ids{7});
  EXPECT_EQ(functions().m_unlockFunctions, (Ids{6, 4, 7}));
}

// Takes the route through the bus: the feeder turns an experience event into a task report.
// Setting the level to 10 unlocks nothing by itself; the event that follows does.
TEST_F(FunctionManagerTest, APlayerLevelConditionUnlocksOnTheFirstExperienceEventAtThatLevel) {
  // Connects the feeder to the bus; the events fired below reach the feature check through it.
  feeder().Init();
  data.user().m_iLevel = 9;
  bus().Fire(nullptr, tv::UserExpEventArgs::Create(0, 8, 9));
  EXPECT_EQ(Unlocks(), Ids{});
  data.user().m_iLevel = 10;
  EXPECT_EQ(Unlocks(), Ids{});
  bus().Fire(nullptr, tv::UserExpEventArgs::Create(0, 9, 10));
  EXPECT_EQ(Unlocks(), Ids{6});
  EXPECT_TRUE(functions().IsUnlock(EFunction::Sail_AutoOpenBox));
}

// Index 5 is the sixth stage, enough for feature 4 but not for the 999 of row 8. Two reports
// evaluate the table twice, yet feature 4 unlocks once and row 8 leaves one error line.
TEST_F(FunctionManagerTest, AMalformedConditionKeepsItsFeatureLockedAndIsLoggedOnce) {
  ClearMainStage(5);
  functions().UpdateProgress(ETaskType::ClearMainStage, {});
  functions().UpdateProgress(ETaskType::ClearMainStage, {});
  EXPECT_EQ(Unlocks(), Ids{4});
  EXPECT_FALSE(functions().IsUnlock(static_cast<EFunction>(8)));
  EXPECT_EQ(world.Errors(), 1u);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "function"))
      << testing::PrintToString(world.ErrorLines());
}

TEST_F(FunctionManagerTest, UnlockingAgainKeepsOneEntryButSavesAndAnnouncesAgain) {
  functions().UnlockFunction(6);
  // Taken after the first unlock, so any rise comes from the second one.
  const int64_t version = data.saves.Version(tv::EGameSaveType::Function);
  functions().UnlockFunction(6);
  EXPECT_EQ(Unlocks(), (Ids{6, 6}));
  EXPECT_EQ(functions().m_unlockFunctions, Ids{6});
  EXPECT_GT(data.saves.Version(tv::EGameSaveType::Function), version);
}

// Conditions are not asked: even row 8, which cannot open by itself here, is unlocked. Feature 4
// is passed over because it is already in the list.
TEST_F(FunctionManagerTest, UnlockAllUnlocksEveryRowNotYetUnlockedInTableOrderWithOneEventEach) {
  functions().UnlockFunction(4);
  EXPECT_EQ(Unlocks(), Ids{4});
  const int64_t version = data.saves.Version(tv::EGameSaveType::Function);
  functions().UnlockAllFunction();
  EXPECT_EQ(Unlocks(), (Ids{3, 5, 6, 7, 8}));
  EXPECT_EQ(functions().m_unlockFunctions, (Ids{4, 3, 5, 6, 7, 8}));
  // Each of the five unlocks saves on its own, rather than one save at the end.
  EXPECT_EQ(data.saves.Version(tv::EGameSaveType::Function), version + 5);
}

// Entries that are not whole numbers are dropped with one error each, so "x", 2.5 and null give 3.
// A duplicate collapses silently, and 77 is kept although no row has that id. A missing key is no
// error, but a value that is not an array is.
TEST_F(FunctionManagerTest, TheRecordReadsElementByElementFromAnEmptySet) {
  struct Case {
    const char* stored;
    Ids loaded;
    size_t errors;
  };
  for (const Case& c : std::vector<Case>{{R"({"unlockFunctions":[1,3,16]})", {1, 3, 16}, 0},
                                         {R"({"unlockFunctions":[16,"x",2.5,null,3,77]})", {16, 3, 77}, 3},
                                         {R"({"unlockFunctions":[4,4]})", {4}, 0},
                                         {R"({})", {}, 0},
                                         {R"({"other":[1]})", {}, 0},
                                         {R"({"unlockFunctions":5})", {}, 1},
                                         {"not json", {}, 1}}) {
    world.log().Clear();
    // A leftover that no case expects, so a load that failed to clear the list would show.
    functions().m_unlockFunctions = {9};
    data.saves.Store(tv::EGameSaveType::Function, c.stored);
    tv::FunctionSave::self.Load();
    EXPECT_EQ(functions().m_unlockFunctions, c.loaded) << c.stored;
    EXPECT_EQ(world.Errors(), c.errors) << c.stored << testing::PrintToString(world.ErrorLines());
  }
  functions().m_unlockFunctions = {};
  tv::FunctionSave::self.Save();
  // An empty list is written without its key, a form the cases above load back without an error.
  EXPECT_EQ(Stored(), "{}");
  functions().m_unlockFunctions = {1, 3, 16};
  tv::FunctionSave::self.Save();
  EXPECT_EQ(Stored(), R"({"unlockFunctions":[1,3,16]})");
}

// Runs the feature table from the assets folder instead of hand-made rows, so a change to that
// data can fail the test below.
class ShippedFunctionTableTest : public TaskEngineTest {
 protected:
  ShippedFunctionTableTest() {
    // The asset root points at the source tree only for this one load and goes back to the
    // fixtures at once, so later loads find their usual files.
    world.runtime().Service<engine::AssetStore>().SetRoot(testing_support::SourceDir() / "assets");
    config.functionList.Load(tv::ConfigFunctionList::kDataPath.filePath, false, world.runtime());
    world.runtime().Service<engine::AssetStore>().SetRoot(data_test::FixtureRoot());
    feeder().Init();
    world.log().Clear();
  }
  tv::FunctionManager& functions() { return Module<tv::FunctionManager>(); }
};

// Follows two unlocks from their game event to the listeners: the locked button hides its lock and
// the dungeon type's badge appears. Neither is touched by the test after the event.
TEST_F(ShippedFunctionTableTest, ThePortOpensAtLevelTwoAndTheIslandContestAfterTheSecondMainStage) {
  tv::Register<tv::RedDotManager>();
  tv::RedDotComponent* redDots = world.Make<tv::RedDotComponent>("RedDot");
  // Three attempts a day for type 1 are what the badge must count at the end.
  world.Fill(config.dungeonTypeList, {{{"id", 1}, {"name", "T1"}, {"times", 3}}});
  auto& dungeons = Module<tv::DungeonManager>();
  dungeons.Init();
  world.log().Clear();
  tv::UIFunction* gate = world.Make<tv::UIFunction>("IslandContest");
  engine::Object* lock = world.runtime().CreateObject("lock");
  gate->objLock = engine::Ref<engine::Object>(lock);
  // Shows the lock object straight away, since the feature is still locked.
  gate->SetFunction(EFunction::Adventure_IslandContest);
  EXPECT_TRUE(lock->IsActiveSelf());
  ASSERT_FALSE(functions().IsUnlock(EFunction::Port));
  ASSERT_FALSE(functions().IsUnlock(EFunction::Adventure_IslandContest));
  EXPECT_EQ(functions().GetUnlockNote(EFunction::Adventure_IslandContest), "通关主线关卡2后解锁");
  data.user().m_iLevel = 2;
  bus().Fire(nullptr, tv::UserExpEventArgs::Create(0, 1, 2));
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_TRUE(functions().IsUnlock(EFunction::Port));
  EXPECT_FALSE(functions().IsUnlock(EFunction::Adventure_IslandContest));
  // The record is loaded before the event is fired because the condition reads the stored
  // progress; completeIndex 1 is the second stage.
  data.saves.Store(tv::EGameSaveType::DataCenter_MainStage, R"({"curProgress":2,"completeIndex":1})");
  data.center().m_dataCenterMainStage->Load();
  bus().Fire(nullptr, tv::MainStageCompleteEventArgs::Create(2));
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_TRUE(functions().IsUnlock(EFunction::Adventure_IslandContest));
  EXPECT_FALSE(lock->IsActiveSelf()) << "the locked button heard the unlock";
  const auto badge = redDots->GetNode("Adventure/AdventureHallItem_1");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->GetCount(), 3) << "the dungeon type's badge counts its attempts once unlocked";
  // The list is in order of unlocking, not of id, which is why 4 comes after 24.
  EXPECT_EQ(data.saves.Stored(tv::EGameSaveType::Function), R"({"unlockFunctions":[1,10,19,24,4,15]})");
  EXPECT_EQ(world.Errors(), 0u) << testing::PrintToString(world.ErrorLines());
}

}  // namespace
}  // namespace progression_test
