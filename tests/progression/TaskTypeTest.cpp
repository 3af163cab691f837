// The condition strategies: family, live status and target, generated notes and jumps, read through a
// task as the task screens read them; and the malformed conditions that must never match or crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureManager.h"
#include "adventure/DungeonManager.h"
#include "data/DataCenterCase.h"
#include "data/DataCenterDungeon.h"
#include "data/DataCenterMainStage.h"
#include "data/DataCenterTrials.h"
#include "engine/assets/AssetStore.h"
#include "lobby/JumpManager.h"
#include "lobby/RegisterTypes.h"
#include "lobby/UIJumpGuideWindow.h"
#include "lobby/UILobbyWindow.h"
#include "port/PortManager.h"
#include "port/TradingManager.h"
#include "progression/UIShopWindow.h"
#include "sailing/SailingManager.h"
#include "support/ToastSupport.h"
#include "support/WindowListSupport.h"
#include "tests/progression/TaskEngineFixture.h"
#include "tests/ui/WindowTestSupport.h"

namespace progression_test {
namespace {

using Strings = std::vector<std::string>;

// One row of the strategy table. condition[0] is the task type, and in many rows condition[1] is
// the target, as in {4, 5, 3}, where 5 is wanted. Rows that name a stage, dungeon, trial or task
// differ: {39, 1002} expects a target of 2, the dungeon's position within its type.
struct StrategyCase {
  std::vector<int32_t> condition;
  // What the strategy's IsAccumulated returns. The true rows expect progress 0 even though Seed
  // leaves history behind: {3, 5, 3} reads 0 while the status type {4, 5, 3} reads 2 from the same
  // box counts.
  bool accumulated;
  int32_t progress;  // the live status of a status type (the seeded world below)
  int32_t target;
  std::string note;
  std::string jump;  // "" for no jump; "-" for HaveJump true and nothing shown (sign-in); else Effect()
};

class TaskTypeTest : public TaskEngineTest {
 protected:
  ui_window_tests::Windows& windows = ui_window_tests::AddWindows(world);

  // The shipped UI root and templates (lobby, toasts, jump guide); the shop and the main-stage strip,
  // without templates yet, stand in bare. The trials and the first two dungeon types are locked, so
  // their jumps end with their notes.
  void SetUp() override {
    TaskEngineTest::SetUp();
    tv::lobby::RegisterTypes();
    runtime().Service<engine::AssetStore>().SetRoot(ui_window_tests::SourceRoot() / "assets");
    // A fatal failure while booting ends SetUp here, and GoogleTest then skips the test body, so
    // no test runs against a half-loaded UI.
    ASSERT_NO_FATAL_FAILURE(windows.BootShippedRoot());
    // Listed but inactive, so that a visible shop in Effect() can only come from a jump.
    testing_support::ListBareWindow<tv::UIShopWindow>(runtime()).GetObject().SetActive(false);
    // The unlock condition "24,99" is itself a task condition: type 24 reads the player's level,
    // which Seed sets to 7, so level 99 is out of reach. A jump to one of these functions then
    // shows its locked_notice, which Effect() reports as "!" plus the text.
    world.Fill(config.functionList,
               {{{"function_id", 4}, {"unlock_condition", "24,99"}, {"locked_notice", "岛屿争夺未开放"}},
                {{"function_id", 13}, {"unlock_condition", "24,99"}, {"locked_notice", "海盗追猎未开放"}},
                {{"function_id", 15}, {"unlock_condition", "24,99"}, {"locked_notice", "试炼未开放"}}});
    // Error counts in the tests start from zero only if whatever the boot logged is dropped first.
    world.log().Clear();
  }

