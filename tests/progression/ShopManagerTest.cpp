// The shop's model: paying for crew boxes, the box opened first, the free box and its badge, the limited
// packs' daily counters, the purchase records and the shop record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "crew/DataCenterRole.h"
#include "crew/UIOldNewRoleWindow.h"
#include "data/IAnalyticsTools.h"
#include "framework/LobbyEventArgs.h"
#include "progression/UIMonthCardWindow.h"
#include "sailing/UISailingWindow.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotNode.h"
#include "ui/RegisterRedDotTypes.h"

namespace shop_test {
namespace {

using testing::ElementsAre;
using tv::EShopOpenBoxResult;

// Each case sets exact key and diamond counts, opens, and compares the result, what is left and
// the number of boxes. Open type 1 is a single box for one key, type 2 is ten boxes for the price
// of nine. Keys are used before diamonds when there are enough of them.
TEST_F(ShopTest, PaidOpeningsCostOneKeyNineKeysOrTheBoxPricesAndWhatCannotBePaidChangesNothing) {
  // Copies, so the changed prices stay out of the config table that the other cases point into.
  tv::ConfigShopCrew costly = Row(2);
  // 9 x 300,000,000 is 2,700,000,000, above the 32-bit maximum of 2,147,483,647. Wrapped to 32
  // bits it would be negative and look affordable, so the case expects a refusal with INT_MAX - 1
  // diamonds held.
  costly.diamond = 300'000'000;  // nine of them pass the 32-bit range
  tv::ConfigShopCrew pricedSilver = Row(1);
  pricedSilver.diamond = 100;
  struct Case {
    const tv::ConfigShopCrew* row;
    int32_t openType, keys, diamonds;
    EShopOpenBoxResult result;
    int32_t keysAfter, diamondsAfter, boxes;
  };
  const tv::ConfigShopCrew* gold = &Row(2);
  const tv::ConfigShopCrew* silver = &Row(1);
  // Gold with 5 of 9 keys gives propBuy and takes nothing, even though 900 diamonds would pay for
  // all ten; with no keys the diamonds are taken. A diamond price of 0 means the box is not sold
  // for diamonds, not that it is free, so silver without enough keys gives propNotEnough. The
  // priced silver copy shows that the price decides this, not the goods type.
  const Case cases[] = {
      {gold, 1, 3, 500, EShopOpenBoxResult::success, 2, 500, 1},
      {gold, 1, 0, 100, EShopOpenBoxResult::success, 0, 0, 1},
      {gold, 1, 0, 99, EShopOpenBoxResult::diamondNotEnough, 0, 99, 0},
      {gold, 2, 9, 900, EShopOpenBoxResult::success, 0, 900, 10},
      {gold, 2, 12, 0, EShopOpenBoxResult::success, 3, 0, 10},
      {gold, 2, 5, 900, EShopOpenBoxResult::propBuy, 5, 900, 0},
      {gold, 2, 0, 900, EShopOpenBoxResult::success, 0, 0, 10},
      {gold, 2, 0, 899, EShopOpenBoxResult::diamondNotEnough, 0, 899, 0},
      {&costly, 2, 0, INT_MAX - 1, EShopOpenBoxResult::diamondNotEnough, 0, INT_MAX - 1, 0},
      {silver, 1, 0, 500, EShopOpenBoxResult::propNotEnough, 0, 500, 0},
      {silver, 2, 8, 500, EShopOpenBoxResult::propNotEnough, 8, 500, 0},
      {silver, 2, 0, 500, EShopOpenBoxResult::propNotEnough, 0, 500, 0},
      {silver, 2, 9, 0, EShopOpenBoxResult::success, 0, 0, 10},
      {&pricedSilver, 1, 0, 100, EShopOpenBoxResult::success, 0, 0, 1},
      {nullptr, 1, 5, 500, EShopOpenBoxResult::propNotEnough, 5, 500, 0},
  };
  // The first single gold box is not the case here.
  sail.manager().AddOpenShopBoxCount(6003, 1);
  for (const Case& c : cases) {
    // The null row has no goods type, so its case watches the gold keys, which must stay at 5.
    const int32_t key = c.row && c.row->goodsType == 1 ? kSilverKey : kGoldKey;
    SCOPED_TRACE(testing::Message() << (c.row ? c.row->goodsType : 0) << " x" << c.openType << " keys "
                                    << c.keys << " diamonds " << c.diamonds);
    Hold(key, c.keys);
    Hold(kDiamond, c.diamonds);
    // Throws away the openings recorded so far, so the size checked below is this case's own.
    OpenedBoxes();
    EXPECT_EQ(shop().OpenShopBox(c.row, c.openType, nullptr), c.result);
    EXPECT_EQ(sail.Held(key), c.keysAfter);
    EXPECT_EQ(sail.Held(kDiamond), c.diamondsAfter);
    EXPECT_EQ(OpenedBoxes().size(), static_cast<size_t>(c.boxes));
  }
}

// The silver and the ten-box opening come first to show that neither uses up the first-box chance.
// The first single gold opening then gives 6003 and the next one the row's own 6001. The 20 gold
// keys cover the 9 + 1 + 1 spent.
TEST_F(ShopTest, OnlyTheFirstSingleGoldBoxOpensTheFirstBoxItem) {
  Hold(kGoldKey, 20);
  Hold(kSilverKey, 1);
  ASSERT_EQ(shop().OpenShopBox(&Row(1), 1, nullptr), EShopOpenBoxResult::success);
  ASSERT_EQ(shop().OpenShopBox(&Row(2), 2, nullptr), EShopOpenBoxResult::success);
  EXPECT_THAT(OpenedBoxes(), testing::Each(6001)) << "silver and ten-box openings open the row's box";
  ASSERT_EQ(shop().OpenShopBox(&Row(2), 1, nullptr), EShopOpenBoxResult::success);
  ASSERT_EQ(shop().OpenShopBox(&Row(2), 1, nullptr), EShopOpenBoxResult::success);
  // Calling OpenedBoxes above emptied the list, so these are the two single gold openings in
  // order.
  EXPECT_THAT(OpenedBoxes(), ElementsAre(6003, 6001));
}

// Boxes paid for are granted before the opening returns, whatever the window that asked: one absent or
// hidden cannot run the reveals, which are then skipped with a line.
TEST_F(ShopTest, PaidAndFreeBoxesAreGrantedAtOnceWithoutAnActiveWindow) {
  // The window exists but its object is inactive, which is the hidden case; the free box below
  // passes null for the absent one.
  auto* hidden = world.Make<tv::UIMonthCardWindow>("ShopWindow");
  hidden->GetObject().SetActive(false);
  Hold(kGoldKey, 1);
  // This is the first single gold box, so it opens 6003 and brings crew member 10015.
  ASSERT_EQ(shop().OpenShopBox(&Row(2), 1, hidden), EShopOpenBoxResult::success);
  EXPECT_NE(sail.data.roster().GetRoleById(10015), nullptr) << "the first gold box's crew member";
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Warning, "跳过展示"), 1u);

