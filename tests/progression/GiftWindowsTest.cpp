// The gift windows on their shipped templates: the new-player gift, the limited gifts with their tabs and
// clock, and the two triggered gifts with their countdown, each bought through the purchase flow.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Util.h"
#include "progression/GiftWindowParts.h"
#include "progression/UILimitGiftWindow.h"
#include "progression/UINewGiftWindow.h"
#include "progression/UITriggerBoxGiftWindow.h"
#include "progression/UITriggerEduGiftWindow.h"
#include "support/TemplateReferenceSupport.h"
#include "tests/progression/GiftScreensFixture.h"

namespace gift_test {
namespace {

using ::testing::ElementsAre;

// Drives the gift windows through showing, countdown and purchase, and reads the outcome from the
// windows' own fields. A test first arranges the world through gift rows, past purchases, the
// server time or a triggered offer, and then Open shows the window and runs frames, because
// showing and hiding take frames to finish. A click on the buy button leaves a purchase running in
// PayManager's static state until EndPurchase reports its result, so Paying is read between those
// two calls. The countdown tests move the server time and then run frames so that the window
// notices it.
class GiftWindowsTest : public GiftScreensTest {
 protected:
  // The frame count picks the moment a test looks at: 10 lets the opening finish, 1 catches the
  // window while it still opens and before a second has passed. The reference stays usable after
  // the window hides, which tests rely on to read IsVisible or to show it again.
  template <class W>
  W& Open(int frames = 10) {
    auto* window = tv::UI::instance->GetWindow<W>();
    EXPECT_NE(window, nullptr);
    window->Show();
    world.Frames(frames);
    return *window;
  }
  // The ids of the tiles shown, in order.
  template <class Tile>
  static std::vector<int32_t> Tiles(const std::vector<engine::Ref<Tile>>& tiles) {
    std::vector<int32_t> ids;
    // Null and inactive tiles are left out, so a list that holds more tiles than the offer has
    // rewards still compares equal to the ids on display.
    for (const auto& tile : tiles)
      if (tile && tile->GetObject().IsActiveSelf()) ids.push_back(tile->propId);
    return ids;
  }
  // The purchase the window started, as its pay id (0 when none runs).
  static int32_t Paying() { return tv::PayManager::s_bPaying ? tv::PayManager::s_curItemId : 0; }
  static std::string Extra(const tv::TextMap& extras, const std::string& key) {
    const auto found = extras.find(key);
    return found == extras.end() ? "<none>" : found->second;
  }
};

TEST_F(GiftWindowsTest, TheShippedTemplatesLoadAndBindEveryFieldTheirClassesDeclare) {
  struct Case {
    const char* window;
    std::vector<std::string> classes;
  };
  // Each list also names the classes that sit on parts inside the window's template, so a field
  // left unbound on a nested item fails the test as well.
  const std::vector<Case> cases = {
      {"UINewGiftWindow", {"UINewGiftWindow", "UINewGiftReward", "UIRoleAnim"}},
      {"UILimitGiftWindow",
       {"UILimitGiftWindow", "UILimitGiftSkillItem", "UIRewardItem_Simple", "UIRoleAnim"}},
      {"UITriggerEduGiftWindow", {"UITriggerEduGiftWindow", "UIRewardItem_Simple", "UIRoleAnim"}},
      {"UITriggerBoxGiftWindow", {"UITriggerBoxGiftWindow", "UIRewardItem_Simple"}},
  };
  for (const Case& c : cases)
    testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), world.log(), c.window, c.classes);
}

