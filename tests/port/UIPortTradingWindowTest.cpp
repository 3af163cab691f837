// The trading post screen on its shipped templates: the cells (offers, locked slots, prices, limits,
// discounts), buying, the refresh area and its clock, the refreshes with their dialogs, and the note
// window with the month card's button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "TradingFixture.h"
#include "data/DataCenterProp.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "port/UIPortTradingNoteWindow.h"
#include "port/UIPortTradingWindow.h"
#include "progression/RegisterGiftTypes.h"
#include "progression/RegisterProgressionTypes.h"
#include "progression/UIMonthCardWindow.h"
#include "support/ScreenTestSupport.h"
#include "support/TemplateReferenceSupport.h"
#include "tests/support/DialogSupport.h"
#include "tests/support/WindowListSupport.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterRewardWidgetTypes.h"
#include "ui/RegisterRichTextTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace port_test {
namespace {

using testing_support::SpriteOf;
using testing_support::TextOf;

using ::testing::ElementsAre;

// Drives the trading post and note windows as built from the templates in the assets folder,
// reading back the text, sprites, colours and visibility a player would see. The constructor
// registers the component types and brings up the UI root; a test then opens the window, clicks a
// button or calls a handler, and checks the screen next to the player data and the trading
// manager's state. Screen and tests share that state, so a test may change gold, tickets or an
// offer directly, but where the refresh area has to follow such a change it calls UpdateShow
// first.
class UIPortTradingWindowTest : public TradingTest {
 protected:
  // The order matters: component types are registered and the asset root is set before the UI
  // root's template is loaded, and the atlas goes in last because it is stored on
  // tv::UI::instance, which has to exist by then.
  UIPortTradingWindowTest() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    tv::ui::RegisterTypes();
    tv::ui::RegisterPopupTypes();
    tv::ui::RegisterButtonTypes();
    tv::ui::RegisterRewardWidgetTypes();
    tv::ui::RegisterRichTextTypes();
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    runtime().SetScreenSize({1080, 1920});
    auto root =
        runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    if (root) engine::Instantiate(*root);
    world.Frames(1);
    // The sprite names carry the prop ids used below: 7 and 9 are sold as goods and 14 is the
    // refresh ticket.
    tv::UI::instance->dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] =
        testing_support::MakeCommonAtlas({"icon1", "icon2", "icon7", "icon8", "icon9", "icon14"});
    // Enough for several 500 gold offers, and exactly the discounted price in the cell test, where
    // holding the same amount as the price must count as enough.
    data.user().m_iGold = 10'000;
    // Drops what the setup logged, so a test's log checks cover its own steps.
    log().Clear();
  }

  // The check is an EXPECT because gtest's ASSERT macros return without a value and cannot be used
  // in a function that returns a reference. The frames after ShowWindow let the screen settle
  // before it is read.
  tv::UIPortTradingWindow& Open() {
    auto* window = tv::UI::instance->GetWindow<tv::UIPortTradingWindow>();
    EXPECT_NE(window, nullptr);
    window->ShowWindow();
    world.Frames(5);
    return *window;
  }
  // Every offer from pool 1's first row (item 7, 100 for 500 gold, limit 3), none discounted.
  tv::UIPortTradingWindow& OpenOnWood() {
    // The slots are forced before the window opens, so the first list it shows is already made of
    // the known offers.
    ForceSlots({0, 0, 0, 0});
    return Open();
  }
  // Skips empty references and inactive cells, so an index into the result is a position among the
  // visible cells, not an index into m_itemList. Offers come first and locked slots after them.
  std::vector<tv::UIPortTradingGoods*> Shown(tv::UIPortTradingWindow& window) {
    std::vector<tv::UIPortTradingGoods*> cells;
    for (const auto& cell : window.m_itemList)
      if (cell && cell->GetObject().IsActiveSelf()) cells.push_back(cell.Get());
    return cells;
  }
  template <class C>
  static bool Active(const engine::Ref<C>& ref) {
    return testing_support::Shown(ref);
  }
  // The refresh buttons shown: free, ticket, diamond, none left.
  std::vector<bool> Buttons(tv::UIPortTradingWindow& window) {
    return {Active(window.btnFreeRefresh), Active(window.btnTicketRefresh), Active(window.btnDiamondRefresh),
            Active(window.btnNoFreeRefresh)};
  }
  tv::UIAlertWindow* Alert() { return testing_support::ShownAlert(); }
  // Without an alert this gives an empty text, so a comparison fails with a readable message
  // instead of dereferencing null.
  std::string AlertText() { return Alert() ? Alert()->txtMsg->GetText() : ""; }
  // The frames after the click let the answered alert go away before the next call to Alert()
  // looks for one.
  void Answer(bool confirm) {
    testing_support::ClickAlert(confirm);
    world.Frames(10);
  }
  // Invokes the handler directly, with no pointer event and no check that the button is visible,
  // so a test can press a button the refresh area has not redrawn yet. A failed ASSERT here leaves
  // this helper but not the calling test.
  static void Click(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Invoke();
  }
};