  // Read after the gold box, so the increase below comes from the free box alone.
  const int32_t gold = sail.data.user().GetGold();
  shop().ClaimFreeBox(nullptr);
  EXPECT_GT(sail.data.user().GetGold(), gold) << "the free box's gold and its attached gold";
  // The first gold box, then the silver row's box as the free one.
  EXPECT_THAT(OpenedBoxes(), ElementsAre(6003, 6001));
}

// Stands in for the analytics service to observe an order. Granting an item reports it through
// SendAddProp, and at that moment this copies the shop record as it is stored. The copies show
// whether the claim was saved before the goods arrived. The other reports are ignored.
class FreeBoxOrder : public tv::IAnalyticsTools {
 public:
  explicit FreeBoxOrder(data_test::Saves& saves) : saves_(saves) {}
  void SendAddProp(int32_t, std::string_view, int32_t, tv::PropSource) override {
    storedAtGrant.push_back(saves_.Stored(tv::EGameSaveType::Shop));
  }
  void SendUserLevelUp() override {}
  void MarkNewUser() override {}
  void SendAddCrew(int32_t, std::string_view, int32_t, tv::PropSource) override {}
  void SendCompleteMainStage(int32_t) override {}
  std::vector<std::string> storedAtGrant;

 private:
  // Held by reference, so the saves must outlive this object.
  data_test::Saves& saves_;
};

