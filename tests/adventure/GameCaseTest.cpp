/*
 * Checks single cases: how a table row becomes conditions and parts, when a case may trigger or
 * counts as complete, and how explore and battle parts run inside the state machine. Built cases
 * are kept by the manager and keep their state between lookups, so tests that rewrite a known row
 * also drop the built ones. The plain fixture has no windows; a second one swaps in a single probe
 * row for conditions, and a third loads the real UI so that parts open their windows and get
 * answers from them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "adventure/GameCase.h"
#include "adventure/UIAdventureWindow.h"
#include "adventure/UIExploreWindow.h"
#include "battle/RegisterTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "tests/adventure/GameCaseFixture.h"
#include "tests/data/DataTestFixture.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace adventure_test {
namespace {

using engine::LogLevel;

// A case 5000 holding one trigger condition row.
class GameCaseConditionTest : public GameCaseTest {
 protected:
  // Replaces the whole case table with one row and drops the built cases, so that the next lookup
  // reads the new condition instead of returning an older 5000. Use the returned reference only
  // until the next call, which clears the cases again.
  tv::GameCase& WithTrigger(const std::string& condition) {
    // clang-format off
    cases.FillCases({
        {{"id", 5000}, {"name", "Probe"}, {"type", 3}, {"triggerCondition", condition},
         {"completeCondition", 0}},
    });
    // clang-format on
    cases.manager->mCases.clear();
    return cases.Case(5000);
  }
};

TEST_F(GameCaseConditionTest, EachConditionCodeAsksItsRecord) {
  // The two crew members are kept apart on purpose: 10001 is owned and 10002 is seated, so codes 2
  // and 3 give opposite answers for the same id and cannot be mixed up.
  crew.Own(10001);
  crew.Seat({10002});
  crew.Give(10, 3);
  cases.record().mCaseComplete.insert(2001);
  struct Row {
    std::string text;
    bool holds;
  };
  // Conditions in one row must hold together: "0;2,10002" fails although its first part is
  // unconditional. Code 5 means at least: with 3 of item 10, asking for 3 holds and asking for 4
  // does not. Code 6 with 0 holds because no battle has been fought yet.
  const Row rows[] = {{"0", true},       {"", true},          {"1,2001", true},     {"1,2002", false},
                      {"2,10001", true}, {"2,10002", false},  {"3,10002", true},    {"3,10001", false},
                      {"4,5", true},     {"4,6", false},      {"5,10,3", true},     {"5,10,4", false},
                      {"7,0", true},     {"7,999999", false}, {"0;2,10002", false}, {"6,0", true}};
  for (const Row& row : rows) EXPECT_EQ(WithTrigger(row.text).CanTrigger(), row.holds) << row.text;
}

TEST_F(GameCaseConditionTest, UnknownCodesAndShortRowsAreLogged) {
  // Code 9 is logged and left out, so one condition remains, the unconditional 0, and the case can
  // trigger.
  tv::GameCase& unknown = WithTrigger("9;0");
  EXPECT_TRUE(
      log().Contains(LogLevel::Error, "[游戏事件] 事件编号:5000  触发条件配置的条件类型:9,尚未在程序中处理"));
  EXPECT_EQ(unknown.mTriggerCondition.mConditions.size(), 1u);
  EXPECT_TRUE(unknown.CanTrigger());

  log().Clear();
  // Id 0 is marked as completed so that a missing parameter read as 0 would make the condition
  // hold. The short row must still answer false.
  cases.record().mCaseComplete.insert(0);
  tv::GameCase& shortRow = WithTrigger("1");
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[游戏事件] 事件编号:5000  触发条件配置的条件参数长度不足2个"));
  EXPECT_FALSE(shortRow.CanTrigger());

  // Letters read 0: "abc" is the unconditional code, "5,x" asks for item 0 with amount 0.
  EXPECT_TRUE(WithTrigger("abc").CanTrigger());
  // A letter in the amount does not drop the row; the condition is kept and counted.
  EXPECT_EQ(WithTrigger("5,x").mTriggerCondition.mConditions.size(), 1u);
}

TEST_F(GameCaseConditionTest, LostBattleFailsBothGroupsUntilReset) {
  tv::GameCase& gameCase = WithTrigger("0");
  // Result 2 is a lost battle. It overrides the conditions themselves, so even the unconditional
  // code 0 fails, for triggering as well as for completion.
  gameCase.mBattleResult = 2;
  EXPECT_FALSE(gameCase.CanTrigger());
  EXPECT_FALSE(gameCase.CheckComplete());
  tv::GameCase& lostCheck = WithTrigger("6,2");
  // "6,2" asks for exactly this result, yet the lost battle still blocks the trigger before the
  // condition can count.
  lostCheck.mBattleResult = 2;
  EXPECT_FALSE(lostCheck.CanTrigger());
  // Reset removes the battle result. Completion has code 0 and passes again, while the trigger
  // asks for result 2 and now finds none.
  lostCheck.Reset();
  EXPECT_TRUE(lostCheck.CheckComplete());
  EXPECT_FALSE(lostCheck.CanTrigger());  // 6,2 with no battle yet
  lostCheck.mBattleResult = 1;
  EXPECT_EQ(WithTrigger("6,1").CanTrigger(), false);  // a fresh case has no battle result
}

TEST_F(GameCaseTest, RowIsReadIntoTheCase) {
  const tv::GameCase& main = cases.Case(11);
  EXPECT_EQ(main.mType, tv::EGameCaseType::Main);
  // Icon 1 and quality 2 are the same pair the rudder draw hands out for case 11.
  EXPECT_EQ(main.GetRubbleIconType(), 1);
  EXPECT_EQ(main.GetQuality(), 2);
  ASSERT_EQ(main.mPartGroup.mCaseParts.size(), 1u);
  // The list holds parts by their base type; the cast gives null when the row was read as another
  // kind of part, and the next check catches that.
  const auto* plot = dynamic_cast<const tv::GameCasePartPlot*>(main.mPartGroup.mCaseParts[0].get());
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->mStartId, 9900801);
  EXPECT_EQ(plot->mEndId, 9900803);
  // The case is shown on the map at (2,3) and ends at (2,4); a boat already at the second position
  // has no travel to do.
  EXPECT_EQ(main.mMapPosition, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(main.mOutputPosition, (std::vector<int32_t>{2, 4}));
  // Outputs and effects are lists of rows, so a single configured pair such as 1,200 is a list
  // holding one row.
  EXPECT_EQ(main.GetCaseOutputs(), (tv::IntRows{{tv::IntArray{{1, 200}}}}));
  EXPECT_EQ(cases.Case(3001).GetCaseEffects(), (tv::IntRows{{tv::IntArray{{2, 1}}}}));
  EXPECT_TRUE(main.HaveMapStyle());
  EXPECT_FALSE(cases.Case(1003).HaveMapStyle());  // "0"
  EXPECT_FALSE(cases.Case(101).HaveMapStyle());   // empty
}

TEST_F(GameCaseTest, PartsSkipUnknownCodesAndEmptyGroupsAreDone) {
  // A case without parts reports Success at once, so that running it does not wait for a part that
  // does not exist.
  tv::GameCase& empty = cases.Case(1003);
  EXPECT_EQ(empty.GetCurrentPartState(), tv::EGameCasePartState::Success);
  EXPECT_TRUE(empty.GetAllPartsDone());
  EXPECT_TRUE(empty.CanTrigger());
  EXPECT_TRUE(empty.CheckComplete());

  // clang-format off
  cases.FillCases({
      {{"id", 5001}, {"name", "Odd"}, {"type", 3}, {"triggerCondition", 0}, {"completeCondition", 0},
       {"parts", "0,1;4,2;2,7001;x;3"}},
  });
  // clang-format on
  const tv::GameCase& odd = cases.Case(5001);
  // Of the five entries "0,1;4,2;2,7001;x;3" two become parts: 2 with enemy group 7001 is a
  // battle, and 3 is an explore. Codes 0 and 4 and the letter are passed over without an error in
  // the log.
  ASSERT_EQ(odd.mPartGroup.mCaseParts.size(), 2u);
  EXPECT_EQ(odd.mPartGroup.mCaseParts[0]->mType, tv::EGameCasePartType::GameCasePartBattle);
  EXPECT_EQ(odd.mPartGroup.mCaseParts[1]->mType, tv::EGameCasePartType::GameCasePartExplore);
  // The last entry is a bare 3 without an id, which still makes an explore part, with id 0.
  EXPECT_EQ(dynamic_cast<const tv::GameCasePartExplore&>(*odd.mPartGroup.mCaseParts[1]).mExploreId, 0);
  EXPECT_FALSE(log().Contains(LogLevel::Error, "5001"));
}

TEST_F(GameCaseTest, PopupRewardsForMainBranchAndBattleCases) {
  // Main case 11 and branch case 2001 qualify by type and 1004 by its battle part. Case 1002,
  // which has an explore part, does not.
  EXPECT_TRUE(cases.Case(11).GetIsUsePopupRewardsWindow());
  EXPECT_TRUE(cases.Case(2001).GetIsUsePopupRewardsWindow());
  EXPECT_TRUE(cases.Case(1004).GetIsUsePopupRewardsWindow());
  EXPECT_FALSE(cases.Case(1002).GetIsUsePopupRewardsWindow());
}

TEST_F(GameCaseTest, BranchFollowUpIsTheFirstOpenTriggerableOne) {
  // Follow-ups are tried in order and completed ones are passed over: first 2001, then 2002, then
  // 0 when none is left open.
  tv::GameCase& fork = cases.Case(1005);
  EXPECT_EQ(fork.GetCanTriggerBranchCase(), 2001);
  cases.record().mCaseComplete.insert(2001);
  EXPECT_EQ(fork.GetCanTriggerBranchCase(), 2002);
  EXPECT_TRUE(fork.GetIsHaveUnfinishedBranch());
  cases.record().mCaseComplete.insert(2002);
  EXPECT_EQ(fork.GetCanTriggerBranchCase(), 0);
  EXPECT_FALSE(fork.GetIsHaveUnfinishedBranch());
}

TEST_F(GameCaseTest, UnknownCaseIsLoggedAndNone) {
  EXPECT_EQ(cases.manager->GetGameCase(0), nullptr);
  EXPECT_EQ(cases.manager->GetGameCase(4242), nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[游戏事件] 事件Id:4242不存在"));
  // Two lookups give the same object, so what one caller changes in a case, such as its battle
  // result, is seen by the next.
  EXPECT_EQ(cases.manager->GetGameCase(11), cases.manager->GetGameCase(11));
}

// The case world with the shipped window manager, explore window and battle loading window, and explore
// 501's row (enemy group 7001 has none, so its battle answers Fail inside the loading call).
class GameCaseScreensTest : public GameCaseTest {
 protected:
  GameCaseScreensTest() {
    // The component types are registered before the prefab is loaded and instantiated, since its
    // objects are built from them.
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    tv::ui::RegisterTypes();
    tv::ui::RegisterRedDotTypes();
    tv::battle::RegisterTypes();
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    auto root =
        runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    if (root) engine::Instantiate(*root);
    // Gives explore 501 a row, so the part of case 1002 has something to show; 599, used further
    // down, stays without one.
    world.Fill(data.tables->exploreDic,
               "id\ttype\timportantType\tdescription\tmainDisplay\ticon\n501\t1\t0\tCove\t\t\n");
    // Loaded hidden, so a showing is what the part asked for.
    if (tv::UIExploreWindow* window = tv::UI::instance->GetWindow<tv::UIExploreWindow>()) window->Hide();
    // Runs one second in ten steps so that the new windows settle, then clears the log of what
    // loading wrote.
    for (int i = 0; i < 10; ++i) runtime().Step(0.1);
    log().Clear();
  }
  // The explore the window shows; 0 while it is hidden.
  int32_t Shown() {
    tv::UIExploreWindow* window = tv::UI::instance->FindWindow<tv::UIExploreWindow>();
    // A window that is not there and one that is hidden both give 0, so tests need not tell the
    // two apart.
    return window && window->IsVisible() ? window->mExploreId : 0;
  }
};

TEST_F(GameCaseScreensTest, ExplorePartIgnoresOtherIdsAndLateEvents) {
  cases.record().mCurCaseId = 0;
  cases.manager->StartGameCase(1002, 1);
  // (6,7) is where case 1002 ends, and the boat is put there before the first frame, so the
  // machine skips the journey.
  cases.PutBoat(6, 7);
  cases.Frame(3);  // Idle -> CheckStart -> RunPart
  ASSERT_EQ(cases.State(), "RunPart");
  EXPECT_EQ(Shown(), 501);
  // An end event for another explore must leave the part running; it is the confirm click in the
  // window that ends 501.
  cases.Fire(tv::ExploreEndEventArgs::Create(502));
  cases.Frame(2);
  EXPECT_EQ(cases.State(), "RunPart");
  tv::UI::instance->FindWindow<tv::UIExploreWindow>()->OnClickConfirm();
  cases.Frame(2);
  EXPECT_NE(cases.State(), "RunPart");
  EXPECT_EQ(cases.Case(1002).mState, tv::EGameCaseResultState::Success);
}

// The event carries the right id 501 but comes after the pause. If the part took it, the next run
// would find itself finished without the player having explored.
TEST_F(GameCaseScreensTest, LateExploreEndAfterPauseDoesNotFinishTheNextRun) {
  cases.PutBoat(6, 7);
  cases.manager->StartGameCase(1002, 1);
  cases.Frame(3);
  ASSERT_EQ(cases.State(), "RunPart");
  cases.manager->PauseCase();
  cases.Fire(tv::ExploreEndEventArgs::Create(501));
  cases.Frame(2);
  EXPECT_EQ(cases.State(), "Idle");
  cases.manager->StartGameCase(1002, 1);
  cases.Frame(3);
  ASSERT_EQ(cases.State(), "RunPart");
  cases.Frame(2);
  EXPECT_EQ(cases.State(), "RunPart");
  // The part reads NotStarted although the machine is in RunPart, since nothing has finished it in
  // this run.
  EXPECT_EQ(cases.Case(1002).mPartGroup.GetCurrentPartState(), tv::EGameCasePartState::NotStarted);
}

TEST_F(GameCaseScreensTest, AnExploreWithoutARowEndsThePartAtOnce) {
  // clang-format off
  cases.FillCases({
      {{"id", 5003}, {"name", "Lost"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"rudderIconType", 3}, {"quality", 1}, {"completeCondition", 0}, {"parts", "3,599"},
       {"outputs", "1,5"}, {"mapStyle", "b5003"}, {"mapPosition", "6,6"}, {"outputPosition", "6,7"}},
  });
  // clang-format on
  cases.PutBoat(6, 7);
  // Explore 599 has no row. The part logs this, shows no window and counts as done, so the case
  // ends in Success instead of waiting for an event that no window would send.
  cases.manager->StartGameCase(5003, 1);
  cases.Frame(3);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[游戏事件] (探索) 事件Id5003 配置的探索id:599不存在"));
  EXPECT_EQ(Shown(), 0);
  cases.Frame(2);
  EXPECT_EQ(cases.Case(5003).mState, tv::EGameCaseResultState::Success);
}

// The map screen, listed under its class name: records what the battle left when the map reopened and,
// like the map, restarts the record's case when no case battle is away.
class ReopenProbe : public tv::UIAdventureWindow {
 public:
  // Writes down the battle flag and the result of case 1004 before it restarts anything, so the
  // entry shows what the map found on opening. It then calls UIWindow::Show directly, which leaves
  // out the adventure window's own opening code.
  void Show() override {
    tv::GameCaseManager* manager = tv::GameCaseManager::instance;
    const tv::GameCase* fight = manager ? manager->GetGameCase(1004) : nullptr;
    seen.push_back(std::string(manager && manager->mBattleLeave ? "leave" : "back") + ",result " +
                   std::to_string(fight ? fight->mBattleResult : -1));
    const int32_t stored = manager && manager->CaseRecord() ? manager->CaseRecord()->mCurCaseId : 0;
    // A case is restarted only while no battle is away. This is the branch that would start case
    // 1004 a second time if the flag were cleared before the map opens.
    if (manager && !manager->mBattleLeave && stored > 0) manager->StartGameCase(stored, 1);
    UIWindow::Show();
  }
  std::vector<std::string> seen;
};

TEST_F(GameCaseScreensTest,
       TheBattleReturnReopensTheMapBeforeClearingTheBattleFlagSoTheCaseIsNotFoughtAgain) {
  // The probe is attached to the Normal layer and added to that layer's window list under the
  // map's name, so that reopening the map shows the probe.
  engine::Object* object =
      engine::CreateUIObject(runtime(), "UIAdventureWindow",
                             &tv::UI::instance->GetWindowLayer(tv::EUIWindowLayer::Normal)->GetObject());
  auto* probe = object->AddComponent<ReopenProbe>();
  probe->windowName = "UIAdventureWindow";
  tv::UI::instance->GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(probe);

  cases.PutBoat(8, 8);
  cases.manager->StartGameCase(1004, 1);
  cases.Frame(3);
  ASSERT_EQ(cases.State(), "RunPart");
  // The map reports that its battle animation is over, which lets the battle part go on to the
  // loading window.
  cases.Fire(tv::AdventureMapBattleEndEventArgs::Create());
  cases.Frame();
  // The loading window answered Fail inside the call: the map reopened while the battle was still away.
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"leave,result 0"}));
  EXPECT_FALSE(cases.manager->mBattleLeave);
  // The result was still 0 when the map opened and is 2, lost, afterwards. The part itself is done
  // either way; the loss is kept in the battle result, which the case's conditions look at.
  EXPECT_EQ(cases.Case(1004).mBattleResult, 2);
  EXPECT_EQ(cases.Case(1004).mPartGroup.GetCurrentPartState(), tv::EGameCasePartState::Success);
  // Ten more frames give a wrongly restarted case time to show up, either as a state other than
  // Idle or as a second Battle line.
  cases.Frame(10);
  EXPECT_EQ(cases.State(), "Idle") << "the case is not started again";
  const std::vector<std::string> events = cases.Take();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Battle"), 1) << "one battle";
}

// Without windows the battle part can be watched alone. It first announces the battle to the map
// and then waits, and the battle flag stays false until the map's end event arrives.
TEST_F(GameCaseTest, BattlePartOfAnOrdinaryAdventureCaseWaitsForTheMapAnimation) {
  cases.PutBoat(8, 8);
  cases.manager->StartGameCase(1004, 1);
  cases.Frame(3);
  ASSERT_EQ(cases.State(), "RunPart");
  cases.Frame();
  EXPECT_EQ(cases.Take(), (std::vector<std::string>{"Battle"}));
  EXPECT_FALSE(cases.manager->mBattleLeave);
  // A late map answer after the case stopped does not start the battle.
  cases.manager->PauseCase();
  cases.Fire(tv::AdventureMapBattleEndEventArgs::Create());
  // Frames are run after the late event so that a wrong reaction would show in the flag or as the
  // missing window's error.
  cases.Frame(2);
  EXPECT_FALSE(cases.manager->mBattleLeave);
  EXPECT_FALSE(log().Contains(LogLevel::Error, "GameCasePartBattle: no loading window"));
  // While it runs, the answer enters the battle (no loading window in this world: logged).
  cases.manager->StartGameCase(1004, 1);
  cases.Frame(3);
  cases.Fire(tv::AdventureMapBattleEndEventArgs::Create());
  cases.Frame();
  // The flag is raised on entering the battle and stays up here, because no loading window exists
  // to bring back a result.
  EXPECT_TRUE(cases.manager->mBattleLeave);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "GameCasePartBattle: no loading window"));
}

}  // namespace
}  // namespace adventure_test
