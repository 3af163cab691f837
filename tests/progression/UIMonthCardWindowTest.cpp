// The month-card window on its shipped template: the states with and without the card, the purchase and
// its answer, the countdown and its stops, the daily claim, and the privilege rows with their icon.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "progression/UIMonthCardEquityItem.h"
#include "progression/UIMonthCardWindow.h"
#include "support/TemplateReferenceSupport.h"
#include "tests/progression/GiftScreensFixture.h"
#include "ui/RedDotComponent.h"

namespace gift_test {
namespace {

using tv::UIMonthCardWindow;

// Walks the month-card window through the states that follow from two times in the profile, the
// card's expiry and the last daily claim. The constructor supplies two privilege rows and clears
// the log, so that tests count their own messages. A purchase goes from the button through the
// question box, Answer and EndPurchase back to the window, which redraws on success. GrantCard has
// to run before that, since the redraw reads the profile.
class UIMonthCardWindowTest : public GiftScreensTest {
 protected:
  UIMonthCardWindowTest() {
    world.Fill(config.monthCardEquityList,
               {
                   {{"id", 1}, {"content", "每日可领取{0}钻石"}, {"keys", "month_card_paid_diamond"}},
                   {{"id", 2}, {"content", "无参数{0}"}, {"keys", ""}},
               });
    world.log().Clear();
  }
  UIMonthCardWindow& Open(int frames = 10) {
    auto* window = tv::UI::instance->GetWindow<UIMonthCardWindow>();
    EXPECT_NE(window, nullptr);
    window->ShowWindow();
    world.Frames(frames);
    return *window;
  }
  // Buy, renew, countdown, claim and the free text, as shown.
  std::vector<bool> State(UIMonthCardWindow& window) {
    return {Shown(window.btn_purchase), Shown(window.btn_renew), Shown(window.obj_countdown),
            Shown(window.btn_getDiamond), Shown(window.txt_freeDiamond)};
  }
  // What the purchase flow's grant of the card does to the profile.
  void GrantCard() {
    // The sum is 259300 s, three whole days with 100 s to spare, so the frames run meanwhile do
    // not bring the text below "3天". A claim time of 0 counts as not yet claimed.
    user().m_monthCardExpireTime = Now() + 3 * 86400 + 100;
    user().m_monthCardRewardGetTime = 0;
  }
};

TEST_F(UIMonthCardWindowTest, TheShippedTemplateLoadsAndBindsEveryFieldOfTheWindowAndItsRows) {
  testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), world.log(), "UIMonthCardWindow",
                                                       {"UIMonthCardWindow", "UIMonthCardEquityItem"});
}

TEST_F(UIMonthCardWindowTest, WithoutTheCardTheFreeAmountShowsAndAPurchaseShowsThePaidStateAndTheClaimAgain) {
  user().m_monthCardRewardGetTime = Now();  // today's free diamonds taken
  UIMonthCardWindow& window = Open();
  EXPECT_THAT(State(window), ::testing::ElementsAre(true, false, false, false, true));
  EXPECT_EQ(TextOf(window.txt_diamondAmount), "5");
  EXPECT_EQ(TextOf(window.txt_freeDiamond), "激活月卡后,30日内每日可领取50钻石");
  EXPECT_EQ(TextOf(window.txt_purchaseText), "$4.99 激活");
  EXPECT_EQ(TextOf(window.txt_continueText), "$4.99 续卡");
  EXPECT_TRUE(Shown(window.obj_received));

  Click(window.btn_purchase);
  world.Frames(10);
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->txtMsg->GetText(), UIMonthCardWindow::kBuyAsk);
  EXPECT_TRUE(Shown(Alert()->btnCancel)) << "a cancel that does nothing";
  Answer(true);
  ASSERT_TRUE(tv::PayManager::s_bPaying);
  EXPECT_EQ(tv::PayManager::s_curItemId, 801);
  // The card is put on the profile before the failure comes back, so a window that redrew on
  // failure would show the paid state and be caught.
  GrantCard();
  EndPurchase(tv::EPayResult::Fail);
  EXPECT_THAT(State(window), ::testing::ElementsAre(true, false, false, false, true))
      << "a failure changes nothing";

  // After the failure the buy button is still the one shown although the card is active. The
  // question must therefore follow the expiry at the time of the click, not the button that was
  // pressed.
  Click(window.btn_renew.Get() && Shown(window.btn_renew) ? window.btn_renew : window.btn_purchase);
  world.Frames(10);
  EXPECT_EQ(Alert()->txtMsg->GetText(), UIMonthCardWindow::kRenewAsk) << "the card is active by now";
  Answer(true);
  EndPurchase(tv::EPayResult::Success);
  EXPECT_THAT(State(window), ::testing::ElementsAre(false, true, true, true, false));
  EXPECT_EQ(TextOf(window.txt_diamondAmount), "50");
  EXPECT_EQ(TextOf(window.txt_dailyTips), "每日可领取50钻石，剩余");
  EXPECT_EQ(TextOf(window.txt_countdown), "3天");
  EXPECT_EQ(TextOf(window.txt_renewCountdown), "3天");
}

