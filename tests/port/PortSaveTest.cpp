// The port record: its stored form key by key, a load that restores it, what a load keeps of a bad text
// (one line each, the rest fresh), and the museum level that the port gives the antique shop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PortFixture.h"
#include "data/Config.h"
#include "data/DataCenterCollection.h"

namespace port_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tv::EPortBuilding;

// A building member as stored, every key but the crew list.
std::string Stored(int32_t id, int64_t end, int64_t clock, const std::string& count, int32_t times,
                   int32_t last) {
  // The text ends without its closing brace, so that the caller can add either the brace or a crew
  // list before it. The count comes in as text, which lets a test state exactly how a fraction is
  // written.
  return R"({"id":)" + std::to_string(id) + R"(,"upgradeEndTime":)" + std::to_string(end) +
         R"(,"outputLastTime":)" + std::to_string(clock) + R"(,"outputCount":)" + count +
         R"(,"diamondPayOutputTimes":)" + std::to_string(times) + R"(,"diamondPayOutputLastTime":)" +
         std::to_string(last);
}

// The tests put a text in store, with Save() or with SaveString() for forms that the port would
// not write itself, then load it and look at the port. Buildings are asked for again after each
// load instead of being kept from before it.
class PortSaveTest : public PortTest {};

TEST_F(PortSaveTest, TheRecordIsItsKeyTableWithTheHistoriesAsTextsAndAnEmptyCrewListLeftOut) {
  tv::BaseRole& captain = crew.Own(10001);
  Building(EPortBuilding::Bank).AddRole(captain, false);
  // 7.6 has no exact binary form, so it shows whether the stored text is short and still reads
  // back to the same float.
  Building(EPortBuilding::Bank).m_outputCount = 7.6f;
  // An end time too large for 32 bits must come out with all its digits.
  Building(EPortBuilding::Bank).m_upgradeEndTime = 5'000'000'000'000;
  Building(EPortBuilding::Bakery).m_diamondPayOutputTimes = 2;
  Building(EPortBuilding::Bakery).m_diamondPayOutputLastTime = data.Now();
  port().AddOutputHistoryData(1, 150);
  port().AddOutputHistoryData(3, 20);
  tv::PortSave::self.Save();

  // The whole text is compared, so the order of the keys counts too. Buildings are keyed by type
  // and carry their row as id, only the bank has a crew list, and each history is a JSON text
  // inside a string, hence the escaped quotes.
  EXPECT_EQ(
      StoredPort(),
      R"({"buildingMap":{"1":)" + Stored(101, 0, kStart, "0", 0, 0) + R"(},"5":)" +
          Stored(501, 5'000'000'000'000, kStart, "7.6", 0, 0) + R"(,"roleList":[10001]},"4":)" +
          Stored(401, 0, kStart, "0", 2, data.Now()) + R"(},"2":)" + Stored(201, 0, kStart, "0", 0, 0) +
          R"(},"6":)" + Stored(601, 0, kStart, "0", 0, 0) +
          R"(}},"dicOutputAmount":"{\"1\":150,\"3\":20}","dicOutputTimes":"{\"1\":1,\"0\":2,\"3\":1}"})");

  // Writing, loading and writing again must give the same text, which also covers members that the
  // checks below don't name.
  const std::optional<std::string> before = tv::PortSave::ToJson();
  tv::PortSave::self.Load();
  EXPECT_EQ(tv::PortSave::ToJson(), before);
  EXPECT_EQ(Building(EPortBuilding::Bank).m_outputCount, 7.6f) << "reads back to the same float";
  EXPECT_THAT(Building(EPortBuilding::Bank).roleList, ElementsAre(10001));
  EXPECT_EQ(port().GetOutputHistoryAmount(3), 20);
}

TEST_F(PortSaveTest, ANewPortHasEveryBuildingAtItsFirstRowInTableOrder) {
  std::vector<int32_t> ids;
  for (const auto& [type, building] : port().m_buildingDic) ids.push_back(building->m_config->buildingId);
  // The order by type is 1, 5, 4, 2, 6. The record is written in this order as well, so a sorted
  // container would change the stored text.
  EXPECT_THAT(ids, ElementsAre(101, 501, 401, 201, 601));
  EXPECT_EQ(Building(EPortBuilding::Bank).m_outputLastTime, kStart) << "the clock starts at the load";
}

TEST_F(PortSaveTest, AnOlderRecordWithoutDiamondCountsLoadsWithNone) {
  // Only the bank is stored, without its diamond counts, crew or histories. Missing members take
  // their defaults and are no error, unlike members that are present but don't read.
  tv::PortSave::self.SaveString(R"({"buildingMap":{"5":{"id":502,"upgradeEndTime":0,"outputLastTime":123,)"
                                R"("outputCount":2.5}}})");
  tv::PortSave::self.Load();
  const tv::PortBuilding& bank = Building(EPortBuilding::Bank);
  EXPECT_EQ(bank.m_config->buildingId, 502);
  EXPECT_EQ(bank.m_outputLastTime, 123);
  EXPECT_FLOAT_EQ(bank.m_outputCount, 2.5f);
  EXPECT_EQ(bank.m_diamondPayOutputTimes, 0);
  EXPECT_TRUE(bank.roleList.empty());
  EXPECT_TRUE(port().m_dicOutputAmount.empty());
  EXPECT_THAT(log().Texts(engine::LogLevel::Error), IsEmpty());
}

