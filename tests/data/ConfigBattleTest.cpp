/*
 * Checks the ship, battle and port tables, mainly the values they derive from their rows while
 * loading or on request. Some answers need a second table: enemies take power and icons from the
 * monster list, and shop goods depend on the museum level supplied through the ConfigNeighbours
 * service. Tests fill the tables involved, query them, and also look at the log where missing data
 * should be reported. A failed lookup shows up as null, nullopt, -1, 0 or empty text, depending on
 * the method.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ConfigBattle.h"
#include "data/ConfigEnums.h"
#include "data/ConfigNeighbours.h"
#include "data/ConfigPort.h"
#include "data/ConfigShip.h"
#include "tests/data/DataParts.h"

namespace {

using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using IntRow = std::vector<int32_t>;

class ConfigBattleTest : public testing_support::WorldTest {
 protected:
  data_test::Tables& tables = data_test::AddTables(world);
};

// ---------------------------------------------------------------- ship
TEST_F(ConfigBattleTest, ShipLoadRecordsTheRoomsRaisedAtEachLevel) {
  // The list compares each row's room levels with those of the row before. From 1,0,0 to 1,1,0
  // room 1 rises, and from 1,1,0 to 1,2,1 rooms 1 and 2 rise. Room indexes count from 0.
  world.Fill(tables.boatList,
             data_test::Table({"boatLevel\tstage\troomLevel", "1\t1\t1,0,0", "2\t1\t1,1,0", "3\t2\t1,2,1"}));
  const tv::ConfigBoatList& boat = tables.boatList;

  // The first row has nothing before it, so its list is present but empty. A level without a row
  // gives nullopt instead.
  EXPECT_THAT(*boat.GetLevelUpRoomIndex(1), IsEmpty());
  EXPECT_THAT(*boat.GetLevelUpRoomIndex(2), ElementsAre(1));
  EXPECT_THAT(*boat.GetLevelUpRoomIndex(3), ElementsAre(1, 2));
  EXPECT_EQ(boat.GetLevelUpRoomIndex(4), std::nullopt);
  EXPECT_EQ(boat.GetRoomLevelUpBoatLevel(1), 2);
  EXPECT_EQ(boat.GetRoomLevelUpBoatLevel(2), 3);
  // Room 0 is open from the first row, so no level raises it.
  EXPECT_EQ(boat.GetRoomLevelUpBoatLevel(0), -1);
  // The second argument asks for the ship level at which the room reaches a given room level: room
  // 1 gets to 2 at ship level 3 and never to 3, hence -1.
  EXPECT_EQ(boat.GetRoomLevelUpBoatLevel(1, 2), 3);
  EXPECT_EQ(boat.GetRoomLevelUpBoatLevel(1, 3), -1);
  EXPECT_EQ(boat.GetRoomMaxLevel(1), 2);
  EXPECT_EQ(boat.GetRoomMaxLevel(7), 0);
  // The ship level comes first and the room index second. An unknown room and an unknown ship
  // level both read as 0.
  EXPECT_EQ(boat.GetRoomLevel(3, 5), 0);
  EXPECT_EQ(boat.GetRoomLevel(3, 1), 2);
  EXPECT_EQ(boat.GetRoomLevel(9, 0), 0);
  EXPECT_EQ(boat.m_iMaxLevel(), 3);
}

TEST_F(ConfigBattleTest, ShipStagesStartWhereTheStageChanges) {
  // The stages run 1, 1, 2, 2, 3, so levels 1, 3 and 5 open one. The first row counts as a new
  // stage although no row precedes it.
  world.Fill(tables.boatList, data_test::Table({"boatLevel\tstage\troomLevel", "1\t1\t1", "2\t1\t1",
                                                "3\t2\t1", "4\t2\t1", "5\t3\t1"}));
  for (int32_t level = 1; level <= 5; ++level)
    EXPECT_EQ(tables.boatList.IsBoatNewStage(level), level % 2 == 1) << level;
}

TEST_F(ConfigBattleTest, RoomListsOfAnotherLengthRaiseNothing) {
  // Going from two rooms to three reports no raise at all, not even for the added room. Level 3 is
  // then compared with level 2, whose list has the same length, and room 0 goes from 1 to 2.
  world.Fill(tables.boatList,
             data_test::Table({"boatLevel\tstage\troomLevel", "1\t1\t1,0", "2\t1\t1,1,1", "3\t1\t2,1,1"}));
  EXPECT_THAT(*tables.boatList.GetLevelUpRoomIndex(2), IsEmpty());
  EXPECT_THAT(*tables.boatList.GetLevelUpRoomIndex(3), ElementsAre(0));
  EXPECT_THAT(tv::ConfigBoatList::GetLevelUpRoomIndex(IntRow{}, IntRow{}), IsEmpty());
  // The older levels come first. Only increases are reported, so room 1 dropping from 2 to 1 is
  // left out.
  EXPECT_THAT(tv::ConfigBoatList::GetLevelUpRoomIndex(IntRow{1, 2}, IntRow{2, 1}), ElementsAre(0));
}

TEST_F(ConfigBattleTest, RoomSkillTagsAreTheFirstTwoWhenTheRoomHasEnough) {
  world.Fill(tables.boatRoomSkillList,
             data_test::Table({"roomId\troleType\teffect", "1\t1|2|3|4\t1,5", "2\t3|4\t2,10"}));
  const auto four = tables.boatRoomSkillList.GetConfig(1);
  const auto two = tables.boatRoomSkillList.GetConfig(2);
  // The argument is the least number of tags the room must have, not how many to return. Four tags
  // satisfy 3 and yield the first two; a room with two tags gives nothing for 3 but both for 2.
  EXPECT_EQ(four->GetRoleType(3), (IntRow{1, 2}));
  EXPECT_EQ(two->GetRoleType(3), std::nullopt);
  EXPECT_EQ(two->GetRoleType(2), (IntRow{3, 4}));
  EXPECT_EQ(two->effect, (IntRow{2, 10}));
}

// ---------------------------------------------------------------- battle
TEST_F(ConfigBattleTest, EnemyPowerAndHeadCountOnlyMonstersThatExist) {
  world.Fill(tables.monsterList,
             data_test::Table({"monsterId\tbasicAttackValue\tbasicHPValue\tmodelName\tprefabName",
                               "50001\t10\t100\tshark\tmonster_shark", "50002\t20\t200\tcrab\tm"}));
  world.Fill(tables.enemyList,
             data_test::Table({"armyId\tarmyType\tlistMonsterId", "1001\t1\t50001|50009|50002",
                               "1002\t2\t50009|50001", "1003\t1\t"}));
  const tv::ConfigEnemyList& enemies = tables.enemyList;

  // Power adds attack and HP of the monsters found: (10 + 100) + (20 + 200) = 330. The unknown
  // monster 50009 adds nothing.
  EXPECT_EQ(enemies.GetEnemyById(1001)->GetPower(), 330);
  EXPECT_EQ(enemies.GetEnemyById(1001)->GetHeadIcon(), "icon_shark_1");
  // The icon comes from the first listed monster alone. Army 1002 starts with an unknown id, so it
  // has no icon even though its second monster exists.
  EXPECT_EQ(enemies.GetEnemyById(1002)->GetHeadIcon(), "");
  EXPECT_EQ(enemies.GetEnemyById(1003)->GetHeadIcon(), "");
  EXPECT_EQ(enemies.GetEnemyById(1003)->GetPower(), 0);
  // This has to stand before the lookup of 1009, which logs such a warning. It shows that unknown
  // monsters inside an army are passed over without one.
  EXPECT_FALSE(world.Logged(LogLevel::Warning, "警告"));
  EXPECT_EQ(enemies.GetEnemyById(1009), nullptr);
  EXPECT_TRUE(world.Logged(LogLevel::Warning, "警告：敌人配置查找失败1009"));

  const auto shark = tables.monsterList.GetMonsterById(50001);
  // The model path is built from prefabName, while the picture and icon paths use modelName.
  EXPECT_EQ(shark->GetModelPath(), "Role/monster_shark.prefab");
  EXPECT_EQ(shark->GetRolePicturePath(), "Common/Texture/Role/picture_shark.png");
  EXPECT_EQ(shark->GetRoleIconPath(tv::EHeadType::round), "icon_shark_2");
  EXPECT_EQ(shark->GetQualityBottomPath(), "universal_img_role00");
}

TEST_F(ConfigBattleTest, BattlePositionIsTheFirstRowOfSizeAndType) {
  // The last two rows share size 2 and type 2, and the earlier one is returned. The first row has
  // the right size but another type and is passed over.
  world.Fill(tables.battlePositionList, data_test::Table({"roleNum\tlistColumn\tuseType\tmodelScale",
                                                          "2\t1,1\t1\t1", "2\t2\t2\t0.9", "2\t1\t2\t0.5"}));
  const auto side = tables.battlePositionList.GetBattlePosition(2, 2);
  ASSERT_NE(side, nullptr);
  EXPECT_THAT(side->listColumn, ElementsAre(2));
  EXPECT_FLOAT_EQ(side->modelScale, 0.9f);
  EXPECT_EQ(tables.battlePositionList.GetBattlePosition(3, 1), nullptr);
}

// ---------------------------------------------------------------- port
TEST_F(ConfigBattleTest, BuildingLevelsAreFoundByIdTypeAndTopLevel) {
  world.Fill(tables.portBuildingList,
             data_test::Table({"buildingId\ttype\tlevel\tupgradeId", "401\t4\t1\t402", "402\t4\t2\t0",
                               "501\t5\t1\t502", "502\t5\t2\t503"}));
  EXPECT_EQ(tables.portBuildingList.GetConfig(402)->level, 2);
  EXPECT_EQ(tables.portBuildingList.GetConfig(4, 1)->buildingId, 401);
  EXPECT_EQ(tables.portBuildingList.GetConfig(4, 3), nullptr);
  // The top level is the row whose upgradeId is 0, not the one with the highest level. Type 5 ends
  // in a row that still names an upgrade, so it has no top row and the result is null.
  EXPECT_EQ(tables.portBuildingList.GetMaxConfig(4)->buildingId, 402);
  EXPECT_EQ(tables.portBuildingList.GetMaxConfig(5), nullptr);
}

TEST_F(ConfigBattleTest, AntiqueEffectsArePerStarAndSkipEmptyEntries) {
  // Semicolons separate the stars, | the effects of one star, and commas the numbers of an effect.
  // Stars count from 1.
  world.Fill(tables.collectionList,
             data_test::Table({"collectionId\tkind\teffect", "30001\t2\t1,10;1,20|2,10;1,30||2,20",
                               "30002\t1\t1,5;;2,5", "30003\t2\t"}));
  const auto compass = tables.collectionList.GetCollection(30001);

  EXPECT_THAT(*compass->GetEffect(1), ElementsAre(IntRow{1, 10}));
  EXPECT_THAT(*compass->GetEffect(2), ElementsAre(IntRow{1, 20}, IntRow{2, 10}));
  EXPECT_THAT(*compass->GetEffect(3), ElementsAre(IntRow{1, 30}, IntRow{2, 20}));
  EXPECT_EQ(compass->GetEffect(4), std::nullopt);
  EXPECT_EQ(compass->GetFragmentId(), 40001);
  // The empty middle entry gives star 2 no effects but still takes up its place, so 2,5 belongs to
  // star 3.
  EXPECT_EQ(tables.collectionList.GetCollection(30002)->GetEffect(2), std::nullopt);
  EXPECT_THAT(*tables.collectionList.GetCollection(30002)->GetEffect(3), ElementsAre(IntRow{2, 5}));
  EXPECT_TRUE(tables.collectionList.GetCollection(30003)->dicEffects().empty());
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Antique 30003: empty effect"));
}

TEST_F(ConfigBattleTest, AntiquesByKindAreTheTablesOwnListsInOrderOfFirstAppearance) {
  world.Fill(tables.collectionList, data_test::Table({"collectionId\tkind\teffect", "30001\t2\t1,1",
                                                      "30002\t1\t1,1", "30003\t2\t1,1"}));
  std::vector<int32_t> kinds;
  for (const auto& [kind, rows] : tables.collectionList.dicCollection()) kinds.push_back(kind);
  // Kind 2 comes first because its row does; a map sorted by key would give 1, 2.
  EXPECT_THAT(kinds, ElementsAre(2, 1));

  const auto* second = tables.collectionList.GetCollections(2);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->size(), 2u);
  EXPECT_EQ((*second)[1]->collectionId, 30003);
  // Asking again returns the same pointer, so no list is built per call. The pointer refers to the
  // table's own data and should not be kept across a reload.
  EXPECT_EQ(tables.collectionList.GetCollections(2), second);
  EXPECT_EQ(tables.collectionList.GetCollections(9), nullptr);
}

TEST_F(ConfigBattleTest, AntiqueStarPricesArePerStar) {
  // Here | separates the stars. The empty second entry leaves star 2 without a price and keeps
  // 10,200 at star 3. Star 4 lies within starMax but has no entry, so the price list alone
  // decides.
  world.Fill(tables.collectionQualityList,
             data_test::Table({"quality\tstarMax\tconsumption", "1\t4\t5,100||10,200", "2\t3\t"}));
  const auto common = tables.collectionQualityList.GetCollectionQuality(1);
  EXPECT_EQ(common->GetConsumption(1), (IntRow{5, 100}));
  EXPECT_EQ(common->GetConsumption(2), std::nullopt);
  EXPECT_EQ(common->GetConsumption(3), (IntRow{10, 200}));
  EXPECT_EQ(common->GetConsumption(4), std::nullopt);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Antique quality 2: empty consumption"));
  EXPECT_EQ(tables.collectionQualityList.GetCollectionQuality(3), nullptr);
}

TEST_F(ConfigBattleTest, ShopGoodsFollowTheMuseumLevel) {
  world.Fill(tables.collectionGoodsList,
             data_test::Table({"goodsId\tcollectionId\tlevel\tgoodsType", "1\t30001\t0\t1", "2\t30001\t2\t1",
                               "3\t30002\t2\t1", "4\t30003\t2\t2"}));
  const tv::ConfigCollectionGoodsList& shop = tables.collectionGoodsList;

  // No museum: level 0.
  ASSERT_NE(shop.GetShopGoods(1, runtime()), nullptr);
  EXPECT_EQ(shop.GetShopGoods(1, runtime())->size(), 1u);
  // A level and type without goods give null, not an empty list, and the log names both numbers.
  EXPECT_EQ(shop.GetShopGoods(2, runtime()), nullptr);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "缺少博物馆等级为0类型为2的配置"));

  world.Fill(tables.portBuildingList, data_test::Table({"buildingId\ttype\tlevel", "602\t6\t2"}));
  const auto museum = tables.portBuildingList.GetConfig(602);
  // From here on the shop sees a museum of level 2. The lambda holds its own copy of the row
  // handle and answers null for other building types.
  runtime().Service<tv::ConfigNeighbours>().portBuilding = [museum](tv::EPortBuilding type) {
    return type == tv::EPortBuilding::Museum ? museum : nullptr;
  };
  const auto* goods = shop.GetShopGoods(1, runtime());
  ASSERT_NE(goods, nullptr);
  ASSERT_EQ(goods->size(), 2u);
  // The level must match exactly: goods 2 and 3 are offered at level 2, while good 1 from level 0
  // is no longer in the list.
  EXPECT_EQ((*goods)[0]->goodsId, 2);
  EXPECT_EQ(shop.GetShopGoods(3, runtime()), nullptr);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "缺少博物馆等级为2类型为3的配置"));
  EXPECT_EQ(shop.GetGoods(4)->collectionId, 30003);
}

TEST_F(ConfigBattleTest, TradingTablesAreKeyedByLevelAndPool) {
  world.Fill(tables.tradingList, data_test::Table({"level\tdiscountPer\tgoodsPoolRate_1\tgoodsPoolRate_2",
                                                   "1\t0.8,0.5\t80,20\t60,40"}));
  world.Fill(tables.tradingGoodsPoolList,
             data_test::Table({"poolId\tgoods\tgoodsRate", "3\t1,7,100,1,3,1,500;2,1,5,1,1,2,50\t30,70"}));
  const auto level = tables.tradingList.GetConfig(1);
  EXPECT_EQ(level->goodsPoolRate_1, (IntRow{80, 20}));
  EXPECT_EQ(level->goodsPoolRate_2, (IntRow{60, 40}));
  // The discounts are an optional array, so presence is asserted before the dereference below.
  ASSERT_TRUE(level->discountPer);
  EXPECT_FLOAT_EQ((*level->discountPer)[1], 0.5f);
  EXPECT_EQ(tables.tradingGoodsPoolList.GetConfig(3)->goods->size(), 2u);
  EXPECT_EQ(tables.tradingGoodsPoolList.GetConfig(4), nullptr);
}

TEST(SkillEffectWordTest, EveryEffectHasItsWordAndAValueOutsideTheEnumerationNone) {
  // The word for None is real text, while numbers outside the enumeration, above or below it, give
  // an empty string. The two cases can be told apart.
  EXPECT_EQ(tv::SkillEffectWord(tv::ESkillEffect::None), "无");
  EXPECT_EQ(tv::SkillEffectWord(tv::ESkillEffect::CritDamage), "暴击伤害");
  EXPECT_EQ(tv::SkillEffectWord(tv::ESkillEffect::StrickBack), "反击");
  EXPECT_EQ(tv::SkillEffectWord(tv::ESkillEffect::NotHeal), "禁疗");
  EXPECT_EQ(tv::SkillEffectWord(static_cast<tv::ESkillEffect>(21)), "");
  EXPECT_EQ(tv::SkillEffectWord(static_cast<tv::ESkillEffect>(-1)), "");
}

}  // namespace
