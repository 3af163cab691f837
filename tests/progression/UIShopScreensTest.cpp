// The shop window, its pages and items, the limited pack's detail window and the crew box window, on
// their shipped templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ShopScreensFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "lobby/EShopGoods.h"
#include "progression/UICrewBoxWindow.h"
#include "progression/UIShopCewBoxPanel.h"
#include "progression/UIShopDoublePanel.h"
#include "progression/UIShopLimitPanel.h"
#include "progression/UIShopLimitWindow.h"
#include "progression/UIShopWindow.h"
#include "support/TemplateReferenceSupport.h"

namespace shop_screens_test {
namespace {

using testing::ElementsAre;
using tv::EShopGoods;
using ui_window_tests::SpriteName;

// Pay id 299 is the struck-through price of the second limited pack. One test expects this text as
// the only error of the whole shop, another as the trace of the empty price.
constexpr const char* kNoPrice299 = "ConfigInfull has no row for pay id 299: no price shown";

float Height(const engine::Component& component) {
  return engine::RectTransform::Of(component.GetObject())->GetRect().height;
}
float Width(const engine::Ref<engine::Image>& image) {
  return engine::RectTransform::Of(image->GetObject())->GetRect().width;
}

// Opens the shop and reaches into its pages. A page is looked up by the number of its EShopGoods
// value, so the order of shopPanels and the enum have to change together.
class UIShopWindowTest : public ShopScreensTest {
 protected:
  tv::UIShopWindow& OpenShop(EShopGoods goods = EShopGoods::crewBox) {
    auto& window = Window<tv::UIShopWindow>();
    window.ShowWindow(goods);
    return window;
  }
  template <class P>
  P& Page(tv::UIShopWindow& window, EShopGoods goods) {
    // at() throws for a value that has no page, and the cast yields null when the page at that
    // index is of another class than the test asks for.
    auto* page = dynamic_cast<P*>(window.shopPanels.at(static_cast<size_t>(goods)).Get());
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // The silver box belongs to goods type 1 and the gold one below to goods type 2, as the test
  // with the left-out row shows.
  tv::UIShopItem_CrewBox& Silver(tv::UIShopWindow& window) {
    return *Page<tv::UIShopCewBoxPanel>(window, EShopGoods::crewBox).normalBox;
  }
  tv::UIShopItem_CrewBox& Gold(tv::UIShopWindow& window) {
    return *Page<tv::UIShopCewBoxPanel>(window, EShopGoods::crewBox).premiumBox;
  }
  tv::UIShopItem_limit& Limited(tv::UIShopWindow& window, size_t index) {
    return *Page<tv::UIShopLimitPanel>(window, EShopGoods::limitGift).items.at(index);
  }
  tv::UIShopItem_Double& Pack(tv::UIShopWindow& window, size_t index) {
    return *Page<tv::UIShopDoublePanel>(window, EShopGoods::diamond).items.at(index);
  }
  // The content moves up as the view scrolls down, so its y is the total height of the pages above
  // the top of the view, and 0 at the very top.
  static float ContentY(tv::UIShopWindow& window) { return window.content->LocalPosition().y; }
};

TEST_F(UIShopWindowTest, EveryShopWindowLoadsAndBindsEveryFieldItsClassesDeclare) {
  struct Case {
    const char* window;
    std::vector<std::string> classes;
  };
  // Pages and items are listed with the window whose template holds them, so a new field in one of
  // these classes has to be bound in that window's template.
  const std::vector<Case> cases = {
      {"UIShopWindow",
       {"UIShopWindow", "UIShopCewBoxPanel", "UIShopLimitPanel", "UIShopDoublePanel", "UIShopItem_CrewBox",
        "UIShopItem_limit", "UIShopItem_Double"}},
      {"UIShopLimitWindow", {"UIShopLimitWindow", "UIRewardItem_Simple"}},
      {"UICrewBoxWindow", {"UICrewBoxWindow"}},
  };
  for (const Case& c : cases)
    testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), log(), c.window, c.classes);
}

// The window is shown four times in a row, with and without a page to jump to. No frame runs
// between a ShowWindow and its check, so the layout has to be measured and the jump made within
// the call.
TEST_F(UIShopWindowTest, EachShowStartsAtTheTopAndTheJumpPutsTheAskedPageAtTheTopOfTheView) {
  tv::UIShopWindow& window = OpenShop(EShopGoods::diamond);
  const float crewHeight = Height(Page<tv::UIShopCewBoxPanel>(window, EShopGoods::crewBox));
  const float limitHeight = Height(Page<tv::UIShopLimitPanel>(window, EShopGoods::limitGift));
  // Each page is as tall as its items plus its title and margin: two limited packs 220 high, 16 apart.
  EXPECT_FLOAT_EQ(limitHeight, 2 * 220 + 16 + 75 + 55);
  // A page starts where the pages before it end: crew box first, then the limited page, which is
  // 440 + 16 + 75 + 55 = 586 high, then the diamonds.
  EXPECT_FLOAT_EQ(ContentY(window), crewHeight + limitHeight);

  window.ShowWindow(EShopGoods::limitGift);
  EXPECT_FLOAT_EQ(ContentY(window), crewHeight);
  window.Show();
  EXPECT_NEAR(ContentY(window), 0, 1e-3) << "a show without a jump starts at the top";
  window.Hide();
  world.Frames(5);
  // The crew box is the first page with nothing above it, so a jump to it ends at 0 just as a
  // plain show does.
  window.ShowWindow(EShopGoods::crewBox);
  EXPECT_NEAR(ContentY(window), 0, 1e-3);
  EXPECT_EQ(Page<tv::UIShopLimitPanel>(window, EShopGoods::limitGift).items.size(), 2u)
      << "the pages are built once";
  // Nothing amiss but the fixture's pack without a product row for its struck-through price.
  EXPECT_THAT(log().Texts(engine::LogLevel::Error), ElementsAre(kNoPrice299));
  // ElementsAre takes exactly one line, so after four shows the missing price must have been
  // logged a single time, and nothing may come as a warning either.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

// The two packs differ in their second bonus: pay id 101 gives 60 extra the first time and nothing
// later, pay id 102 gives 300 and then 20.
TEST_F(UIShopWindowTest, ADiamondPackShowsItsFirstBonusUntilItsFirstVerifiedPurchaseThenTheLaterOneOrNone) {
  tv::UIShopWindow& window = OpenShop(EShopGoods::diamond);
  tv::UIShopItem_Double& once = Pack(window, 0);
  tv::UIShopItem_Double& later = Pack(window, 1);
  EXPECT_EQ(TextOf(once.txtPrice), "$0.99");
  EXPECT_EQ(TextOf(once.txtCount), "x60");
  EXPECT_EQ(SpriteName(once.imgIcon), "shop_diamond_1");
  for (tv::UIShopItem_Double* pack : {&once, &later}) {
    EXPECT_TRUE(Shown(pack->firstDouble));
    EXPECT_FALSE(Shown(pack->afterDouble));
    EXPECT_TRUE(Shown(pack->panelExtra));
  }
  EXPECT_EQ(TextOf(once.txtExtraCount), "+60");
  EXPECT_EQ(TextOf(later.txtExtraCount), "+300");

  // A tap starts the purchase without a callback; the page waits for the verified purchase.
  Tap(once);
  EXPECT_EQ(tv::PayManager::s_curItemId, 101);
  EXPECT_FALSE(tv::PayManager::s_payCallBack);
  // The platform's success alone leaves the first bonus on show. It goes only after the shop's own
  // buy count for the pay id has risen, which the next step does by hand.
  EndPurchase(tv::EPayResult::Success);
  EXPECT_TRUE(Shown(once.firstDouble));

  shop().AddPayIdBuyCount(101, true);
  shop().AddPayIdBuyCount(102, true);
  Deliver();
  EXPECT_FALSE(Shown(once.firstDouble));
  EXPECT_FALSE(Shown(once.panelExtra)) << "no later bonus: no bonus at all";
  EXPECT_FALSE(Shown(once.afterDouble));
  // With the bonus gone the background is back at, or still on, its narrowest step, so a wide one
  // cannot be left behind.
  EXPECT_FLOAT_EQ(Width(once.imgExtraBg), 176);
  EXPECT_FALSE(Shown(later.firstDouble));
  EXPECT_TRUE(Shown(later.afterDouble));
  EXPECT_EQ(TextOf(later.txtExtraCount), "+20");

  struct Case {
    int32_t count;
    float width;
  };
  // The width grows with the digits of the bonus. The cases sit on both sides of each limit: 999
  // still gives 176, 1000 and 9999 give 206, and 10000 gives 226.
  for (const Case c : {Case{999, 176}, Case{1000, 206}, Case{9999, 206}, Case{10000, 226}})
    EXPECT_FLOAT_EQ(tv::UIShopItem_Double::ExtraWidth(c.count), c.width) << c.count;
}

// A missing row empties just the label that needs it: the same pack still shows its real price,
// and the first pack, whose row exists, keeps its struck-through $4.99.
TEST_F(UIShopWindowTest, APriceWhoseProductRowIsMissingShowsNothingAndIsLogged) {
  tv::UIShopWindow& window = OpenShop(EShopGoods::limitGift);
  tv::UIShopItem_limit& pack = Limited(window, 1);
  EXPECT_EQ(TextOf(pack.txtPrice), "$2.99");
  EXPECT_EQ(TextOf(pack.txtOriginPrice), "");
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, kNoPrice299));
  EXPECT_EQ(TextOf(Limited(window, 0).txtOriginPrice), "$4.99");
}

