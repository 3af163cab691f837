/*
 * Checks how the boat record seats crew and answers from its seats: who is aboard, how many fit,
 * how often a tag occurs and what the crew's power adds up to. Rooms have to exist before anyone
 * can sit, so a test seats crew through the helper or fills the boat table and calls InitData
 * first. What was saved is checked by loading a second boat from the same store.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ship/DataCenterBoat.h"
#include "tests/crew/CrewParts.h"

namespace {

using ::testing::ElementsAre;

class DataCenterBoatTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
};

TEST_F(DataCenterBoatTest, SeatedIdsAnswerTheCrewQueries) {
  tv::DataCenterBoat& ship = data.boat();
  EXPECT_EQ(ship.GetDataKey(), tv::EGameSaveType::DataCenter_Boat);
  EXPECT_EQ(ship.GetBoatLevel(), 1);
  EXPECT_EQ(ship.GetMaxRoleCount(), 0);

  crew.Seat({10002, 10001});
  EXPECT_THAT(ship.GetAllRoleIds(), ElementsAre(10002, 10001));
  EXPECT_TRUE(ship.IsRoleInBoat(10001));
  EXPECT_FALSE(ship.IsRoleInBoat(10003));
  // This member is made from the id alone and is not in the roster, so the match goes by id.
  tv::BaseRole role;
  role.Init(10002);
  EXPECT_TRUE(ship.IsRoleInBoat(role));

  // Ten rooms, of which the captain's holds one seat: 1 + 9 * 3 = 28.
  EXPECT_EQ(ship.GetMaxRoleCount(), 28) << "the fixture's level 1: the captain's seat and three a room";
}

TEST_F(DataCenterBoatTest, TagCountsAreCountedAfreshOverTheSeatedCrew) {
  tv::DataCenterBoat& ship = data.boat();
  crew.Seat({10001, 10002, 10004, 99999});  // tags 5+6, 5, 6; no row
  // Tag 5 comes from 10001 and 10002, tag 6 from 10001 and 10004; 99999 has no crew row and adds
  // nothing.
  EXPECT_EQ(ship.GetBoatTagCount(5), 2);
  EXPECT_EQ(ship.GetBoatTagCount(6), 2);
  EXPECT_EQ(ship.GetBoatTagCount(7), 0);
  EXPECT_TRUE(ship.IsTagInBoat(6));
  EXPECT_FALSE(ship.IsTagInBoat(7));
  // The kept counts are not what is asked: a crew member leaving without a recount still leaves.
  for (const int32_t roleId : {10001, 10002, 99999}) ship.GetRoleInBoatRoom(roleId)->RemoveRole(roleId);
  // The kept count still says 2, while the fresh count sees only 10004 aboard and finds no tag 5.
  EXPECT_EQ(ship.GetLableCount(5), 2);
  EXPECT_EQ(ship.GetBoatTagCount(5), 0);
  EXPECT_EQ(ship.GetBoatTagCount(6), 1);
}

TEST_F(DataCenterBoatTest, AddRoleTakesTheNextFreeSeatOnceAndCountsTheTags) {
  tv::BaseRole& first = crew.Own(10001);   // tags 5 and 6
  tv::BaseRole& second = crew.Own(10002);  // tag 5
  tv::BaseRole& third = crew.Own(10003);
  first.roleState.SetRoleState(tv::ERoleState::free);
  data.boat().AddRole(first, tv::ESeatFormation::Outside);
  EXPECT_TRUE(data.boat().GetAllRoleIds().empty()) << "no seat exists before the rooms do";

  world.Fill(data.tables->boatList, "boatLevel\troomLevel\n1\t1\n");  // the captain's seat and one more
  data.boat().InitData();
  data.boat().AddRole(first, tv::ESeatFormation::Outside);
  data.boat().AddRole(first, tv::ESeatFormation::Outside);
  data.boat().AddRole(second, tv::ESeatFormation::Inside);
  data.boat().AddRole(third, tv::ESeatFormation::Outside);
  EXPECT_THAT(data.boat().GetAllRoleIds(), ElementsAre(10001, 10002))
      << "aboard once; the third finds no seat";
  // Counting 10001 twice would show here as 3 for tag 5 and 2 for tag 6.
  EXPECT_THAT(crew_test::Entries(data.boat().dicRoleLabelCount),
              ElementsAre(std::pair{5, 2}, std::pair{6, 1}));
  EXPECT_TRUE(first.roleState.IsInState(tv::ERoleState::formation))
      << "a seat is in the formation, whatever the pose";
  EXPECT_TRUE(second.roleState.IsInState(tv::ERoleState::formation));
  EXPECT_TRUE(third.roleState.IsInState(tv::ERoleState::free));
  // The test makes no save of its own, so finding both ids here shows that AddRole stored them.
  tv::DataCenterBoat stored;
  stored.Load();
  EXPECT_THAT(stored.GetAllRoleIds(), ElementsAre(10001, 10002));
}

TEST_F(DataCenterBoatTest, TotalPowerCountsSeatedOwnedCrewAndAlwaysAnnounces) {
  const int32_t power = crew.Own(10001).GetPower();
  crew.Seat({10001, 10002});  // 10002 is not owned

  data.boat().RefreshTotalPower();
  EXPECT_EQ(data.boat().GetTotalPower(), power);
  // Nothing changed since the first call, yet the second still reports, with the same figure as
  // old and new.
  data.boat().RefreshTotalPower();
  const std::string p = std::to_string(power);
  EXPECT_THAT(crew.CrewEvents(), ElementsAre("Power(0," + p + ")", "Power(" + p + "," + p + ")"));
}

TEST_F(DataCenterBoatTest, AnEarlierCopyOfLevelAndTagCountsLoadsWithEmptyRoomsAndAZeroLevelReadsAsOne) {
  tv::DataCenterBoat loaded;
  // This stored text has no room list, so nobody is aboard and the stored tag counts have no crew
  // to stand on.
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