TEST_F(GiftWindowsTest, TheNewPlayerGiftShowsItsCellsCrewAndPricesAndHidesOnceBought) {
  auto& window = Open<tv::UINewGiftWindow>();
  ASSERT_EQ(window.m_rewardItems.size(), 3u);
  EXPECT_EQ(TextOf(window.txtName), "煤球");
  EXPECT_TRUE(Shown(window.sgRole));
  EXPECT_EQ(TextOf(window.txtPrice), "$0.99");
  EXPECT_EQ(TextOf(window.txtOriginPrice), "$1.99");
  const auto& fragment = *window.m_rewardItems[2];
  EXPECT_TRUE(Shown(fragment.imgHead));
  EXPECT_FALSE(Shown(fragment.txtCount)) << "a fragment shows its crew's head without a count";
  EXPECT_EQ(TextOf(window.m_rewardItems[1]->txtCount), "5000");
  EXPECT_EQ(window.m_pops.size(), 3u);

  Click(window.btnBuy);
  EXPECT_EQ(Paying(), 601);
  // A failed purchase must leave the window open and the button usable: the next click starts a
  // purchase again, and its success closes the window.
  EndPurchase(tv::EPayResult::Fail);
  EXPECT_TRUE(window.IsVisible());
  Click(window.btnBuy);
  EndPurchase(tv::EPayResult::Success);
  world.Frames(10);
  EXPECT_FALSE(window.IsVisible());

  // The row changes under a window that was already set up. Its new reward is 10 of item 1 without
  // any crew, so the old name can only come from the first show.
  world.Fill(config.giftList, {{{"payId", 601}, {"reward", "1,10"}}});
  window.Show();
  world.Frames(10);
  EXPECT_EQ(TextOf(window.txtName), "煤球") << "set up on the first show only";
}

TEST_F(GiftWindowsTest, AGiftWithoutItsRowHidesAtOnceAndRewardsWithoutCrewShowNoFigure) {
  // Fill replaces the table's rows, so with 602 alone in it the new-player gift 601 has no row.
  world.Fill(config.giftList, {{{"payId", 602}, {"parameters", "60"}}});
  auto& missing = Open<tv::UINewGiftWindow>();
  EXPECT_FALSE(missing.IsVisible());
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "礼包表没有 601"));

  world.Fill(config.giftList, {{{"payId", 601}, {"reward", "1,5000;2,100"}}});
  world.log().Clear();
  // The same window object that found no row before sets itself up now: a show that failed does
  // not count as the one set-up.
  missing.Show();
  world.Frames(10);
  EXPECT_TRUE(missing.IsVisible());
  EXPECT_FALSE(Shown(missing.sgRole));
  EXPECT_FALSE(Shown(missing.txtName));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "没有船员"));
}

TEST_F(GiftWindowsTest, WithBothLimitedGiftsTheTabsShowAndEachPurchaseMovesOnUntilTheWindowCloses) {
  // Both limited gifts count from the purchase of 601: 602 runs for 60 minutes and 603 for 120.
  // The frames run by Open use up a second, hence 00:59:59 and 01:59:59 below.
  Bought(601);
  auto& window = Open<tv::UILimitGiftWindow>();
  EXPECT_TRUE(Shown(window.objTabs));
  EXPECT_EQ(window.m_giftId, 602);
  EXPECT_EQ(TextOf(window.txtTitle), tv::UILimitGiftWindow::kDevelopTitle);
  EXPECT_TRUE(Shown(window.objDevelopPanel));
  EXPECT_FALSE(Shown(window.objCrewPanel));
  EXPECT_EQ(TextOf(window.txtDevelopName), "胡子") << "the last fragment's crew";
  EXPECT_EQ(TextOf(window.txtLastTime), "00:59:59");
  EXPECT_EQ(window.txtDevelop->GetColor(), tv::Util::HexToColor(tv::UILimitGiftWindow::SELECTCOLOR));
  EXPECT_EQ(TextOf(window.txtPrice), "$4.99");
  EXPECT_EQ(TextOf(window.txtOriginPrice), "$9.99");

  Click(window.btnCrew);
  EXPECT_EQ(window.m_giftId, 603);
  EXPECT_TRUE(Shown(window.objCrewPanel));
  EXPECT_TRUE(Shown(window.objCrewMark));
  EXPECT_FALSE(Shown(window.objDevelopMark));
  EXPECT_EQ(TextOf(window.txtCrewRightName), "煤球");
  EXPECT_EQ(TextOf(window.txtCrewLeftName), "胡子");
  EXPECT_EQ(TextOf(window.skillItem->txtName), "连携技：双星");
  EXPECT_EQ(TextOf(window.skillItem->txtCondition), "胡子和煤球同时出战");
  EXPECT_EQ(TextOf(window.skillItem->txtDes), "同船时攻击提升");
  EXPECT_EQ(TextOf(window.txtLastTime), "01:59:59");

  Click(window.btnDevelop);
  Click(window.btnBuy);
  EXPECT_EQ(Paying(), 602);
  // The purchase goes on record before its success is reported, so the window finds 602 bought
  // when it reacts and moves on to 603. With one gift left there is nothing to choose, and the
  // tabs go.
  Bought(602);
  EndPurchase(tv::EPayResult::Success);
  world.Frames(5);
  EXPECT_TRUE(window.IsVisible());
  EXPECT_FALSE(Shown(window.objTabs));
  EXPECT_EQ(window.m_giftId, 603);
  Click(window.btnBuy);
  EXPECT_EQ(Paying(), 603);
  Bought(603);
  EndPurchase(tv::EPayResult::Success);
  world.Frames(10);
  EXPECT_FALSE(window.IsVisible());
}

