// The trading post: drawing offers from the level's pools (weights, month card, crew fragments,
// discounts), what a draw leaves out when the tables disagree, the refreshes and their clocks and prices,
// the top-up on a visit, and a purchase with its history, event and report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TradingFixture.h"
#include "data/DataCenterProp.h"

namespace port_test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Adds nothing to the fixture. It gives these tests a suite name of their own beside the record's
// tests.
class TradingManagerTest : public TradingTest {};

// One forced draw and the goods it must lead to. The same draw is used for the pool choice of
// every slot, so one wrong weight shows in the whole list.
struct WeightCase {
  Refresh type;
  bool vip;
  int32_t level;
  double draw;
  int32_t propId;  // the first goods of the pool drawn
};

// The draw is compared with running sums of the weights, and a draw equal to a sum belongs to the
// next pool. Free 65 passes 60 and stops before 90, the second pool; 92 passes 90, the third. With
// the month card the free weights are 60,35,30, so 92 falls below 95 and is back in the second. At
// level 3 they are 100,30,10, so 99 is still the first pool and 100 already the second.
TEST_F(TradingManagerTest, EachSlotDrawsItsPoolWithTheRefreshKindsWeightsAndTheMonthCardsAdditions) {
  // Free 60,30,10; ticket and diamond 10,30,60; the month card adds 0,5,20 (level 3: 40 to the first only).
  const WeightCase cases[] = {
      {Refresh::Free, false, 1, 65, 14}, {Refresh::Free, false, 1, 92, 9},
      {Refresh::Free, true, 1, 92, 14},  {Refresh::Diamond, false, 1, 65, 9},
      {Refresh::Prop, false, 1, 35, 14}, {Refresh::Prop, true, 1, 124, 9},
      {Refresh::Free, true, 3, 99, 7},   {Refresh::Free, true, 3, 100, 14},
  };
  for (const WeightCase& c : cases) {
    // Several cases share an expected item, so a failure is only readable with its inputs beside
    // it.
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " vip " + std::to_string(c.vip) + " level " +
                 std::to_string(c.level) + " draw " + std::to_string(c.draw));
    SetVip(c.vip);
    SetLevel(c.level);
    // Level 3 has six slots and level 1 has four. The number of forced draws must match, or the
    // check for leftovers below fails.
    ForceSlots(std::vector<double>(c.level == 3 ? 6 : 4, c.draw));
    const tv::TradingManager::GoodsList list = trading().RandomGoods(c.type);
    // No forced value may be left over. This pins how many random numbers a list takes, not just
    // what it contains.
    EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
    EXPECT_THAT(PropIds(list), SizeIs(c.level == 3 ? 6u : 4u));
    EXPECT_THAT(PropIds(list), Each(c.propId));
  }
  EXPECT_THAT(world.ErrorLines(), IsEmpty());
}

// A slot takes a draw for its pool and one for its goods; a crew fragment takes a third for the
// crew member. After the last slot comes the draw for the number of discounts. Hence ten values
// for four slots: 0,0 then 0,50 then 60,50,0 then 99,50 and a final 0 for no discount.
TEST_F(TradingManagerTest, AnOfferTakesItsGoodsRowWithNoPurchasesAndFullPrice) {
  // With this one crew member owned, the quality-3 fragment has a single possible result, 20003.
  crew().AddRole(10003, tv::PropSource::None);
  // Slots: pool 1 row 1, pool 1 row 2, pool 2 row 2 (a quality-3 fragment), pool 3 row 2 (kind 3).
  Force({0, 0, 0, 50, 60, 50, 0, 99, 50, 0});
  const tv::TradingManager::GoodsList list = trading().RandomGoods(Refresh::Free);
  ASSERT_THAT(list, SizeIs(4));
  const tv::TradingGoods& wood = *list[0];
  EXPECT_EQ(wood.m_propId, 7);
  EXPECT_EQ(wood.m_propNum, 100);
  EXPECT_EQ(wood.m_quality, 1);
  EXPECT_EQ(wood.m_buyMaxTimes, 3);
  EXPECT_EQ(wood.m_buyTimes, 0);
  EXPECT_EQ(wood.m_sellCurrency, 1);
  EXPECT_EQ(wood.m_sellPrice, 500);
  // Full price is the factor 1 and not 0, because the price paid is the product of factor and
  // price.
  EXPECT_EQ(wood.m_discountPer, 1.0f);
  EXPECT_THAT(PropIds(list), ElementsAre(7, 8, 20003, 0)) << "kind 3 is item 0";
  EXPECT_EQ(list[2]->m_propNum, 5);
  EXPECT_EQ(list[2]->m_sellPrice, 120);
}