TEST_F(UIMonthCardWindowTest, TheCountdownRepeatsFromOneSecondOnAndStopsOnHideAndOnExpiry) {
  user().m_monthCardExpireTime = Now() + 5;
  UIMonthCardWindow& window = Open(9);  // 0.9 s
  EXPECT_EQ(TextOf(window.txt_countdown), "00:00:05") << "written at the start, not yet repeated";
  // Two steps of 0.05 s complete the first second after the 0.9 s above, so the first repeat
  // writes 4 of the 5 seconds. Ten steps of 0.1 s then bring the second repeat and 3.
  world.Frames(2, 0.05);
  EXPECT_EQ(TextOf(window.txt_countdown), "00:00:04");
  EXPECT_EQ(TextOf(window.txt_renewCountdown), "00:00:04");
  world.Frames(10, 0.1);
  EXPECT_EQ(TextOf(window.txt_countdown), "00:00:03");

  window.Hide();
  world.Frames(10);
  EXPECT_FALSE(window.HasInvoke(UIMonthCardWindow::kCountdownInvoke));
  EXPECT_EQ(TextOf(window.txt_countdown), "00:00:03") << "nothing runs while hidden";

  // About 3 of the 5 seconds have gone by now, so 4 s more carry the card past its expiry. The
  // claim stays on offer because nothing was taken, at the free amount of 5.
  window.ShowWindow();
  world.Frames(40, 0.1);
  EXPECT_FALSE(window.HasInvoke(UIMonthCardWindow::kCountdownInvoke)) << "the card has expired";
  EXPECT_THAT(State(window), ::testing::ElementsAre(true, false, false, true, true));
  EXPECT_EQ(TextOf(window.txt_diamondAmount), "5");
}

TEST_F(UIMonthCardWindowTest, TheClaimGrantsTheDaysDiamondsOnceAndClearsTheBadge) {
  UIMonthCardWindow& window = Open();
  const int32_t diamonds = sail.Held(2);
  Click(window.btn_getDiamond);
  world.Frames(10);
  EXPECT_EQ(sail.Held(2), diamonds + 5);
  EXPECT_FALSE(Shown(window.btn_getDiamond));
  EXPECT_FALSE(Shown(window.obj_itemAnim1));
  EXPECT_TRUE(Shown(window.obj_received));
  // The button is hidden by now, so the handler is called directly: it must refuse by itself.
  window.OnGetDiamondBtnClick();
  EXPECT_EQ(sail.Held(2), diamonds + 5) << "one claim a day";
}

// The label is 700 x 70 at size 30, middle left: a full-width character advances 30, a space 15, a line is
// 37.5 high and its 30-high glyphs stand centred in the rectangle. The run's first space is the third
// character, so its quad spans x -290 to -275 and y -15 to 15 around the pivot; the icon sits at its
// centre moved by (+40, -17).
TEST_F(UIMonthCardWindowTest, EachPrivilegeRowShowsItsTextAndPutsTheIconAtItsRunOfEightSpaces) {
  // Colour tags take no room, so the first space is the third character in row 1 just as in row 3,
  // where the empty key turns {0} into nothing. In row 4 the first key is unknown and leaves {0}
  // empty, while the second key's 50 has no placeholder to go to.
  world.Fill(config.monthCardEquityList,
             {{{"id", 1},
               {"content", "<color=#FFD700>奖励</color>        加成{0}"},
               {"keys", "month_card_paid_diamond"}},
              {{"id", 2}, {"content", "无图标{0}"}, {"keys", "month_card_paid_diamond"}},
              {{"id", 3}, {"content", "空键{0}        "}, {"keys", ""}},
              {{"id", 4}, {"content", "缺参数{0}"}, {"keys", "no_such_param|month_card_paid_diamond"}}});
  world.log().Clear();
  UIMonthCardWindow& window = Open();
  ASSERT_EQ(window.equityItems.size(), 4u);
  struct Case {
    const char* text;
    bool icon;
  };
  const Case cases[] = {{"<color=#FFD700>奖励</color>        加成50", true},
                        {"无图标50", false},
                        {"空键        ", true},
                        {"缺参数", false}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const tv::UIMonthCardEquityItem& row = *window.equityItems[i];
    EXPECT_EQ(TextOf(row.txtContent), cases[i].text);
    EXPECT_EQ(Shown(row.icon), cases[i].icon);
    if (!cases[i].icon) continue;
    const engine::Vector3 at = row.icon->GetTransform().LocalPosition();
    // The centre of the quad is (-290 - 275) / 2 = -282.5, so the icon ends up at x -242.5 and y
    // -17.
    EXPECT_FLOAT_EQ(at.x, -282.5f + 40.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f - 17.0f);
  }
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "no_such_param"));
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Error, "世界参数不存在"), 1u) << "an empty key names nothing";

  world.Fill(config.monthCardEquityList, {{{"id", 5}, {"content", "一行"}, {"keys", ""}}});
  // Row 0 showed an icon before and is reused; the new text has no run of spaces, so the icon has
  // to be hidden again.
  window.RefreshEquityList();
  EXPECT_TRUE(Shown(window.equityItems[0]));
  EXPECT_FALSE(Shown(window.equityItems[1])) << "surplus rows are hidden and kept";
  EXPECT_FALSE(Shown(window.equityItems[0]->icon));
}

// In the first input the bold opener goes, then the colour opener, then the colour closer as the
// first tag left; with no colour closer remaining, the bold closer stays. Without a colour closer
// at the start nothing is removed. A capitalised closer counts as well.
TEST(UIMonthCardEquityItemTest, ColourTagsAreStrippedWhileAColourCloserRemains) {
  EXPECT_EQ(tv::UIMonthCardEquityItem::StripColorTags("<b><color=#FFF>a</color></b>c"), "a</b>c")
      << "tags go from the front until no colour closer is left";
  EXPECT_EQ(tv::UIMonthCardEquityItem::StripColorTags("<b>a</b>"), "<b>a</b>") << "no colour closer";
  EXPECT_EQ(tv::UIMonthCardEquityItem::StripColorTags("<Color=red>a</Color>"), "a");
}

}  // namespace
}  // namespace gift_test
