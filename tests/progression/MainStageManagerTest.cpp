// The main-stage chain: stages built from the table rows at login, their states and conditions, the row
// that drives sailing and a won stage.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/DataCenterMainStage.h"
#include "framework/BattleEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "port/PortBuilding.h"
#include "port/PortManager.h"
#include "progression/MainStageManager.h"
#include "progression/MainTaskManager.h"
#include "sailing/RegisterTypes.h"
#include "sailing/SailingManager.h"
#include "tests/data/DataParts.h"

namespace {

using tv::EMainStageState;
using tv::MainStageManager;

// Checks how the main-stage chain turns table rows and stored progress into stages, their states
// and the row that sailing uses. The fixture fills the tables and sets up the captain's level and
// the bakery but does not build the stages; a test changes what it needs and then calls Init.
// Conditions are evaluated when CanChallenge is asked, so later changes to the level, the port or
// the tasks count without another Init. After a win, the states wait for UpdateAllState, and the
// announcement waits for the framework's next update.
tv::IntRows Rows(std::initializer_list<std::vector<int32_t>> rows) {
  std::vector<tv::IntArray> list;
  for (const auto& row : rows) list.emplace_back(row);
  return list;
}

// The bakery's key in the port's dictionary. It has to equal the 4 in the condition "2,4,3",
// because the condition finds its building by that number.
constexpr int32_t kBakery = static_cast<int32_t>(tv::EPortBuilding::Bakery);

class MainStageManagerTest : public testing_support::WorldTest {
 protected:
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  // Refers into progress, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  tv::Config& config = *progress.config;

  // In a condition cell ";" separates entries and the first number is the kind: 0 asks nothing,
  // "1,10" asks level 10, "2,4,3" asks building 4 at level 3, and "3,10020" asks that task 10020
  // is done. Stage 103 also carries the unknown kind 5. The level and bakery set below just meet
  // the conditions.
  MainStageManagerTest() {
    tv::sailing::RegisterTypes();
    // clang-format off
    world.Fill(config.mainStageList, data_test::Table({
        "id\tname\tcondition\tisBoss\tstateItemReward\tstateReward",
        "101\tS1\t0\t0\t1,500;2,20\t1,100;6001,2",
        "102\tS2\t1,10\t0\t\t6001,1",
        "103\tS3\t2,4,3;5,1\t1\t\t",
        "104\tS4\t0;1,10;3,10020\t1\t\t"}));
    // clang-format on
    world.Fill(config.conditionStatementDic,
               data_test::Table({"id\tstatement", "1\t等级{0}", "2\t{0}{1}级", "3\t任务{0}"}));
    // Task 10020 is the second row, so it counts as done once the main task's complete index
    // reaches 1.
    world.Fill(config.mainTaskList, data_test::Table({"taskId\tname", "10010\t起航", "10020\t远航"}));
    data.user().m_iLevel = 10;
    SetBakery(3);
    log().Clear();
  }