  // What a jump did: the lobby tab it opened, "+guide" and the guide's first window when it points, the
  // shop when it opened, the toasts; "" when nothing showed. Everything is closed again afterwards.
  std::string Effect() {
    // Windows and toasts get two frames to appear before they are read.
    world.Frames(2);
    std::string effect;
    auto* lobby = tv::UI::instance->FindWindow<tv::UILobbyWindow>();
    // None has to be ruled out before the cast below, because the value is used as an index into
    // kTabs. The four names must stay in the order of the enum's values.
    if (lobby && lobby->curLobbyBtn != tv::ELobbyBtnType::None) {
      static constexpr const char* kTabs[] = {"Adventure", "Crew", "Sail", "Town"};
      effect = kTabs[static_cast<int32_t>(lobby->curLobbyBtn)];
    }
    auto* guide = tv::UI::instance->FindWindow<tv::UIJumpGuideWindow>();
    // The size checks guard the two index reads: the guide may be visible without steps, or with a
    // first step of fewer than two entries.
    if (guide && guide->IsVisible() && !guide->m_clicks.empty() && guide->m_clicks[0].size() > 1)
      effect += "+guide " + guide->m_clicks[0][1];
    if (tv::UI::instance->IsWindowVisible<tv::UIShopWindow>()) effect += "Shop";
    for (const std::string& toast : testing_support::ShownToasts()) effect += "!" + toast;
    // Closing what the jump opened keeps one case from leaking into the next; a lobby tab left
    // open would show up at the front of the next result.
    if (lobby) lobby->Hide();
    tv::UI::instance->HideWindow<tv::UIJumpGuideWindow>();
    tv::UI::instance->HideWindow<tv::UIShopWindow>();
    world.Frames(30);  // closings and toasts run out
    return effect;
  }

  // A world with something behind every status source the table reads.
  void Seed() {
    data.user().m_iLevel = 7;
    // The third argument marks a win. These three calls give 3 battles in total for {17, 10}, 2 of
    // type 2 for {17, 10, 2}, 1 of type 2 and subtype 3 for {17, 10, 2, 3}, 2 wins for {19, 4},
    // and 1 win of type 2 for {19, 4, 2}.
    data.user().AddBattleCount(2, 3, 1);
    data.user().AddBattleCount(2, 1, 0);
    data.user().AddBattleCount(1, 0, 1);
    // Consumed and obtained amounts are kept apart, per prop and per prop type, so different
    // numbers show which history a row reads: 40 and 90 for prop 101, 5 and 12 for type 7.
    data.props().AddHistoryConsume(101, 40);
    data.props().AddHistoryObtain(101, 90);
    data.props().AddHistoryTypeObtain(7, 12);
    data.props().AddHistoryTypeConsume(7, 5);
    world.Fill(config.roleStarList,
               testing_support::Table(
                   {"starLevel\tneedProp\tgrowupAttribute\tskillPoint", "1\t10,30;1,5000\t100\t1"}));
    // One crew member at level 1 with one star is enough to separate the thresholds: {12, 3, 1}
    // counts 1, while {12, 3, 10} counts 0.
    data.roster().AddRole(10001, tv::PropSource::None);  // level 1, one star
    data.roster().m_levelUpCount = 11;
    data.roster().m_starUpCount = 4;
    data.boat().m_iBoatLevel = 3;
    data.center().m_dataCenterCase->mAdventureTriggerCaseCount = 8;
    auto& sailing = Module<tv::SailingManager>();
    // Boxes are counted by quality: {4, 5, 3} reads the 2 of quality 3, and {4, 5} without a
    // quality adds up 9 + 2 = 11.
    sailing.AddOpenBoxCount(0, 9);
    sailing.AddOpenBoxCount(3, 2);
    // The same scheme for shop boxes: {44, 5, 6001} reads 4, and {44, 5} reads 4 + 6 = 10.
    sailing.AddOpenShopBoxCount(6001, 4);
    sailing.AddOpenShopBoxCount(0, 6);
    Module<tv::AdventureManager>().m_historyChapter = 1;
    auto& trading = Module<tv::TradingManager>();
    // Trades are counted, not quantities: 7001 was bought as 5 and then 1, yet {42, 3, 7001} reads
    // 2, and {42, 3} reads 3 across both goods.
    trading.AddHistoryBuyData(7001, 5);
    trading.AddHistoryBuyData(7001, 1);
    trading.AddHistoryBuyData(6001, 1);
    auto& port = Module<tv::PortManager>();
    // Port output has both readings: {8, 100, 7001} sums the amounts to 50 + 25 = 75, while {27,
    // 3, 7001} counts the 2 collections.
    port.AddOutputHistoryData(7001, 50);
    port.AddOutputHistoryData(7001, 25);
    // The stage record is stored as a save and then loaded. Both type 28 rows read 5 from it,
    // which meets the target of {28, 5} and falls one short for {28, 6}.
    data.saves.Store(tv::EGameSaveType::DataCenter_MainStage, R"({"curProgress":5,"completeIndex":4})");
    data.center().m_dataCenterMainStage->Load();
    // The index counts from zero, so 0 already means one trial done: {45, 302} reads 1 of 2.
    data.center().m_dataCenterTrials->mCompleteIndex = 0;
  }

