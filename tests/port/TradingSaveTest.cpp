// The trading post record: its stored form key by key with zeros, a load that restores it (and a copy
// written elsewhere in that form), the reset before a load, what a load keeps of a bad text, and the
// module fetched anew at each call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "TradingFixture.h"

namespace port_test {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class TradingSaveTest : public TradingTest {
 protected:
  // An offer whose item, purchases and factor vary while the rest is fixed. The maximum of 3 means
  // that three purchases sell it out.
  std::shared_ptr<tv::TradingGoods> Offer(int32_t propId, int32_t buyTimes, float factor) {
    auto goods = std::make_shared<tv::TradingGoods>();
    goods->m_propId = propId;
    goods->m_propNum = 100;
    goods->m_quality = 2;
    goods->m_buyMaxTimes = 3;
    goods->m_buyTimes = buyTimes;
    goods->m_sellCurrency = 1;
    goods->m_sellPrice = 500;
    goods->m_discountPer = factor;
    return goods;
  }
};

// The record of an untouched module. The list and both histories are strings that hold JSON, so
// empty ones read "[]" and "{}" in quotes.
constexpr const char* kEmpty =
    R"({"goodsList":"[]","lastFreeRefreshTime":0,"diamondRefreshCount":0,"diamondRefreshLastTime":0,)"
    R"("dicHistoryBuyTimes":"{}","dicHistoryBuyAmount":"{}"})";

// Compares the whole text, so key order, escaping and number format are all fixed by it. The
// factor must be written as 0.8 and not as the longer decimal value of the float.
TEST_F(TradingSaveTest, TheRecordIsItsKeyTableWithTheOffersAndHistoriesAsTextsAndZerosWritten) {
  tv::TradingSave::self.Save();
  EXPECT_EQ(Stored(), kEmpty);

  trading().m_goodsList = {Offer(7, 0, 0.8f), Offer(0, 3, 1)};
  trading().m_lastFreeRefreshTime = 1'773'140'000;
  trading().m_diamondRefreshCount = 2;
  trading().m_diamondRefreshLastTime = 1'773'150'000;
  trading().AddHistoryBuyData(7, 100);
  // Key 0 is also the total of all purchases. The call for item 7 sets 7 and 0 to 1; this call
  // counts 0 once as the item and once as the total, which gives the 3 expected below.
  trading().AddHistoryBuyData(0, 0);
  tv::TradingSave::self.Save();
  EXPECT_EQ(Stored(),
            R"({"goodsList":"[{\"m_propId\":7,\"m_propNum\":100,\"m_quality\":2,\"m_buyMaxTimes\":3,)"
            R"(\"m_buyTimes\":0,\"m_sellCurrency\":1,\"m_sellPrice\":500,\"m_discountPer\":0.8},)"
            R"({\"m_propId\":0,\"m_propNum\":100,\"m_quality\":2,\"m_buyMaxTimes\":3,\"m_buyTimes\":3,)"
            R"(\"m_sellCurrency\":1,\"m_sellPrice\":500,\"m_discountPer\":1}]",)"
            R"("lastFreeRefreshTime":1773140000,"diamondRefreshCount":2,"diamondRefreshLastTime":1773150000,)"
            R"("dicHistoryBuyTimes":"{\"7\":1,\"0\":3}","dicHistoryBuyAmount":"{\"7\":100,\"0\":0}"})");

  // Taken before the load, so that a value lost on either the way out or the way back shows as a
  // difference.
  const std::optional<std::string> before = tv::TradingSave::ToJson();
  tv::TradingSave::self.Load();
  EXPECT_EQ(tv::TradingSave::ToJson(), before);
  ASSERT_THAT(trading().m_goodsList, SizeIs(2));
  EXPECT_EQ(trading().m_goodsList[0]->m_discountPer, 0.8f) << "reads back to the same float";
  EXPECT_EQ(trading().GetHistoryBuyTimes(0), 3);
  EXPECT_THAT(world.ErrorLines(), IsEmpty());
}

// Key order and the blank inside the history text differ from what Save writes, and neither may
// matter to the load.
TEST_F(TradingSaveTest, ACopyWrittenElsewhereInTheStoredFormLoads) {
  tv::TradingSave::self.SaveString(
      R"({"dicHistoryBuyAmount":"{\"14\": 3}","goodsList":"[{\"m_sellPrice\":20,\"m_discountPer\":0.75,)"
      R"(\"m_propId\":14,\"m_propNum\":1,\"m_quality\":2,\"m_buyMaxTimes\":1,\"m_buyTimes\":1,)"
      R"(\"m_sellCurrency\":2}]","diamondRefreshCount":4,"lastFreeRefreshTime":99,)"
      R"("diamondRefreshLastTime":1773110000,"dicHistoryBuyTimes":"{\"14\":3,\"0\":3}"})");
  tv::TradingSave::self.Load();
  ASSERT_THAT(trading().m_goodsList, SizeIs(1));
  const tv::TradingGoods& ticket = *trading().m_goodsList[0];
  EXPECT_EQ(ticket.m_propId, 14);
  EXPECT_EQ(ticket.m_sellCurrency, 2);
  EXPECT_EQ(ticket.m_sellPrice, 20);
  EXPECT_EQ(ticket.m_discountPer, 0.75f);
  // One purchase of a maximum of one.
  EXPECT_TRUE(ticket.IsSoldOut());
  EXPECT_EQ(trading().m_lastFreeRefreshTime, 99);
  // Read through the getter, so it also needs the stored time to fall on the fixture's current
  // day; otherwise the count would read 0.
  EXPECT_EQ(trading().GetDiamondRefreshCount(), 4);
  EXPECT_EQ(trading().GetHistoryBuyTimes(14), 3);
  EXPECT_EQ(trading().GetHistoryBuyAmount(14), 3);
  EXPECT_THAT(world.ErrorLines(), IsEmpty());
}

// Every field but one is filled before the load, and the text holds just the remaining one.
// Whatever the load failed to reset would be left over here.
TEST_F(TradingSaveTest, ALoadResetsTheModuleFirstAndReadsOnlyTheKeysPresent) {
  trading().m_goodsList = {Offer(7, 1, 1)};
  trading().m_lastFreeRefreshTime = 5;
  trading().m_diamondRefreshLastTime = 6;
  trading().AddHistoryBuyData(7, 1);
  tv::TradingSave::self.SaveString(R"({"diamondRefreshCount":3})");
  tv::TradingSave::self.Load();
  EXPECT_THAT(trading().m_goodsList, IsEmpty());
  EXPECT_EQ(trading().m_lastFreeRefreshTime, 0);
  // Reads the field itself: the last refresh time is 0 after this load, another day, so the getter
  // would return 0.
  EXPECT_EQ(trading().m_diamondRefreshCount, 3);
  EXPECT_EQ(trading().m_diamondRefreshLastTime, 0);
  EXPECT_TRUE(trading().m_dicHistoryBuyTimes.empty());
  EXPECT_TRUE(trading().m_dicHistoryBuyAmount.empty());
  EXPECT_THAT(world.ErrorLines(), IsEmpty());
}

// An offer as stored inside the list's text, every member present, the factor's text given.
std::string StoredOffer(const std::string& factor) {
  // Raw text, so the backslashes stay: the offer sits in a JSON string inside the record. A factor
  // that is itself a string has to bring its own escaped quotes, as \"x\" does.
  return R"({\"m_propId\":7,\"m_propNum\":1,\"m_quality\":1,\"m_buyMaxTimes\":1,\"m_buyTimes\":0,)"
         R"(\"m_sellCurrency\":1,\"m_sellPrice\":5,\"m_discountPer\":)" +
         factor + "}";
}

// A stored text with one fault, a part of the error expected and what must still be read around
// the fault.
struct BadCase {
  std::string stored;
  const char* logged;
  size_t offers;
  int32_t lastFree;
  int32_t boughtTimes;  // of item 7
};

// The damage stays with the part that does not read. Text that is no JSON leaves the module empty.
// A list that is an array instead of a text gives no offers, but the later keys load. An element
// that is no object is dropped and its neighbour kept. An offer with a bad factor, a string or
// 1e300, which a float cannot hold, stays in the list.
TEST_F(TradingSaveTest, WhatDoesNotReadIsLoggedOnceAndTheRestLoads) {
  const BadCase cases[] = {
      {"not json", "Trading", 0, 0, 0},
      {R"({"goodsList":[],"lastFreeRefreshTime":7,"dicHistoryBuyTimes":"{\"7\":2}"})",
       "\"goodsList\" holds no offers", 0, 7, 2},
      {R"({"goodsList":"[5,)" + StoredOffer("1") + R"(]","lastFreeRefreshTime":7})",
       "offer 0 of \"goodsList\" is no object", 1, 7, 0},
      {R"({"goodsList":"[)" + StoredOffer(R"(\"x\")") + R"(]","lastFreeRefreshTime":7})", "m_discountPer", 1,
       7, 0},
      {R"({"goodsList":"[)" + StoredOffer("1e300") + R"(]","lastFreeRefreshTime":7})", "m_discountPer", 1, 7,
       0},
      {R"({"lastFreeRefreshTime":"soon","dicHistoryBuyTimes":"{\"7\":2}"})", "FromJson Parse int failed", 0,
       0, 2},
      {R"({"lastFreeRefreshTime":7,"dicHistoryBuyTimes":"{\"seven\":2}"})",
       "\"dicHistoryBuyTimes\" holds no history", 0, 7, 0},
      {R"({"lastFreeRefreshTime":7,"dicHistoryBuyTimes":{"7":2}})", "\"dicHistoryBuyTimes\" holds no history",
       0, 7, 0},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.stored);
    tv::TradingSave::self.SaveString(c.stored);
    // The count of exactly one line is for this load alone.
    log().Clear();
    tv::TradingSave::self.Load();
    // Must hold before the first line is read, since an empty list has none.
    ASSERT_THAT(world.ErrorLines(), SizeIs(1));
    EXPECT_THAT(world.ErrorLines()[0], testing::HasSubstr(c.logged));
    EXPECT_THAT(trading().m_goodsList, SizeIs(c.offers));
    EXPECT_EQ(trading().m_lastFreeRefreshTime, c.lastFree);
    EXPECT_EQ(trading().GetHistoryBuyTimes(7), c.boughtTimes);
  }
}