// Takes one pack through its day: on sale, sold out after two purchases, on sale again under a new
// login's data, sold out again, and back on sale at midnight.
TEST_F(UIShopWindowTest, ALimitedPackCountsWithTheCounterOfTheCurrentLoginAndSellsOutForTheDay) {
  tv::UIShopWindow& window = OpenShop(EShopGoods::limitGift);
  tv::UIShopItem_limit& pack = Limited(window, 0);
  EXPECT_EQ(TextOf(pack.txtLimitCount), "限购：2");
  EXPECT_FALSE(Shown(pack.soldOut));

  // The pack may be bought twice a day, so the second count is the one that sells it out.
  shop().AddPayIdBuyCount(201, false);
  shop().AddPayIdBuyCount(201, false);
  Deliver();
  EXPECT_TRUE(Shown(pack.soldOut));
  EXPECT_FALSE(Shown(pack.txtLimitCount));
  // Both buttons stay clickable when the pack is sold out and answer with a toast each, hence two
  // equal toasts below, with no payment begun and no detail window opened.
  Click(pack.btnPay);
  Click(pack.btnDetail);
  EXPECT_FALSE(tv::PayManager::s_bPaying);
  EXPECT_EQ(tv::UI::instance->FindWindow<tv::UIShopLimitWindow>(), nullptr);
  EXPECT_THAT(testing_support::ShownToasts(),
              ElementsAre("今日已售罄，请明日再次购买。", "今日已售罄，请明日再次购买。"));

  // The next login's state, with nothing stored: the page counts on it, not on the counter it saw.
  shop().dataShop = tv::DataShop{};
  shop().dataShop.Init();
  // Showing the window again makes the items read the replaced data. An item that kept a reference
  // to its old counter would still be sold out here.
  window.Show();
  EXPECT_EQ(TextOf(pack.txtLimitCount), "限购：2");

  // Sold out again; the first second of the next day puts it back on sale by itself.
  shop().AddPayIdBuyCount(201, false);
  shop().AddPayIdBuyCount(201, false);
  Deliver();
  // Without this the midnight check below would pass even if the pack had never sold out again.
  ASSERT_TRUE(Shown(pack.soldOut));
  // Start of the current day plus one day: from 10:00 this moves the clock 14 hours ahead, to
  // exactly 00:00:00.
  SetNow(tv::UtilTime::GetDayZeroHourSecond(Now()) + tv::UtilTime::DAY_SECOND);
  // A single frame and no event: the item has to notice the change of day from the clock in its
  // own update.
  world.Frames(1);
  EXPECT_FALSE(Shown(pack.soldOut));
  EXPECT_EQ(TextOf(pack.txtLimitCount), "限购：2");
}

