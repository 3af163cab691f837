/*
 * Drives the rudder window through its buttons, swipes and fired events, and checks when it
 * accepts a spin and what it displays. Window() and Rudder() show the window and hand back its
 * parts, and showing it also unlocks the rudder. The flag isCanRotate links most of the tests: the
 * compass, the map button and dragging all depend on it, and a restarted case clears it. A compass
 * tap that passes the checks asks screen_ for a case, whose prepared answer decides whether the
 * wheel spins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RudderFixture.h"
#include "adventure/AdventureManager.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "engine/core/Log.h"
#include "framework/ShipEventArgs.h"
#include "tests/support/WindowListSupport.h"
#include "ui/UIAlertWindow.h"

namespace adventure_test {
namespace {

TEST_F(RudderTest, TheShippedWindowWiresItsRudderAndSeaViewAndShowsTheRudderAtRest) {
  tv::UIRudderWindow& window = Window();
  // Anything logged at Warning or above while the window was set up fails the test, with the
  // logged text as the message.
  for (const auto& entry : log().Entries()) EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;
  ASSERT_TRUE(window.rudderController);
  EXPECT_TRUE(window.content && window.imgCost && window.txtCost && window.btnMap);
  tv::RudderController& rudder = *window.rudderController;
  EXPECT_EQ(rudder.rudderWindow.Get(), &window);
  EXPECT_TRUE(rudder.parentRect && rudder.imgRudder && rudder.imgQuality && rudder.imgReward);
  EXPECT_TRUE(rudder.btnCompess->GetObject().IsActiveSelf());
  EXPECT_FALSE(rudder.objReward->IsActiveSelf());
  EXPECT_FALSE(rudder.objGlowing->IsActiveSelf());
  EXPECT_TRUE(rudder.isCanRotate);

  auto* sea = window.GetObject().FindComponentBelow<tv::SailMoveCommpnent>();
  ASSERT_NE(sea, nullptr);
  EXPECT_TRUE(sea->boatTrans && sea->rewardIcon);
  EXPECT_EQ(sea->sailBgList.size(), 2u);
  EXPECT_EQ(sea->bgSize, (engine::Vector2{1080, 640}));
  EXPECT_FLOAT_EQ(sea->rewardIcon->GetColor().a, 0);
}

TEST_F(RudderTest, TheCompassRefusesAnEmptyCaptainRoomAndALockedRudderElseSpinsOntoTheDrawnCase) {
  struct Case {
    const char* name;
    bool captain;
    bool locked;
    bool drawn;
    // Number of requests that should reach the screen. It separates a tap refused beforehand, with
    // 0, from one that asked and was given nothing, with 1 and no spin.
    size_t asked;
    bool spins;
  };
  // The refusal last: the alert stays up.
  for (const Case c :
       {Case{"locked", true, true, true, 0, false}, Case{"nothing drawn", true, false, false, 1, false},
        Case{"drawn", true, false, true, 1, true}, Case{"no captain", false, false, true, 0, false}}) {
    SCOPED_TRACE(c.name);
    data.boat().ClearAllRole();
    if (c.captain) crew.Seat({10001});
    tv::RudderController& rudder = Rudder();
    // Set after Rudder(), since showing the window resets the flag and would undo the lock.
    rudder.isCanRotate = !c.locked;
    screen_->asked.clear();
    screen_->answer = c.drawn;
    screen_->answerIcon = 6;  // slot 2
    screen_->answerQuality = 3;
    rudder.btnCompess->onClick.Invoke();
    Step(2);

    // The alert window may not exist yet in the earlier cases, so a null result counts as no
    // alert.
    auto* alert = tv::UI::instance->FindWindow<tv::UIAlertWindow>();
    const bool alerted = alert && alert->GetObject().IsActiveSelf();
    EXPECT_EQ(alerted, !c.captain);
    if (alerted) EXPECT_EQ(alert->txtMsg->GetText(), "船长为空，请编队");
    ASSERT_EQ(screen_->asked.size(), c.asked);
    if (c.asked) EXPECT_EQ(screen_->asked[0], (std::pair<int32_t, int32_t>{0, 1})) << "the starting values";
    EXPECT_EQ(rudder.isLightRotate, c.spins);
    if (c.spins) {
      EXPECT_EQ(rudder.targetRewardIndex, 2);
      EXPECT_EQ(rudder.targetRewardQuality, 3);
    }
  }
}

TEST_F(RudderTest, TheMapButtonOpensTheChapterListOnlyWhileTheRudderAcceptsSpinsAndLockedDragsLeaveTheWheel) {
  auto& chapters = testing_support::ListBareWindow<tv::UIAdventureChapterWindow>(runtime());
  // Switched off first, so that an active chapter list can only result from the map button.
  chapters.GetObject().SetActive(false);
  tv::UIRudderWindow& window = Window();
  tv::RudderController& rudder = *window.rudderController;

  rudder.isCanRotate = false;
  window.btnMap->onClick.Invoke();
  EXPECT_FALSE(chapters.GetObject().IsActiveSelf());
  // The angle is read after locking and compared after the swipe, so any turn of the wheel by a
  // locked drag would show.
  const float wheel = rudder.imgRudder->LocalEulerAngles().z;
  Swipe(rudder, {{0, 300}, {150, 300}, {300, 0}});
  EXPECT_FLOAT_EQ(rudder.imgRudder->LocalEulerAngles().z, wheel);
  EXPECT_TRUE(screen_->asked.empty());

  rudder.isCanRotate = true;
  window.btnMap->onClick.Invoke();
  EXPECT_TRUE(chapters.GetObject().IsActiveSelf());
}

TEST_F(RudderTest, TheContentHidesWhileTheFormationScreenIsOpenAndOnlyWhileTheWindowIsShown) {
  tv::UIRudderWindow& window = Window();
  // Fires a formation event, gives it a step to be handled and returns the content's alpha. State
  // 1 hides the content and state 2 shows it again.
  const auto formation = [&](int32_t state) {
    cases.Fire(tv::RoleFormationEventArgs::Create(state, tv::EFormationType{}));
    Step();
    return window.content->Alpha();
  };
  EXPECT_FLOAT_EQ(formation(1), 0);
  EXPECT_FLOAT_EQ(formation(2), 1);
  // The content is at alpha 1 when the window hides, so a handler that was still subscribed would
  // be noticed by the drop to 0. Showing the window again subscribes it anew.
  window.Hide();
  EXPECT_FLOAT_EQ(formation(1), 1) << "no longer listening";
  Window();
  EXPECT_FLOAT_EQ(formation(1), 0);
}

TEST_F(RudderTest, ARestartedCaseLocksTheShownRudderUntilTheWindowIsShownAgain) {
  tv::RudderController& rudder = Rudder();
  // The rudder is already on show when the case starts, so the lock has to reach it without
  // another show.
  cases.manager->StartGameCase(11, 1);
  EXPECT_FALSE(rudder.isCanRotate);
  rudder.btnCompess->onClick.Invoke();
  EXPECT_TRUE(screen_->asked.empty());
  EXPECT_TRUE(Rudder().isCanRotate) << "the map's show resets it";
}

TEST_F(RudderTest, TheCostIsTheFirstEntryOfTheCurrentChaptersCostAndAChapterWithoutOneIsLogged) {
  // Chapter 1 costs "20001,3;10,5", of which the window uses the first entry: icon20001 and the
  // count 3. Chapter 2 has an empty cost cell.
  world.Fill(data.tables->adventureChapterList,
             data_test::Table(
                 {"chapterId\tname\tpoolId\tconsumeItem", "1\tBay\t1\t20001,3;10,5", "2\tStrait\t1\t"}));
  tv::UI::instance->dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] =
      testing_support::MakeCommonAtlas({"icon20001"});
  const auto adventure = tv::FrameworkEntry::GetModule<tv::AdventureManager>();
  // The current chapter is set before the window is shown, because showing it fills in the cost.
  adventure->m_currentChapter =
      adventure->GetAdventureChapter(data.tables->adventureChapterList.GetConfig(1));

  tv::UIRudderWindow& window = Window();
  EXPECT_EQ(SpriteName(window.imgCost), "icon20001");
  EXPECT_EQ(window.txtCost->GetText(), "3");
  EXPECT_TRUE(window.rudderController->GetObject().IsActiveSelf());

  adventure->m_currentChapter =
      adventure->GetAdventureChapter(data.tables->adventureChapterList.GetConfig(2));
  // Cleared so that the error found below stems from this refresh. Without a cost entry the
  // refresh leaves the text as it was, so the 3 of chapter 1 remains.
  log().Clear();
  window.RefreshOutSeaUI();
  EXPECT_TRUE(
      log().Contains(engine::LogLevel::Error, "UIRudderWindow: chapter 2 has no spin cost [item id, count]"));
  EXPECT_EQ(window.txtCost->GetText(), "3");
}

}  // namespace
}  // namespace adventure_test