TEST_F(UIPortTradingWindowTest, TheShippedTemplatesLoadAndBindEveryFieldTheirClassesDeclare) {
  testing_support::ExpectWindowTemplateBindsItsClasses(
      runtime(), world.log(), "UIPortTradingWindow",
      {"UIPortTradingWindow", "UIPortTradingGoods", "UIRewardIcon", "UIPropIcon"});
  testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), world.log(), "UIPortTradingNoteWindow",
                                                       {"UIPortTradingNoteWindow", "UIPortTradingNoteItem"});
  auto* note = tv::UI::instance->GetWindow<tv::UIPortTradingNoteWindow>();
  ASSERT_NE(note, nullptr);
  // Fixes the row count the note tests rely on when they read rows by index, up to row 4.
  ASSERT_EQ(note->noteItem.size(), 5u) << "one row per quality";
  for (const auto& row : note->noteItem) EXPECT_TRUE(row);
}

TEST_F(UIPortTradingWindowTest, AFirstVisitShowsTheOffersTheLockedSlotsOfLaterLevelsAndTheFreeRefresh) {
  tv::UIPortTradingWindow& window = OpenOnWood();
  EXPECT_EQ(TextOf(window.txtTitle), "贸易行 LV.1");
  const std::vector<tv::UIPortTradingGoods*> cells = Shown(window);
  // Level 2 has as many slots as level 1 and adds none; level 3 adds two.
  ASSERT_EQ(cells.size(), 6u);
  // The first four cells are level 1's own slots; the two after them are placeholders naming the
  // level that unlocks them.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(Active(cells[i]->goodsInfoPanel));
    EXPECT_FALSE(Active(cells[i]->txtUnlockNote));
    EXPECT_EQ(SpriteOf(cells[i]->imgBg), "trading_btn_bottom01");
  }
  for (size_t i = 4; i < 6; ++i) {
    EXPECT_FALSE(Active(cells[i]->goodsInfoPanel));
    EXPECT_EQ(TextOf(cells[i]->txtUnlockNote), "贸易行\nLv.3解锁");
    EXPECT_EQ(SpriteOf(cells[i]->imgBg), "trading_btn_bottom06");
  }
  EXPECT_THAT(Buttons(window), ElementsAre(true, false, false, false));
  // The two clock images exclude each other: the first stands while the free refresh is ready, the
  // second while its wait runs.
  EXPECT_TRUE(Active(window.imgClock1));
  EXPECT_FALSE(Active(window.imgClock2));
  EXPECT_THAT(world.ErrorLines(), testing::IsEmpty());
}