// The window is opened for the first pack with two rewards and then for the second with one, so
// the second opening finds more tiles than it needs.
TEST_F(UIShopWindowTest, ThePacksDetailShowsItsRewardsOnReusedTilesAndClosesOnlyOnAVerifiedPurchase) {
  tv::UIShopWindow& window = OpenShop(EShopGoods::limitGift);
  Click(Limited(window, 0).btnDetail);
  auto& detail = Window<tv::UIShopLimitWindow>();
  ASSERT_TRUE(detail.IsVisible());
  EXPECT_EQ(TextOf(detail.txtTitle), "限购礼包1");
  EXPECT_EQ(TextOf(detail.txtPrice), "$1.99");
  EXPECT_EQ(TextOf(detail.txtOriginPrice), "$4.99");
  ASSERT_EQ(detail.rewardItems.size(), 2u);
  EXPECT_EQ(detail.rewardItems[1]->propId, 6002);
  EXPECT_FLOAT_EQ(detail.rewardItems[1]->fixContent->LocalScale().x, 0.9f);

  Click(detail.btnBuy);
  EXPECT_EQ(tv::PayManager::s_curItemId, 201);
  // A failed purchase must leave the window open and ready for another try, which the second click
  // then makes.
  EndPurchase(tv::EPayResult::Fail);
  world.Frames(5);
  EXPECT_TRUE(detail.IsVisible());
  Click(detail.btnBuy);
  // Here the result itself closes the window, with no buy count added, unlike the diamond page,
  // which waits for the count. The frames after it let the closing finish.
  EndPurchase(tv::EPayResult::Success);
  world.Frames(10);
  EXPECT_FALSE(detail.IsVisible());

  Click(Limited(window, 1).btnDetail);
  world.Frames(10);
  // The list keeps both tiles from the first pack. The first is filled anew with prop 1 and the
  // spare one is hidden, so code that walks rewardItems has to allow for hidden tiles.
  ASSERT_EQ(detail.rewardItems.size(), 2u) << "the tiles are reused";
  EXPECT_TRUE(Shown(detail.rewardItems[0]));
  EXPECT_FALSE(Shown(detail.rewardItems[1]));
  EXPECT_EQ(detail.rewardItems[0]->propId, 1);
}