  void SetBakery(int32_t level) {
    auto building = std::make_shared<tv::PortBuilding>();
    auto row = std::make_shared<tv::ConfigPortBuilding>();
    row->level = level;
    row->name = "面包房";
    building->m_config = row;
    // Replaces the bakery that is already there. A plain insert would keep the level 3 building,
    // and a later SetBakery(2) would change nothing.
    port().m_buildingDic.insert_or_assign(kBakery, building);
  }
  MainStageManager& stages() { return *tv::FrameworkEntry::GetModule<MainStageManager>(); }
  tv::SailingManager& sailing() { return *tv::FrameworkEntry::GetModule<tv::SailingManager>(); }
  tv::PortManager& port() { return *tv::FrameworkEntry::GetModule<tv::PortManager>(); }
  tv::DataCenterMainStage& record() { return *data.center().m_dataCenterMainStage; }
  int32_t SailingStage() { return sailing().configMainStage ? sailing().configMainStage->id : 0; }
  // Errors about the stored progress (the table's type-5 row is logged at every Init besides).
  size_t ProgressErrors() {
    size_t count = 0;
    for (const std::string& line : world.ErrorLines()) count += line.find("进度") != std::string::npos;
    return count;
  }
  // The index must lie within the table: GetMainStageByIndex gives null past the last stage, and
  // this dereferences the result.
  tv::MainStage& At(int32_t index) { return *stages().GetMainStageByIndex(index); }
};

TEST_F(MainStageManagerTest, AFreshSaveBuildsEveryStageWithTheFirstCurrentAndSailingOnTheFirstRow) {
  stages().Init();
  ASSERT_EQ(stages().GetAllMainStages().size(), 4u);
  EXPECT_EQ(At(0).GetState(), EMainStageState::CommonCurrent);
  EXPECT_EQ(At(1).GetState(), EMainStageState::CommonNotOpen);
  EXPECT_EQ(At(3).GetState(), EMainStageState::BossNotOpen);
  EXPECT_EQ(stages().GetMainStageByIndex(4), nullptr);
  EXPECT_EQ(stages().GetMainStageById(103)->GetIndex(), 2);
  EXPECT_EQ(stages().GetMainStageById(999), nullptr);
  EXPECT_FALSE(stages().GetStageIsComplete(0));
  EXPECT_EQ(SailingStage(), 101);
  EXPECT_TRUE(sailing().listFirstBox.empty()) << "not a new completion";
  EXPECT_EQ(stages().GetCurrentConfig()->id, 101);
  EXPECT_EQ(record().GetCurProgressIndex(), 0);
  // The state reward gives 100 of item 1 and the item reward 500, which merge into one entry of
  // 600. Items 2 and 6001 occur once and keep their counts.
  EXPECT_EQ(At(0).GetRewards(), Rows({{1, 600}, {2, 20}, {6001, 2}})) << "merged by id";
  EXPECT_EQ(At(0).GetItemRewards(), Rows({{1, 500}, {2, 20}}));
  EXPECT_TRUE(At(0).CanChallenge());
  EXPECT_FALSE(At(1).CanChallenge()) << "its condition holds, the stage before is not cleared";
}

TEST_F(MainStageManagerTest, SailingFollowsTheLastClearedStageAndAClearedLastStageStaysAtTheNextLogin) {
  // The sailing row is the one at the complete index: complete 0 gives 101, 1 gives 102 and 3
  // gives 104. In the last case current and complete are both 3, since the current index does not
  // move past the last of four rows.
  const struct {
    int32_t current, complete;
    int32_t sailingStage;
    int32_t currentAfter, completeAfter;
  } cases[] = {{1, 0, 101, 1, 0}, {2, 1, 102, 2, 1}, {3, 3, 104, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current * 10 + c.complete);
    data.saves.Store(tv::EGameSaveType::DataCenter_MainStage,
                     "{\"curProgress\":" + std::to_string(c.current) +
                         ",\"completeIndex\":" + std::to_string(c.complete) + "}");
    // The stored text takes effect through Load, and Init then builds the stages from the record,
    // so the two calls cannot change places.
    record().Load();
    stages().Init();
    EXPECT_EQ(SailingStage(), c.sailingStage);
    EXPECT_EQ(stages().GetCurrentConfig()->id, c.sailingStage);
    EXPECT_EQ(record().GetCurProgressIndex(), c.currentAfter);
    EXPECT_EQ(record().GetCompleteIndex(), c.completeAfter);
  }
  EXPECT_EQ(At(3).GetState(), EMainStageState::BossComplete);
  EXPECT_EQ(ProgressErrors(), 0u);
}

TEST_F(MainStageManagerTest, AStoredIndexBeyondAShrunkTableDrivesSailingWithTheLastRow) {
  // Setting the current index also sets the complete index to one less, here 8. Both lie beyond
  // index 3, the last row.
  record().SetCurProgressIndex(9);
  ASSERT_EQ(record().GetCompleteIndex(), 8);
  log().Clear();
  stages().Init();
  EXPECT_EQ(SailingStage(), 104);
  EXPECT_EQ(ProgressErrors(), 1u);
  // Asking for the config falls back to the last row and logs the bad index again, which raises
  // the count from 1 to 2.
  const auto row = stages().GetCurrentConfig();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id, 104);
  EXPECT_EQ(ProgressErrors(), 2u);
}

TEST_F(MainStageManagerTest, ConditionsHoldByKindAndAnUnknownTypeIsLoggedOncePerLoginAndSkipped) {
  stages().Init();
  EXPECT_EQ(log().Texts(engine::LogLevel::Error),
            std::vector<std::string>{"[主线关卡] 副本编号:103  配置的条件类型:5,尚未在程序中处理"});
  // Stage 103 loses its kind 5 entry and keeps "2,4,3", while 104 keeps all three, the
  // unconditional 0 included.
  ASSERT_EQ(At(2).GetConditions().size(), 1u);
  ASSERT_EQ(At(3).GetConditions().size(), 3u);
  // Current 3 makes the complete index 2, so the stage before each of the stages checked below is
  // cleared and their own conditions decide.
  record().SetCurProgressIndex(3);

  EXPECT_TRUE(At(1).CanChallenge());
  data.user().m_iLevel = 9;
  EXPECT_FALSE(At(1).CanChallenge()) << "the level condition fails";
  EXPECT_TRUE(At(1).PreviousIsComplete());

  EXPECT_TRUE(At(2).CanChallenge()) << "the bakery is at level 3; the unknown row is gone";
  SetBakery(2);
  EXPECT_FALSE(At(2).CanChallenge());

  // Stage 104 needs level 10 as well as its task, so the level is restored to leave the task as
  // the one failing condition.
  data.user().m_iLevel = 10;
  EXPECT_FALSE(At(3).CanChallenge()) << "task 10020 is not done";
  tv::FrameworkEntry::GetModule<tv::MainTaskManager>()->mainTask->SetCompleteIndex(1);
  EXPECT_TRUE(At(3).CanChallenge());
}

