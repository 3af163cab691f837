// The antique collection screens on their shipped templates: the collection window's tabs, cells and
// marks, the detail window's panels and star row, and the antique shop's offers and refreshes, each
// driving the collection record of the data centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionScreensFixture.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/PlayerEventArgs.h"
#include "framework/Util.h"
#include "port/UICollectionDetailWindow.h"
#include "port/UICollectionShopWindow.h"
#include "port/UICollectionWindow.h"

namespace port_test {
namespace {

using engine::LogLevel;
using tv::PlayerPrefsUtil;
using tv::UICollectionDetailWindow;
using tv::UICollectionShopWindow;
using tv::UICollectionWindow;
using Texts = std::vector<std::string>;

// The mark of a newly gained antique is kept in the player preferences under the antique's id,
// outside the collection record.
bool IsNew(int32_t id) {
  return PlayerPrefsUtil::GetBool(PlayerPrefsUtil::CollectionRedPoint, id);
}

// The shown stars' sprites, "*" lit and "." dark.
std::string Stars(const tv::UICollectionStar& row) {
  std::string stars;
  for (const auto& star : row.stars) {
    // Images left over from a longer row are inactive and do not count as stars.
    if (!star || !star->GetObject().IsActiveSelf()) continue;
    const std::string name = star->GetSprite() ? star->GetSprite()->Name() : "";
    // Any other sprite, or none, becomes "?", so a wrong image fails the comparison instead of
    // passing as dark.
    stars += name == tv::UICollectionStar::kLitStar    ? "*"
             : name == tv::UICollectionStar::kDarkStar ? "."
                                                       : "?";
  }
  return stars;
}

// The shown attribute lines' texts.
Texts Lines(const tv::UICollectionAttribute::Lines& lines) {
  // Inactive lines are skipped, as they may still hold the text of an earlier antique.
  Texts texts;
  for (const auto& line : lines)
    if (line && line->GetObject().IsActiveSelf()) texts.push_back(line->txtAttribute->GetText());
  return texts;
}

// Helpers that open a window and read back what a player would see. Each opens the window through
// its own show method, because the show is what draws the record.
class UICollectionScreensTest : public CollectionScreensTest {
 protected:
  UICollectionWindow& Collection() {
    UICollectionWindow& window = Window<UICollectionWindow>();
    window.ShowWindow();
    return window;
  }
  // The shown cells' names.
  static Texts Cells(const UICollectionWindow& window) {
    // The window keeps more cells than a kind may need, so the hidden ones are left out.
    Texts names;
    for (const auto& cell : window.collectionItems)
      if (Shown(cell)) names.push_back(TextOf(cell->txtName));
    return names;
  }
  // The index counts within the kind's antiques in table order, the same list that the left and
  // right buttons walk through.
  UICollectionDetailWindow& Detail(int32_t kind, int32_t index) {
    UICollectionDetailWindow& window = Window<UICollectionDetailWindow>();
    window.ShowWindow(*progress.config->collectionList.GetCollections(kind), index);
    return window;
  }
  UICollectionShopWindow& Shop() {
    UICollectionShopWindow& window = Window<UICollectionShopWindow>();
    window.Show();
    return window;
  }
  // Needs an open alert, because the window found is used without a null check. The frames let it
  // finish closing, so that the next check of the alert text does not see the old one.
  void CloseAlert() {
    Click(tv::UI::instance->FindWindow<tv::UIAlertWindow>()->btnConfirm);
    world.Frames(30);
    ASSERT_EQ(Alert(), "");
  }
  // The shown offers' antique names.
  static Texts Offers(const UICollectionShopWindow& shop) {
    // In slot order. Tests on a random list sort the names first.
    Texts names;
    for (const auto& offer : shop.items)
      if (Shown(offer)) names.push_back(TextOf(offer->txtName));
    return names;
  }
};

// ---------------------------------------------------------------- collection window

TEST_F(UICollectionScreensTest, TabsFollowTheKindsFirstAppearanceInTheTableAndAreBuiltOnce) {
  // The tab order comes from the order of the rows and not from the kind numbers, so kind 2 is the
  // first tab and the one selected on opening.
  UICollectionWindow& window = Collection();
  ASSERT_EQ(window.collectionTypes.size(), 2u);
  EXPECT_EQ(TextOf(window.collectionTypes[0]->txtTypeName), "2") << "kind 2 comes first in the table";
  EXPECT_EQ(TextOf(window.collectionTypes[1]->txtTypeName), "1");
  EXPECT_EQ(window.m_iCurrentType, 2);
  EXPECT_EQ(Cells(window), (Texts{"花瓶", "酒杯"}));

  Tap(*window.collectionTypes[1]);
  EXPECT_EQ(window.m_iCurrentType, 1);
  EXPECT_EQ(Cells(window), (Texts{"罗盘", "金币"})) << "the antique without a quality row is hidden";
  // Kind 2 needed two cells and kind 1 has three rows, so one cell was added. The third belongs to
  // the row without a quality and is hidden.
  EXPECT_EQ(window.collectionItems.size(), 3u) << "the kind-2 cells are reused";
  // One line for the one broken row: drawing kind 1 once must not log it twice.
  EXPECT_EQ(log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "未找到藏品品质的配置:30003"));