// Silver has a free box and no diamond price, gold has a diamond price and no free box, so between
// them the two items go through each way of showing a cost.
TEST_F(UIShopWindowTest, TheSilverBoxOffersItsFreeBoxThenCountsDownAndTheGoldBoxShowsWhatItCosts) {
  tv::UIShopWindow& window = OpenShop();
  tv::UIShopItem_CrewBox& silver = Silver(window);
  tv::UIShopItem_CrewBox& gold = Gold(window);
  EXPECT_EQ(TextOf(silver.txtTilte), "白银宝箱");
  EXPECT_EQ(SpriteName(silver.imgBox), "tx_yangcheng");
  EXPECT_FALSE(Shown(silver.starEffect));
  EXPECT_TRUE(Shown(silver.freePanel));
  EXPECT_FALSE(Shown(silver.costPanel));
  EXPECT_TRUE(Shown(silver.redPoint));
  EXPECT_EQ(TextOf(silver.txtLeftTime), "当前你有一次免费开启宝箱的机会");
  EXPECT_EQ(TextOf(gold.txtTilte), "黄金宝箱");
  EXPECT_EQ(SpriteName(gold.imgBox), "jx_yangcheng");
  EXPECT_TRUE(Shown(gold.starEffect));
  EXPECT_FALSE(Shown(gold.imgLeftTime));
  EXPECT_TRUE(Shown(gold.costPanel));
  EXPECT_EQ(TextOf(gold.txtCost), "100") << "no gold key: the diamond price";

  // Taken before the claim, since the countdown checked below is reckoned from the moment of
  // claiming.
  const int32_t claimed = Now();
  shop().ClaimFreeBox(nullptr);
  // One key is enough to turn the gold cost from 100 diamonds into keys, shown as held/needed:
  // 1/1.
  Hold(kGoldKey, 1);
  Deliver();
  EXPECT_TRUE(Shown(silver.costPanel));
  EXPECT_FALSE(Shown(silver.redPoint));
  EXPECT_EQ(TextOf(silver.txtCost), "0/1") << "no diamond price: the key even when none is held";
  EXPECT_EQ(SpriteName(silver.imgCost), "icon12");
  // The row's interval is in minutes: 240 of them make the four hours shown right after the claim.
  EXPECT_EQ(TextOf(silver.txtLeftTime), "04:00:00后免费");
  EXPECT_EQ(TextOf(gold.txtCost), "1/1");
  EXPECT_EQ(SpriteName(gold.imgCost), "icon13");

  SetNow(claimed + 1);
  world.Frames(1);
  EXPECT_EQ(TextOf(silver.txtLeftTime), "03:59:59后免费");
  // 240 * 60 = 14400 seconds after the claim, the exact second at which the box turns free, so a
  // comparison that is off by one second fails here.
  SetNow(claimed + 240 * 60);
  world.Frames(1);
  EXPECT_TRUE(Shown(silver.freePanel));

  // An account change makes the shop module anew: the item asks the new one.
  shop().ClaimFreeBox(nullptr);
  Deliver();
  ASSERT_TRUE(Shown(silver.costPanel));
  // The old module, which has just counted a claim, is gone after this. An item that held on to it
  // would go on counting down or read a destroyed object.
  tv::FrameworkEntry::RemoveModule(engine::TypeRegistry::Global().Find("ShopManager"));
  tv::ShopSave::self.Load();
  // With its free time at 0 the new module has the box free at once, so one frame is enough to
  // tell which module the item asks.
  shop().SetFreeTime(0);
  world.Frames(1);
  EXPECT_TRUE(Shown(silver.freePanel));
}