  // The screens a jump opens complain of what this world's thin tables lack (levels beyond the level
  // table, crew without figures): their lines are dropped.
  std::string JumpOf(const TestTask& task) {
    // Returning here leaves the log untouched, and the malformed-condition test relies on that
    // when it counts errors after calling JumpOf.
    if (!task.HaveJump()) return "";
    task.Jump();
    const std::string effect = Effect();
    world.log().Clear();
    return effect.empty() ? "-" : effect;
  }
};

// Runs each row through one task and compares what the task reports with the seeded world. Types
// often come in pairs, one counting from the task's start and one reading the stored total, and a
// shorter condition drops a filter: {17, 10, 2} counts battles of type 2, {17, 10} counts them
// all.
TEST_F(TaskTypeTest, EachTypeHasItsFamilyStatusTargetNoteAndJump) {
  Seed();
  // clang-format off
  const std::vector<StrategyCase> cases{
      {{1, 3, 2}, true, 0, 3, "在2进行3次签到", "-"},
      {{1, 3}, true, 0, 3, "进行3次签到", "-"},
      {{2, 4}, false, 0, 4, "累计进行4次签到", "-"},
      {{3, 5, 3}, true, 0, 5, "出航中开5次史诗宝箱", "Sail+guide UISailingWindow"},
      {{3, 5}, true, 0, 5, "出航中开5次宝箱", "Sail+guide UISailingWindow"},
      {{4, 5, 3}, false, 2, 5, "出航中累计开5次史诗宝箱", "Sail+guide UISailingWindow"},
      {{4, 5}, false, 11, 5, "出航中累计开5次宝箱", "Sail+guide UISailingWindow"},
      {{5, 2, 1}, true, 0, 2, "在“海湾”探险2次", "Adventure"},
      {{5, 2}, true, 0, 2, "冒险探险2次", "Adventure"},
      {{6, 3, 1}, false, 0, 3, "累计在“海湾”探险3次", "Adventure"},
      {{6, 3}, false, 8, 3, "冒险累计探险3次", "Adventure"},
      {{7, 100, 7001}, true, 0, 100, "从港口收获100木材", "Town"},
      {{8, 100, 7001}, false, 75, 100, "从港口累计收获100木材", "Town"},
      {{9, 5}, false, 0, 5, "港口建筑总等级达到5级", "Town"},
      {{10, 3, 10001}, true, 0, 3, "船长猫进行3次船员升级", "Crew"},
      {{10, 3}, true, 0, 3, "进行3次船员升级", "Crew"},
      {{11, 10, 10001}, false, 1, 10, "船长猫达到10级", "Crew"},
      {{11, 10}, false, 1, 10, "船员总等级达到10级", "Crew"},
      {{12, 3, 10}, false, 0, 3, "拥有10级船员3个", "Crew"},
      {{12, 3, 1}, false, 1, 3, "拥有1级船员3个", "Crew"},
      {{13, 2, 10001}, true, 0, 2, "船长猫进行2次船员升星", "Crew"},
      {{14, 5, 10001}, false, 1, 5, "船长猫达到5星", "Crew"},
      {{14, 5}, false, 1, 5, "船员总星级达到5星", "Crew"},
      {{15, 2, 3}, false, 0, 2, "拥有3星船员2个", "Crew"},
      {{15, 2, 1}, false, 1, 2, "拥有1星船员2个", "Crew"},
      {{16, 3, 2}, true, 0, 3, "在MainStage完成3次战斗", "Sail+guide UIMainStageDetailsWindow"},
      {{16, 3, 2, 1}, true, 0, 3, "完成3次战斗", "-"},
      {{17, 10}, false, 3, 10, "累计完成10次战斗", "Adventure"},
      {{17, 10, 2}, false, 2, 10, "累计在MainStage完成10次战斗", "Sail+guide UIMainStageDetailsWindow"},
      {{17, 10, 2, 3}, false, 1, 10, "累计完成10次战斗", "-"},
      {{18, 4, 1}, true, 0, 4, "在Adventure赢得4次战斗", "Adventure"},
      {{19, 4}, false, 2, 4, "累计赢得4次战斗", "Adventure"},
      {{19, 4, 2}, false, 1, 4, "累计在MainStage赢得4次战斗", "Sail+guide UIMainStageDetailsWindow"},
      {{20, 5, 101}, true, 0, 5, "消耗5金币", ""},
      {{21, 50, 101}, false, 40, 50, "累计消耗50金币", ""},
      {{22, 5, 101}, true, 0, 5, "获得5金币", ""},
      {{23, 50, 101}, false, 90, 50, "累计获得50金币", ""},
      {{24, 10}, false, 7, 10, "主角等级达到10级", "Sail+guide UISailingWindow"},
      {{25, 1}, false, 1, 1, "通关冒险关卡“海湾”", "Adventure"},
      {{26, 3, 7001}, true, 0, 3, "从港口收集3次木材", "Town"},
      {{27, 3, 7001}, false, 2, 3, "累计从港口收集3次木材", "Town"},
      {{27, 3}, false, 2, 3, "累计从港口收集3次资源", "Town"},
      {{28, 5}, false, 5, 5, "通关主线关卡S5", "Sail+guide UIMainStageDetailsWindow"},
      {{28, 6}, false, 5, 6, "通关主线关卡S6", "Sail+guide UIMainStageDetailsWindow"},
      {{29, 4}, false, 3, 4, "将船只升到4级", "Town"},
      {{30, 10, 18}, true, 0, 10, "获得10Box", ""},
      {{31, 10, 7}, false, 12, 10, "累计获得10TaskProp", ""},
      {{32, 10, 7}, true, 0, 10, "消耗10TaskProp", ""},
      {{33, 10, 7}, false, 5, 10, "累计消耗10TaskProp", ""},
      {{34, 2}, true, 0, 2, "进行2次编队操作", "Sail+guide UIFormationWindow"},
      {{35, 5}, false, 0, 5, "上阵人数达到5人", "Sail+guide UIFormationWindow"},
      {{36, 20}, false, 11, 20, "累计进行20次船员升级", "Crew"},
      {{37, 20}, false, 4, 20, "累计进行20次船员升星", "Crew"},
      {{38, 500}, false, 0, 500, "战力达到500", "Crew"},
      {{39, 1002}, false, 0, 2, "通关副本关卡D1002", "!岛屿争夺未开放"},
      {{40, 7}, true, 0, 7, "登录7天", ""},
      {{41, 3}, true, 0, 3, "贸易行完成3次交易", "Town"},
      {{42, 3}, false, 3, 3, "贸易行累计完成3次交易", "Town"},
      {{42, 3, 7001}, false, 2, 3, "贸易行累计完成3次交易", "Town"},
      {{43, 2, 6001}, true, 0, 2, "商城开启2个白银船员宝箱", "Shop"},
      {{43, 2, 6002}, true, 0, 2, "商城开启2个黄金船员宝箱", "Shop"},
      {{43, 2}, true, 0, 2, "商城开启2个船员宝箱", "Shop"},
      {{44, 5, 6001}, false, 4, 5, "商城累计开启5个白银船员宝箱", "Shop"},
      {{44, 5}, false, 10, 5, "商城累计开启5个船员宝箱", "Shop"},
      {{45, 302}, false, 1, 2, "通关试炼二", "!试炼未开放"},
      {{99, 502}, false, 0, 2, "完成主线任务“远航”", ""},
  };
  // clang-format on
  for (const StrategyCase& c : cases) {
    const std::string name = testing::PrintToString(c.condition);
    TestTask task(c.condition, 0);
    const tv::TaskType* strategy = tv::TaskManager::GetTaskType(static_cast<tv::ETaskType>(c.condition[0]));
    // Fatal, because the next line dereferences the strategy.
    ASSERT_NE(strategy, nullptr) << name;
    EXPECT_EQ(strategy->IsAccumulated(), c.accumulated) << name;
    EXPECT_EQ(task.GetProgress(), c.progress) << name;
    EXPECT_EQ(task.GetTarget(), c.target) << name;
    EXPECT_EQ(task.GetNote(), c.note) << name;
    // Has to come before JumpOf, which clears the log for a task that has a jump.
    EXPECT_EQ(world.Errors(), 0u) << name << " " << testing::PrintToString(world.ErrorLines());
    EXPECT_EQ(JumpOf(task), c.jump) << name;
  }
}

// The first event parameter is compared with the condition's third value, and the task refreshes
// from that value upwards. For {12, 3, 10} a crew member at level 9 changes nothing and one at
// level 10 refreshes; for {15, 1, 3} four stars refresh as well. An event without parameters
// counts as no match.
TEST_F(TaskTypeTest, CrewThresholdsRefreshOnlyFromTheirLevelOrStarOn) {
  struct Case {
    std::vector<int32_t> condition;
    tv::ETaskType type;
    std::vector<int32_t> parameters;
    int refreshes;
  };
  for (const Case& c : std::vector<Case>{{{12, 3, 10}, tv::ETaskType::OwnCrewOfLevel, {9}, 0},
                                         {{12, 3, 10}, tv::ETaskType::OwnCrewOfLevel, {10}, 1},
                                         {{12, 3, 10}, tv::ETaskType::OwnCrewOfLevel, {}, 0},
                                         {{15, 1, 3}, tv::ETaskType::OwnCrewOfStar, {4}, 1},
                                         {{15, 1, 3}, tv::ETaskType::OwnCrewOfStar, {2}, 0}}) {
    // A new task per case, so that refreshes counts this one event.
    TestTask task(c.condition);
    task.UpdateProgress(c.type, c.parameters);
    EXPECT_EQ(task.refreshes, c.refreshes)
        << testing::PrintToString(c.condition) << " " << testing::PrintToString(c.parameters);
  }
}

// With two values the jump goes to the adventure tab. With three, the third value picks the place.
// With four, the same value can lead elsewhere: {16, 3, 2} opens the main stage, but {16, 3, 2, 2}
// shows nothing.
TEST_F(TaskTypeTest, BattleJumpsGoByTheConditionsLength) {
  struct Case {
    std::vector<int32_t> condition;
    std::string jump;
  };
  for (const Case& c : std::vector<Case>{{{16, 3, 2}, "Sail+guide UIMainStageDetailsWindow"},
                                         {{16, 3, 1}, "Adventure"},
                                         {{16, 3, 4}, "!试炼未开放"},
                                         {{16, 3, 5}, ""},
                                         {{16, 3}, "Adventure"},
                                         {{16, 3, 3, 2}, "!海盗追猎未开放"},
                                         {{16, 3, 2, 2}, ""}}) {
    // Called without a task, so the expected "" means that nothing showed, unlike in JumpOf, where
    // it means the task has no jump.
    tv::JumpManager::Jump_Battle(c.condition);
    EXPECT_EQ(Effect(), c.jump) << testing::PrintToString(c.condition);
  }
}

TEST_F(TaskTypeTest, DungeonProgressCountsPositionsWithinTheNamedDungeonsType) {
  // The types are filled in before Init, so the module starts with both of them.
  world.Fill(config.dungeonTypeList, {{{"id", 1}, {"name", "T1"}}, {{"id", 2}, {"name", "T2"}}});
  auto& dungeons = Module<tv::DungeonManager>();
  dungeons.Init();
  TestTask second({39, 1002});
  EXPECT_EQ(second.GetProgress(), 0);
  data.center().m_dataCenterDungeon->CompleteDungeon(2001);
  EXPECT_EQ(second.GetProgress(), 0) << "another type's dungeon";
  data.center().m_dataCenterDungeon->CompleteDungeon(1001);
  EXPECT_EQ(second.GetProgress(), 1);
  EXPECT_FALSE(second.IsFinish());
  // Only 1001 and 1003 of this type have been completed, yet progress is 3: it is the position of
  // the furthest dungeon, not the number of completed ones. That passes the target of 2 although
  // 1002 itself was never completed.
  data.center().m_dataCenterDungeon->CompleteDungeon(1003);
  EXPECT_EQ(second.GetProgress(), 3);
  EXPECT_TRUE(second.IsFinish());
  // The completion of 2001 that the first task ignored does count for a task naming a dungeon of
  // that type.
  EXPECT_EQ(TestTask({39, 2001}).GetProgress(), 1);
}

// The list holds a missing condition, an empty one, one that stops after its type, types without a
// strategy, ids that lead to no row, and conditions lacking the third value that their type needs,
// such as {8, 5} beside the valid {8, 100, 7001}.
TEST_F(TaskTypeTest, MalformedConditionsNeverMatchAndAreLoggedOncePerTask) {
  // clang-format off
  const std::vector<tv::IntArray> malformed{
      std::nullopt, data_test::E({}), data_test::E({16}), data_test::E({50, 1}), data_test::E({0, 1}),
      data_test::E({28, 999}), data_test::E({39, 9}), data_test::E({45, 1}), data_test::E({99, 1}),
      data_test::E({8, 5}), data_test::E({12, 5}), data_test::E({15, 5}), data_test::E({21, 5}),
      data_test::E({23, 5}), data_test::E({31, 5}), data_test::E({33, 5})};
  // clang-format on
  int32_t id = 0;
  for (const tv::IntArray& condition : malformed) {
    world.log().Clear();
    // Each task gets its own id, because the error line has to name the task it came from.
    TestTask task(condition, 0, ++id);
    const std::string name = testing::PrintToString(condition);
    // Sends each type value from 0 to 100, including values that name no type, so a malformed task
    // is also offered events of its own type.
    for (int type = 0; type <= 100; ++type) task.UpdateProgress(static_cast<tv::ETaskType>(type), {1, 5, 5});
    EXPECT_EQ(task.refreshes + task.sets, 0) << name;
    EXPECT_EQ(task.GetProgress(), 0) << name;
    // The target falls back to 1 rather than 0; with progress 0, a target of 0 would count as
    // reached.
    EXPECT_EQ(task.GetTarget(), 1) << name;
    EXPECT_FALSE(task.IsFinish()) << name;
    EXPECT_EQ(task.GetNote(), "") << name;
    EXPECT_EQ(JumpOf(task), "") << name;
    // One line in total, although the condition was consulted by 101 events and by the getters
    // above.
    EXPECT_EQ(world.Errors(), 1u) << name;
    EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "test_task")) << name;
    EXPECT_TRUE(world.Logged(engine::LogLevel::Error, std::to_string(id))) << name;
  }
}