  // Hiding and showing again must rebuild neither the tabs nor the selection.
  window.Hide();
  window.ShowWindow();
  EXPECT_EQ(window.collectionTypes.size(), 2u) << "no second set of tabs";
  EXPECT_EQ(window.m_iCurrentType, 1) << "a later show keeps the kind";
}

// One antique is owned with three of its five stars, the other is not owned but has enough
// fragments. Between them they cover both backgrounds, both star rows and each mark shown and
// hidden.
TEST_F(UICollectionScreensTest, ACellShowsOwnershipStarsAndItsMarks) {
  antiques().AddOneCollection(30011);  // owned, new
  antiques().GetDataCollection(30011)->collectionStar = 3;
  antiques().AddCollectionFragment(40012, 30);  // 30012 can be assembled
  UICollectionWindow& window = Collection();
  const tv::UICollectionItem& vase = *window.collectionItems[0];
  const tv::UICollectionItem& cup = *window.collectionItems[1];

  EXPECT_EQ(vase.imgBg->GetColor(), tv::Util::HexToColor("ffffff"));
  EXPECT_EQ(cup.imgBg->GetColor(), tv::Util::HexToColor("555555"));
  // The length of the row is the highest star of the antique's quality, five for the vase and
  // three for the cup.
  EXPECT_EQ(Stars(*vase.uiCollectionStar), "***..");
  EXPECT_EQ(Stars(*cup.uiCollectionStar), "...");
  EXPECT_TRUE(Shown(vase.imgNew));
  EXPECT_FALSE(Shown(vase.imgRedPoint)) << "no fragments or gold for the next star";
  EXPECT_FALSE(Shown(cup.imgNew));
  EXPECT_TRUE(Shown(cup.imgRedPoint)) << "enough fragments to assemble";

  // Exactly the price of the fourth star: 5 fragments and 70 gold.
  antiques().AddCollectionFragment(40011, 5);
  data.user().AddGold(70);
  // The change notice arrives here, and the window redraws without being shown again.
  Deliver();
  EXPECT_TRUE(Shown(vase.imgRedPoint)) << "the next star is affordable: the change redraws the open window";
}

// Each reason for a dot is tried alone, from an empty record. In the last case the gold is
// missing, so the fragments by themselves must not light it.
TEST_F(UICollectionScreensTest, TabDotsFollowNewActivatableAndStarUpAntiquesOfTheirKind) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture and get the two records as
    // arguments.
    void (*give)(tv::DataCenterCollection&, tv::DataCenterUser&);
    bool kind2Dot;
  };
  const Case cases[] = {
      {"nothing", [](tv::DataCenterCollection&, tv::DataCenterUser&) {}, false},
      {"new", [](tv::DataCenterCollection& a, tv::DataCenterUser&) { a.AddOneCollection(30012); }, true},
      {"assemble",
       [](tv::DataCenterCollection& a, tv::DataCenterUser&) { a.AddCollectionFragment(40011, 10); }, true},
      {"star up",
       [](tv::DataCenterCollection& a, tv::DataCenterUser& u) {
         a.AddOneCollection(30012);
         // A gained antique is marked new, which would light the dot by itself. With the mark
         // cleared, the dot depends on the star-up alone.
         PlayerPrefsUtil::SetBool(PlayerPrefsUtil::CollectionRedPoint, 30012, false);
         a.AddCollectionFragment(40012, 10);
         u.AddGold(100);
       },
       true},
      {"star up short of gold",
       [](tv::DataCenterCollection& a, tv::DataCenterUser&) {
         a.AddOneCollection(30012);
         PlayerPrefsUtil::SetBool(PlayerPrefsUtil::CollectionRedPoint, 30012, false);
         a.AddCollectionFragment(40012, 10);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases run on one record. Antiques, fragments, gold and marks must all be cleared, or the
    // reason of the case before would still light the dot.
    antiques().dicCollections.clear();
    antiques().dicFragments.clear();
    // The current amount is added as a negative number, which brings the gold to 0.
    data.user().AddGold(-data.user().GetGold());
    for (const int32_t id : {30011, 30012})
      PlayerPrefsUtil::SetBool(PlayerPrefsUtil::CollectionRedPoint, id, false);
    c.give(antiques(), data.user());
    // No change notice is delivered in the loop. The show itself draws the state just given.
    UICollectionWindow& window = Collection();
    EXPECT_EQ(window.collectionTypes[0]->HaveRedPoint(), c.kind2Dot);
    EXPECT_EQ(Shown(window.collectionTypes[0]->imgRedPoint), c.kind2Dot);
    EXPECT_FALSE(Shown(window.collectionTypes[1]->imgRedPoint)) << "kind 1 has nothing";
    // Hidden again, so that the next case opens the window afresh.
    window.Hide();
  }
}

// Opening the detail clears the stored mark, and the collection window beneath has to follow at
// once, in the cell and in the tab.
TEST_F(UICollectionScreensTest, OpeningANewAntiquesDetailClearsItsMarkInTheCellAndTheTab) {
  antiques().AddOneCollection(30012);
  UICollectionWindow& window = Collection();
  ASSERT_TRUE(Shown(window.collectionItems[1]->imgNew));
  ASSERT_TRUE(Shown(window.collectionTypes[0]->imgRedPoint));

  // The second cell of kind 2, so the detail must open at index 1.
  Tap(*window.collectionItems[1]);
  auto* detail = tv::UI::instance->FindWindow<UICollectionDetailWindow>();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->IsVisible());
  EXPECT_EQ(TextOf(detail->txtName), "酒杯");
  EXPECT_EQ(detail->m_iCurrentIndex, 1);
  // The stored mark is gone, not just its image.
  EXPECT_FALSE(IsNew(30012));
  EXPECT_FALSE(Shown(window.collectionItems[1]->imgNew)) << "the marks refresh without a change notice";
  EXPECT_FALSE(Shown(window.collectionTypes[0]->imgRedPoint));
}

