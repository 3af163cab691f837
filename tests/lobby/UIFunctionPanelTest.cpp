// The lobby's side panel: which entries show and what they say, the gift dots' day rule, the triggered
// gift running out, the dots of its four paths and what its hide leaves of other listeners, and the
// entries' windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataCenterUser.h"
#include "data/PlayerPrefsUtil.h"
#include "lobby/UIFunctionPanel.h"
#include "progression/GiftManager.h"
#include "progression/UIBattlePassWindow.h"
#include "tests/lobby/LobbyHubFixture.h"
#include "ui/RedDotNode.h"

namespace lobby_test {
namespace {

// Changes the player data, the gift module, the feature table or the dot counts, then reads which
// of the panel's entries and dots are active. The panel picks up a change at the show, in its
// refresh once a second, on a direct refresh call, on the unlock event or through a dot listener,
// so a test has to step or call to match before it checks. The fixture starts on the Sail tab,
// where the panel is active.
class UIFunctionPanelTest : public LobbyHubTest {
 protected:
  UIFunctionPanelTest() {
    // Noon of the test day, set before the show because the panel reads the clock there.
    saves.SetServerTime(data_test::kDay + 12 * 3600);
    lobby().ShowWindow(tv::ELobbyBtnType::Sail);
    Step(2);
  }
  tv::UIFunctionPanel& panel() { return *lobby().uiFunctionPanel; }
  tv::GiftManager& gifts() { return *tv::FrameworkEntry::GetModule<tv::GiftManager>(); }
  // An unbound label gives a text no check expects, so the test fails with a readable value
  // instead of a null access.
  static std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : "<none>";
  }
};

TEST_F(UIFunctionPanelTest, TheEntriesFollowTheirRulesAtTheShowAndOncePerSecondAfter) {
  EXPECT_TRUE(Shown(panel().btnNewGift)) << "the new-player gift is not bought";
  EXPECT_FALSE(Shown(panel().btnLimitGift));
  EXPECT_TRUE(Shown(panel().btnSevenCheckin));
  EXPECT_FALSE(Shown(panel().btnTriggerGift));
  EXPECT_TRUE(Shown(panel().btnMonthCard));
  EXPECT_TRUE(Shown(panel().btnRegularTask));

  data.user().m_checkinDays = 7;
  // Three whole days and 10 s are left, and the label counts whole days: 259210 / 86400 gives 3.
  // The 10 s keep it from sitting right on the edge of two days.
  data.user().m_monthCardExpireTime = data_test::kDay + 12 * 3600 + 3 * 86400 + 10;
  StepSeconds(0.5);
  EXPECT_TRUE(Shown(panel().btnSevenCheckin)) << "not refreshed before a second has passed";
  // Together with the 0.5 s before, 1.1 s have passed, just over one refresh period.
  StepSeconds(0.6);
  EXPECT_FALSE(Shown(panel().btnSevenCheckin)) << "all seven days are done";
  EXPECT_TRUE(Shown(panel().txtMonthCardCountdown));
  EXPECT_EQ(TextOf(panel().txtMonthCardCountdown), "3天");
  // The card's text sits at y -20 while the countdown shows and returns to 0 once it is gone.
  EXPECT_FLOAT_EQ(panel().transMonthCardText->LocalPosition().y, -20);

  data.user().m_monthCardExpireTime = 0;
  StepSeconds(1.1);
  EXPECT_FALSE(Shown(panel().txtMonthCardCountdown));
  EXPECT_FLOAT_EQ(panel().transMonthCardText->LocalPosition().y, 0);

  Lock({tv::EFunction::NewPlayerGift, tv::EFunction::SignIn});
  // With only two days checked in the entry would show again, so the lock alone can be what hides
  // it.
  data.user().m_checkinDays = 2;
  StepSeconds(1.1);
  EXPECT_FALSE(Shown(panel().btnNewGift));
  EXPECT_FALSE(Shown(panel().btnSevenCheckin));
}

TEST_F(UIFunctionPanelTest, ARunningTriggeredGiftCountsDownAndOnceOverHidesWithinASecondAndIgnoresClicks) {
  const int32_t now = data_test::kDay + 12 * 3600;
  gifts().m_triggerGiftId = 701;
  // A role id picks the first look, objTrigger1; 0 picks the second further down.
  gifts().m_triggerRoleId = 10001;
  gifts().m_triggerGiftEndTime = now + 90;
  panel().RefreshTriggerGift();
  ASSERT_TRUE(Shown(panel().btnTriggerGift));
  EXPECT_EQ(TextOf(panel().txtTriggerGiftTime), "00:01:30");
  EXPECT_TRUE(Shown(panel().objTrigger1));
  EXPECT_FALSE(Shown(panel().objTrigeer2));

  // The clock is exactly at the end time: 0 s left already counts as over.
  saves.SetServerTime(now + 90);
  StepSeconds(1.1);
  EXPECT_FALSE(Shown(panel().btnTriggerGift));
  // Cleared so that a warning found below can only come from the click. A window asked for would
  // either exist or leave a load warning.
  log().Clear();
  panel().OnClickTriggerGift();
  Step(2);
  EXPECT_EQ(ui().FindWindow("UITriggerEduGiftWindow"), nullptr);
  EXPECT_TRUE(log().Texts(engine::LogLevel::Warning).empty()) << "no window is asked for";

  // Turning the clock back makes the same gift run again, now without a role.
  saves.SetServerTime(now);
  gifts().m_triggerRoleId = 0;
  panel().RefreshTriggerGift();
  EXPECT_FALSE(Shown(panel().objTrigger1));
  EXPECT_TRUE(Shown(panel().objTrigeer2)) << "a box gift's look";
}

TEST_F(UIFunctionPanelTest, BothGiftDotsShowUntilAGiftWindowOpensAndStayOffUntilTheNextUtcDay) {
  EXPECT_TRUE(Shown(panel().imgNewGiftRedPoint)) << "never opened: stored time 0";
  EXPECT_TRUE(Shown(panel().imgLimitGiftRedPoint));
  // Turns off its own dot at once and stores the server time; the other dot follows at the next
  // refresh.
  panel().OnClickNewGift();
  EXPECT_FALSE(Shown(panel().imgNewGiftRedPoint));
  EXPECT_EQ(tv::PlayerPrefsUtil::GetInt(tv::PlayerPrefsUtil::NewGiftRedPoint), data_test::kDay + 12 * 3600);
  panel().RefreshRedPoint();
  EXPECT_FALSE(Shown(panel().imgNewGiftRedPoint));
  EXPECT_FALSE(Shown(panel().imgLimitGiftRedPoint)) << "one time for both dots";

  // The last second of the same UTC day. One second later the dots return although only 12 hours
  // have passed since the click: the day number counts, not 24 hours.
  saves.SetServerTime(data_test::kDay + 86400 - 1);
  panel().RefreshRedPoint();
  EXPECT_FALSE(Shown(panel().imgNewGiftRedPoint));
  saves.SetServerTime(data_test::kDay + 86400);
  panel().RefreshRedPoint();
  EXPECT_TRUE(Shown(panel().imgNewGiftRedPoint));
  EXPECT_TRUE(Shown(panel().imgLimitGiftRedPoint));
}

TEST_F(UIFunctionPanelTest,
       TheFourPathsDotsFollowTheirCountsAndAHideLeavesOnlyOthersListenersOfTheSharedPaths) {
  struct Case {
    const char* path;
    // A member pointer lets one loop read each dot from the panel at the moment of the check.
    engine::Ref<engine::Object> tv::UIFunctionPanel::*dot;
  };
  const Case cases[] = {{"Sailing/SevenCheckIn", &tv::UIFunctionPanel::imgSevenCheckinRedPoint},
                        {"Sailing/MonthCard", &tv::UIFunctionPanel::imgMonthCardRedPoint},
                        {"Regulartask", &tv::UIFunctionPanel::imgRegularTaskRedPoint},
                        {"BattlePass", &tv::UIFunctionPanel::imgBattlePassRedPoint}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The dot follows within the call, so no step is needed.
    redDots().SetRedDotValue(c.path, 1);
    EXPECT_TRUE(Shown(panel().*c.dot));
    redDots().SetRedDotValue(c.path, 0);
    EXPECT_FALSE(Shown(panel().*c.dot));
  }

  // Listeners of someone else on the same four paths, added while the panel's own are still in
  // place.
  std::vector<std::string> heard;
  for (const Case& c : cases) {
    const std::string path = c.path;
    redDots().AddListen(path,
                        tv::RedDotCallback::FromFunction([&heard, path](int32_t) { heard.push_back(path); }));
  }
  lobby().Hide();
  Step(2);
  // Set while the panel is hidden. The counts stay at 1 for the show at the end, which has to read
  // them itself because no listener heard them.
  for (const Case& c : cases) redDots().SetRedDotValue(c.path, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Regulartask", "BattlePass"}))
      << "the check-in and month-card paths lose every listener, the other two only the panel's";
  for (const Case& c : cases) EXPECT_FALSE(Shown(panel().*c.dot)) << c.path;

  lobby().ShowWindow(tv::ELobbyBtnType::Sail);
  Step(2);
  for (const Case& c : cases) EXPECT_TRUE(Shown(panel().*c.dot)) << c.path << " read again at the show";
}

TEST_F(UIFunctionPanelTest, TheSevenDayEntryComesWithItsFeaturesUnlockAndEachEntryOpensItsWindow) {
  // One milestone left to claim: the seven days are not over.
  world.Fill(tables().sevenTaskScoreList, {{{"itemId", 1}, {"score", 10}}});
  Lock({tv::EFunction::SevenDayGoals});
  // Filling the table does not tell the panel anything, so the locked state needs a refresh by
  // hand; the unlock below fires an event and only needs the steps.
  panel().RefreshSevenTaskButton();
  EXPECT_FALSE(Shown(panel().btnSevenTask));
  Unlock(tv::EFunction::SevenDayGoals);
  Step(2);
  EXPECT_TRUE(Shown(panel().btnSevenTask)) << "refreshed on the unlock event";

  struct Entry {
    engine::Ref<engine::Button> tv::UIFunctionPanel::*button;
    const char* window;
  };
  const Entry entries[] = {{&tv::UIFunctionPanel::btnNewGift, "UINewGiftWindow"},
                           {&tv::UIFunctionPanel::btnSevenCheckin, "UISevenCheckInWindow"},
                           {&tv::UIFunctionPanel::btnSevenTask, "UISevenTaskWindow"},
                           {&tv::UIFunctionPanel::btnBattlePass, "UIBattlePassWindow"},
                           {&tv::UIFunctionPanel::btnRegularTask, "UIRegularTaskWindow"}};
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.window);
    // Cleared for each entry, so that a load warning belongs to this click.
    log().Clear();
    Click(panel().*entry.button);
    Step(2);
    // The window shows, or its template is asked for under its own name.
    const tv::UIWindow* window = ui().FindWindow(entry.window);
    EXPECT_TRUE((window && window->IsVisible()) ||
                log().Contains(engine::LogLevel::Warning,
                               std::string("警告：UI界面预制体加载失败：") + entry.window));
    // Closed before the next entry is clicked. The lookup by name returns a const pointer, hence
    // the cast.
    if (window) const_cast<tv::UIWindow*>(window)->Hide();
    Step(2);
  }
}

}  // namespace
}  // namespace lobby_test
