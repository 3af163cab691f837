/*
 * Checks the shop-side tables: products and their shown prices, items, packs and the month card
 * benefits. Each table test fills a container of the shared set from inline lines and then asks
 * its lookup methods, with duplicate keys and malformed cells placed in the text on purpose. Where
 * a key occurs twice, the first row wins the lookup by key, while lists by type still contain the
 * later rows. The shuffle test needs no table and replaces the random draws with a fixed sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigShop.h"
#include "tests/data/DataParts.h"

namespace {

using engine::LogLevel;
using ::testing::ElementsAre;

class ConfigShopTest : public testing_support::WorldTest {
 protected:
  data_test::Tables& tables = data_test::AddTables(world);
};

// USDPrice is in cents and trailing zeros are dropped: 499 gives $4.99, 450 gives $4.5 and 500
// gives $5. For a negative amount the minus sign follows the dollar sign.
TEST_F(ConfigShopTest, ShowPriceIsTheStorePriceOrUsCentsInShortestDecimalForm) {
  world.Fill(tables.infullList, data_test::Table({"payId\tUSDPrice", "1\t99", "2\t499", "3\t500", "4\t450",
                                                  "5\t5", "6\t0", "7\t123456", "8\t-99"}));
  const std::vector<std::string> expected{"$0.99", "$4.99", "$5",       "$4.5",
                                          "$0.05", "$0",    "$1234.56", "$-0.99"};
  // The rows are numbered from 1 and the expected texts from 0, hence the payId - 1.
  for (int32_t payId = 1; payId <= 8; ++payId)
    EXPECT_EQ(tables.infullList.GetInfullConfigById(payId)->GetShowPrice(),
              expected[static_cast<size_t>(payId - 1)]);
}

TEST_F(ConfigShopTest, StorePricesAreWrittenOnTheRowsOfAProductId) {
  world.Fill(tables.infullList, data_test::Table({"payId\tgooglePlayItemId\tUSDPrice", "801\tgp.card\t499",
                                                  "802\tgp.card\t499", "901\tgp.pass\t999"}));
  // Rows 801 and 802 share the product id, so one call has to reach both. Row 901 has another id
  // and keeps showing its 999 cents as $9.99.
  tables.infullList.SetLocalPrice("gp.card", "4,99 €", "EUR");

  EXPECT_EQ(tables.infullList.GetInfullConfigById(801)->GetShowPrice(), "4,99 €");
  EXPECT_EQ(tables.infullList.GetInfullConfigById(802)->localCurrency, "EUR");
  EXPECT_EQ(tables.infullList.GetInfullConfigById(901)->GetShowPrice(), "$9.99");
}

TEST_F(ConfigShopTest, ProductLookupsAreFirstMatchesInFileOrder) {
  world.Fill(tables.infullList, data_test::Table({"payId\tdesc\tawardType\tiosItemId\tgooglePlayItemId",
                                                  "601\tA\t6\tios.a\tgp.a", "601\tB\t7\tios.b\tgp.b",
                                                  "602\tC\t7\tios.a\tgp.a"}));
  const tv::ConfigInfullList& products = tables.infullList;

  // Both rows with payId 601 stay in the table. The lookup by id stops at A, but B can still be
  // found through its own store id and its type.
  EXPECT_EQ(products.GetInfullConfigById(601)->desc, "A");
  EXPECT_TRUE(products.IsExist(602));
  EXPECT_FALSE(products.IsExist(603));
  EXPECT_EQ(products.GetInfullConfigByGoogleId("gp.b")->desc, "B");
  EXPECT_EQ(products.GetInfullConfigByIosId("ios.a")->desc, "A");
  // Store ids are compared with regard to case.
  EXPECT_EQ(products.GetInfullConfigByGoogleId("GP.B"), nullptr);
  const auto limited = products.GetInfullConfigsByType(7);
  ASSERT_EQ(limited.size(), 2u);
  EXPECT_EQ(limited[0]->desc, "B");
  EXPECT_EQ(limited[1]->desc, "C");
  EXPECT_FALSE(limited[0]->IsSubscription());
}

TEST_F(ConfigShopTest, ItemsAreFoundByIdAndByType) {
  world.Fill(tables.propList, data_test::Table({"propId\tpropName\tquality\ttype", "6001\tBox\t3\t18",
                                                "6002\tBox2\t0\t18", "1\tGold\t1\t6", "6001\tAgain\t1\t18"}));
  EXPECT_EQ(tables.propList.GetProp(6001)->propName, "Box");
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Duplicate key 6001 in Config/prop.txt"));
  EXPECT_EQ(tables.propList.GetProp(15), nullptr);
  // The second 6001 row loses the lookup by id but remains among the rows, so type 18 has three
  // entries: Box, Box2 and Again.
  EXPECT_EQ(tables.propList.GetPropsByType(18).size(), 3u);
  EXPECT_TRUE(tables.propList.GetPropsByType(19).empty());
  EXPECT_EQ(tables.propList.GetProp(6001)->GetQualityBottom(), "universal_img_role03");
  // Quality 3 picks the image ending in 03, whereas quality 0 gets the one ending in 05.
  EXPECT_EQ(tables.propList.GetProp(6002)->GetQualityBottom(), "universal_img_role05");
}

TEST_F(ConfigShopTest, ShuffleSwapsFromTheLastPositionDownWithDrawsUpToI) {
  std::vector<char> list{'a', 'b', 'c', 'd'};
  // i = 3 draws from [0, 4), i = 2 from [0, 3), i = 1 from [0, 2), i = 0 from [0, 1).
  runtime().GetRandom().Force({0, 2, 0, 0});
  // Starting from a b c d, i = 3 swaps with 0 to d b c a, i = 2 swaps with itself, i = 1 swaps
  // with 0 to b d c a, and i = 0 swaps with itself.
  tv::ConfigPropList::KnuthDurstenfeldShuffle(list, runtime());
  EXPECT_THAT(list, ElementsAre('b', 'd', 'c', 'a'));
  // No forced value is left over, so a draw is made even for i = 0, where it can only be 0.
  // Leaving that draw out would shift later random results.
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
}

TEST_F(ConfigShopTest, PackTablesAreKeyedByPayId) {
  world.Fill(tables.giftList,
             data_test::Table({"payId\tparameters\treward", "701\t60\t10,5;6,30", "701\t1\t1,1"}));
  world.Fill(tables.shopLimitList, data_test::Table({"payId\tlimit", "201\t1"}));
  world.Fill(tables.shopDoubleList, data_test::Table({"payId\treward\tfirstExtraReward\tnormalExtranReward",
                                                      "102\t2,300\t2,300\t2,30"}));
  world.Fill(tables.shopCrewList,
             data_test::Table({"goodsId\tgoodsType\tboxId", "1\t2\t6004", "2\t2\t6003", "3\t1\t6003"}));

  EXPECT_EQ(tables.giftList.GetGift(701)->parameters, (std::vector<int32_t>{60}));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Duplicate key 701 in Config/gift.txt"));
  EXPECT_EQ(tables.giftList.dicGifts().size(), 1u);
  EXPECT_EQ(tables.shopLimitList.GetShopLimit(201)->limit, 1);
  EXPECT_EQ(tables.shopLimitList.GetShopLimit(202), nullptr);
  EXPECT_EQ(tables.shopDoubleList.GetConfig(102)->normalExtranReward, (std::vector<int32_t>{2, 30}));
  // Crew packs are found by goodsType, not by goodsId. Rows 1 and 2 both have type 2 and the first
  // wins, giving box 6004; goodsId 3 exists, but no row has type 3.
  EXPECT_EQ(tables.shopCrewList.GetShopCrew(2)->boxId, 6004);
  EXPECT_EQ(tables.shopCrewList.GetShopCrew(3), nullptr);
}

TEST_F(ConfigShopTest, MonthCardKeysAndIconsAreLinked) {
  world.Fill(tables.monthCardEquityList,
             data_test::Table(
                 {"id\tcontent\tkeys\ticonPropId", "1\t{0}\ta|b||\t2,1.5;3;x,y;4,0.5,9", "2\t{0}\t\t"}));
  const auto& rows = tables.monthCardEquityList.values();

  // Empty parts count as keys, so "a|b||" gives four of them and the later ones keep their
  // position.
  EXPECT_THAT(rows[0]->GetKeys(), ElementsAre("a", "b", "", ""));
  const auto& icons = rows[0]->GetIcons();
  // Of the four parts of the cell, "3" is dropped because it has no scale. "x,y" stays with 0 for
  // both numbers, and the extra 9 in "4,0.5,9" is ignored.
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(icons[0].mPropId, 2);
  EXPECT_FLOAT_EQ(icons[0].mScale, 1.5f);
  EXPECT_EQ(icons[1].mPropId, 0);
  EXPECT_FLOAT_EQ(icons[1].mScale, 0.0f);
  EXPECT_EQ(icons[2].mPropId, 4);
  // An empty keys cell is one empty key, whose parameter is absent.
  EXPECT_THAT(rows[1]->GetKeys(), ElementsAre(""));
  EXPECT_TRUE(rows[1]->GetIcons().empty());

  // Linking again does not add to the lists.
  tables.monthCardEquityList.LinkInfo();
  EXPECT_EQ(rows[0]->GetKeys().size(), 4u);
}

}  // namespace