// While hidden the cell keeps its old grey background although the antique is now owned; the next
// show catches up.
TEST_F(UICollectionScreensTest, TheCollectionWindowRedrawsOnChangesOnlyWhileShownAndOpensTheShop) {
  UICollectionWindow& window = Collection();
  const tv::UICollectionItem& vase = *window.collectionItems[0];
  window.Hide();
  antiques().AddOneCollection(30011);
  Deliver();
  EXPECT_EQ(vase.imgBg->GetColor(), tv::Util::HexToColor("555555")) << "hidden: no redraw";

  window.ShowWindow();
  EXPECT_EQ(vase.imgBg->GetColor(), tv::Util::HexToColor("ffffff"));
  Click(window.btnShop);
  EXPECT_TRUE(Window<UICollectionShopWindow>().IsVisible());
  Click(window.btnClose);
  // The window closes over several frames, so it is checked after they have run.
  world.Frames(30);
  EXPECT_FALSE(window.IsVisible());
}

// ---------------------------------------------------------------- detail window

TEST_F(UICollectionScreensTest, AssemblingFromTheActivationPanelTurnsTheDetailToTheStarUpPanelWithOneStar) {
  // One fragment fewer than the ten needed, so that the refusal is tested first and a single
  // fragment then completes it.
  antiques().AddCollectionFragment(40011, 9);
  UICollectionDetailWindow& detail = Detail(2, 0);
  const tv::UICollectionActivatePanel& activate = *detail.uICollectionActivatePanel;
  ASSERT_TRUE(Shown(detail.uICollectionActivatePanel));
  EXPECT_FALSE(Shown(detail.uICollectionStarUpPanel));
  EXPECT_EQ(TextOf(activate.txtFragmentCount), "9/10");
  // A preview: the antique is not owned yet, and its own star row is still dark.
  EXPECT_EQ(Lines(activate.collectionAttributes), (Texts{"攻击 +5", "血量 +7"})) << "star 1's bonuses";
  EXPECT_EQ(Stars(*detail.uiCollectionStar), ".....");
  EXPECT_EQ(TextOf(detail.txtDes), "一只花瓶");

  Click(activate.btnActivate);
  Deliver();
  EXPECT_FALSE(antiques().HaveCollection(30011)) << "one fragment short: refused";
  EXPECT_TRUE(Shown(detail.uICollectionActivatePanel));

  antiques().AddCollectionFragment(40011, 1);
  // The open panel counts up on the change notice alone.
  Deliver();
  EXPECT_EQ(TextOf(activate.txtFragmentCount), "10/10");
  Click(activate.btnActivate);
  Deliver();
  EXPECT_TRUE(antiques().HaveCollection(30011));
  EXPECT_FALSE(Shown(detail.uICollectionActivatePanel));
  EXPECT_TRUE(Shown(detail.uICollectionStarUpPanel));
  EXPECT_EQ(Stars(*detail.uiCollectionStar), "*....");
  // Gaining an antique marks it as new. The redraw that follows shows this very antique and clears
  // the mark again.
  EXPECT_FALSE(IsNew(30011)) << "the gained antique is on show, so its mark goes again";
}

