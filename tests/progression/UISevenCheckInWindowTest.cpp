// The seven-day check-in window on its shipped templates: the cards and their highlight, checking in
// (recorded before any reward window opens), one check-in per UTC day, previews of later days, a crew
// reward's reveal, and the bounds on the count, the day names and the crew frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crew/UIOldNewRoleWindow.h"
#include "crew/UIRoleDetailWindow.h"
#include "framework/UtilTime.h"
#include "progression/UISevenCheckInItem.h"
#include "progression/UISevenCheckInWindow.h"
#include "support/TemplateReferenceSupport.h"
#include "tests/progression/SevenDayScreensFixture.h"
#include "ui/UIItemDetailsWindow.h"

namespace progression_test {
namespace {

using tv::UISevenCheckInItem;
using tv::UISevenCheckInWindow;

// Noon is 43200 s into the day that starts at kDay. Taking 86400 off it, as SignedIn does, gives
// noon of the day before.
constexpr int64_t kNoon = data_test::kDay + 12 * 3600;

// Tests set the check-in count and the time of the last one, open the window, then press the
// button or a card. The table and the user must be set before Open, or be followed by a refresh
// call, because the cards are drawn from them at that moment.
class UISevenCheckInWindowTest : public SevenDayScreensTest {
 protected:
  // Seven days: gold, the box [6001, 3], wood, crew 10003, then gold.
  UISevenCheckInWindowTest() {
    // Each reward is an id and a count. Day 2 gives three of box 6001, which a check-in opens at
    // once, so its contents are paid and not the box.
    world.Fill(tables.sevenCheckinList,
               testing_support::Table({"day\treward", "1\t1,100", "2\t6001,3", "3\t7,5", "4\t10003,1",
                                       "5\t1,500", "6\t1,600", "7\t1,700"}));
    // Entries from the setup are dropped, so a test that reads the log sees only its own.
    world.log().Clear();
  }
  // The 3-row variant.
  void ThreeDays() {
    // This replaces the seven rows and isn't undone within a test, so whatever follows in the same
    // test also sees three days.
    world.Fill(tables.sevenCheckinList,
               testing_support::Table({"day\treward", "1\t1,100", "2\t10,1", "3\t10003,1"}));
  }
  // Checked in `days` times, the last one the day before the clock.
  void SignedIn(int32_t days) {
    // The count is of days already done, so today's card is the one at that index: 3 done lights
    // index 3, which is day 4.
    user().m_checkinDays = days;
    // Zero days go with a zero time, the state of an account that has never checked in. Otherwise
    // the last check-in lies a day back and today's is still open.
    user().m_lastCheckinTime = days ? static_cast<int32_t>(kNoon - 86400) : 0;
  }
  UISevenCheckInWindow& Open() {
    auto* window = tv::UI::instance->ShowWindow<UISevenCheckInWindow>();
    EXPECT_NE(window, nullptr);
    world.Frames(10);
    return *window;
  }
  // The bounds check records the failure with both numbers, and at() then throws instead of
  // reading past the end.
  UISevenCheckInItem& Card(UISevenCheckInWindow& window, size_t index) {
    EXPECT_LT(index, window.cardList.size());
    return *window.cardList.at(index).Get();
  }
  // A missing skeleton, state or entry gives an empty name, so the comparison fails with a
  // readable message.
  static std::string Playing(const engine::Ref<engine::UiSkeleton>& skeleton) {
    const engine::UiSkeleton* s = skeleton.Get();
    const auto entry = s && s->State() ? s->State()->Current(0) : nullptr;
    return entry ? entry->Animation().name : "";
  }
  // The cast is to a reference, so an object without a RectTransform throws and can't return a
  // made-up width.
  static float Width(engine::Object& object) {
    return dynamic_cast<engine::RectTransform&>(object.GetTransform()).SizeDelta().x;
  }
  int32_t Gold() { return user().m_iGold; }
};

TEST_F(UISevenCheckInWindowTest, TheShippedTemplatesLoadAndBindEveryFieldTheirClassesDeclare) {
  testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), world.log(), "UISevenCheckInWindow",
                                                       {"UISevenCheckInWindow", "UISevenCheckInItem"});
  // Opening draws every card without a missing sprite, skeleton or animation.
  world.log().Clear();
  UISevenCheckInWindow& window = Open();
  // The extra frames let the entrance and idle animations run, so a problem that appears only
  // while they play is logged too.
  world.Frames(30);
  // Entries below Warning are allowed; one at Warning or above fails the test and prints its text.
  for (const auto& entry : world.log().Entries())
    EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;
  EXPECT_EQ(window.cardList.size(), 7u);
}