TEST_F(UIPortTradingWindowTest, ACellShowsItsOfferItsPriceColourItsLimitAndItsDiscount) {
  tv::UIPortTradingWindow& window = OpenOnWood();
  // The offer is built by hand and given straight to a visible cell, so prices and limits here
  // don't depend on the pool tables.
  auto goods = std::make_shared<tv::TradingGoods>();
  goods->m_propId = 9;
  goods->m_propNum = 1500;
  goods->m_quality = 3;
  goods->m_buyMaxTimes = 3;
  goods->m_buyTimes = 1;
  goods->m_sellCurrency = 1;
  goods->m_sellPrice = 12'500;
  goods->m_discountPer = 0.8f;
  tv::UIPortTradingGoods& cell = *Shown(window)[0];
  cell.Init(&window, goods, nullptr);
  // The number in the sprite name follows m_quality, 3 here; locked slots use 06 instead.
  EXPECT_EQ(SpriteOf(cell.imgBg), "trading_btn_bottom03");
  EXPECT_EQ(TextOf(cell.txtName), "铁矿");
  EXPECT_EQ(TextOf(cell.txtCount), "x1.5k");
  // 12,500 at a factor of 0.8 is 10,000, the gold held, so this also checks the equal case of the
  // price colour.
  EXPECT_EQ(TextOf(cell.txtPrice), "10000");
  EXPECT_EQ(cell.txtPrice->GetColor(), tv::UIPortTradingGoods::enoughColor) << "10,000 gold held";
  // The limit shows the purchases left, 3 allowed minus 1 made, not the maximum.
  EXPECT_EQ(TextOf(cell.txtLimit), "限购:2");
  EXPECT_FALSE(Active(cell.imgSoldOutBg));
  EXPECT_TRUE(Active(cell.imgDiscount));
  EXPECT_EQ(TextOf(cell.txtDiscountPer), "20%");

  // The same cell is initialised again, so the badge from the first pass has to be hidden and the
  // sold-out cover shown. With the factor back at 1 the price is 12,500, one more than the gold
  // now held.
  goods->m_buyTimes = 3;
  goods->m_discountPer = 1;
  data.user().m_iGold = 12'499;
  cell.Init(&window, goods, nullptr);
  EXPECT_EQ(cell.txtPrice->GetColor(), tv::UIPortTradingGoods::shortColor);
  EXPECT_EQ(TextOf(cell.txtLimit), "限购:0");
  EXPECT_TRUE(Active(cell.imgSoldOutBg));
  EXPECT_FALSE(Active(cell.imgDiscount)) << "a factor of exactly 1 shows no badge";
}

// In single precision 1 - 0.95f is about 0.05000001, so the percentage keeps a visible tail at
// seven significant digits. 0.8f gives about 19.999998, which the same number of digits rounds to
// 20. Computing in double or rounding to whole percents would change the text players see.
TEST_F(UIPortTradingWindowTest, TheDiscountIsTheSinglePrecisionShareOffAsTheFloatFormatsIt) {
  const std::pair<float, const char*> cases[] = {
      {0.8f, "20%"}, {0.75f, "25%"}, {0.95f, "5.000001%"}, {0.5f, "50%"}};
  for (const auto& [factor, shown] : cases)
    EXPECT_EQ(tv::UIPortTradingGoods::DiscountText(factor), shown) << factor;
}

