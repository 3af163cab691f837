#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ship/DataCenterBoat.h"
#include "tests/crew/CrewFixture.h"

namespace {

using ::testing::ElementsAre;

class DataCenterBoatTest : public crew_test::CrewTest {};

TEST_F(DataCenterBoatTest, SeatedIdsAnswerTheCrewQueries) {
  tv::DataCenterBoat& ship = boat();
  EXPECT_EQ(ship.GetDataKey(), tv::EGameSaveType::DataCenter_Boat);
  EXPECT_EQ(ship.GetBoatLevel(), 1);
  EXPECT_EQ(ship.GetMaxRoleCount(), 0);

  Seat({10002, 10001});
  EXPECT_THAT(ship.GetAllRoleIds(), ElementsAre(10002, 10001));
  EXPECT_TRUE(ship.IsRoleInBoat(10001));
  EXPECT_FALSE(ship.IsRoleInBoat(10003));
  tv::BaseRole role;
  role.Init(10002);
  EXPECT_TRUE(ship.IsRoleInBoat(role));

  EXPECT_EQ(ship.GetMaxRoleCount(), 28) << "the fixture's level 1: the captain's seat and three a room";
}

TEST_F(DataCenterBoatTest, TagCountsAreCountedAfreshOverTheSeatedCrew) {
  tv::DataCenterBoat& ship = boat();
  Seat({10001, 10002, 10004, 99999});  // tags 5+6, 5, 6; no row
  EXPECT_EQ(ship.GetBoatTagCount(5), 2);
  EXPECT_EQ(ship.GetBoatTagCount(6), 2);
  EXPECT_EQ(ship.GetBoatTagCount(7), 0);
  EXPECT_TRUE(ship.IsTagInBoat(6));
  EXPECT_FALSE(ship.IsTagInBoat(7));
  // The kept counts are not what is asked: a crew member leaving without a recount still leaves.
  for (const int32_t roleId : {10001, 10002, 99999}) ship.GetRoleInBoatRoom(roleId)->RemoveRole(roleId);
  EXPECT_EQ(ship.GetLableCount(5), 2);
  EXPECT_EQ(ship.GetBoatTagCount(5), 0);
  EXPECT_EQ(ship.GetBoatTagCount(6), 1);
}

TEST_F(DataCenterBoatTest, AddRoleTakesTheNextFreeSeatOnceAndCountsTheTags) {
  tv::BaseRole& first = Own(10001);   // tags 5 and 6
  tv::BaseRole& second = Own(10002);  // tag 5
  tv::BaseRole& third = Own(10003);
  first.roleState.SetRoleState(tv::ERoleState::free);
  boat().AddRole(first, tv::ESeatFormation::Outside);
  EXPECT_TRUE(boat().GetAllRoleIds().empty()) << "no seat exists before the rooms do";

  Fill(tables_->boatList, "boatLevel\troomLevel\n1\t1\n");  // the captain's seat and one more
  boat().InitData();
  boat().AddRole(first, tv::ESeatFormation::Outside);
  boat().AddRole(first, tv::ESeatFormation::Outside);
  boat().AddRole(second, tv::ESeatFormation::Inside);
  boat().AddRole(third, tv::ESeatFormation::Outside);
  EXPECT_THAT(boat().GetAllRoleIds(), ElementsAre(10001, 10002)) << "aboard once; the third finds no seat";
  EXPECT_THAT(crew_test::Entries(boat().dicRoleLabelCount), ElementsAre(std::pair{5, 2}, std::pair{6, 1}));
  EXPECT_TRUE(first.roleState.IsInState(tv::ERoleState::formation))
      << "a seat is in the formation, whatever the pose";
  EXPECT_TRUE(second.roleState.IsInState(tv::ERoleState::formation));
  EXPECT_TRUE(third.roleState.IsInState(tv::ERoleState::free));
  tv::DataCenterBoat stored;
  stored.Load();
  EXPECT_THAT(stored.GetAllRoleIds(), ElementsAre(10001, 10002));
}

TEST_F(DataCenterBoatTest, TotalPowerCountsSeatedOwnedCrewAndAlwaysAnnounces) {
  const int32_t power = Own(10001).GetPower();
  Seat({10001, 10002});  // 10002 is not owned

  boat().RefreshTotalPower();
  EXPECT_EQ(boat().GetTotalPower(), power);
  boat().RefreshTotalPower();
  const std::string p = std::to_string(power);
  EXPECT_THAT(CrewEvents(), ElementsAre("Power(0," + p + ")", "Power(" + p + "," + p + ")"));
}

TEST_F(DataCenterBoatTest, AnEarlierCopyOfLevelAndTagCountsLoadsWithEmptyRoomsAndAZeroLevelReadsAsOne) {
  tv::DataCenterBoat loaded;
  loaded.SaveString(R"({"m_iBoatLevel":3,"dicRoleLabelCount":{"5":1,"6":1}})");
  loaded.Load();
  EXPECT_EQ(loaded.m_iBoatLevel, 3);
  EXPECT_EQ(loaded.m_listDataBoatRooms.size(), 10u);
  EXPECT_TRUE(loaded.GetAllRoleIds().empty());
  EXPECT_TRUE(loaded.dicRoleLabelCount.empty()) << "counted afresh over the seated crew";

  loaded.SaveString(R"({"m_iBoatLevel":0})");
  loaded.Load();
  EXPECT_EQ(loaded.m_iBoatLevel, 1);
}

}  // namespace