TEST_F(UISevenCheckInWindowTest, TheCardsShowTheirDaysRewardsCoversAndTodaysHighlight) {
  // Three days done make day 4, index 3, today's card.
  SignedIn(3);
  UISevenCheckInWindow& window = Open();
  ASSERT_EQ(window.cardList.size(), 7u);
  // The first six cards share one parent and the last has a parent of its own, which is where the
  // large card sits.
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(&Card(window, i).GetTransform().Parent()->GetObject(), &window.trans_cardParent->GetObject());
  EXPECT_EQ(&Card(window, 6).GetTransform().Parent()->GetObject(), &window.sevenParent->GetObject());
  EXPECT_EQ(Card(window, 6).GetObject().Name(), "checkin_7");
  EXPECT_EQ(TextOf(Card(window, 0).txt_title), "第一天");
  EXPECT_EQ(TextOf(Card(window, 6).txt_title), "第七天");
  EXPECT_EQ(SpriteOf(Card(window, 0).img_bg), "check_in_img_bottom03");
  EXPECT_EQ(SpriteOf(Card(window, 6).img_bg), "check_in_img_bottom05");
  EXPECT_FLOAT_EQ(Width(Card(window, 6).GetObject()), 428);
  // Days 1-3 covered, day 4 (a crew member) lit in the small form.
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Shown(Card(window, i).go_signedInNode), i < 3) << i;
  UISevenCheckInItem& today = Card(window, 3);
  EXPECT_TRUE(Shown(today.go_current));
  // 246 is the width of the small highlight. The seventh day's large one measures 466 in the next
  // test.
  EXPECT_FLOAT_EQ(Width(*today.go_current), 246);
  EXPECT_EQ(Playing(today.skeletonBottom), "small_down");
  EXPECT_EQ(Playing(today.skeletonTop), "small_up");
  EXPECT_FALSE(Shown(Card(window, 4).go_current));
  // Reward 10003 is a crew member, so the role node takes the place of the item icon and carries
  // the portrait, frame and quality mark.
  EXPECT_TRUE(Shown(today.go_roleNode));
  EXPECT_FALSE(Shown(today.img_icon));
  EXPECT_EQ(SpriteOf(today.img_roleIcon), "icon_sailor_1");
  EXPECT_EQ(SpriteOf(today.img_roleFrame), "universal_img_role03");
  EXPECT_EQ(SpriteOf(today.img_quality), "universal_img_role_sr");
  // A box shows at full size, other items a little smaller, both with their count.
  EXPECT_EQ(TextOf(Card(window, 1).txt_amount), "x3");
  EXPECT_FLOAT_EQ(Card(window, 1).img_icon->GetTransform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(Card(window, 2).img_icon->GetTransform().LocalScale().x, 0.9f);
  // The last check-in was yesterday, so the button still offers one and its grey cover is off.
  EXPECT_EQ(TextOf(window.txt_checkinBtnText), "签到");
  EXPECT_FALSE(Shown(window.go_btnGrayBg));
}

TEST_F(UISevenCheckInWindowTest, WithThreeRowsTheLastCardIsTheLargeOneAndLightsInTheLargeForm) {
  ThreeDays();
  SignedIn(2);
  UISevenCheckInWindow& window = Open();
  ASSERT_EQ(window.cardList.size(), 3u);
  UISevenCheckInItem& last = Card(window, 2);
  // The parent goes by position and the look by day. The last of three cards sits in the large
  // card's place, but as day 3 it keeps the ordinary background and the small animation.
  EXPECT_EQ(&last.GetTransform().Parent()->GetObject(), &window.sevenParent->GetObject());
  EXPECT_EQ(SpriteOf(last.img_bg), "check_in_img_bottom03") << "day 3 is no seventh day";
  EXPECT_EQ(Playing(last.skeletonBottom), "small_down");
  // The seventh day of a full table is the large card.
  world.Fill(tables.sevenCheckinList, testing_support::Table({"day\treward", "6\t1,1", "7\t1,2"}));
  // Six days done make day 7 today's. Its card is at index 1 of a two-row table, so the highlight
  // has to match the row's day and not its position.
  SignedIn(6);
  // The window stays open, so the refilled table is drawn only when the list is refreshed. The
  // second card then moves to the large card's parent.
  window.RefreshList();
  UISevenCheckInItem& seventh = Card(window, 1);
  EXPECT_EQ(&seventh.GetTransform().Parent()->GetObject(), &window.sevenParent->GetObject());
  EXPECT_EQ(Playing(seventh.skeletonBottom), "large_down");
  EXPECT_EQ(Playing(seventh.skeletonTop), "large_up");
  EXPECT_FLOAT_EQ(Width(*seventh.go_current), 466);
  // The third card was lit as today's before the refresh. It stays in cardList, so both its
  // highlight and its object must be switched off.
  EXPECT_FALSE(Shown(Card(window, 2).GetObject().GetComponent<UISevenCheckInItem>()->go_current))
      << "the surplus card is hidden";
  EXPECT_FALSE(Card(window, 2).GetObject().IsActiveSelf());
}