// The accumulated condition {16, 5, 2, 1} filters on two values, and {1, 2} still leaves one of
// them unanswered. A filter with nothing to compare must not let the event through, nor read past
// the end of the parameters.
TEST_F(TaskTypeTest, AFilterWithoutItsParameterIsAMismatch) {
  TestTask accumulated({16, 5, 2, 1});
  accumulated.UpdateProgress(tv::ETaskType::FinishBattle, {1, 2});
  accumulated.UpdateProgress(tv::ETaskType::FinishBattle, {});
  TestTask status({17, 5, 2});
  status.UpdateProgress(tv::ETaskType::TotalFinishBattle, {});
  EXPECT_EQ(accumulated.refreshes + status.refreshes, 0);
}

// A missing row costs only the name: the rest of the sentence stays, as in "消耗5" for the unknown
// prop 999. The log is cleared per case, so the single error belongs to that one GetNote call.
TEST_F(TaskTypeTest, ANoteNamingAMissingRowHasAnEmptyNameAndOneErrorLog) {
  struct Case {
    std::vector<int32_t> condition;
    std::string note;
  };
  for (const Case& c : std::vector<Case>{{{5, 2, 77}, "在“”探险2次"},
                                         {{20, 5, 999}, "消耗5"},
                                         {{10, 1, 4242}, "进行1次船员升级"},
                                         {{9, 5, 8}, "将升到5级"},
                                         {{25, 77}, "通关冒险关卡“”"}}) {
    world.log().Clear();
    TestTask task(c.condition);
    EXPECT_EQ(task.GetNote(), c.note) << testing::PrintToString(c.condition);
    EXPECT_EQ(world.Errors(), 1u) << testing::PrintToString(c.condition);
  }
}

}  // namespace
}  // namespace progression_test
