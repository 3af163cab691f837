// The map screen: its bars and name, the rudder spin and what it pays, and a case's result, rewards and
// end as the screen hears them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "AdventureScreensFixture.h"
#include "adventure/AdventureChapter.h"
#include "adventure/AdventureManager.h"
#include "adventure/AdventureMap.h"
#include "adventure/StoryManager.h"
#include "adventure/UIAdventureWindow.h"
#include "adventure/UIRudderWindow.h"
#include "adventure/UIStoryWindow.h"
#include "battle/RegisterTypes.h"
#include "battle/UIBattleLoadWindow.h"
#include "framework/AdventureEventArgs.h"
#include "tests/adventure/StoryScreenSupport.h"
#include "ui/UIAlertWindow.h"

namespace adventure_test {
namespace {

// The tests show the map screen on a chapter and feed it the events of a case, either by running a
// real case after a spin or by firing the events directly. A spin takes the cost item and sets
// isSailing, which blocks further spins until the case ends. The result then grants rewards or
// opens a popup, the award is announced to the case, and the completed case is recorded in the
// chapter and moves a bar. The stored case id, the chapter record, the item counts and the
// collected screen events are shared state, so tests set them before firing and empty them between
// rounds.
class UIAdventureWindowTest : public AdventureScreensTest {
 protected:
  tv::AdventureManager& chapters() { return *tv::FrameworkEntry::GetModule<tv::AdventureManager>(); }
  std::shared_ptr<tv::AdventureChapter> Chapter(int32_t chapterId) {
    return chapters().GetAdventureChapter(data.tables->adventureChapterList.GetConfig(chapterId));
  }
  // The map screen shown on that chapter.
  tv::UIAdventureWindow& Open(int32_t chapterId) {
    // The chapter is set before the window is shown, because the screen takes its name and bars
    // from the current chapter.
    chapters().SetCurrentChapter(Chapter(chapterId));
    auto* window = ui().GetWindow<tv::UIAdventureWindow>();
    EXPECT_NE(window, nullptr);
    window->ShowWindow();
    Step(1);
    return *window;
  }
  static std::string TextOf(const engine::Ref<engine::Text>& text) {
    // A missing text gives a readable mismatch in the test output instead of a null access.
    return text ? text->GetText() : "<none>";
  }
  // The defaults describe a successful adventure case. With isDisposable false the rewards are
  // played on the map and RewardsStart is expected; with true the case belongs to the popup kind.
  // One frame is run afterwards so that the event is delivered before the caller checks anything.
  void FireResult(int32_t caseId, tv::IntRows outputs, bool isDisposable,
                  tv::EGameCaseSetType setType = tv::EGameCaseSetType::Adventure,
                  tv::EGameCaseResultState result = tv::EGameCaseResultState::Success) {
    cases.Fire(tv::CaseResultEventArgs::Create(caseId, {}, std::move(outputs), result, setType, isDisposable,
                                               "b11", std::vector<int32_t>{2, 3}, std::vector<int32_t>{2, 4},
                                               0));
    Step(1);
  }
};

TEST_F(UIAdventureWindowTest,
       TheBarsShowTheChapterFractionsTruncatedAndTheNameGainsTheClearedMarkOnceReached) {
  Chapter(3)->CompleteEvent(11);
  Chapter(3)->CompleteEvent(12);
  tv::UIAdventureWindow& screen = Open(3);
  ASSERT_TRUE(screen.imgProgressComplete && screen.imgProgressPerfect);
  // Two of the chapter's three main cases are done. The bar takes the exact fraction, while the
  // label cuts 66.67 down to 66, where rounding would give 67.
  EXPECT_FLOAT_EQ(screen.imgProgressComplete->FillAmount(), 2.0f / 3);
  EXPECT_EQ(TextOf(screen.txtProgressComplete), "66%") << "truncated, not rounded";
  EXPECT_EQ(TextOf(screen.txtChapterName), "Reef");

  // The mark depends on the history reaching this chapter's id, not on the bar, which still stands
  // at two thirds. The value is written straight into the manager, so the screen is told to
  // refresh.
  chapters().m_historyChapter = 3;
  screen.RefreshShow();
  EXPECT_EQ(TextOf(screen.txtChapterName), "Reef（已通关）");
}

TEST_F(UIAdventureWindowTest, ASpinIsPaidOnlyWhenTheDrawGivesACase) {
  struct Spin {
    const char* name;
    int32_t chapterId;
    int32_t itemsHeld;
    int32_t storedCase;
    bool answer;
    int32_t iconType, quality;
  };
  // The outputs alone do not tell whether a spin worked. A spin refused for lack of items or for a
  // stored case gives 0 and 1, a missing case set gives 0 and 0, and the last row is a paid spin
  // that also gives 0 and 0. Only the returned bool decides.
  const std::vector<Spin> spins = {
      {"a drawn case", 1, 1, 0, true, 1, 2},
      {"short of the cost", 1, 0, 0, false, 0, 1},
      {"a case set that does not exist", 5, 1, 0, false, 0, 0},
      {"a case still stored", 1, 1, 12, false, 0, 1},
      {"a drawn case whose row leaves icon and quality 0", 2, 1, 0, true, 0, 0},
  };
  for (const Spin& c : spins) {
    SCOPED_TRACE(c.name);
    cases.record().mCurCaseId = c.storedCase;
    // Whatever the previous round left is taken away first, so each round starts with exactly
    // itemsHeld.
    if (Held(kCostItem) > 0) data.props().DescProp(kCostItem, Held(kCostItem), 0, tv::PropSource::Init);
    if (c.itemsHeld > 0) Give(kCostItem, c.itemsHeld);
    // Case 1005 gets both values set to 0 for the last row. The first row expects 1 and 2 and so
    // does not draw it.
    cases.Case(1005).mRubbleIconType = 0;
    cases.Case(1005).mQuality = 0;
    tv::UIAdventureWindow& screen = Open(c.chapterId);
    // A guard left over from an earlier round would refuse the spin before the condition under
    // test is reached.
    screen.isSailing = false;

    // Starting at -1, which no row expects, proves that the call writes both outputs even when it
    // refuses.
    int32_t iconType = -1;
    int32_t quality = -1;
    EXPECT_EQ(screen.OnClickRudder(iconType, quality), c.answer);
    EXPECT_EQ(iconType, c.iconType);
    EXPECT_EQ(quality, c.quality);
    EXPECT_EQ(Held(kCostItem), c.answer ? 0 : c.itemsHeld) << "paid exactly when a case came back";
    EXPECT_EQ(screen.isSailing, c.answer);
    const auto* alert = ui().FindWindow<tv::UIAlertWindow>();
    // The alert window can exist from an earlier round without being visible, so existence,
    // visibility and text are all checked. It is expected only in the row that holds no item.
    EXPECT_EQ(alert && alert->IsVisible() && alert->txtMsg && alert->txtMsg->GetText() == "道具不足",
              c.itemsHeld == 0);
    if (alert) ui().HideWindow<tv::UIAlertWindow>();
    Step(30);
    if (c.answer) {
      // A new cost item is given so that the second refusal cannot be due to a lack of items. It
      // must still be held afterwards.
      Give(kCostItem, 1);
      EXPECT_FALSE(screen.OnClickRudder(iconType, quality)) << "a second spin while the case runs";
      EXPECT_EQ(Held(kCostItem), 1);
    }
    // The running case is stopped, the stored id cleared and the recorded events dropped, so that
    // the next round does not inherit them.
    cases.manager->PauseCase();
    cases.record().mCurCaseId = 0;
    Step(2);
    cases.Take();
  }
}

TEST_F(UIAdventureWindowTest, OpeningClearsAStoredCaseWithoutARowAndTheGuardOnlyWhenNoCaseIsLeft) {
  tv::UIAdventureWindow& screen = Open(1);
  screen.isSailing = true;
  cases.record().mCurCaseId = 777;
  // The id is saved as well, so that the check after ShowWindow can tell clearing the record in
  // memory from clearing the stored copy.
  cases.record().Save();
  ASSERT_NE(saves.Stored(tv::EGameSaveType::DataCenter_Case).find("777"), std::string::npos);
  // The log is emptied here so that the error naming 777 can only come from the ShowWindow call
  // below.
  log().Clear();
  screen.ShowWindow();
  EXPECT_EQ(cases.record().mCurCaseId, 0);
  EXPECT_EQ(saves.Stored(tv::EGameSaveType::DataCenter_Case).find("777"), std::string::npos) << "saved";
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "777"));
  EXPECT_FALSE(screen.isSailing) << "nothing left to end the drawn case";