TEST_F(MainStageManagerTest, ABuildingThePortLacksFailsItsConditionWithOneLog) {
  stages().Init();
  // Clears the stages up to index 1, so that the missing building and not the stage before it
  // makes the challenge fail.
  record().SetCurProgressIndex(2);
  // Removed after Init on purpose: the condition looks the building up when it is checked, not
  // when it is parsed.
  port().m_buildingDic.erase(kBakery);
  log().Clear();
  EXPECT_FALSE(At(2).CanChallenge());
  EXPECT_EQ(world.Errors(), 1u);
}

TEST_F(MainStageManagerTest, TipsJoinWithAndOnlyAfterALeadingUnconditionalEntry) {
  // One group is parsed again and again: each Parse replaces the entries before it, so no tip
  // carries over into the next check.
  tv::MainStageConditionGroup group;
  group.Parse(1, "0;1,10;3,10020");
  EXPECT_EQ(group.GetConditionTips(), "等级10 and 任务远航");
  group.Parse(1, "1,10;3,10020");
  EXPECT_EQ(group.GetConditionTips(), "等级10任务远航");
  group.Parse(1, "0");
  EXPECT_EQ(group.GetConditionTips(), "");
  group.Parse(1, "2,4,3");
  EXPECT_EQ(group.GetConditionTips(), "面包房3级");
  EXPECT_TRUE(world.ErrorLines().empty());
}

TEST_F(MainStageManagerTest, TheShippedTwoConditionStagesReadWithAnAnd) {
  const auto shipped = [](const char* table) {
    // Opened in binary so that the table's text reaches Fill byte for byte, without line ends
    // being translated.
    std::ifstream file(data_test::SourceDir() / "assets" / "Config" / table, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  world.Fill(config.mainStageList, shipped("main_stage.txt"));
  world.Fill(config.conditionStatementDic, shipped("condition_statement.txt"));
  world.Fill(config.mainTaskList, shipped("main_task.txt"));
  stages().Init();
  EXPECT_EQ(stages().GetMainStageById(3)->GetConditionTips(), "船长等级达到3级 and 完成主线任务：首战");
  EXPECT_EQ(stages().GetMainStageById(5)->GetConditionTips(), "船长等级达到5级 and 完成主线任务：开箱达人");
  EXPECT_EQ(stages().GetMainStageById(2)->GetConditionTips(), "船长等级达到2级");
}

TEST_F(MainStageManagerTest, MissingStatementsAndTaskRowsGiveTheirTips) {
  world.Fill(config.conditionStatementDic, data_test::Table({"id\tstatement", "3\t任务{0}"}));
  tv::MainStageConditionGroup group;
  group.Parse(1, "1,10");
  log().Clear();
  EXPECT_EQ(group.GetConditionTips(), "") << "no statement 1";
  EXPECT_EQ(world.Errors(), 1u);
  // Statement 3 exists here but task 99999 has no row, so the tip is the one for a missing task.
  group.Parse(1, "3,99999");
  EXPECT_EQ(group.GetConditionTips(), "主线人物编号错误,无法获取到配置.");
  // The gap is now on the other side: task 10020 has its row, but statement 3 is gone, which gives
  // the tip for a missing statement.
  world.Fill(config.conditionStatementDic, data_test::Table({"id\tstatement", "1\t等级{0}"}));
  group.Parse(1, "3,10020");
  EXPECT_EQ(group.GetConditionTips(), "条件语句的编号错误,无法获取到配置.");
}

TEST_F(MainStageManagerTest, AWinQueuesTheFirstBoxesClearsTheStageMovesOnAndAnnounces) {
  std::vector<std::string> heard;
  tv::EventComponent::instance->Subscribe(
      tv::MainStageCompleteEventArgs::EventId,
      engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
          [&](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
            // The progress index is read while the event is handled, so the text "101 at 1" proves
            // that the record had moved on before listeners heard of the win.
            heard.push_back(std::to_string(static_cast<tv::MainStageCompleteEventArgs&>(*e).mStageId) +
                            " at " + std::to_string(record().GetCurProgressIndex()));
          }),
      false);
  stages().Init();
  stages().WinStage(At(0));
  EXPECT_EQ(SailingStage(), 101);
  // The boxes come from the state reward "1,100;6001,2" alone. The item reward, with its 500 of
  // item 1, is not queued.
  EXPECT_EQ(sailing().listFirstBox, (std::vector<std::vector<int32_t>>{{1, 100}, {6001, 2}}));
  EXPECT_TRUE(record().GetIsComplete(101));
  EXPECT_EQ(record().GetCurProgressIndex(), 1);
  EXPECT_EQ(record().GetCompleteIndex(), 0);
  EXPECT_TRUE(stages().GetStageIsComplete(0));
  // The event waits in the queue until the framework updates; before this call nothing has been
  // heard.
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(heard, std::vector<std::string>{"101 at 1"});
  EXPECT_EQ(At(0).GetState(), EMainStageState::CommonCurrent) << "states refresh only when asked";
  stages().UpdateAllState();
  EXPECT_EQ(At(0).GetState(), EMainStageState::CommonComplete);
  EXPECT_EQ(At(1).GetState(), EMainStageState::CommonCurrent);
}

}  // namespace