// The record keeps the time of the claim, not the time the next box is due. The interval is 240 x
// 60 = 14,400 seconds: one second less is refused, exactly that many is accepted.
TEST_F(ShopTest, TheFreeBoxIsStoredAsClaimedBeforeItsGoodsAreGrantedAndIsDueAgainAfterTheInterval) {
  auto order = std::make_shared<FreeBoxOrder>(sail.saves);
  // Must be in place before the claim, or the grants would go unobserved. The test keeps its own
  // pointer to read the copies afterwards.
  runtime().SetService<tv::IAnalyticsTools>(order);
  const int32_t claimed = Now();
  ASSERT_TRUE(shop().CanClaimFreeBox()) << "a new player's first free box is due at once";
  shop().ClaimFreeBox(nullptr);
  // Without this check, front() on an empty vector would be undefined.
  ASSERT_FALSE(order->storedAtGrant.empty());
  // The front entry is the first grant, the earliest moment at which the claim could have been
  // missing.
  EXPECT_THAT(order->storedAtGrant.front(), testing::HasSubstr("\"boxFreeTime\":" + std::to_string(claimed)))
      << "a session ending while the goods are granted must not leave the box due";
  EXPECT_EQ(OpenedBoxes(), std::vector<int32_t>{6001});

  shop().ClaimFreeBox(nullptr);
  EXPECT_TRUE(OpenedBoxes().empty()) << "not due: nothing";
  sail.saves.SetServerTime(claimed + kFreeInterval - 1);
  EXPECT_FALSE(shop().CanClaimFreeBox());
  sail.saves.SetServerTime(claimed + kFreeInterval);
  EXPECT_TRUE(shop().CanClaimFreeBox()) << "due again to the second";
}

// The free box comes from the silver row, so a table with just the gold row offers none. Asking
// and claiming together log a single error.
TEST_F(ShopTest, WithoutASilverRowThereIsNoFreeBox) {
  world.Fill(config.shopCrewList, {{{"goodsId", 2}, {"goodsType", 2}, {"boxId", 6001}, {"diamond", 100}}});
  EXPECT_FALSE(shop().CanClaimFreeBox());
  shop().ClaimFreeBox(nullptr);
  EXPECT_TRUE(OpenedBoxes().empty());
  EXPECT_EQ(world.Errors(), 1u);
}

// Drives the badge by hand: Init registers the path, CheckAll forces a first check, and then
// framework updates of chosen lengths show when the next checks happen.
TEST_F(ShopTest, TheBoxBadgeHoldsOneExactlyWhileAFreeBoxIsDueCheckedEverySecondAfterInit) {
  tv::ui::RegisterRedDotTypes();
  auto* redDots = runtime().CreateObject("RedDot")->AddComponent<tv::RedDotComponent>();
  // Gives -1 when the node does not exist, so a missing badge can be told from one that counts 0.
  const auto badge = [redDots] {
    const auto node = redDots->GetNode(tv::ShopManager::kRedDotPath);
    return node ? node->GetCount() : -1;
  };
  // Advances the framework by the given seconds. The server clock that decides whether the box is
  // due is separate and is moved with SetServerTime.
  const auto pass = [](float seconds) { tv::FrameworkEntry::Update(seconds, seconds); };
  pass(1);
  EXPECT_EQ(badge(), -1) << "nothing before Init";
  shop().Init();
  EXPECT_THAT(redDots->RegisteredPaths(), ElementsAre(tv::ShopManager::kRedDotPath));
  redDots->CheckAll();
  EXPECT_EQ(badge(), 1);
  const int32_t claimed = Now();
  shop().ClaimFreeBox(nullptr);
  // Two halves make the full second. The badge still shows 1 after the first, so it may lag behind
  // a claim by up to a second.
  pass(0.5f);
  EXPECT_EQ(badge(), 1) << "half a second: not yet checked";
  pass(0.5f);
  EXPECT_EQ(badge(), 0);
  sail.saves.SetServerTime(claimed + kFreeInterval);
  // Three checks in a row while the box is due: the count is set to 1, not raised by 1 each time,
  // or it would read 3 here.
  for (int i = 0; i < 3; ++i) pass(1);
  EXPECT_EQ(badge(), 1) << "on within a second and never above 1";
  const auto node = redDots->GetNode(tv::ShopManager::kRedDotPath);
  ASSERT_TRUE(node && node->mParentNode);
  EXPECT_EQ(node->mParentNode->GetCount(), 1) << "the change reaches the ancestors";
}

// ---------------------------------------------------------------- limited packs and purchases