TEST_F(PortSaveTest, WhatDoesNotReadIsLoggedOnceAndLeftFresh) {
  // Three members are owned, which makes 10009 and 10004 in the text below unknown crew.
  for (const int32_t roleId : {10001, 10002, 10003}) crew.Own(roleId);
  tv::PortSave::self.SaveString(
      R"({"buildingMap":{"x":{},"9":{"id":901},"5":{"id":999,"outputLastTime":"soon","outputCount":[1],)"
      R"("roleList":[10001,10009,10001,"a"]},"4":{"id":501,"roleList":[10001,10004,10002]},"6":7},)"
      R"("dicOutputAmount":"{not json","dicOutputTimes":{"1":1}})");
  tv::PortSave::self.Load();

  // A bad id costs only the level: the building stays on its first row and its crew list is still
  // read.
  EXPECT_EQ(Building(EPortBuilding::Bank).m_config->buildingId, 501) << "no row 999: its type's first row";
  EXPECT_EQ(Building(EPortBuilding::Bank).m_outputLastTime, kStart);
  EXPECT_THAT(Building(EPortBuilding::Bank).roleList, ElementsAre(10001));
  EXPECT_EQ(Building(EPortBuilding::Bakery).m_config->buildingId, 401) << "501 is not a bakery row";
  // The bakery also lists 10001, but the bank was read first and holds that member. The check for
  // doubles therefore reaches across buildings, and only 10002 is left.
  EXPECT_THAT(Building(EPortBuilding::Bakery).roleList, ElementsAre(10002)) << "10004 is not owned";
  EXPECT_TRUE(port().m_dicOutputAmount.empty());
  EXPECT_TRUE(port().m_dicOutputTimes.empty());
  // The lines come in the order of the stored text, so the bank under "5" reports before the
  // bakery under "4". The second history fails because it is an object where a text is expected.
  EXPECT_THAT(log().Texts(engine::LogLevel::Error),
              ElementsAre("Port: \"buildingMap\" names \"x\", which is no building; it is skipped",
                          "Port: \"buildingMap\" names \"9\", which is no building; it is skipped",
                          "Port: building 银行1级 has no level row 999; it stays at 1",
                          "Port: building 银行1级 \"outputLastTime\" does not read; it keeps its value",
                          "Port: building 银行1级 \"outputCount\" does not read; it keeps its value",
                          "Port: building 银行1级 crew 10009 is not owned; it is dropped",
                          "Port: building 银行1级 crew 10001 is listed twice; it is dropped",
                          "Port: building 银行1级 crew a is no crew id; it is dropped",
                          "Port: building 面包房1级 has no level row 501; it stays at 1",
                          "Port: building 面包房1级 crew 10001 is listed twice; it is dropped",
                          "Port: building 面包房1级 crew 10004 is not owned; it is dropped",
                          "Port: building 博物馆1级 is no object; it starts fresh",
                          "Port: \"dicOutputAmount\" holds no history; it starts empty",
                          "Port: \"dicOutputTimes\" holds no history; it starts empty"));

  log().Clear();
  // When the text as a whole doesn't read, there is one error in all, and the five buildings start
  // fresh.
  tv::PortSave::self.SaveString("not json");
  tv::PortSave::self.Load();
  EXPECT_EQ(port().m_buildingDic.size(), 5u) << "a fresh port";
  EXPECT_TRUE(Building(EPortBuilding::Bank).roleList.empty());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
}

TEST_F(PortSaveTest, TheAntiqueShopAndItsGoodsTableReadTheMuseumLevelTheLoadedPortHolds) {
  // The shop reads its size from the world parameters of the game's Config, which becomes the tables.
  tv::Config& config = *world.Make<tv::Config>("Config");
  world.Fill(config.portBuildingList,
             data_test::Table({"buildingId\ttype\tlevel\tname\tupgradeId", "601\t6\t1\t博物馆1级\t602",
                               "602\t6\t2\t博物馆2级\t0"}));
  world.Fill(config.collectionGoodsList,
             data_test::Table({"goodsId\tcollectionId\tlevel\tgoodsType\tbuyCount", "11\t30001\t1\t1\t1",
                               "12\t30002\t2\t1\t1"}));
  world.Fill(config.wordParamDic, data_test::Table({"Key\tValue", "collection_shop_count\t1"}));
  tv::DataCenterCollection& antiques = *data.dataCenter->m_dataCenterCollection;
  const auto offers = [&antiques] {
    // The offers are drawn anew on each call, because the shop keeps its list and would otherwise
    // still show goods of the earlier level.
    antiques.FreeRefreshGoods();
    std::vector<int32_t> ids;
    for (const tv::DataCollectionGoods& goods : antiques.collectionShop.listGoods)
      ids.push_back(goods.goodsId);
    return ids;
  };
  const auto tableGoods = [this, &config] {
    const auto* goods = config.collectionGoodsList.GetShopGoods(1, runtime());
    // Anything but exactly one match gives 0, so a table that returned the goods of both levels
    // would fail instead of passing by its first entry.
    return goods && goods->size() == 1 ? goods->front()->goodsId : 0;
  };
  // The museum is stored on row 602, level 2, which only goods 12 fit. Goods 11 belong to level 1.
  tv::PortSave::self.SaveString(R"({"buildingMap":{"6":{"id":602}}})");
  tv::PortSave::self.Load();
  EXPECT_EQ(tableGoods(), 12);
  EXPECT_THAT(offers(), ElementsAre(12));

  // The level is changed on the building directly, without a save or load. Both readers must
  // switch to goods 11, which shows that neither kept the level from before.
  Building(EPortBuilding::Museum).SetLevel(config.portBuildingList.GetConfig(601));
  EXPECT_EQ(tableGoods(), 11);
  EXPECT_THAT(offers(), ElementsAre(11)) << "one change reaches both";
}

}  // namespace
}  // namespace port_test