// The three rows of kind 1 give the three states in turn: at the top star, below it, and without a
// quality row, where neither panel can be filled.
TEST_F(UICollectionScreensTest, TheStarUpPanelShowsPricesAndNextLinesBelowTheTopStarAndTheMaxPanelAtIt) {
  antiques().AddOneCollection(30001);
  antiques().GetDataCollection(30001)->collectionStar = 3;  // the top of quality 3
  antiques().AddOneCollection(30002);
  antiques().GetDataCollection(30002)->collectionStar = 2;
  antiques().AddCollectionFragment(40002, 3);
  // Adding the difference sets the gold to exactly 1234, whatever the fixture gave.
  data.user().AddGold(1234 - data.user().GetGold());
  UICollectionDetailWindow& detail = Detail(1, 0);
  // The same panel object is redrawn for each antique, so this reference stays good while the
  // buttons move through the kind.
  const tv::UICollectionStarUpPanel& panel = *detail.uICollectionStarUpPanel;
  EXPECT_TRUE(Shown(panel.panelMax));
  EXPECT_FALSE(Shown(panel.panelConsumption));
  EXPECT_FALSE(Shown(panel.nextAttribute));
  EXPECT_EQ(Lines(panel.currentItems), (Texts{"攻击 +30"}));
  // Index 0 has nothing to its left.
  EXPECT_FALSE(Shown(detail.btnLeft));
  EXPECT_TRUE(Shown(detail.btnRight));

  Click(detail.btnRight);
  EXPECT_EQ(TextOf(detail.txtName), "金币");
  EXPECT_FALSE(Shown(panel.panelMax));
  EXPECT_TRUE(Shown(panel.panelConsumption));
  EXPECT_TRUE(Shown(panel.nextAttribute));
  // The owned amount is shortened, 1234 to 1.2k, and the price is not.
  EXPECT_EQ(TextOf(panel.txtGold), "1.2k/60");
  EXPECT_EQ(TextOf(panel.txtProp), "3/5");
  // Two stars are owned, so these are the lines of star 2, and the next lines are those of star 3.
  EXPECT_EQ(Lines(panel.currentItems), (Texts{"血量 +2"}));
  EXPECT_EQ(Lines(panel.nextItems), (Texts{"血量 +3"}));
  EXPECT_EQ(Stars(*detail.uiCollectionStar), "**...");
  EXPECT_TRUE(Shown(detail.btnLeft));
  EXPECT_TRUE(Shown(detail.btnRight)) << "the row without a quality row is still the last of the kind";

  Click(detail.btnRight);
  EXPECT_EQ(TextOf(detail.txtName), "残片");
  // Without a quality row there is no highest star and no price, so both panels are hidden, but
  // the name is still shown.
  EXPECT_FALSE(Shown(detail.uICollectionActivatePanel));
  EXPECT_FALSE(Shown(detail.uICollectionStarUpPanel));
  EXPECT_FALSE(Shown(detail.btnRight));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "未找到藏品品质的配置:30003"));
}