TEST_F(ShopTest, APackBoughtUpToItsLimitYesterdayHasItsFullLimitTodayStampedAtTheFirstCheck) {
  auto* pack = shop().GetLimitInfull(kLimitedPack);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->GetLeftBuyCount(), 2);
  // A pay id without a row in the limit table gives null, so callers must check.
  EXPECT_EQ(shop().GetLimitInfull(999), nullptr);
  const int32_t yesterday = Now();
  shop().AddPayIdBuyCount(kLimitedPack, true);
  shop().AddPayIdBuyCount(kLimitedPack, false);
  EXPECT_EQ(shop().GetLimitInfull(kLimitedPack)->GetLeftBuyCount(), 0);

  // A full day plus 600 seconds, which falls on the next day.
  const int32_t today = yesterday + 86400 + 600;
  sail.saves.SetServerTime(today);
  // The pack has to be asked for again, because the lookup itself makes the daily reset.
  pack = shop().GetLimitInfull(kLimitedPack);
  EXPECT_EQ(pack->GetLeftBuyCount(), 2);
  EXPECT_EQ(pack->lastBuyTime, today) << "stamped now, not with the purchase";
  // The packs are a JSON string inside the JSON record, so their quotes are stored with
  // backslashes and the expected text must contain them.
  EXPECT_THAT(tv::ShopSave::self.LoadString(), testing::HasSubstr("\\\"buyCount\\\":2"))
      << "the reset is stored only with the next save";
}

// Pay id 501 has no row in the limit table and 201 has one. Both are recorded and announced, but
// the shop record stays empty until 201 is bought.
TEST_F(ShopTest, APurchaseIsRecordedAnnouncedAndSavedOnlyWhenItsPackHasALimit) {
  std::vector<int32_t> announced;
  tv::EventComponent::instance->Subscribe(
      tv::InfullSuccessEventArgs::EventId,
      engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
          [&announced](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
            // The subscription is for this event id, so the argument has this type and the cast
            // holds.
            announced.push_back(static_cast<const tv::InfullSuccessEventArgs&>(*e).payId);
          }),
      false);
  EXPECT_TRUE(shop().IsFirstBuy(501));
  shop().AddPayIdBuyCount(501, true);
  EXPECT_FALSE(shop().IsFirstBuy(501));
  // The mark comes from passing true as the second argument.
  EXPECT_EQ(sail.data.user().GetDataInfullDetail(501)->hasDouble, 1);
  EXPECT_EQ(tv::ShopSave::self.LoadString(), "") << "no limited row: the shop record is not saved";
  shop().AddPayIdBuyCount(kLimitedPack, false);
  EXPECT_NE(tv::ShopSave::self.LoadString(), "");
  // The subscriber gets its events during an update; this one delivers both purchases in the order
  // they were made.
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_THAT(announced, ElementsAre(501, kLimitedPack));
}

// ---------------------------------------------------------------- the record

TEST_F(ShopTest, TheRecordWritesEveryPackWithZerosAndReadsBackDroppingUnknownPacks) {
  world.Fill(config.shopLimitList, {{{"payId", 201}, {"limit", 2}}, {{"payId", 202}, {"limit", 1}}});
  sail.saves.Store(tv::EGameSaveType::Shop,
                   R"({"boxFreeTime":77,"limitInfull":"{\"202\":{\"lastBuyTime\":5,\"buyCount\":1},)"
                   R"(\"999\":{\"lastBuyTime\":6,\"buyCount\":3}}"})");
  tv::ShopSave::self.Load();
  EXPECT_EQ(shop().dataShop.lastFreeBoxTime, 77);
  EXPECT_THAT(shop().dataShop.dicLimitInfull.size(), 2u);
  EXPECT_EQ(tv::ShopSave::ToJson().value_or(""),
            R"({"boxFreeTime":77,"limitInfull":"{\"201\":{\"lastBuyTime\":0,\"buyCount\":0},)"
            R"(\"202\":{\"lastBuyTime\":5,\"buyCount\":1}}"})");
}