// The crew members owned, the quality asked for and the item id that must come back.
struct StarCase {
  std::vector<int32_t> owned;
  int32_t quality;
  int32_t fragment;
};

// The search goes one quality down and no further. Asked for 6 with 1 and 5 owned it finds 5, but
// asked for 7 it finds nothing at 6 and jumps to the first owned, 20001. Asked for 2 with 3 and 5
// owned, quality 1 is empty too, so the result is 20003. With no crew at all the result is item 1.
TEST_F(TradingManagerTest, ACrewFragmentFallsBackToTheQualityBelowThenToTheFirstOwnedQualityThenToGold) {
  const StarCase cases[] = {
      {{10001, 10003, 10005}, 3, 20003},
      {{10001, 10003, 10005}, 5, 20005},
      {{10001, 10003, 10005}, 4, 20003},
      {{10001, 10003, 10005}, 2, 20001},
      {{10003, 10005}, 2, 20003},
      {{10003, 10005}, 1, 20003},
      {{10001, 10005}, 6, 20005},
      {{10001, 10005}, 7, 20001},
      {{10005}, 0, 20005},
      {{}, 3, 1},
  };
  for (const StarCase& c : cases) {
    SCOPED_TRACE("quality " + std::to_string(c.quality) + " with " + testing::PrintToString(c.owned));
    // The cases share one crew, so the members of the case before must go first or they would
    // satisfy the fallback.
    crew().dicRoles.clear();
    for (const int32_t roleId : c.owned) crew().AddRole(roleId, tv::PropSource::None);
    EXPECT_EQ(trading().RandomRoleStar(c.quality), c.fragment);
  }
}

// Both members have quality 3. The forced value is the index among them, so 1 gives the second and
// 0 the first.
TEST_F(TradingManagerTest, ACrewFragmentIsAUniformChoiceAmongTheOwnedOfItsQuality) {
  for (const int32_t roleId : {10003, 10004}) crew().AddRole(roleId, tv::PropSource::None);
  Force({1, 0});
  EXPECT_EQ(trading().RandomRoleStar(3), 20004);
  EXPECT_EQ(trading().RandomRoleStar(3), 20003);
}

// The draws after the slots: first the number of discounts, then a pair for each discount given.
struct DiscountCase {
  double countDraw;
  std::vector<double> draws;  // per discount: the offer among those left, the factor's weighted draw
  std::vector<float> factors;
};

// The first number of a pair is an index into the offers not yet discounted, which keep their
// order. In the last case 3 takes offer 3; 0 takes offer 0 of 0,1,2; 1 takes offer 2 of 1,2; and 0
// takes the remaining offer 1. Their factor draws 0, 99, 10 and 75 give 0.8, 0.5, 0.8 and 0.5,
// which in slot order reads 0.5, 0.5, 0.8, 0.8.
TEST_F(TradingManagerTest, DiscountsGoToDistinctOffersEachWithItsOwnFactorAndAtMostOnceEach) {
  const DiscountCase cases[] = {
      {0, {}, {1, 1, 1, 1}},
      {55, {2, 80}, {1, 1, 0.5f, 1}},
      // Nine discounts on four offers: every offer once, then the draws stop.
      {90, {3, 0, 0, 99, 1, 10, 0, 75}, {0.5f, 0.5f, 0.8f, 0.8f}},
  };
  for (const DiscountCase& c : cases) {
    SCOPED_TRACE("count draw " + std::to_string(c.countDraw));
    // Every slot takes the first goods of the first pool, which needs no crew draw. Two values a
    // slot therefore suffice, and the next value forced is the discount count.
    for (int slot = 0; slot < 4; ++slot) Force({0, 0});
    Force({c.countDraw});
    for (const double draw : c.draws) Force({draw});
    const tv::TradingManager::GoodsList list = trading().RandomGoods(Refresh::Free);
    // Also shows that the nine discounts stop after four pairs: a fifth would need draws that were
    // not forced.
    EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
    EXPECT_THAT(Factors(list), testing::ElementsAreArray(c.factors));
  }
}

// A level row that does not fit the other tables, with the number of offers and discounts that
// must survive it and a part of the first error logged.
struct FaultCase {
  const char* what;
  Cells level1;
  std::vector<double> draws;  // none: the seeded draws
  size_t offers;
  size_t discounted;
  const char* logged;
};