// Fragments and gold pay for exactly one star. The second click therefore finds both used up and
// must change nothing.
TEST_F(UICollectionScreensTest, StarringUpRedrawsTheDetailAndAShorterStarRowHidesTheExtraStars) {
  antiques().AddOneCollection(30011);
  antiques().GetDataCollection(30011)->collectionStar = 3;
  antiques().AddCollectionFragment(40011, 5);
  data.user().AddGold(70);
  UICollectionDetailWindow& detail = Detail(2, 0);
  EXPECT_EQ(Stars(*detail.uiCollectionStar), "***..");

  Click(detail.uICollectionStarUpPanel->btnStarUp);
  Deliver();
  EXPECT_EQ(antiques().GetDataCollection(30011)->collectionStar, 4);
  EXPECT_EQ(Stars(*detail.uiCollectionStar), "****.");
  // The current lines move on with the star.
  EXPECT_EQ(Lines(detail.uICollectionStarUpPanel->currentItems), (Texts{"攻击 +8"}));

  Click(detail.uICollectionStarUpPanel->btnStarUp);
  Deliver();
  EXPECT_EQ(antiques().GetDataCollection(30011)->collectionStar, 4) << "short: refused";

  Click(detail.btnRight);
  EXPECT_EQ(Stars(*detail.uiCollectionStar), "...") << "two of the five images hidden";
  // The extra images are kept for the next longer row and not destroyed.
  EXPECT_EQ(detail.uiCollectionStar->stars.size(), 5u);

  Click(detail.btnBack);
  // This is the antique last on display. If the hidden window redrew it, the mark would be
  // cleared, so a mark that stays proves that no redraw took place.
  antiques().AddOneCollection(30012);
  Deliver();
  EXPECT_TRUE(IsNew(30012)) << "hidden: no redraw clears the mark";
}

// ---------------------------------------------------------------- shop window

TEST_F(UICollectionScreensTest, TheShopShowsItsFirstFreeListTheCurrencyAndTheRefreshPrice) {
  // Given before the show, so the amount is drawn by the show itself.
  antiques().AddCurrency(120);
  UICollectionShopWindow& shop = Shop();
  EXPECT_EQ(antiques().collectionShop.m_iLastRefreshTime, Now()) << "a shop never refreshed draws a list";
  Texts names = Offers(shop);
  // The list is drawn at random, so the order of the two offers is not fixed.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Texts{"罗盘", "花瓶"})) << "both goods of type 1";
  EXPECT_EQ(TextOf(shop.txtCurrencyCount), "古董货币数量为:120");
  EXPECT_EQ(TextOf(shop.txtRefreshCost), "50");
  for (const auto& offer : shop.items) {
    // Price and remaining count are matched by name, again because either slot may hold either
    // antique.
    const bool vase = TextOf(offer->txtName) == "花瓶";
    EXPECT_EQ(TextOf(offer->txtCurrency), vase ? "100古董币" : "50古董币");
    EXPECT_EQ(TextOf(offer->txtLeftCount), vase ? "剩余购买数量:1" : "剩余购买数量:2");
  }
}