TEST_F(UIShopWindowTest, ABoxWithoutItsRowIsLeftOutAndLogged) {
  // Leaves only the row of goods type 1. It has to be in place before the shop opens, because the
  // boxes look for their rows then.
  world.Fill(config.shopCrewList, {{{"goodsId", 1}, {"goodsType", 1}, {"boxId", 6002}, {"interval", 240}}});
  tv::UIShopWindow& window = OpenShop();
  EXPECT_FALSE(Gold(window).GetObject().IsActiveSelf());
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                             "ConfigShopCrew has no row of goods type 2: its box is hidden"));
  EXPECT_TRUE(Shown(Silver(window).freePanel));
}

// Opens the crew box window on the config row of a goods type, 1 for silver and 2 for gold, and
// reads back what it spent, opened and coloured.
class UICrewBoxWindowTest : public ShopScreensTest {
 protected:
  tv::UICrewBoxWindow& OpenBox(int32_t goodsType) {
    auto& window = Window<tv::UICrewBoxWindow>();
    window.ShowWindow(config.shopCrewList.GetShopCrew(goodsType));
    return window;
  }
  // Counts the boxes opened since the last call: reading the events uses them up, so a test calls
  // it once before its click to drop earlier ones.
  size_t OpenedBoxes() {
    size_t opened = 0;
    for (const std::string& line : sail.BoxEvents()) opened += line.starts_with("Open(");
    return opened;
  }
  // Gives pure red as a word and other colours as six hex digits. Adding 0.5 rounds to the nearest
  // step: 0x98 is 152, and 152/255 times 255 may come out just under 152, which a plain cast would
  // turn into 97.
  static std::string Hex(const engine::Ref<engine::Text>& text) {
    const engine::Color c = text->GetColor();
    if (c.r == 1 && c.g == 0 && c.b == 0) return "red";
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f),
                  static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f));
    return hex;
  }
};

TEST_F(UICrewBoxWindowTest, TheButtonsShowTheCostsAndTheirLookFollowsWhatThePlayerCanAfford) {
  struct Case {
    int32_t keys, diamonds;
    std::string oneCost, tenCost;
    std::string oneBg, oneText, oneCostColor, tenBg, tenText, tenCostColor;
  };
  // Ten boxes cost nine keys or 900 diamonds, one box a key or 100. Holding any key switches both
  // costs to keys, so 4 keys pay for one box but show 4/9 in red for ten. The rows with 900, 899
  // and 99 sit at the edges of what diamonds can pay.
  const Case cases[] = {
      {4, 0, "4/1", "4/9", "universal_btn_bottom01", "983402", "D9996A", "universal_btn_bottom02", "4D4D4D",
       "red"},
      {9, 0, "9/1", "9/9", "universal_btn_bottom01", "983402", "D9996A", "universal_btn_bottom04", "4B548F",
       "D9996A"},
      {0, 900, "100", "900", "universal_btn_bottom01", "983402", "D9996A", "universal_btn_bottom04", "4B548F",
       "D9996A"},
      {0, 899, "100", "900", "universal_btn_bottom01", "983402", "D9996A", "universal_btn_bottom02", "4D4D4D",
       "red"},
      {0, 99, "100", "900", "universal_btn_bottom02", "4D4D4D", "red", "universal_btn_bottom02", "4D4D4D",
       "red"},
  };
  tv::UICrewBoxWindow& window = OpenBox(2);
  EXPECT_FALSE(Shown(window.panelRefresh));
  EXPECT_TRUE(Shown(window.panelPay));
  // The same window goes through all rows, so each delivery also has to undo the look of the row
  // before it, from grey to active and back.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys << " keys, " << c.diamonds << " diamonds");
    Hold(kGoldKey, c.keys);
    Hold(kDiamond, c.diamonds);
    Deliver();
    EXPECT_EQ(TextOf(window.txtOneCost), c.oneCost);
    EXPECT_EQ(TextOf(window.txtTenCost), c.tenCost);
    EXPECT_EQ(SpriteName(window.imgOneCost), c.keys > 0 ? "icon13" : "");
    EXPECT_EQ(SpriteName(window.imgOneBg), c.oneBg);
    EXPECT_EQ(Hex(window.txtButtonOne), c.oneText);
    EXPECT_EQ(Hex(window.txtOneCost), c.oneCostColor);
    EXPECT_EQ(SpriteName(window.imgTenBg), c.tenBg);
    EXPECT_EQ(Hex(window.txtButtonTen), c.tenText);
    EXPECT_EQ(Hex(window.txtTenCost), c.tenCostColor);
  }
}

