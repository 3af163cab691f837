/*
 * Checks how DataCenterCollection grants, upgrades, stores and sells antiques, using small config
 * tables that the fixture fills before a test starts. The tests change a record and then read back
 * its state, the change notices counted through the event component, and the save version. Notices
 * are counted while the framework is updated, so a test drains them before the step it wants to
 * measure. Shop refreshes shuffle their goods, and the tests that depend on the order force the
 * random draws first.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataCenterCollection.h"
#include "data/PlayerPrefsUtil.h"
#include "framework/FrameworkEntry.h"
#include "framework/PlayerEventArgs.h"
#include "port/PortManager.h"
#include "tests/data/DataParts.h"

namespace {

using tv::DataCenterCollection;
using tv::DataCollectEffect;
using tv::EGameSaveType;
using tv::ESkillEffect;
using Ids = std::vector<int32_t>;

// One quality is configured: 3 stars at most, 5 fragments for a duplicate, 30 fragments to
// assemble. A fragment's id is its antique's id plus 10000, so 40001 belongs to 30001.
class DataCenterCollectionTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);

  DataCenterCollectionTest() {
    // The effect column holds one group per star, split on semicolons, and a group may hold
    // several pairs split on bars. Antique 30009 names quality 9, which has no row, so the tests
    // can reach the missing quality path.
    world.Fill(progress.config->collectionList,
               data_test::Table(
                   {"collectionId\tquality\tshopPrice\ticon\teffect",
                    "30001\t1\t100\tic_30001\t1,100;1,200;1,300", "30002\t1\t50\tic_30002\t1,50;1,60;1,70",
                    "30003\t1\t300\tic_30003\t2,300;2,400|5,1;2,500", "30009\t9\t10\tic_30009\t1,1"}));
    // The consumption column lists fragments and gold for each rise: 10 and 100 from star 1 to 2,
    // then 20 and 200 from star 2 to 3. Three stars therefore need two prices.
    world.Fill(progress.config->collectionQualityList,
               data_test::Table({"quality\tstarMax\tconsumption\trepeatCount\tcomposeCount",
                                 "1\t3\t10,100|20,200\t5\t30"}));
    // Goods are chosen by museum level and type. Level 1 has ids 1 to 6 as type 1 and ids 7 and 8
    // as type 2, while level 0 has row 9 alone. Goods 8 points at antique 39999, which has no row.
    world.Fill(progress.config->collectionGoodsList,
               data_test::Table({"goodsId\tcollectionId\tlevel\tgoodsType\tbuyCount", "1\t30001\t1\t1\t1",
                                 "2\t30002\t1\t1\t1", "3\t30003\t1\t1\t1", "4\t30001\t1\t1\t1",
                                 "5\t30002\t1\t1\t1", "6\t30003\t1\t1\t1", "7\t30001\t1\t2\t2",
                                 "8\t39999\t1\t2\t2", "9\t30002\t0\t1\t1"}));
    // The interval is in minutes: 60 here becomes the 3600 seconds that the free refresh test
    // expects.
    progress.WorldParams(
        {"collection_shop_count\t4", "collection_shop_interval\t60", "collection_shop_refresh_diamond\t50"});
    progress.SetBuildingLevel(tv::EPortBuilding::Museum, 1);

    // The handler compares the sender with the address of this fixture's record, so a notice sent
    // on behalf of another record fails the test.
    tv::EventComponent::instance->Subscribe(
        tv::CollectionInfoChangeEventArgs::EventId,
        engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
            [this](const std::any& sender, const std::shared_ptr<tv::GameEventArgs>&) {
              EXPECT_EQ(std::any_cast<DataCenterCollection*>(sender), &record);
              ++notices_;
            }),
        false);
    // Drops what the setup logged, because some tests compare the whole list of errors.
    log().Clear();
  }

  // Notices delivered since the last call.
  int Notices() {
    // The update comes first so that waiting notices are delivered; the exchange then returns the
    // count and restarts it at 0.
    tv::FrameworkEntry::Update(0, 0);
    return std::exchange(notices_, 0);
  }
  // The version rises by one with each save, so the difference between two readings is the number
  // of saves.
  int64_t Saved() { return saves.Version(EGameSaveType::DataCenter_Collection); }
  std::vector<int32_t> Offers() {
    std::vector<int32_t> ids;
    for (const tv::DataCollectionGoods& goods : record.collectionShop.listGoods) ids.push_back(goods.goodsId);
    return ids;
  }

  DataCenterCollection record;
  int notices_ = 0;
};

TEST_F(DataCenterCollectionTest, AFirstGrantAddsTheAntiqueAndADuplicateItsFragments) {
  // The red point must start unset, otherwise the later check could not show that the first grant
  // set it.
  EXPECT_FALSE(tv::PlayerPrefsUtil::GetBool(tv::PlayerPrefsUtil::CollectionRedPoint, 30001));
  record.AddCollection(tv::RewardEntry{30001});
  ASSERT_TRUE(record.HaveCollection(30001));
  EXPECT_EQ(record.GetDataCollection(30001)->collectionStar, 1);
  EXPECT_TRUE(tv::PlayerPrefsUtil::GetBool(tv::PlayerPrefsUtil::CollectionRedPoint, 30001));
  EXPECT_EQ(Notices(), 1);
  EXPECT_EQ(Saved(), 1);

  // The antique is already owned, so both copies become fragments: 2 times the repeat count of 5
  // gives 10. Each copy is announced and saved separately, which takes the version from 1 to 3.
  record.AddCollection(tv::RewardEntry{30001, 2});
  EXPECT_EQ(record.GetFragmentCount(40001), 10);
  EXPECT_EQ(Notices(), 2);
  EXPECT_EQ(Saved(), 3) << "every change is announced, then saved";
  EXPECT_EQ(record.GetCollectionIcon(30001), "ic_30001");
  EXPECT_FALSE(record.IsCollectionMax(30001));

  // A count of 0 and a default entry both grant nothing and send no notice.
  record.AddCollection(tv::RewardEntry{30002, 0});
  record.AddCollection(tv::RewardEntry{});
  EXPECT_FALSE(record.HaveCollection(30002));
  EXPECT_EQ(Notices(), 0);
}

TEST_F(DataCenterCollectionTest, ThirtyFragmentsAssembleAnAntique) {
  // 29 is one short of the compose count of 30, so the activation is refused before the last
  // fragment arrives.
  record.AddCollectionFragment(40002, 29);
  EXPECT_FALSE(record.CanActivate(30002));
  EXPECT_FALSE(record.ActivateCollection(30002));
  record.AddCollectionFragment(40002, 1);
  EXPECT_TRUE(record.CanActivate(30002));
  // Drains the notices of the two fragment grants so that the count below belongs to the
  // activation alone.
  Notices();
  EXPECT_TRUE(record.ActivateCollection(30002));
  EXPECT_EQ(record.GetFragmentCount(40002), 0);
  // Assembling spends all 30 fragments but keeps their entry with a count of 0.
  EXPECT_TRUE(record.HaveCollectionFragment(40002));
  EXPECT_EQ(record.GetDataCollection(30002)->collectionStar, 1);
  EXPECT_EQ(Notices(), 2);
  EXPECT_FALSE(record.CanActivate(30002)) << "owned";
  EXPECT_FALSE(record.ActivateCollection(30002));
}

TEST_F(DataCenterCollectionTest, RisingToTheTopStarTurnsTheSpareFragmentsIntoCurrency) {
  record.AddOneCollection(30001);
  // 42 fragments cover both rises and leave a rest: 42 - 10 = 32 after the first, 32 - 20 = 12
  // after the second. Reaching star 3 turns those 12 into currency.
  record.AddCollectionFragment(40001, 42);
  data.user().AddGold(1000);
  tv::IntArray price;
  EXPECT_TRUE(record.CanCollectionStarUp(30001, price));
  EXPECT_EQ(price, (Ids{10, 100}));
  record.CollectionStarUp(30001);
  EXPECT_EQ(record.GetDataCollection(30001)->collectionStar, 2);
  EXPECT_EQ(record.GetFragmentCount(40001), 32);
  Notices();

  record.CollectionStarUp(30001);
  EXPECT_TRUE(record.IsCollectionMax(30001));
  EXPECT_EQ(record.GetCurrency(), 12);
  EXPECT_EQ(record.GetFragmentCount(40001), 0);
  EXPECT_TRUE(record.HaveCollectionFragment(40001));
  // The two rises cost 100 + 200 gold, so 1000 falls to 700 and the consume history for gold shows
  // 300.
  EXPECT_EQ(data.user().GetGold(), 700);
  EXPECT_EQ(data.user().GetHistoryConsume(1), 300);
  EXPECT_EQ(Notices(), 4) << "the price, the currency, the emptied fragments, the star";

  // At the top star there is no next price. The output argument is emptied, so the price from the
  // earlier call does not linger, and a further star up changes nothing.
  EXPECT_FALSE(record.CanCollectionStarUp(30001, price));
  EXPECT_FALSE(price.has_value());
  record.CollectionStarUp(30001);
  EXPECT_EQ(record.GetDataCollection(30001)->collectionStar, 3);
  EXPECT_EQ(Notices(), 0);
}

TEST_F(DataCenterCollectionTest, StarUpNeedsBothFragmentsAndGold) {
  record.AddOneCollection(30001);
  record.AddCollectionFragment(40001, 10);
  // 99 gold is one below the price and 100 meets it exactly. Taking one fragment away afterwards
  // shows that gold alone is not enough.
  data.user().AddGold(99);
  EXPECT_FALSE(record.CanCollectionStarUp(30001));
  data.user().AddGold(1);
  EXPECT_TRUE(record.CanCollectionStarUp(30001));
  record.AddCollectionFragment(40001, -1);
  EXPECT_FALSE(record.CanCollectionStarUp(30001));
  EXPECT_FALSE(record.CanCollectionStarUp(30002)) << "not owned";
}

TEST_F(DataCenterCollectionTest, FragmentsOfAToppedAntiqueAreCurrencyButASpendLowersTheFragments) {
  record.AddOneCollection(30003);
  // Sets the top star directly, which skips the star up and its conversion, so the currency still
  // starts at 0.
  record.GetDataCollection(30003)->collectionStar = 3;
  record.AddCollectionFragment(40003, 4);
  // The duplicate is worth 5 fragments, and since the antique is topped they go straight to
  // currency: 4 + 5 = 9.
  record.AddCollection(tv::RewardEntry{30003, 1});
  EXPECT_EQ(record.GetCurrency(), 9);
  EXPECT_FALSE(record.HaveCollectionFragment(40003));
  // A negative amount is applied to the fragments even for a topped antique. The currency keeps
  // its 9, and the fragment count stops at 0 instead of going negative.
  record.AddCollectionFragment(40003, -3);
  EXPECT_EQ(record.GetCurrency(), 9);
  EXPECT_EQ(record.GetFragmentCount(40003), 0) << "floored at 0";

  record.AddCurrency(-20);
  EXPECT_EQ(record.GetCurrency(), 0);
  record.AddCurrency(7);
  EXPECT_EQ(record.GetCurrency(), 7);
  record.TranslateFragment(30001);
  EXPECT_EQ(record.GetCurrency(), 7) << "not owned: nothing";
}

TEST_F(DataCenterCollectionTest, EffectsAreTheCollectionsTotalsOnEveryCall) {
  // At star 1 the antiques 30001 and 30002 give attack 100 and 50, which merge into 150, and 30003
  // gives 300 hp.
  for (const int32_t id : {30001, 30003, 30002}) record.AddOneCollection(id);
  const std::vector<DataCollectEffect> expected{{ESkillEffect::Attack, 150}, {ESkillEffect::Hp, 300}};
  EXPECT_EQ(record.GetCollectEffects(), expected);
  // The second call guards against totals that pile up in a kept list from one call to the next.
  EXPECT_EQ(record.GetCollectEffects(), expected);
  // Star 2 of 30003 reads the group "2,400|5,1". It replaces the star 1 group rather than adding
  // to it, so hp becomes 400, not 700.
  record.GetDataCollection(30003)->StarUp();
  EXPECT_EQ(record.GetCollectEffects(),
            (std::vector<DataCollectEffect>{
                {ESkillEffect::Attack, 150}, {ESkillEffect::Hp, 400}, {ESkillEffect::HitRate, 1}}));
}

TEST_F(DataCenterCollectionTest, AntiquesWithoutRowsLogOnceAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* logged;
  };
  // The fragment case reports antique 39999, because 49999 is traced back to its antique before
  // the row is looked up. The first case grants 3 copies and still logs once.
  const Case cases[] = {
      {"unknown antique",
       [this] {
         record.AddCollection(tv::RewardEntry{39999, 3});
       },
       "未找到藏品的配置:39999"},
      {"no quality row", [this] { record.AddCollection(tv::RewardEntry{30009}); },
       "未找到藏品品质的配置:30009"},
      {"unknown fragment", [this] { record.AddCollectionFragment(49999, 5); }, "未找到藏品的配置:39999"},
      {"assembling", [this] { EXPECT_FALSE(record.ActivateCollection(30009)); },
       "未找到藏品品质的配置:30009"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log().Clear();
    c.act();
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{c.logged});
  }
  EXPECT_TRUE(record.dicCollections.empty());
  EXPECT_TRUE(record.dicFragments.empty());
  EXPECT_EQ(Notices(), 0);
  EXPECT_EQ(Saved(), 0);
  // Asking is as harmless as acting: a missing quality row means the antique cannot be activated,
  // and a missing antique row gives an empty icon name.
  EXPECT_FALSE(record.CanActivate(30009));
  EXPECT_EQ(record.GetCollectionIcon(39999), "");
}

TEST_F(DataCenterCollectionTest, TheRecordIsSavedWholeAndLoadsBack) {
  record.AddOneCollection(30002);
  record.AddCollectionFragment(40001, 5);
  // These draws leave the six goods in table order, so the stored offers are 1 to 4.
  runtime().GetRandom().Force({5, 4, 3, 2, 1, 0});
  record.GetDataCollectionGoods();
  // The last change saves the whole record, so the text read below also holds the antique, the
  // fragments and the shop.
  record.AddCurrency(3);
  const int32_t t = data.Now();
  EXPECT_EQ(saves.Stored(EGameSaveType::DataCenter_Collection),
            R"({"dicCollections":{"30002":{"collectionId":30002,"collectionStar":1}},)"
            R"("dicFragments":{"40001":{"fragmentId":40001,"fragmentCount":5}},)"
            R"("collectionShop":{"listGoods":[{"goodsId":1,"buyCount":0},{"goodsId":2,"buyCount":0},)"
            R"({"goodsId":3,"buyCount":0},{"goodsId":4,"buyCount":0}],"m_iLastRefreshTime":)" +
                std::to_string(t) + R"(},"antiqueCurrency":3})");

  DataCenterCollection loaded;
  loaded.Load();
  EXPECT_EQ(loaded.ToJson(), record.ToJson());
  EXPECT_EQ(loaded.GetCollectEffects(), (std::vector<DataCollectEffect>{{ESkillEffect::Attack, 50}}));

  // The key "x" is not an antique id. The whole text is refused, so the valid currency of 9 beside
  // it is not taken either.
  saves.Store(EGameSaveType::DataCenter_Collection, R"({"dicCollections":{"x":{}},"antiqueCurrency":9})");
  log().Clear();
  loaded.Load();
  EXPECT_EQ(loaded.GetCurrency(), 3) << "an unreadable text changes nothing";
  EXPECT_EQ(world.Errors(), 1u);
}

TEST_F(DataCenterCollectionTest, TheShopFillsOnFirstUseFromAShuffledCopy) {
  // With every draw 0, each place from the last down is swapped with the first. That turns
  // 1,2,3,4,5,6 into 2,3,4,5,6,1, and the first four are offered.
  runtime().GetRandom().Force({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(record.GetDataCollectionGoods().size(), 4u);
  EXPECT_EQ(Offers(), (Ids{2, 3, 4, 5}));
  EXPECT_EQ(record.collectionShop.m_iLastRefreshTime, data.Now());
  EXPECT_EQ(Notices(), 1);
  std::vector<int32_t> tableOrder;
  // The shuffle must work on a copy, since the rows in the config table are shared by later
  // refreshes.
  for (const auto& row : progress.config->collectionGoodsList.dicGoods().at(1).at(1))
    tableOrder.push_back(row->goodsId);
  EXPECT_EQ(tableOrder, (Ids{1, 2, 3, 4, 5, 6})) << "the table keeps its order";

  record.GetDataCollectionGoods();
  EXPECT_EQ(Notices(), 0) << "filled: no refresh";

  progress.WorldParams({});
  record.FreeRefreshGoods();
  EXPECT_TRUE(Offers().empty()) << "without collection_shop_count no goods are offered";
}

TEST_F(DataCenterCollectionTest, TheMuseumLevelPicksTheGoods) {
  // Without a museum building the level counts as 0, where row 9 is the single type 1 goods.
  tv::FrameworkEntry::GetModule<tv::PortManager>()->m_buildingDic.clear();
  record.FreeRefreshGoods();
  EXPECT_EQ(Offers(), Ids{9}) << "no museum: level 0";
  log().Clear();
  // A paid refresh looks for type 2, which level 0 lacks. The old offer is cleared all the same
  // and the missing config is logged.
  record.ManualRefreshGoods();
  EXPECT_TRUE(Offers().empty());
  EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{"缺少博物馆等级为0类型为2的配置"});
}

TEST_F(DataCenterCollectionTest, AFreeRefreshWaitsTheWholeInterval) {
  const int32_t t = data.Now();
  record.FreeRefreshGoods();
  EXPECT_EQ(record.collectionShop.GetFreeTime(), t + 3600);
  // At exactly the free time the refresh is still refused; it opens one second later.
  saves.SetServerTime(t + 3600);
  EXPECT_FALSE(record.CanFreeRefresh());
  saves.SetServerTime(t + 3601);
  EXPECT_TRUE(record.CanFreeRefresh());
}

TEST_F(DataCenterCollectionTest, APaidRefreshSpendsDiamondsAndOffersTheSecondKind) {
  data.user().AddDiamond(120);
  // The two type 2 goods stay in table order with these draws, giving 7 and then 8.
  runtime().GetRandom().Force({1, 0});
  record.ManualRefreshGoods();
  EXPECT_EQ(data.user().GetDiamond(), 70);
  EXPECT_EQ(Offers(), (Ids{7, 8}));
  // The price is 50 each time: 120 falls to 70, then 20, and the third refresh stops at 0 instead
  // of reaching -30.
  record.ManualRefreshGoods();
  record.ManualRefreshGoods();
  EXPECT_EQ(data.user().GetDiamond(), 0) << "not checked here: the screen checks first";
}

TEST_F(DataCenterCollectionTest, BuyingPaysThenAddsTheAntique) {
  runtime().GetRandom().Force({1, 0});
  record.ManualRefreshGoods();
  record.AddCurrency(250);
  Notices();
  // This reference points into the offer list, so the test makes no refresh while it is in use.
  tv::DataCollectionGoods& offer = record.collectionShop.listGoods[0];
  EXPECT_EQ(offer.GetPrice(), 100);
  EXPECT_EQ(offer.GetLeftBuyCount(), 2);

  record.BuyCollection(7);
  EXPECT_EQ(offer.buyCount, 1);
  EXPECT_EQ(offer.GetLeftBuyCount(), 1);
  EXPECT_EQ(record.GetCurrency(), 150);
  EXPECT_TRUE(record.HaveCollection(30001));
  EXPECT_EQ(Notices(), 3) << "the payment, the new antique, the purchase";

  // Currency goes from 150 to 50 and then stops at 0. The antique is already owned, so these two
  // purchases bring 5 fragments each.
  record.BuyCollection(7);
  record.BuyCollection(7);
  EXPECT_EQ(record.GetCurrency(), 0) << "neither currency nor limit is checked here";
  EXPECT_EQ(offer.buyCount, 3);
  EXPECT_EQ(record.GetFragmentCount(40001), 10);

  const int64_t saved = Saved();
  record.BuyCollection(42);
  EXPECT_EQ(Saved(), saved) << "an id not on offer does nothing";
  log().Clear();
  // The purchase ends before the count is raised when the offered antique has no row, and the
  // error is logged once.
  record.BuyCollection(8);
  EXPECT_EQ(record.collectionShop.listGoods[1].buyCount, 0) << "its antique has no row";
  EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{"未找到藏品的配置:39999"});
}

}  // namespace