  screen.isSailing = true;
  // Case 12 does exist, so showing the screen again keeps it stored. The guard stays set as well,
  // since dropping it would allow a second spin during that case.
  cases.record().mCurCaseId = 12;
  screen.ShowWindow();
  EXPECT_TRUE(screen.isSailing) << "the stored case restarts and its end clears the guard";
  EXPECT_EQ(cases.record().mCurCaseId, 12);
}

TEST_F(UIAdventureWindowTest, ADrawnMainCaseIsRecordedBeforeItsPopupRewardsAndItsEndRaisesTheBar) {
  Give(kCostItem, 1);
  tv::UIAdventureWindow& screen = Open(1);
  int32_t iconType = 0;
  int32_t quality = 0;
  ASSERT_TRUE(screen.OnClickRudder(iconType, quality));
  Step(3);
  // The test announces the end of the rudder's turn itself, and the drawn case then goes on to its
  // plot.
  cases.Fire(tv::RudderRotateEndCaseEventArgs::Create());
  Step(8);
  // The plot plays on the story player; a skip runs the window's closing sequence and ends it.
  const auto player = StoryPlayer();
  ASSERT_TRUE(player->isPlay) << cases.State();
  ASSERT_NE(player->Window(), nullptr);
  player->Window()->btnSkip->onClick.Invoke();
  StepSeconds(1.5);
  Step(4);
  ASSERT_EQ(earnShown_, std::vector<size_t>{1});
  EXPECT_TRUE(Chapter(1)->IsComplete(11)) << "recorded before the rewards show";
  EXPECT_EQ(cases.record().mCurCaseId, 0);
  EXPECT_EQ(data.props().GetPropCount(1), 200) << "granted when the popup opens";
  EXPECT_EQ(cases.State(), "End");

  CloseEarnRewards();
  Step(3);
  EXPECT_EQ(TakeScreenEvents(), std::vector<std::string>{"Award(11)"});
  EXPECT_EQ(cases.State(), "Idle");
  EXPECT_FALSE(screen.isSailing);
  // The count is still 200 after the popup closes, so closing it does not grant the rewards a
  // second time.
  EXPECT_EQ(data.props().GetPropCount(1), 200);
  // The target is known as soon as the case ends: event 11 is one of two main cases, so 0.5. The
  // visible bar keeps its old fill until UpdateEventProgress is called.
  EXPECT_FLOAT_EQ(screen.mNewProgress, 0.5f);
  ASSERT_TRUE(screen.imgProgressComplete);
  EXPECT_FLOAT_EQ(screen.imgProgressComplete->FillAmount(), 0) << "the bar waits for the trail";

  // This call replaces the arrival of the trail. The bar is still between 0 and 0.5 after 0.25 s
  // and has reached its target by 0.55 s.
  screen.UpdateEventProgress(11);
  StepSeconds(0.25);
  EXPECT_GT(screen.imgProgressComplete->FillAmount(), 0);
  EXPECT_LT(screen.imgProgressComplete->FillAmount(), 0.5f);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(screen.imgProgressComplete->FillAmount(), 0.5f);
  EXPECT_EQ(TextOf(screen.txtProgressComplete), "50%");
}