TEST_F(UIPortTradingWindowTest, BuyingAsksFirstThenPaysRecordsGrantsAndRefreshesTheCell) {
  tv::UIPortTradingWindow& window = OpenOnWood();
  tv::UIPortTradingGoods& cell = *Shown(window)[1];
  cell.OnClickItem();
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(TextOf(Alert()->txtTips), "贸易");
  EXPECT_EQ(AlertText(), "是否要进行此项贸易？");
  // Cancelling first shows that the alert itself has no cost: gold moves after the confirmation
  // and not on the click.
  Answer(false);
  EXPECT_EQ(data.user().GetGold(), 10'000) << "cancel does nothing";

  cell.OnClickItem();
  Answer(true);
  // One purchase takes 500 gold and grants 100 of item 7. The offer's own counter and the history
  // per prop id both go up by one, which leaves 2 of the 3 allowed.
  EXPECT_EQ(data.user().GetGold(), 9'500);
  EXPECT_EQ(data.props().GetPropCount(7), 100);
  EXPECT_EQ(trading().m_goodsList[1]->m_buyTimes, 1);
  EXPECT_EQ(trading().GetHistoryBuyTimes(7), 1);
  EXPECT_EQ(TextOf(cell.txtLimit), "限购:2");
  // Two analytics entries are expected in total, so the cancelled attempt must not have recorded
  // one.
  std::vector<tv::PropSource> sources;
  for (const auto& call : data.analytics->props) sources.push_back(call.source);
  EXPECT_THAT(sources, ElementsAre(tv::PropSource::Trading, tv::PropSource::Trading)) << "paid and granted";
}

TEST_F(UIPortTradingWindowTest, ASoldOutOfferOrTooLittleCurrencyOnlySaysSoAndALockedSlotDoesNothing) {
  tv::UIPortTradingWindow& window = OpenOnWood();
  // Index 5 is the second locked slot, which has no offer behind it; the click must end quietly,
  // without an alert.
  Shown(window)[5]->OnClickItem();
  EXPECT_EQ(Alert(), nullptr);
  // The cell isn't initialised again after this change, so the click has to read the live offer,
  // the same object the manager's list holds.
  trading().m_goodsList[0]->m_buyTimes = 3;
  Shown(window)[0]->OnClickItem();
  EXPECT_EQ(AlertText(), "该商品已售罄");
  Answer(true);
  // One gold below the price of 500. Slot 1 is used because slot 0 is now sold out and would give
  // the other message.
  data.user().m_iGold = 499;
  Shown(window)[1]->OnClickItem();
  EXPECT_EQ(AlertText(), "贸易所需物资不足");
  Answer(true);
  EXPECT_EQ(data.user().GetGold(), 499);
  EXPECT_EQ(trading().GetHistoryBuyTimes(0), 0);
}

TEST_F(UIPortTradingWindowTest, TheRefreshAreaShowsTheClockAndTheFirstRefreshThatApplies) {
  tv::UIPortTradingWindow& window = OpenOnWood();
  Click(window.btnFreeRefresh);
  // The free refresh stamps the current time, and the wait of 7,200 seconds counts from that
  // stamp, hence the full two hours on the clock.
  EXPECT_EQ(trading().m_lastFreeRefreshTime, data.Now());
  EXPECT_TRUE(Active(window.imgClock2));
  EXPECT_FALSE(Active(window.imgClock1));
  EXPECT_EQ(TextOf(window.txtTime), "02:00:00");
  EXPECT_THAT(Buttons(window), ElementsAre(false, false, true, false)) << "no ticket: diamonds";
  EXPECT_EQ(TextOf(window.txtDiamondPrice), "5");
  // The player holds no diamonds yet. Besides the colour, the price outline is switched off when
  // the sum is short and is 3 wide when it is enough.
  EXPECT_EQ(window.txtDiamondPrice->GetColor(), tv::UIPortTradingWindow::shortColor);
  EXPECT_EQ(window.toDiamondPrice->OutlineWidth(), 0);

  // Exactly the price. The balance is changed behind the window's back, so UpdateShow is needed to
  // redraw it.
  data.user().m_iDiamond = 5;
  window.UpdateShow();
  EXPECT_EQ(window.txtDiamondPrice->GetColor(), tv::UIPortTradingWindow::enoughColor);
  EXPECT_EQ(window.toDiamondPrice->OutlineWidth(), 3);

  // A ticket takes precedence over diamonds, although the 5 diamonds would still pay for a
  // refresh.
  data.props().AddProp(14, 1, tv::PropSource::None);
  window.UpdateShow();
  EXPECT_THAT(Buttons(window), ElementsAre(false, true, false, false));
  EXPECT_EQ(TextOf(window.txtTicketPrice), "1");

  // With the ticket gone the choice falls back to diamonds, and the count of 10 uses up the day's
  // allowance without the month card. The time is set along with it so that the count belongs to
  // the current day.
  data.props().DescProp(14, 1, 0, tv::PropSource::None);
  trading().m_diamondRefreshCount = 10;
  trading().m_diamondRefreshLastTime = data.Now();
  window.UpdateShow();
  EXPECT_THAT(Buttons(window), ElementsAre(false, false, false, true));
  Click(window.btnNoFreeRefresh);
  EXPECT_EQ(AlertText(), "今日使用钻石刷新的次数已用完");
}

TEST_F(UIPortTradingWindowTest, TheClockCountsDownInGameTimeAndTheFreeRefreshReturnsWithinASecond) {
  tv::UIPortTradingWindow& window = OpenOnWood();
  // Starts the wait; the clock then jumps to 7,198 seconds after the stamp. The first one-second
  // frame leaves 1 second to show, the second reaches 7,200 and brings the free button back.
  Click(window.btnFreeRefresh);
  // The server clock moves with the frames: one second of game time a frame here.
  At(trading().m_lastFreeRefreshTime + 7198);
  world.Frames(1, 1.0);
  EXPECT_EQ(TextOf(window.txtTime), "00:00:01");
  world.Frames(1, 1.0);
  EXPECT_THAT(Buttons(window), ElementsAre(true, false, false, false));

  // A second wait begins and the window is hidden while it runs. The clock then moves to the end
  // of that wait, as in the first half but with the window closed.
  Click(window.btnFreeRefresh);
  window.Hide();
  world.Frames(10);
  At(trading().m_lastFreeRefreshTime + 7200);
  world.Frames(3, 1.0);
  EXPECT_FALSE(Active(window.btnFreeRefresh)) << "the routine ended with the window";
}

TEST_F(UIPortTradingWindowTest, ATicketRefreshSpendsTheTicketAndAFreeRefreshWaitsForTheClock) {
  tv::UIPortTradingWindow& window = OpenOnWood();
  Click(window.btnFreeRefresh);
  // A copy of the list to compare against, since the manager's own list is replaced by a refresh.
  const tv::TradingManager::GoodsList before = trading().m_goodsList;
  // The handlers are called directly because they must refuse by themselves: a hidden button is
  // not what protects the wait or the ticket count.
  window.OnClickFreeRefresh();
  EXPECT_EQ(trading().m_goodsList, before) << "not yet";
  window.OnClickTicketRefresh();
  EXPECT_EQ(trading().m_goodsList, before) << "no ticket";
  data.props().AddProp(14, 1, tv::PropSource::None);
  // Moves the clock so the ticket refresh gets a different time from the free one. Otherwise the
  // check on m_lastFreeRefreshTime would pass even if the ticket refresh left the old stamp in
  // place.
  At(data.Now() + 60);
  Click(window.btnTicketRefresh);
  EXPECT_NE(trading().m_goodsList, before);
  EXPECT_EQ(data.props().GetPropCount(14), 0);
  EXPECT_EQ(trading().m_lastFreeRefreshTime, data.Now());
  // The last analytics entry is the ticket being spent; adding it was recorded earlier under
  // another source.
  EXPECT_EQ(data.analytics->props.back().source, tv::PropSource::Trading_RefreshGoods);
}

TEST_F(UIPortTradingWindowTest, ADiamondRefreshAsksWithTheCountLeftAndTheMonthCardsShare) {
  tv::UIPortTradingWindow& window = OpenOnWood();
  // Uses up the free refresh, so the area moves on to the diamond price that is read at the end.
  Click(window.btnFreeRefresh);
  window.OnClickDiamondRefresh();
  EXPECT_EQ(AlertText(), "钻石不足");
  Answer(true);

  data.user().m_iDiamond = 30;
  // The month card raises the day's 10 refreshes to 15, and the message names the extra 5 apart.
  // Without the card that part of the text is left out.
  SetVip(true);
  window.OnClickDiamondRefresh();
  EXPECT_EQ(AlertText(), "今日还可以使用钻石刷新15次（月卡+5），是否立即刷新商品列表？");
  Answer(false);
  EXPECT_EQ(data.user().m_iDiamond, 30);
  SetVip(false);
  window.OnClickDiamondRefresh();
  EXPECT_EQ(AlertText(), "今日还可以使用钻石刷新10次，是否立即刷新商品列表？");
  Answer(true);
  // The first diamond refresh costs 5 and leaves 25 of 30. The next one is then priced at 10, so
  // the shown price must follow the count.
  EXPECT_EQ(data.user().m_iDiamond, 25);
  EXPECT_EQ(trading().GetDiamondRefreshCount(), 1);
  EXPECT_EQ(TextOf(window.txtDiamondPrice), "10");
}

TEST_F(UIPortTradingWindowTest, TheNoteShowsEachQualitysChanceNowAndAtTheNextLevel) {
  // Gives level 2 three equal weights, so each of the three is a third, shown as 33.33%. Qualities
  // without a weight show 0%. The row is filled in before the windows open and read it.
  FillLevels({{2, {{"goodsPoolRate_1", "1,1,1"}}}});
  tv::UIPortTradingWindow& window = OpenOnWood();
  Click(window.btnNote);
  auto* note = tv::UI::instance->FindWindow<tv::UIPortTradingNoteWindow>();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(TextOf(note->txtBeforeLevel), "当前等级：1");
  EXPECT_EQ(TextOf(note->txtAfterLevel), "下一等级：2");
  // This text stands until the parameter trading_rate_vip_note is loaded; further down the
  // configured text replaces it.
  EXPECT_EQ(TextOf(note->txtVipNote), "月卡特权：紫色以上商品出现该概率提升10%");
  std::vector<std::string> before;
  std::vector<std::string> after;
  for (const auto& row : note->noteItem) {
    before.push_back(TextOf(row->txtBeforeRate));
    after.push_back(TextOf(row->txtAfterRate));
  }
  EXPECT_THAT(before, ElementsAre("60%", "30%", "10%", "0%", "0%"));
  EXPECT_THAT(after, ElementsAre("33.33%", "33.33%", "33.33%", "0%", "0%"));
  EXPECT_EQ(SpriteOf(note->noteItem[2]->imgAfterQuality), "trading_img_block03");
  EXPECT_EQ(note->noteItem[4]->txtBeforeRate->GetColor(), tv::UIPortTradingNoteItem::qualityColors[4]);

  // Level 3 is the top, so there is no next row to read: the level line says so and the rates
  // after it become dashes. Showing the note again is what makes it read the new level and
  // parameter.
  SetLevel(3);
  progress.WorldParams({"trading_rate_vip_note\t月卡加成"});
  note->ShowWindow();
  EXPECT_EQ(TextOf(note->txtAfterLevel), "已满级");
  EXPECT_EQ(TextOf(note->txtVipNote), "月卡加成");
  for (const auto& row : note->noteItem) EXPECT_EQ(TextOf(row->txtAfterRate), "-");
}

TEST_F(UIPortTradingWindowTest, TheNotesMonthCardButtonOpensTheMonthCardWindow) {
  // Registered here and not in the constructor because this is the one test that opens the month
  // card window, whose template needs these types.
  tv::progression::RegisterProgressionTypes();
  tv::progression::RegisterGiftTypes();
  auto* note = tv::UI::instance->GetWindow<tv::UIPortTradingNoteWindow>();
  ASSERT_NE(note, nullptr);
  note->ShowWindow();
  // Cleared after the note is shown, so the count of failed prefab loads below covers what the
  // button opens.
  log().Clear();
  Click(note->btnVip);
  auto* monthCard = tv::UI::instance->FindWindow<tv::UIMonthCardWindow>();
  ASSERT_NE(monthCard, nullptr);
  EXPECT_TRUE(monthCard->IsVisible());
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Warning, "预制体加载失败"), 0u);
}

}  // namespace
}  // namespace port_test