// A damaged part costs one error and falls back to zero, while the rest still loads. Broken pack
// text leaves the free box time of 9, and a free box time that is no number leaves the buy count
// of 2.
TEST_F(ShopTest, BadStoredRecordsKeepWhatStillReads) {
  struct Case {
    const char* stored;
    int32_t boxFreeTime, buyCount;
    size_t errors;
  };
  // Text that is valid JSON but not an object, as in the third case, is treated like broken text.
  // The fourth case lacks the free box time, which is no error and gives 0, not the 9 loaded by
  // the case before.
  for (const Case c : {Case{"not json", 0, 0, 1},
                       {R"({"boxFreeTime":9,"limitInfull":"{broken"})", 9, 0, 1},
                       {R"({"boxFreeTime":9,"limitInfull":"[1]"})", 9, 0, 1},
                       {R"({"limitInfull":"{\"201\":{\"buyCount\":2}}"})", 0, 2, 0},
                       {R"({"boxFreeTime":"soon","limitInfull":"{\"201\":{\"buyCount\":2}}"})", 0, 2, 1}}) {
    SCOPED_TRACE(c.stored);
    world.log().Clear();
    sail.saves.Store(tv::EGameSaveType::Shop, c.stored);
    tv::ShopSave::self.Load();
    EXPECT_EQ(shop().dataShop.lastFreeBoxTime, c.boxFreeTime);
    EXPECT_EQ(shop().dataShop.dicLimitInfull.at(kLimitedPack).buyCount, c.buyCount);
    EXPECT_EQ(world.Errors(), c.errors);
  }
}

// ---------------------------------------------------------------- the reveals, on the shipped screens

// Ten boxes of crew 10015 on the sailing window: one new member (revealed) and nine fragments (shown
// after the reveal closes, without a second grant). The pop-up is caught as it opens.
class ShopRevealTest : public ShopTest {
 protected:
  sailing_test::SailingScreens& screens = sailing_test::AddSailingScreens(world);

  ShopRevealTest() {
    // Replaces the pop-up with a recorder, so no rewards window opens. An entry reads as id, count
    // and source number: nine of item 20015 from source 33 become "20015x9 @33".
    tv::DataCenter::earnRewardsOpener = [this](tv::UIWindow&, const tv::DataCenter::RewardList& rewards,
                                               tv::PropSource source, tv::DataCenter::CloseCallback) {
      for (const tv::RewardEntry& entry : rewards)
        shown.push_back(std::to_string(entry[0]) + "x" + std::to_string(entry[1]) + " @" +
                        std::to_string(static_cast<int>(source)));
    };
    // A copy of the gold row that opens the crew box 6003, kept as a member because the opening
    // takes a pointer to it. Nine keys pay for exactly one ten-box opening.
    crewRow = Row(2);
    crewRow.boxId = 6003;
    Hold(kGoldKey, 9);
  }

  // A closed reveal window can still be found, so a hidden one counts as none.
  tv::UIOldNewRoleWindow* Reveal() {
    auto* reveal = tv::UI::instance->FindWindow<tv::UIOldNewRoleWindow>();
    return reveal && reveal->IsVisible() ? reveal : nullptr;
  }

  tv::ConfigShopCrew crewRow;
  std::vector<std::string> shown;
};

// Ten boxes of the same crew member give the member once and nine of item 20015 for the repeats.
// All of it is held before the reveal appears; the later pop-up just shows it.
TEST_F(ShopRevealTest, NewCrewIsRevealedFirstThenTheSpecialItemsAreShownWithoutASecondGrant) {
  ASSERT_NE(tv::UI::instance, nullptr);
  tv::UISailingWindow& window = screens.Sail();
  ASSERT_EQ(shop().OpenShopBox(&crewRow, 2, &window), EShopOpenBoxResult::success);
  EXPECT_NE(sail.data.roster().GetRoleById(10015), nullptr) << "granted before the reveals";
  EXPECT_EQ(sail.Held(20015), 9);
  tv::UIOldNewRoleWindow* reveal = Reveal();
  ASSERT_NE(reveal, nullptr);
  EXPECT_EQ(reveal->mConfigRole ? reveal->mConfigRole->roleId : 0, 10015);
  // Several frames pass with the reveal open, to show that the pop-up waits for the click and not
  // for time.
  Frames(5);
  EXPECT_TRUE(shown.empty()) << "the items wait for the reveal";
  reveal->OnClickNext();
  Frames(2);
  EXPECT_THAT(shown, ElementsAre("20015x9 @33"));
  // Still 9, not 18: showing the items did not grant them again.
  EXPECT_EQ(sail.Held(20015), 9);
}

// The asking window is hidden while the reveal is open. Closing the reveal then no longer leads to
// the pop-up, so the remaining display is dropped but the nine items stay.
TEST_F(ShopRevealTest, TheRevealsEndWithTheWindowThatAsked) {
  ASSERT_NE(tv::UI::instance, nullptr);
  tv::UISailingWindow& window = screens.Sail();
  ASSERT_EQ(shop().OpenShopBox(&crewRow, 2, &window), EShopOpenBoxResult::success);
  ASSERT_NE(Reveal(), nullptr);
  // Must come before the click, since the click is what would start showing the items.
  window.GetObject().SetActive(false);
  Reveal()->OnClickNext();
  Frames(5);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(sail.Held(20015), 9) << "the goods stay granted";
}

}  // namespace
}  // namespace shop_test