TEST_F(UIAdventureWindowTest, MapRewardsAreGrantedOnceWhenTheResultComesAndTheirEndGrantsNothingMore) {
  tv::UIAdventureWindow& screen = Open(1);
  // No case was really started, so the manager's chapter is set by hand before the result is
  // fired.
  cases.manager->mCurChapter = 1;
  FireResult(101, std::vector<tv::IntArray>{std::vector<int32_t>{1, 50}}, false);
  EXPECT_EQ(data.props().GetPropCount(1), 50);
  EXPECT_TRUE(Chapter(1)->IsComplete(101));
  EXPECT_EQ(TakeScreenEvents(), std::vector<std::string>{"RewardsStart(101)"});

  // The end event carries the same outputs as the result. If the screen granted them here too, the
  // count would be 100.
  cases.Fire(tv::AdventureMapRewardsEndEventArgs::Create(
      101, std::vector<tv::IntArray>{std::vector<int32_t>{1, 50}}));
  Step(2);
  EXPECT_EQ(data.props().GetPropCount(1), 50);
  EXPECT_EQ(TakeScreenEvents(), std::vector<std::string>{"Award(101)"});
  EXPECT_EQ(screen.mCurCaseType, tv::EChapterCaseType::Undefined);
}

TEST_F(UIAdventureWindowTest, OnTheMapTheLastMapCasesRewardsAreGrantedOnceAndThenShowTheWholeWater) {
  chapters().SetCurrentChapter(Chapter(1));
  chapters().OpenMap();
  Step(2);
  tv::AdventureMap* map = tv::AdventureMap::instance;
  ASSERT_TRUE(map && map->mWholeWater);
  // The whole water has to start hidden, otherwise finding it active at the end would prove
  // nothing.
  ASSERT_FALSE(map->mWholeWater->GetObject().IsActiveSelf());
  cases.manager->mCurChapter = 1;
  FireResult(1002, std::vector<tv::IntArray>{std::vector<int32_t>{1, 30}}, false);
  EXPECT_EQ(data.props().GetPropCount(1), 30);
  EXPECT_EQ(TakeScreenEvents(), std::vector<std::string>{"RewardsStart(1002)"});

  // The map plays its reward animation during this time and announces the end itself. The test
  // fires no end event here, unlike the one above.
  StepSeconds(2.5);
  EXPECT_EQ(TakeScreenEvents(), std::vector<std::string>{"Award(1002)"});
  EXPECT_EQ(data.props().GetPropCount(1), 30) << "the animation's end grants nothing more";
  EXPECT_TRUE(map->mWholeWater->GetObject().IsActiveSelf()) << "the chapter's only map case is done";
}