// A fault costs the slot or discount it touches and nothing else: with pool 99 missing, the two
// slots that drew pool 1 keep their offers. That case has seven forced values, since a slot on
// pool 99 stops after its pool draw: 0,0 then 50 then 0,0 then 50, then 0 for the count.
TEST_F(TradingManagerTest, ADrawTheTablesCannotGiveLeavesItsSlotOrDiscountOutAndIsLogged) {
  // Pool 4 has two weights for one goods row and pool 5 a row of six fields. A weight list of
  // 0,100 lands on the second candidate whatever is drawn, so those cases need no forced values.
  world.Fill(progress.config->tradingGoodsPoolList,
             {{{"poolId", 1}, {"goods", "1,7,100,1,3,1,500"}, {"goodsRate", "100"}},
              {{"poolId", 4}, {"goods", "1,7,100,1,3,1,500"}, {"goodsRate", "0,100"}},
              {{"poolId", 5}, {"goods", "1,7,100,1,3,1"}, {"goodsRate", "100"}}});
  const FaultCase cases[] = {
      // Slots 0 and 2 from pool 1, slots 1 and 3 from pool 99; no discount.
      {"a pool without row",
       {{"goodsPool", "1,99"}, {"goodsPoolRate_1", "50,50"}},
       {0, 0, 50, 0, 0, 50, 0},
       2,
       0,
       "pool 99 has no row"},
      {"pool weights all 0", {{"goodsPoolRate_1", "0,0,0"}}, {}, 0, 0, "all read 0"},
      {"fewer pools than weights",
       {{"goodsPool", "1"}, {"goodsPoolRate_1", "0,100"}},
       {},
       0,
       0,
       "no candidate 1"},
      {"fewer goods than weights",
       {{"goodsPool", "4"}, {"goodsPoolRate_1", "1"}},
       {},
       0,
       0,
       "no candidate 1"},
      {"a short goods row", {{"goodsPool", "5"}, {"goodsPoolRate_1", "1"}}, {}, 0, 0, "fewer than seven"},
      {"fewer counts than weights",
       {{"goodsPool", "1"}, {"goodsPoolRate_1", "1"}, {"discountCount", "1"}, {"discountCountRate", "0,100"}},
       {},
       4,
       0,
       "no candidate 1"},
      {"fewer factors than weights",
       {{"goodsPool", "1"},
        {"goodsPoolRate_1", "1"},
        {"discountCount", "9"},
        {"discountCountRate", "1"},
        {"discountPer", "0.8"},
        {"discountPerRate", "0,100"}},
       {},
       4,
       0,
       "no candidate 1"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    FillLevels({{1, c.level1}});
    for (const double draw : c.draws) Force({draw});
    // Drops the lines of the case before, because the first line logged is the one compared.
    log().Clear();
    const tv::TradingManager::GoodsList list = trading().RandomGoods(Refresh::Free);
    EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
    EXPECT_THAT(list, SizeIs(c.offers));
    size_t discounted = 0;
    // A factor below 1 is what marks an offer as discounted.
    for (const auto& goods : list) discounted += goods->m_discountPer < 1 ? 1 : 0;
    EXPECT_EQ(discounted, c.discounted);
    // Stops here when nothing was logged, as front() on an empty list is undefined.
    ASSERT_THAT(world.ErrorLines(), testing::Not(IsEmpty()));
    EXPECT_THAT(world.ErrorLines().front(), HasSubstr(c.logged));
  }
}

// Both the refresh and the top-up look for the level's row, so two errors are expected. The
// refresh still moves the free clock, although its list is empty.
TEST_F(TradingManagerTest, ALevelWithoutARowDrawsNothingAndItsRefreshesStillRun) {
  // Leaves a row for level 1 alone, so that level 3 has none.
  world.Fill(progress.config->tradingList, {{{"level", 1}, {"posCount", 4}}});
  SetLevel(3);
  trading().RefreshGoods(Refresh::Free);
  trading().CheckAndSuppGoods();
  EXPECT_THAT(trading().m_goodsList, IsEmpty());
  EXPECT_EQ(trading().m_lastFreeRefreshTime, data.Now());
  ASSERT_THAT(world.ErrorLines(), SizeIs(2));
  EXPECT_THAT(world.ErrorLines()[0], HasSubstr("level 3 has no row"));
}

// All three kinds set the free clock to now and save. The diamond kind also raises the day's count
// and stamps its time.
TEST_F(TradingManagerTest, EveryRefreshRestartsTheFreeClockAndADiamondOneCountsForTheDay) {
  const int32_t now = data.Now();
  for (const Refresh type : {Refresh::Free, Refresh::Prop, Refresh::Diamond}) {
    SCOPED_TRACE(static_cast<int>(type));
    const bool diamond = type == Refresh::Diamond;
    trading().m_goodsList.clear();
    trading().m_lastFreeRefreshTime = 5;
    trading().m_diamondRefreshCount = 2;
    // A minute ago must still be today: then the count goes on from 2 to 3 instead of starting
    // again at 1.
    trading().m_diamondRefreshLastTime = now - 60;
    trading().RefreshGoods(type);
    EXPECT_THAT(trading().m_goodsList, SizeIs(4));
    EXPECT_EQ(trading().m_lastFreeRefreshTime, now);
    EXPECT_EQ(trading().m_diamondRefreshCount, diamond ? 3 : 2);
    EXPECT_EQ(trading().m_diamondRefreshLastTime, diamond ? now : now - 60);
    EXPECT_THAT(Stored(), HasSubstr(R"("lastFreeRefreshTime":)" + std::to_string(now)));
  }
}

// The last free refresh was at seven and the wait is two hours, so a free one is already due at
// ten. The diamond refresh restarts the wait from ten. At 11:59:59 it is still closed, and at
// 12:00:00 it is open.
TEST_F(TradingManagerTest, AfterADiamondRefreshAtTenTheFreeRefreshComesAtTwelveWhateverCameBefore) {
  const int32_t ten = data_test::kDay + 10 * 3600;
  trading().m_lastFreeRefreshTime = ten - 3 * 3600;
  At(ten);
  EXPECT_TRUE(trading().CanFreeRefresh());
  trading().RefreshGoods(Refresh::Diamond);
  At(ten + 2 * 3600 - 1);
  EXPECT_FALSE(trading().CanFreeRefresh());
  At(ten + 2 * 3600);
  EXPECT_TRUE(trading().CanFreeRefresh());
  EXPECT_EQ(trading().GetFreeRefreshEndTime(), ten + 2 * 3600);

  SetVip(true);
  EXPECT_EQ(trading().GetFreeRefreshEndTime(), ten + 3600) << "the month card waits one hour";
  // The end time is worked out on each call from the current parameters and month card, so a
  // change of either moves it without a new refresh.
  progress.WorldParams({"trading_free_wait_time\t5", "trading_free_vip_wait_time\t3"});
  EXPECT_EQ(trading().GetFreeRefreshEndTime(), ten + 3 * 3600);
  SetVip(false);
  EXPECT_EQ(trading().GetFreeRefreshEndTime(), ten + 5 * 3600);
}

// The price is the base plus a step for each refresh already made today, up to a cap: 5 + 5 × 3
// gives 20, and later ones stay there.
TEST_F(TradingManagerTest, DiamondRefreshesCostFiveMoreEachUpToTwentyAndStopAtTheDaysMaximum) {
  std::vector<int32_t> costs;
  std::vector<int32_t> remaining;
  // Ends because each diamond refresh raises the count, which reaches the maximum of ten.
  while (trading().CanDiamondRefresh()) {
    costs.push_back(trading().GetDiamondRefreshConsume());
    remaining.push_back(trading().GetDiamondRefreshRemainCount());
    trading().RefreshGoods(Refresh::Diamond);
  }
  EXPECT_THAT(costs, ElementsAre(5, 10, 15, 20, 20, 20, 20, 20, 20, 20));
  EXPECT_THAT(remaining, ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
  // The month card raises the maximum by five, and the ten already used still count against it.
  SetVip(true);
  EXPECT_EQ(trading().GetDiamondRefreshMaxCount(), 15);
  EXPECT_EQ(trading().GetDiamondRefreshRemainCount(), 5);
  progress.WorldParams({"trading_diamond_ref_max\t2", "trading_diamond_ref_vip\t1",
                        "trading_diamond_base_price\t3", "trading_diamond_add_price\t4",
                        "trading_diamond_max_price\t100"});
  EXPECT_EQ(trading().GetDiamondRefreshMaxCount(), 3);
  // Ten refreshes have been made, so the price is 3 + 4 × 10 = 43, below the new cap of 100.
  EXPECT_EQ(trading().GetDiamondRefreshConsume(), 43);
}

// The day of the last diamond refresh decides whether the count still holds. The getter does not
// clear the field: with the time moved back into today, the same 7 shows again.
TEST_F(TradingManagerTest, ACountWrittenYesterdayReadsZeroAndTheNextDiamondRefreshWritesOne) {
  trading().m_diamondRefreshCount = 7;
  trading().m_diamondRefreshLastTime = data_test::kDay - 1;
  EXPECT_EQ(trading().GetDiamondRefreshCount(), 0);
  EXPECT_EQ(trading().GetDiamondRefreshConsume(), 5);
  trading().m_diamondRefreshLastTime = data_test::kDay;
  EXPECT_EQ(trading().GetDiamondRefreshCount(), 7) << "00:00 UTC belongs to today";
  trading().m_diamondRefreshLastTime = data_test::kDay - 1;
  trading().RefreshGoods(Refresh::Diamond);
  // The new day starts from 0, so the result is 1 and not 8.
  EXPECT_EQ(trading().m_diamondRefreshCount, 1);
}

// Item 14 is the ticket. One is enough at first, and the same one ticket falls short once the
// parameter asks for two.
TEST_F(TradingManagerTest, ATicketRefreshNeedsTheConsumedCountOfTickets) {
  EXPECT_FALSE(trading().CanTicketRefresh());
  data.props().AddProp(14, 1, tv::PropSource::None);
  EXPECT_TRUE(trading().CanTicketRefresh());
  progress.WorldParams({"trading_prop_ref_consume\t2"});
  EXPECT_EQ(trading().GetTicketRefreshConsume(), 2);
  EXPECT_FALSE(trading().CanTicketRefresh());
}

// A draw of 65 tells the two weight sets apart: the free weights give item 14, the ticket and
// diamond weights would give item 9. The top-up leaves the free clock at 0, so the player keeps
// the first free refresh.
TEST_F(TradingManagerTest, AFirstVisitDrawsTheLevelsSlotsWithFreeWeightsAndLeavesTheFreeRefreshAvailable) {
  ForceSlots({65, 65, 65, 65});
  trading().CheckAndSuppGoods();
  EXPECT_THAT(PropIds(trading().m_goodsList), ElementsAre(14, 14, 14, 14)) << "the free weights";
  EXPECT_EQ(trading().m_lastFreeRefreshTime, 0);
  EXPECT_TRUE(trading().CanFreeRefresh());
  // The offers are stored as text inside the record, so their quotes carry a backslash.
  EXPECT_THAT(Stored(), HasSubstr(R"("m_propId\":14)"));

  trading().CheckAndSuppGoods();
  EXPECT_THAT(trading().m_goodsList, SizeIs(4)) << "a full list draws nothing";
}

// The top-up draws a whole list for the new level and appends the part beyond the offers already
// there. Draws must therefore be forced for all six slots, though the first four results are
// dropped.
TEST_F(TradingManagerTest, ALevelUpToMoreSlotsKeepsTheOffersWithTheirPurchasesAndAppendsTheFreshTail) {
  ForceSlots({0, 0, 0, 0});
  trading().CheckAndSuppGoods();
  trading().m_goodsList[1]->m_buyTimes = 2;
  // Copies the pointers and not the offers, so the comparison below proves that the same objects
  // stayed in place.
  const tv::TradingManager::GoodsList before = trading().m_goodsList;
  trading().m_lastFreeRefreshTime = 1234;
  SetLevel(3);
  // A fresh free list of six: pools 3, 3, 3, 3, 2, 1; only its last two are appended.
  ForceSlots({95, 95, 95, 95, 65, 0});
  trading().CheckAndSuppGoods();
  ASSERT_THAT(trading().m_goodsList, SizeIs(6));
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(trading().m_goodsList[i], before[i]);
  EXPECT_EQ(trading().m_goodsList[1]->m_buyTimes, 2);
  EXPECT_THAT(PropIds(trading().m_goodsList), ElementsAre(7, 7, 7, 7, 14, 7));
  EXPECT_EQ(trading().m_lastFreeRefreshTime, 1234);
}

// The price reported is the one after the discount, 500 × 0.8 = 400, while the amount in the
// history counts items: two purchases of 100.
TEST_F(TradingManagerTest, APurchaseCountsRecordsTheHistorySavesAndReportsThePricePaid) {
  auto goods = std::make_shared<tv::TradingGoods>();
  goods->m_propId = 7;
  goods->m_propNum = 100;
  goods->m_buyMaxTimes = 3;
  goods->m_sellCurrency = 1;
  goods->m_sellPrice = 500;
  goods->m_discountPer = 0.8f;
  trading().m_goodsList = {goods};
  EXPECT_EQ(trading().GetHistoryBuyTimes(7), 0);
  EXPECT_EQ(trading().GetHistoryBuyAmount(7), 0);
  // Clears earlier calls, so that the tracked ones counted below belong to the two purchases.
  sdk_->ClearCalls();

  goods->Buy();
  goods->Buy();
  EXPECT_EQ(goods->m_buyTimes, 2);
  EXPECT_EQ(trading().GetHistoryBuyTimes(7), 2);
  // Key 0 holds the number of purchases of all items together.
  EXPECT_EQ(trading().GetHistoryBuyTimes(0), 2);
  EXPECT_EQ(trading().GetHistoryBuyAmount(7), 200);
  EXPECT_THAT(Stored(), HasSubstr(R"("m_buyTimes\":2)"));
  EXPECT_THAT(Stored(), HasSubstr(R"("dicHistoryBuyAmount":"{\"7\":200}")"));
  // The purchase events reach the listener here, not during Buy().
  Deliver();
  ASSERT_THAT(buys_, SizeIs(2));
  EXPECT_EQ(buys_[0].sender, goods);
  EXPECT_EQ(buys_[0].propId, 7);
  EXPECT_EQ(buys_[0].propNum, 100);
  std::vector<std::string> tracked;
  for (const engine::SdkCall& call : sdk_->Calls())
    if (call.name == "track") tracked.push_back(call.arguments);
  ASSERT_THAT(tracked, SizeIs(2));
  EXPECT_THAT(tracked[0],
              HasSubstr(R"("name":"TradingGoods","properties":{"propId":7,"propNum":100,"priceType":1,)"
                        R"("priceNum":400,"discount":0.8)"));
}

// 1,999,999,950 + 100 passes the limit and is cut to it. Then 2,000,000,000 is added to itself,
// and 4,000,000,000 does not fit 32 bits, so the sum must be formed in a wider type before the
// cut.
TEST_F(TradingManagerTest, TheAmountBoughtStopsAtTwoBillionSummedWithoutWrapping) {
  trading().AddHistoryBuyData(7, 1'999'999'950);
  trading().AddHistoryBuyData(7, 100);
  EXPECT_EQ(trading().GetHistoryBuyAmount(7), 2'000'000'000);
  trading().AddHistoryBuyData(7, 2'000'000'000);
  EXPECT_EQ(trading().GetHistoryBuyAmount(7), 2'000'000'000);
  trading().AddHistoryBuyData(8, 2'100'000'000);
  EXPECT_EQ(trading().GetHistoryBuyAmount(8), 2'100'000'000) << "a first amount is taken as it is";
  // Three purchases of item 7 and one of item 8.
  EXPECT_EQ(trading().GetHistoryBuyTimes(0), 4);
}

struct PriceCase {
  float factor;
  int32_t price;
  int32_t paid;
};

// The fraction is dropped and not rounded: 0.5 × 3 = 1.5 costs 1, and 0.75 × 7 = 5.25 costs 5.
TEST_F(TradingManagerTest, ThePricePaidIsTheSinglePrecisionProductCutTowardZero) {
  // 0.9f × 10 is 8.9999998 in double precision but rounds to 9 in single precision.
  const PriceCase cases[] = {{1, 500, 500}, {0.8f, 500, 400}, {0.9f, 10, 9}, {0.5f, 3, 1}, {0.75f, 7, 5}};
  for (const PriceCase& c : cases) {
    tv::TradingGoods goods;
    goods.m_discountPer = c.factor;
    goods.m_sellPrice = c.price;
    EXPECT_EQ(goods.GetPrice(), c.paid) << c.factor << " × " << c.price;
  }
}

// Each reset touches its own value: after the first, the stored count is still 4.
TEST_F(TradingManagerTest, TheDebugResetsClearTheirClockOrCountAndSave) {
  trading().m_lastFreeRefreshTime = data.Now();
  trading().m_diamondRefreshCount = 4;
  trading().m_diamondRefreshLastTime = data.Now();
  trading().ResetFreeRefreshTime();
  EXPECT_TRUE(trading().CanFreeRefresh());
  EXPECT_THAT(Stored(), HasSubstr(R"("lastFreeRefreshTime":0,"diamondRefreshCount":4)"));
  trading().ResetDiamondRefreshCount();
  EXPECT_EQ(trading().GetDiamondRefreshCount(), 0);
  EXPECT_THAT(Stored(), HasSubstr(R"("diamondRefreshCount":0)"));
}

}  // namespace
}  // namespace port_test