// Nine keys are needed and four are held. The missing five cost 100 diamonds each, which is the
// 500 of the offer and all the player has, so both stocks end at 0.
TEST_F(UICrewBoxWindowTest, TenBoxesWithTooFewKeysOfferToMakeThemUpAndThenOpenForNineKeys) {
  Hold(kGoldKey, 4);
  Hold(kDiamond, 500);
  tv::UICrewBoxWindow& window = OpenBox(2);
  // Drops the events recorded so far, so that the count after the click covers this purchase
  // alone.
  OpenedBoxes();
  Click(window.btnTen);
  EXPECT_EQ(Alert(), "缺少5个GoldKey，是否使用500钻石补足？");
  ConfirmAlert();
  EXPECT_EQ(sail.Held(kGoldKey), 0);
  EXPECT_EQ(sail.Held(kDiamond), 0);
  EXPECT_EQ(OpenedBoxes(), 10u);

  // Cancelling the offer spends nothing.
  Hold(kGoldKey, 4);
  Hold(kDiamond, 500);
  Click(window.btnTen);
  ASSERT_NE(Alert(), "");
  tv::UI::instance->FindWindow<tv::UIAlertWindow>()->OnClickCancel();
  // Gives a late effect of the cancelled offer time to show up before the stocks are checked.
  world.Frames(10);
  EXPECT_EQ(sail.Held(kGoldKey), 4);
  EXPECT_EQ(sail.Held(kDiamond), 500);
  EXPECT_EQ(OpenedBoxes(), 0u);
}