TEST_F(GiftWindowsTest, TheLimitedGiftsClockSwitchesToTheOtherGiftAtItsEndAndThenHides) {
  Bought(601);
  // Taken before Open runs its frames, so this is the moment from which both gifts' ends are
  // reckoned.
  const int32_t bought = Now();
  auto& window = Open<tv::UILimitGiftWindow>();
  sail.saves.SetServerTime(bought + 60 * kMinute - 1);
  world.Frames(1, 0.02);
  EXPECT_EQ(window.m_giftId, 602);
  EXPECT_EQ(TextOf(window.txtLastTime), "00:00:01");
  // At exactly 60 minutes nothing is left of 602, and the window switches instead of showing
  // 00:00:00. For 603, 120 - 60 leaves 60 minutes, shown as 01:00:00.
  sail.saves.SetServerTime(bought + 60 * kMinute);
  world.Frames(1, 0.02);
  EXPECT_EQ(window.m_giftId, 603);
  EXPECT_FALSE(Shown(window.objTabs));
  EXPECT_EQ(TextOf(window.txtLastTime), "01:00:00");
  sail.saves.SetServerTime(bought + 120 * kMinute);
  world.Frames(20, 0.05);
  EXPECT_FALSE(window.IsVisible());
}

TEST_F(GiftWindowsTest, TheLimitedGiftReadsTheNewPlayerPurchaseOnEachShow) {
  Bought(601);
  auto& window = Open<tv::UILimitGiftWindow>(1);
  EXPECT_EQ(TextOf(window.txtLastTime), "01:00:00");
  window.Hide();
  world.Frames(10);
  // Ten minutes on, the first purchase would leave about 50 minutes. A full hour after the next
  // show proves that the later purchase was read.
  sail.saves.SetServerTime(Now() + 10 * kMinute);
  Bought(601);  // the history a later login brings: the latest purchase is now
  window.Show();
  world.Frames(1, 0.02);
  EXPECT_EQ(TextOf(window.txtLastTime), "01:00:00");
}

TEST_F(GiftWindowsTest, ADevelopGiftWithoutFragmentsShowsNoDevelopCrew) {
  // The rewards of 602 are items 6 and 10, neither a crew fragment, so there is no crew to take a
  // figure or name from. The gift itself must still open and be for sale.
  world.Fill(config.giftList,
             {{{"payId", 601}, {"reward", "1,10"}},
              {{"payId", 602}, {"originPayId", 103}, {"parameters", "60"}, {"reward", "6,50;10,5"}}});
  Bought(601);
  auto& window = Open<tv::UILimitGiftWindow>();
  EXPECT_EQ(window.m_giftId, 602);
  EXPECT_FALSE(Shown(window.sgDevelopRole));
  EXPECT_FALSE(Shown(window.txtDevelopName));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "成长礼包的船员"));
  EXPECT_FALSE(Shown(window.objTabs)) << "603 has no row and is not on sale";
}