TEST_F(UIAdventureWindowTest, OnTheMapTheProgressTrailArrivesAtTheBarAndTheBarRises) {
  chapters().SetCurrentChapter(Chapter(1));
  chapters().OpenMap();
  Step(2);
  auto* screen = ui().FindWindow<tv::UIAdventureWindow>();
  ASSERT_TRUE(screen && screen->IsVisible() && screen->imgProgressComplete);
  cases.Fire(tv::AdventureCaseCompleteEventArgs::Create(11, tv::EGameCaseResultState::Success, 1));
  Step(2);
  EXPECT_FLOAT_EQ(screen->imgProgressComplete->FillAmount(), 0) << "the trail is on its way";
  // The time covers both the flight of the trail and the rise of the bar. The test does not call
  // UpdateEventProgress, so the arriving trail has to set the bar moving.
  StepSeconds(1.5);
  EXPECT_FLOAT_EQ(screen->imgProgressComplete->FillAmount(), 0.5f);
  EXPECT_EQ(TextOf(screen->txtProgressComplete), "50%");
}

TEST_F(UIAdventureWindowTest, APopupCaseWithoutOutputsIsAwardedAtOnceAndOtherResultsGrantNothing) {
  Open(1);
  cases.manager->mCurChapter = 1;
  // No outputs at all and an empty list are treated alike: both cases are awarded without a popup,
  // in the order they were fired.
  FireResult(12, std::nullopt, true);
  FireResult(11, std::vector<tv::IntArray>{}, true);
  EXPECT_EQ(TakeScreenEvents(), (std::vector<std::string>{"Award(12)", "Award(11)"}));
  EXPECT_TRUE(earnShown_.empty());

  // Both results carry 5 of item 1, so a grant by mistake would show in the count. The first is
  // turned down for its set type and the second because the case failed.
  FireResult(101, std::vector<tv::IntArray>{std::vector<int32_t>{1, 5}}, false, tv::EGameCaseSetType::Guide);
  FireResult(102, std::vector<tv::IntArray>{std::vector<int32_t>{1, 5}}, false,
             tv::EGameCaseSetType::Adventure, tv::EGameCaseResultState::Fail);
  EXPECT_EQ(data.props().GetPropCount(1), 0);
  EXPECT_TRUE(TakeScreenEvents().empty());
  EXPECT_FALSE(Chapter(1)->IsComplete(101));
}