// A partial offer is kept and logged once for the offer, not once for each member. The factor also
// reads 0 and not the full-price 1.
TEST_F(TradingSaveTest, AnOfferWithMissingMembersReadsThemAsZero) {
  tv::TradingSave::self.SaveString(R"({"goodsList":"[{\"m_propId\":7,\"m_buyMaxTimes\":2}]"})");
  tv::TradingSave::self.Load();
  ASSERT_THAT(trading().m_goodsList, SizeIs(1));
  const tv::TradingGoods& goods = *trading().m_goodsList[0];
  EXPECT_EQ(goods.m_propId, 7);
  EXPECT_EQ(goods.m_buyMaxTimes, 2);
  EXPECT_EQ(goods.m_propNum, 0);
  EXPECT_EQ(goods.m_sellPrice, 0);
  EXPECT_EQ(goods.m_discountPer, 0.0f);
  ASSERT_THAT(world.ErrorLines(), SizeIs(1));
  EXPECT_THAT(world.ErrorLines()[0], testing::HasSubstr("offer 0 of \"goodsList\" lacks members"));
}

// The record must look up the module on each call. If it held on to the first one, the load would
// fill the removed module and the new one would keep its zeros.
TEST_F(TradingSaveTest, TheRecordReachesTheModuleMadeAfterTheLastOneWasRemoved) {
  trading().m_lastFreeRefreshTime = 42;
  tv::TradingSave::self.Save();
  // Holding this pointer keeps the removed module alive, so that it can be compared and read after
  // the removal.
  const std::shared_ptr<tv::TradingManager> before = tv::FrameworkEntry::GetModule<tv::TradingManager>();
  tv::FrameworkEntry::RemoveModule(engine::TypeRegistry::Global().Find("TradingManager"));
  tv::TradingSave::self.Load();
  // The load has already run, so the 42 found here shows that it filled the same module that later
  // callers get.
  const std::shared_ptr<tv::TradingManager> after = tv::FrameworkEntry::GetModule<tv::TradingManager>();
  EXPECT_NE(after, before);
  EXPECT_EQ(after->m_lastFreeRefreshTime, 42);
  EXPECT_EQ(before->m_lastFreeRefreshTime, 42) << "the removed module is left alone";
  // The removed module still holds 42, so a stored 43 can only come from the new one.
  after->m_lastFreeRefreshTime = 43;
  tv::TradingSave::self.Save();
  EXPECT_THAT(Stored(), testing::HasSubstr(R"("lastFreeRefreshTime":43)"));
}

}  // namespace
}  // namespace port_test