TEST_F(UISevenCheckInWindowTest, ACheckInIsRecordedBeforeTheRewardsWindowOpensAndClosingOnlyRedraws) {
  SignedIn(1);
  // The red dot is raised by hand so that the check-in can be seen to clear it.
  redDots->SetRedDotValue(tv::RedDotDefine::SailingSevenCheckIn, 1);
  UISevenCheckInWindow& window = Open();
  // Gold is compared as a difference, so the amount the account starts with doesn't matter.
  const int32_t gold = Gold();
  const int32_t now = tv::UtilTime::GetServerTime();
  window.btn_checkin->onClick.Invoke();
  world.Frames(2);
  // The earned-rewards window is up and not closed: the day is already stored.
  ASSERT_TRUE(Visible<tv::UIEarnRewardsWindow>());
  // The rewards window is still open at this point. Were the day recorded on closing, leaving the
  // game here would keep the rewards and offer the same day again.
  EXPECT_EQ(user().m_checkinDays, 2);
  EXPECT_EQ(user().m_lastCheckinTime, now);
  // The saved text is searched as well, because the count in memory alone wouldn't show that it
  // was stored.
  const std::string stored = data.saves.Stored(tv::EGameSaveType::DataCenter_User);
  EXPECT_NE(stored.find(R"("m_checkinDays":2)"), std::string::npos) << stored;
  EXPECT_EQ(redDots->GetNode(tv::RedDotDefine::SailingSevenCheckIn)->GetCount(), 0);
  EXPECT_EQ(TextOf(window.txt_checkinBtnText), "今日已签到");
  EXPECT_TRUE(Shown(window.go_btnGrayBg));
  EXPECT_TRUE(Shown(Card(window, 1).go_signedInNode));
  // The box [6001, 3] gave its contents once.
  EXPECT_EQ(Gold() - gold, 200);
  // This amount is a total and not a difference, so it relies on the account starting with none of
  // item 10.
  EXPECT_EQ(data.props().GetPropCount(10), 2);
  auto* earned = tv::UI::instance->FindWindow<tv::UIEarnRewardsWindow>();
  // The window lists what the boxes held, 200 gold and 2 of item 10, and not the entry [6001, 3].
  EXPECT_EQ(earned->m_rewards, (std::vector<tv::RewardEntry>{{1, 200}, {10, 2}}));
  CloseEarnedRewards();
  EXPECT_EQ(user().m_checkinDays, 2) << "closing records nothing more";
  EXPECT_EQ(Gold() - gold, 200);
}

TEST_F(UISevenCheckInWindowTest, OneCheckInPerUtcDayWith23_59And00_01CountingAsTwoDays) {
  // 86400 less 60 puts the clock one minute before the UTC day ends.
  At(data_test::kDay + 86400 - 60);  // 23:59
  UISevenCheckInWindow& window = Open();
  window.btn_checkin->onClick.Invoke();
  EXPECT_EQ(user().m_checkinDays, 1);
  EXPECT_EQ(Gold(), 100);
  // The rewards window is closed first, so that finding one below would mean a second payment.
  CloseEarnedRewards();
  // The button and the next day's card are both tried, since either could lead to a second
  // check-in on the same day.
  window.btn_checkin->onClick.Invoke();
  Card(window, 1).OnClickCard();
  EXPECT_EQ(user().m_checkinDays, 1) << "a second press on the same day";
  EXPECT_FALSE(Visible<tv::UIEarnRewardsWindow>());
  // Only 120 s have passed since the first check-in, so the rule must compare calendar days and
  // not wait for 24 hours.
  At(data_test::kDay + 86400 + 60);  // 00:01 the next day
  // The window stayed open over midnight and its button was drawn the day before, so it needs a
  // redraw to offer the check-in again.
  window.RefreshCheckinBtn();
  EXPECT_EQ(TextOf(window.txt_checkinBtnText), "签到");
  window.btn_checkin->onClick.Invoke();
  EXPECT_EQ(user().m_checkinDays, 2);
}