// The interval is 240 minutes, four hours. After 3601 seconds 10799 are left, which is 02:59:59.
// The refresh is free once more than the interval has passed, so 14400 seconds are not enough and
// 14401 are.
TEST_F(UICollectionScreensTest, TheCountdownRunsEveryFrameUntilTheIntervalInMinutesHasPassed) {
  UICollectionShopWindow& shop = Shop();
  const int32_t refreshed = Now();
  EXPECT_FALSE(Shown(shop.freePanel));
  EXPECT_TRUE(Shown(shop.diamonPanel));
  EXPECT_TRUE(Shown(shop.txtRefreshTime));
  EXPECT_EQ(TextOf(shop.txtRefreshTime), "04:00:00");

  saves.SetServerTime(refreshed + 3600 + 1);
  // The window compares the clock once a frame, so a frame must run after each change of time.
  world.Frames(1);
  EXPECT_EQ(TextOf(shop.txtRefreshTime), "02:59:59");

  saves.SetServerTime(refreshed + 240 * 60);
  world.Frames(1);
  EXPECT_TRUE(Shown(shop.diamonPanel)) << "at the very second the interval ends the refresh is not free yet";

  saves.SetServerTime(refreshed + 240 * 60 + 1);
  world.Frames(1);
  EXPECT_TRUE(Shown(shop.freePanel));
  EXPECT_FALSE(Shown(shop.diamonPanel));
  EXPECT_FALSE(Shown(shop.txtRefreshTime));
}

// With an interval of 0 the same comparison still asks for a later second. The refresh is
// therefore not free in the second of the last one, but is in the next.
TEST_F(UICollectionScreensTest, WithoutAnIntervalTheFreeRefreshShowsFromTheSecondAfterARefresh) {
  // Sets the number of goods and nothing else, so interval and diamond price both read 0.
  progress.WorldParams({"collection_shop_count\t2"});
  UICollectionShopWindow& shop = Shop();
  EXPECT_TRUE(Shown(shop.diamonPanel)) << "the refresh second itself";
  EXPECT_EQ(TextOf(shop.txtRefreshCost), "0");

  saves.SetServerTime(Now() + 1);
  world.Frames(1);
  EXPECT_TRUE(Shown(shop.freePanel));
  // A free refresh restarts the clock at the current second, which closes the free panel again for
  // that second.
  Click(shop.btnRefresh);
  world.Frames(1);
  EXPECT_TRUE(Shown(shop.diamonPanel));
  saves.SetServerTime(Now() + 1);
  world.Frames(1);
  EXPECT_TRUE(Shown(shop.freePanel)) << "and again after every refresh";
}

// The price is 50 diamonds. With 49 nothing may change, neither the diamonds nor the refresh time;
// with 50 the refresh takes them all.
TEST_F(UICollectionScreensTest, TheRefreshButtonRefreshesForFreeForDiamondsOrSaysTheDiamondsAreShort) {
  UICollectionShopWindow& shop = Shop();
  const int32_t first = Now();
  saves.SetServerTime(first + 240 * 60 + 1);
  Click(shop.btnRefresh);
  Deliver();
  EXPECT_EQ(antiques().collectionShop.m_iLastRefreshTime, first + 240 * 60 + 1) << "free";
  EXPECT_EQ(Alert(), "");

  // Sets the diamonds to 49. The time has not moved since the free refresh, so this click cannot
  // be free.
  data.user().AddDiamond(49 - data.user().GetDiamond());
  Click(shop.btnRefresh);
  Deliver();
  EXPECT_EQ(Alert(), "钻石数量不足");
  EXPECT_EQ(data.user().GetDiamond(), 49);
  EXPECT_EQ(antiques().collectionShop.m_iLastRefreshTime, first + 240 * 60 + 1);
  CloseAlert();

  data.user().AddDiamond(1);
  // One second on, so that the new refresh time differs from the one before and shows that the
  // refresh took place.
  saves.SetServerTime(first + 240 * 60 + 2);
  Click(shop.btnRefresh);
  Deliver();
  EXPECT_EQ(data.user().GetDiamond(), 0);
  EXPECT_EQ(antiques().collectionShop.m_iLastRefreshTime, first + 240 * 60 + 2);
  Texts names = Offers(shop);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Texts{"酒杯", "金币"}))
      << "the diamond list is of type 2, and the change redrew the shop";
}