TEST_F(UIAdventureWindowTest, OnTheMapAPopupCaseWithoutOutputsEndsAndTheRudderTurnsAgain) {
  // A branch case, and a case with a battle (won) and no outputs. Neither has rewards to show, so the
  // screen awards each within the delivery of its result.
  tv::battle::RegisterTypes();
  // clang-format off
  cases.FillCases({
      {{"id", 2001}, {"name", "BranchA"}, {"type", 2}, {"triggerCondition", 0}, {"completeCondition", 0}},
      {{"id", 1006}, {"name", "QuietFight"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"rudderIconType", 2}, {"quality", 2}, {"completeCondition", 0}, {"parts", "2,7009"}},
  });
  // clang-format on
  world.Fill(data.tables->enemyList,
             "armyId\tarmyName\tarmyType\tlistMonsterId\tbattleScene\n7009\t海盗\t1\t\tBattle\n");
  chapters().SetCurrentChapter(Chapter(1));
  cases.mapAnswers = false;  // the map itself answers
  for (const int32_t caseId : {2001, 1006}) {
    SCOPED_TRACE(caseId);
    // The id has to be stored before the map opens, since opening the map is what starts the case
    // again.
    cases.record().mCurCaseId = caseId;
    chapters().OpenMap();  // restarts the stored case
    auto* rudder = ui().FindWindow<tv::UIRudderWindow>();
    ASSERT_TRUE(rudder && rudder->IsVisible() && rudder->rudderController);
    EXPECT_FALSE(rudder->rudderController->isCanRotate);
    // The first frame runs even if the state already reads Idle, because the case may not have
    // started yet. The limit of 1200 frames lets a stuck case fail the state check below instead
    // of hanging the test.
    for (int frame = 0; frame < 60 * 20 && (frame == 0 || cases.State() != "Idle"); ++frame) {
      Step(1);
      // The battle comes back won as soon as it is entered, without its scene.
      auto* load = ui().FindWindow<tv::UIBattleLoadWindow>();
      if (load && load->IsVisible()) {
        load->StopAllRoutines();
        load->Hide();
        // The callback is taken out of the window before it is called, so it runs once and the
        // window no longer holds it while the battle result is handled.
        std::exchange(load->battleCallBack, {})(tv::BattleResult(tv::EBattleResponse::Success));
      }
    }
    EXPECT_EQ(cases.State(), "Idle");
    Step(2);
    const std::vector<std::string> events = cases.Take();
    // Only case 1006 has a battle part, so one battle is expected there and none for the branch
    // case.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Battle"), caseId == 1006 ? 1 : 0);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "Complete(" + std::to_string(caseId) + ",0)");
    EXPECT_EQ(TakeScreenEvents(), std::vector<std::string>{"Award(" + std::to_string(caseId) + ")"});
    EXPECT_EQ(cases.record().mCurCaseId, 0);
    EXPECT_TRUE(Chapter(1)->IsComplete(caseId));
    EXPECT_TRUE(rudder->IsVisible());
    EXPECT_TRUE(rudder->rudderController->isCanRotate) << "the rudder turns again on the map";
    EXPECT_TRUE(earnShown_.empty()) << "nothing to show";
    // The map is hidden so that the next case starts from a newly opened one, not from the state
    // this round left.
    chapters().HideMap();
    Step(2);
  }
}