TEST_F(UICrewBoxWindowTest, WhatCannotBePaidIsToldAsTheResultAsks) {
  // Uses up the free box, as silver would otherwise open for nothing and never come to the
  // question of payment.
  shop().ClaimFreeBox(nullptr);
  Hold(kDiamond, 50);
  struct Case {
    int32_t goodsType;
    bool ten;
    std::string alert, toast;
  };
  // 50 diamonds are too few for either gold purchase, which offers the way to the shop. Silver has
  // no diamond price to fall back on, so its missing key is only told by a toast.
  const Case cases[] = {
      {2, false, "钻石不足，是否立刻前往购买？", ""},
      {2, true, "钻石不足，是否立刻前往购买", ""},
      {1, false, "", "道具不足。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.goodsType << (c.ten ? " x10" : " x1"));
    tv::UICrewBoxWindow& window = OpenBox(c.goodsType);
    Click(c.ten ? window.btnTen : window.btnOne);
    EXPECT_EQ(Alert(), c.alert);
    EXPECT_EQ(testing_support::ShownToasts(),
              c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    // The alert has to be closed before the next row, which would otherwise find it still
    // standing.
    if (!c.alert.empty()) {
      tv::UI::instance->FindWindow<tv::UIAlertWindow>()->OnClickCancel();
      world.Frames(10);
      EXPECT_TRUE(window.IsVisible()) << "cancel does nothing";
    }
  }
  EXPECT_EQ(sail.Held(kDiamond), 50);
}

// Confirming takes the player from the box window to the shop, and nothing is spent on the way,
// not even the keys already held.
TEST_F(UICrewBoxWindowTest, ShortOfDiamondsTheConfirmLeavesForTheShopsDiamondPage) {
  // A box with no key and too few diamonds; then keys to make up with too few diamonds.
  struct Case {
    int32_t keys;
    bool ten;
    std::vector<std::string> alerts;
  };
  const Case cases[] = {
      {0, false, {"钻石不足，是否立刻前往购买？"}},
      {4, true, {"缺少5个GoldKey，是否使用500钻石补足？", "钻石数量不足，是否立刻购买？"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alerts.back());
    Hold(kGoldKey, c.keys);
    // 99 is one short of a single box and far from the 500 that make up five keys, so both rows
    // end at the diamond question.
    Hold(kDiamond, 99);
    tv::UICrewBoxWindow& box = OpenBox(2);
    Click(c.ten ? box.btnTen : box.btnOne);
    // Each confirm brings up the next alert of the row. Only the last one closes the box window
    // and opens the shop.
    for (const std::string& alert : c.alerts) {
      EXPECT_EQ(Alert(), alert);
      ConfirmAlert();
    }
    world.Frames(10);
    EXPECT_FALSE(box.IsVisible());
    auto& shop = Window<tv::UIShopWindow>();
    ASSERT_TRUE(shop.IsVisible());
    // The shop opens at 0 without a jump, so a y above 0 shows that the asked page was passed on.
    const float diamondTop = shop.content->LocalPosition().y;
    EXPECT_GT(diamondTop, 0) << "on the diamond page";
    EXPECT_EQ(sail.Held(kDiamond), 99);
    EXPECT_EQ(sail.Held(kGoldKey), c.keys);
    // Closed so that the next row has to open the shop itself instead of finding it left open.
    shop.Hide();
    world.Frames(10);
  }
}

// The free box is opened from this window's own button, after which the refresh line turns into
// the countdown and the pay buttons take the place of the free one.
TEST_F(UICrewBoxWindowTest, TheFreeSilverBoxOpensOnThisWindowAndThenTheCountdownRuns) {
  tv::UICrewBoxWindow& window = OpenBox(1);
  EXPECT_TRUE(Shown(window.panelRefresh));
  EXPECT_TRUE(Shown(window.panelFree));
  EXPECT_FALSE(Shown(window.panelPay));
  EXPECT_EQ(TextOf(window.txtRefreshTime), "当前可以免费开启1次");
  OpenedBoxes();
  Click(window.btnFree);
  Deliver();
  EXPECT_EQ(OpenedBoxes(), 1u);
  EXPECT_FALSE(Shown(window.panelFree));
  EXPECT_TRUE(Shown(window.panelPay));
  EXPECT_EQ(TextOf(window.txtRefreshTime), "04:00:00后免费");
  EXPECT_EQ(TextOf(window.txtOneCost), "0/1");
  // One second later a single frame must redraw the countdown: 14400 seconds left become 14399.
  SetNow(Now() + 1);
  world.Frames(1);
  EXPECT_EQ(TextOf(window.txtRefreshTime), "03:59:59后免费");
}

// The effects wait for the banner's opening animation to end. A window that covers this one in the
// meantime has to keep them hidden until it is gone.
TEST_F(UICrewBoxWindowTest, TheEffectsComeWithTheBannersIdleUnlessAnotherWindowCoversItMeanwhile) {
  tv::UICrewBoxWindow& window = OpenBox(2);
  ASSERT_EQ(window.effects.size(), 2u);
  EXPECT_FALSE(Shown(window.effects[0]));
  world.Frames(10);
  EXPECT_TRUE(Shown(window.effects[0]));
  EXPECT_EQ(window.banner->State()->Current(0)->Name(), "huangjin_idle");

  window.Hide();
  world.Frames(10);
  window.ShowWindow(config.shopCrewList.GetShopCrew(1));
  // The effects were showing when the window closed, so each show has to hide them again before
  // the banner opens.
  EXPECT_FALSE(Shown(window.effects[0]));
  // Called by hand in place of a covering window, while the banner is still opening. The banner
  // goes on to its idle, but the effects must not follow it.
  window.OnHideEffectObject();
  world.Frames(10);
  EXPECT_EQ(window.banner->State()->Current(0)->Name(), "baiyin_idle");
  EXPECT_FALSE(Shown(window.effects[0])) << "covered while the banner opened";
  // The banner is already idle by now, so uncovering brings the effects back at once, without
  // waiting for another animation.
  window.OnShowEffectObject();
  EXPECT_TRUE(Shown(window.effects[1]));
}

}  // namespace
}  // namespace shop_screens_test