TEST_F(UISevenCheckInWindowTest, TappingCardsClaimsTodayPreviewsLaterDaysAndIgnoresSignedOnes) {
  // One day done makes index 0 signed, index 1 today's and index 2 onwards later days.
  SignedIn(1);
  UISevenCheckInWindow& window = Open();
  Card(window, 0).OnClickCard();
  EXPECT_EQ(user().m_checkinDays, 1) << "a signed-in day";
  EXPECT_FALSE(tv::UI::instance->FindWindow<tv::UIItemDetailsWindow>());
  Card(window, 2).OnClickCard();
  EXPECT_EQ(user().m_checkinDays, 1) << "tomorrow's card previews";
  auto* details = tv::UI::instance->FindWindow<tv::UIItemDetailsWindow>();
  ASSERT_TRUE(details && details->IsVisible());
  // Prop 7 is the reward of day 3, the card that was tapped.
  EXPECT_EQ(details->GetPropId(), 7);
  details->OnGoto();
  world.Frames(10);
  EXPECT_FALSE(window.IsVisible()) << "the go action closes the check-in";
  // The jump closed the check-in window, so it is opened again for the other two cards.
  Open();
  Card(window, 3).OnClickCard();
  world.Frames(5);
  EXPECT_TRUE(Visible<tv::UIRoleDetailWindow>()) << "a crew reward previews the crew member";
  // Today's card comes last because claiming it moves today on to the next card, which would
  // change what the earlier taps mean.
  Card(window, 1).OnClickCard();
  EXPECT_EQ(user().m_checkinDays, 2) << "today's card checks in";
}

TEST_F(UISevenCheckInWindowTest, ACrewRewardJoinsTheRosterIsRecordedAndRevealed) {
  // Three days done make the crew reward of day 4 the next one to claim.
  SignedIn(3);
  UISevenCheckInWindow& window = Open();
  window.btn_checkin->onClick.Invoke();
  world.Frames(2);
  EXPECT_EQ(user().m_checkinDays, 4);
  EXPECT_TRUE(data.roster().dicRoles.count(10003));
  // A crew member is shown by its own reveal, and the earned-rewards window doesn't open for it as
  // well.
  EXPECT_TRUE(Visible<tv::UIOldNewRoleWindow>());
  EXPECT_FALSE(Visible<tv::UIEarnRewardsWindow>());
}

TEST_F(UISevenCheckInWindowTest, TheButtonDoesNothingWhenTheCountNamesNoRow) {
  struct Case {
    const char* name;
    bool threeRows;
    int32_t checkinDays;
  };
  // The count picks the row to claim: 7 is past the last of seven rows and 3 past the last of
  // three. The short table stays in place for the last two cases, and 9 and -1 name no row in
  // either table.
  for (const Case& c : {Case{"all seven done", false, 7}, Case{"past a three-row table", true, 3},
                        Case{"beyond the table", false, 9}, Case{"a negative count", false, -1}}) {
    SCOPED_TRACE(c.name);
    if (c.threeRows) ThreeDays();
    user().m_checkinDays = c.checkinDays;
    // The last check-in is a day old, so the once-a-day rule can't be what stops the button here.
    user().m_lastCheckinTime = static_cast<int32_t>(kNoon - 86400);
    UISevenCheckInWindow& window = Open();
    const int32_t gold = Gold();
    window.OnCheckinBtnClick();
    EXPECT_EQ(user().m_checkinDays, c.checkinDays);
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(Visible<tv::UIEarnRewardsWindow>());
    // Hiding the window lets the next case open it again and draw its own count.
    window.Hide();
    world.Frames(10);
  }
}