TEST_F(GiftWindowsTest, TheCrewOfferShowsItsFragmentsFirstAndClosesWithinASecondOfItsEnd) {
  gifts().TriggerGift(10004);
  ASSERT_EQ(gifts().m_triggerGiftId, 701);
  // The end is read from the module rather than computed here, so the two looks below sit exactly
  // one second before it and on it.
  const int32_t end = gifts().m_triggerGiftEndTime;
  auto& window = Open<tv::UITriggerEduGiftWindow>(1);
  EXPECT_THAT(Tiles(window.m_rewardItems), ElementsAre(20004, 10, 1));
  EXPECT_EQ(window.m_rewardItems[0]->propNum, 10);
  EXPECT_EQ(TextOf(window.txtName), "煤球");
  EXPECT_EQ(TextOf(window.txtRefreshTime), "01:00:00");

  sail.saves.SetServerTime(end - 1);
  // 60 frames of 0.02 s make 1.2 s, more than the one second within which the window has to notice
  // the end.
  world.Frames(60, 0.02);
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(TextOf(window.txtRefreshTime), "00:00:01");
  sail.saves.SetServerTime(end);
  world.Frames(60, 0.02);
  EXPECT_FALSE(window.IsVisible());
}

TEST_F(GiftWindowsTest, TheBoxOfferPopsItsTilesOnceOpenAndBothOffersBuyTheRunningOfferWithItsExtras) {
  // Without a crew id the trigger picks the box offer 702; with 10004, in the test above, it
  // picked the crew offer 701.
  gifts().TriggerGift(0);
  ASSERT_EQ(gifts().m_triggerGiftId, 702);
  auto& window = Open<tv::UITriggerBoxGiftWindow>(1);
  EXPECT_THAT(Tiles(window.m_rewardItems), ElementsAre(6001, 6002));
  EXPECT_EQ(window.m_pops.size(), 2u) << "queued while the window opens";
  world.Frames(20);
  EXPECT_TRUE(window.m_pops.empty());
  // With false the extras hold the offer's end time alone; with true, as below, the crew id and
  // fragment count join it.
  const tv::TextMap boxExtras = tv::gift_ui::TriggerExtras(gifts(), false);
  EXPECT_EQ(boxExtras.size(), 1u);
  EXPECT_EQ(Extra(boxExtras, "tget"), std::to_string(gifts().m_triggerGiftEndTime));
  Click(window.btnBuy);
  EXPECT_EQ(Paying(), 702);
  EndPurchase(tv::EPayResult::Success);
  world.Frames(10);
  EXPECT_FALSE(window.IsVisible());

  // The fields are written directly, without a trigger, so the expected texts are fixed numbers
  // and do not depend on the clock.
  gifts().m_triggerGiftId = 701;
  gifts().m_triggerRoleId = 10004;
  gifts().m_triggerDebrisCount = 10;
  gifts().m_triggerGiftEndTime = 1234567890;
  const tv::TextMap extras = tv::gift_ui::TriggerExtras(gifts(), true);
  EXPECT_EQ(Extra(extras, "tget"), "1234567890");
  EXPECT_EQ(Extra(extras, "tgri"), "10004");
  EXPECT_EQ(Extra(extras, "tgdc"), "10");
}

TEST_F(GiftWindowsTest, ATriggeredWindowWithoutItsOffersRowHidesAtOnce) {
  gifts().m_triggerGiftId = 799;
  // The end lies 600 seconds ahead, so the missing row is the reason for hiding and not an offer
  // that has run out.
  gifts().m_triggerGiftEndTime = Now() + 600;
  auto& window = Open<tv::UITriggerEduGiftWindow>();
  EXPECT_FALSE(window.IsVisible());
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "礼包表没有 799"));
}

}  // namespace
}  // namespace gift_test