// Covers the two refusals and the purchase between them. A refused tap must leave the currency as
// it was.
TEST_F(UICollectionScreensTest, TappingAnOfferBuysItOrSaysWhatIsMissing) {
  // Each entry is a goods id and the number already bought. Goods 2 allows two purchases, so the
  // second offer is sold out.
  antiques().collectionShop.listGoods = {{1, 0}, {2, 2}};
  // A shop refreshed just now keeps this list; with a time of 0 the show would draw its own.
  antiques().collectionShop.m_iLastRefreshTime = Now();
  antiques().AddCurrency(150);
  UICollectionShopWindow& shop = Shop();
  ASSERT_EQ(Offers(shop), (Texts{"花瓶", "罗盘"}));

  Tap(*shop.items[1]);
  EXPECT_EQ(Alert(), "缺少购买次数,可手动刷");
  EXPECT_EQ(antiques().antiqueCurrency, 150);
  CloseAlert();

  Tap(*shop.items[0]);
  Deliver();
  EXPECT_EQ(Alert(), "");
  // The vase costs 100 of the 150.
  EXPECT_EQ(antiques().antiqueCurrency, 50);
  EXPECT_TRUE(antiques().HaveCollection(30011));
  EXPECT_EQ(antiques().collectionShop.listGoods[0].buyCount, 1);
  EXPECT_EQ(TextOf(shop.items[0]->txtLeftCount), "剩余购买数量:0");
  EXPECT_EQ(TextOf(shop.txtCurrencyCount), "古董货币数量为:50");

  // Makes the offer buyable again, so that the 50 left, below the price of 100, is the one reason
  // for the refusal.
  antiques().collectionShop.listGoods[0].buyCount = 0;
  Deliver();
  Tap(*shop.items[0]);
  EXPECT_EQ(Alert(), "当前货币不足");
  EXPECT_EQ(antiques().antiqueCurrency, 50);
}

// Show subscribes the handler and hiding removes it. Removal needs a handler equal to the one
// added, so it is made once and kept.
TEST_F(UICollectionScreensTest, TheShopsOneHandlerFollowsChangesFromShowToHide) {
  UICollectionShopWindow& shop = Shop();
  const tv::GameEventHandler handler = shop.collectionInfoChange;
  auto* bus = tv::EventComponent::instance;
  EXPECT_TRUE(bus->Check(tv::CollectionInfoChangeEventArgs::EventId, handler));
  Click(shop.btnBack);
  EXPECT_FALSE(bus->Check(tv::CollectionInfoChangeEventArgs::EventId, handler));
  // Changes the record while nobody listens; the amount turns up in the total after the next show.
  antiques().AddCurrency(7);
  Deliver();
  EXPECT_EQ(TextOf(shop.txtCurrencyCount), "古董货币数量为:0") << "hidden: no redraw";

  shop.Show();
  EXPECT_TRUE(shop.collectionInfoChange == handler) << "the same handler, made once";
  antiques().AddCurrency(5);
  Deliver();
  // The 7 gained while hidden and the 5 gained now.
  EXPECT_EQ(TextOf(shop.txtCurrencyCount), "古董货币数量为:12");
}

// The two faults stand on both sides of a good offer, which must still be shown. Goods 77 has no
// row at all; goods 9 has one, but the antique it names is missing.
TEST_F(UICollectionScreensTest, AnOfferWithoutItsGoodsOrAntiqueRowIsHiddenWithOneLogLine) {
  antiques().collectionShop.listGoods = {{77, 0}, {1, 0}, {9, 0}};
  antiques().collectionShop.m_iLastRefreshTime = Now();
  UICollectionShopWindow& shop = Shop();
  EXPECT_EQ(Offers(shop), (Texts{"花瓶"}));
  // One line for each broken offer, none for the good one.
  EXPECT_EQ(log().Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "UICollectionGoods: no goods row for goods 77"));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "UICollectionGoods: no antique row for goods 9"));
}

}  // namespace
}  // namespace port_test