TEST_F(UIAdventureWindowTest, ACaseEndOfAnotherChapterMovesNoBarButStillResetsTheSpinGuardAndTheRudder) {
  tv::UIAdventureWindow& screen = Open(1);
  auto* rudder = ui().ShowWindow<tv::UIRudderWindow>();
  ASSERT_TRUE(rudder && rudder->rudderController);
  // The rudder and the guard are locked by hand, as they would be during a case, to show that the
  // end event frees both.
  rudder->rudderController->isCanRotate = false;
  screen.isSailing = true;
  // The last argument is the chapter. 0 is not the open chapter 1, so event 11 must not be
  // recorded although the case succeeded.
  cases.Fire(tv::AdventureCaseCompleteEventArgs::Create(11, tv::EGameCaseResultState::Success, 0));
  Step(2);
  EXPECT_FALSE(Chapter(1)->IsComplete(11)) << "a guide case's end is not the chapter's";
  EXPECT_EQ(screen.mCurCaseType, tv::EChapterCaseType::Undefined);
  EXPECT_FLOAT_EQ(screen.mNewProgress, 0);
  EXPECT_FALSE(screen.isSailing);
  EXPECT_TRUE(rudder->rudderController->isCanRotate) << "the rudder turns again";

  // Here the chapter matches but the case failed, so event 11 is still not recorded.
  cases.Fire(tv::AdventureCaseCompleteEventArgs::Create(11, tv::EGameCaseResultState::Fail, 1));
  Step(2);
  EXPECT_FALSE(Chapter(1)->IsComplete(11));

  // Being recorded and moving a bar are separate: case 2001 enters the chapter's record but leaves
  // the case type undefined.
  cases.Fire(tv::AdventureCaseCompleteEventArgs::Create(2001, tv::EGameCaseResultState::Success, 1));
  Step(2);
  EXPECT_TRUE(Chapter(1)->IsComplete(2001)) << "recorded though it belongs to no bar";
  EXPECT_EQ(screen.mCurCaseType, tv::EChapterCaseType::Undefined);

  cases.Fire(tv::AdventureCaseCompleteEventArgs::Create(1002, tv::EGameCaseResultState::Success, 1));
  Step(2);
  EXPECT_TRUE(Chapter(1)->IsComplete(1002));
  EXPECT_EQ(screen.mCurCaseType, tv::EChapterCaseType::Explore);
  // Case 1002 is the only map case of the chapter, so finishing it takes the explore progress
  // straight to 1 / 1.
  EXPECT_FLOAT_EQ(screen.mNewProgress, 1);
}

TEST_F(UIAdventureWindowTest, TheClearedMarkWaitsForTheBarAnimationOfTheChaptersLastMainCase) {
  // One of the two main cases is already done, so case 12 is the one that completes the chapter.
  Chapter(1)->CompleteEvent(11);
  tv::UIAdventureWindow& screen = Open(1);
  cases.Fire(tv::AdventureCaseCompleteEventArgs::Create(12, tv::EGameCaseResultState::Success, 1));
  Step(2);
  // The history moves on with the end event itself, while the name on screen stays as it was. Code
  // that needs to know whether the chapter is cleared has to read the history and not the label.
  EXPECT_EQ(chapters().m_historyChapter, 1);
  EXPECT_EQ(TextOf(screen.txtChapterName), "Bay");
  screen.UpdateEventProgress(12);
  // The bar is still moving after 0.4 s and has finished by 0.6 s. The mark must be absent at the
  // first point and present at the second.
  StepSeconds(0.4);
  EXPECT_EQ(TextOf(screen.txtChapterName), "Bay");
  StepSeconds(0.2);
  EXPECT_EQ(TextOf(screen.txtChapterName), "Bay（已通关）");
  EXPECT_EQ(TextOf(screen.txtProgressComplete), "100%");
}

TEST_F(UIAdventureWindowTest, HidingUnsubscribesTheScreen) {
  tv::UIAdventureWindow& screen = Open(1);
  screen.Hide();
  Step(30);
  cases.manager->mCurChapter = 1;
  // The same result grants 50 of item 1 while the screen is shown, so a count of 0 means its
  // handler is gone.
  FireResult(101, std::vector<tv::IntArray>{std::vector<int32_t>{1, 50}}, false);
  EXPECT_EQ(data.props().GetPropCount(1), 0);
  EXPECT_TRUE(TakeScreenEvents().empty());
}

}  // namespace
}  // namespace adventure_test