TEST_F(UISevenCheckInWindowTest, ABadRewardIsLoggedGrantsNothingAndTheDayStillPasses) {
  struct Case {
    const char* name;
    const char* reward;
    const char* logged;
  };
  // The first reward has two numbers but no item behind its id; the other two have fewer than two
  // numbers. Each must log its error, pay nothing and still count the day.
  for (const Case& c :
       {Case{"a box without an item row", "6099,1", "宝箱道具配置不存在"},
        Case{"no reward", "", "奖励不足两个数"}, Case{"an id without a count", "7", "奖励不足两个数"}}) {
    SCOPED_TRACE(c.name);
    // The text is joined by hand so that an empty reward keeps its tab: the row is then 1 followed
    // by an empty reward column.
    world.Fill(tables.sevenCheckinList, "day\treward\n1\t" + std::string(c.reward) + "\n2\t1,5\n");
    SignedIn(0);
    // The log is cleared before opening, so an error logged while the card is drawn counts as well
    // as one from the press.
    world.log().Clear();
    UISevenCheckInWindow& window = Open();
    const int32_t gold = Gold();
    window.OnCheckinBtnClick();
    world.Frames(2);
    // The day moves on even though nothing was paid. If it didn't, a bad row would hold the player
    // on the same day for good.
    EXPECT_EQ(user().m_checkinDays, 1);
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(Visible<tv::UIEarnRewardsWindow>());
    EXPECT_TRUE(world.Logged(engine::LogLevel::Error, c.logged)) << c.logged;
    window.Hide();
    world.Frames(10);
  }
}

TEST_F(UISevenCheckInWindowTest, DayNamesAndCrewFramesStayInsideTheirLists) {
  EXPECT_EQ(tv::SevenDayScreens::DayName(1), "第一天");
  EXPECT_EQ(tv::SevenDayScreens::DayName(7), "第七天");
  // These are the values just outside 1 to 7 on either side, and a negative one. Each gives an
  // empty name and a single error, and clearing the log per day keeps the count at 1.
  for (const int32_t day : {0, 8, -3}) {
    world.log().Clear();
    EXPECT_EQ(tv::SevenDayScreens::DayName(day), "") << day;
    EXPECT_EQ(world.CountLogged(engine::LogLevel::Error, "天没有名称"), 1u) << day;
  }
  struct Case {
    int32_t quality;
    const char* frame;
  };
  // Frames run from 01 to 05. Qualities outside that range take the nearest end: 0 and -2 give 01,
  // and 9 gives 05.
  for (const Case& c :
       {Case{0, "universal_img_role01"}, Case{1, "universal_img_role01"}, Case{5, "universal_img_role05"},
        Case{9, "universal_img_role05"}, Case{-2, "universal_img_role01"}})
    EXPECT_STREQ(UISevenCheckInItem::QualityFrame(c.quality), c.frame) << c.quality;
  // A card of a day past seven draws with an empty name; a crew member of quality 9 gets the top frame.
  world.Fill(tables.roleList,
             {{{"roleId", 10009}, {"roleName", "九"}, {"quality", 9}, {"modelName", "sailor"}}});
  world.Fill(tables.sevenCheckinList, testing_support::Table({"day\treward", "9\t10009,1"}));
  // Eight days done make the day 9 row today's, so the card is drawn with a day beyond the seven
  // names.
  user().m_checkinDays = 8;
  world.log().Clear();
  UISevenCheckInWindow& window = Open();
  EXPECT_EQ(TextOf(Card(window, 0).txt_title), "");
  EXPECT_EQ(SpriteOf(Card(window, 0).img_roleFrame), "universal_img_role05");
  // Drawing the card asks for its name once, so exactly one error is expected.
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Error, "天没有名称"), 1u);
}

TEST_F(UISevenCheckInWindowTest, TheTitleIdlesAfterItsEntranceAndUnsignedCardsPopOnceOpened) {
  // The window is shown directly because Open would run ten frames first, and the entrance has to
  // be seen before any frame passes.
  UISevenCheckInWindow& window = *tv::UI::instance->ShowWindow<UISevenCheckInWindow>();
  EXPECT_EQ(Playing(window.skeletonTitle), "baoxiang_appear");
  EXPECT_FALSE(window.m_onShowFinishedAction.empty()) << "the pops wait for the opening";
  // Twenty frames are enough for the opening to finish. The waiting actions are then run and
  // emptied, and the title changes from its entrance to its idle loop.
  world.Frames(20);
  EXPECT_TRUE(window.m_onShowFinishedAction.empty());
  EXPECT_EQ(Playing(window.skeletonTitle), "baoxiang_idle");
}

}  // namespace
}  // namespace progression_test
