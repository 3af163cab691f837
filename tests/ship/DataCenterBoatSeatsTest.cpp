// The ship record's rooms and seats: a new ship, what one seat change does and in which order, the seat
// operations that do nothing, the saves of swaps and moves, the quick fills, the formation dot, and the
// saved form with what a load keeps of a bad one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ShipFixture.h"

namespace ship_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ids = std::vector<int32_t>;

// A stored room: its seats in the main list, the other lists empty.
std::string StoredRoom(const std::string& seats) {
  // Level, index and type are left out, so a load has to supply them itself.
  return R"({"dicBoatFormations":{"main":{"m_listRoles":[)" + seats + R"(]}}})";
}
std::string SeatText(int32_t roleId, int32_t rolePos) {
  // Key order and spacing match the stored text exactly, because tests look for this as a
  // substring of the save.
  return R"({"roleId":)" + std::to_string(roleId) + R"(,"rolePos":)" + std::to_string(rolePos) + "}";
}

// Seat changes run through one path: the room's seat list changes, the figure follows, the
// member's state is set, and a refresh fires the events and saves. The tests read that path from
// several ends: recorded figure calls, event texts, the save's version and text, and the SDK's
// formation reports. Reading events or reports also empties them, so many tests call ShipEvents()
// or FormationReports() first to drop what the set-up caused. Rooms are addressed by list
// position, 0 being the captain's.
class DataCenterBoatSeatsTest : public ShipTest {};

TEST_F(DataCenterBoatSeatsTest, ANewShipHasTenRoomsWithTheCaptainsSeatAtOneAndTheLevelsSeats) {
  OwnAndLoad({});
  tv::DataCenterBoat& ship = data.boat();
  ASSERT_EQ(ship.m_listDataBoatRooms.size(), 10u);
  EXPECT_EQ(ship.GetBoatLevel(), 1);
  const tv::DataBoatRoom& captain = *ship.GetCaptainRoom();
  EXPECT_TRUE(captain.IsCaptainRoom());
  EXPECT_EQ(captain.level, 1);
  EXPECT_EQ(captain.GetMaxRoleCount(), 1);
  EXPECT_TRUE(captain.IsRolePosUnlock(1));
  // Other rooms count their seats from 0, so a position is meaningful only together with its room.
  EXPECT_FALSE(captain.IsRolePosUnlock(0)) << "the captain's seat is position 1";
  const tv::DataBoatRoom& first = *ship.GetBoatRoom(1);
  EXPECT_EQ(first.roomIndex, 0) << "the list position, not the room index";
  EXPECT_EQ(first.level, 1);
  EXPECT_TRUE(first.IsRolePosUnlock(0));
  EXPECT_FALSE(first.IsRolePosUnlock(1));
  const tv::DataBoatRoom& locked = *ship.GetBoatRoom(3);
  EXPECT_EQ(locked.level, 0);
  EXPECT_EQ(locked.GetMaxRoleCount(), 0);
  // With no seats to offer, a locked room is passed over by whatever looks for a free one.
  EXPECT_TRUE(locked.IsFull()) << "a locked room counts as full";
  EXPECT_EQ(ship.GetMaxRoleCount(), 3);
  // Gives the list position 3, while the room's own roomIndex is 2.
  EXPECT_EQ(ship.GetRoomIndex(locked), 3);
  EXPECT_EQ(ship.GetBoatStage(), 1);
  EXPECT_EQ(ship.GetBoatRoomCount(), 4);
  EXPECT_TRUE(ship.IsNewStage());
  EXPECT_EQ(ship.GetBoxMax(), 10);
  EXPECT_TRUE(ship.IsCaptainRoomEmpty());
  EXPECT_FALSE(ship.IsFull());
  EXPECT_EQ(captain.GetRoomPath(), "captain_room");
  EXPECT_EQ(first.GetRoomThingPath(), "Boat/Texture/room1_thing.png");
  EXPECT_FLOAT_EQ(ship.GetBoatRoom(9)->GetRoomThingPos().y, -0.82f);
}

TEST_F(DataCenterBoatSeatsTest, OneSeatChangeMovesTheFigureThenTheStateThenAnnouncesSavesCountsAndReports) {
  OwnAndLoad({10001, 10002});
  // The recorder has to be in place before the seat change, or the figure call below would not be
  // captured.
  Figures();
  FormationReports();
  // Position -1 leaves the seat to the room; the captain's room answers with position 1, as the
  // stored text shows.
  data.boat().AddToRoom(*data.boat().GetCaptainRoom(), -1, 10002);

  EXPECT_THAT(figures_->calls, ElementsAre("add 10002 room 0 inside state 1"))
      << "the figure before the state";
  EXPECT_THAT(ShipEvents(), ElementsAre("Role(10002)", "Power(0,490)", "Room(1,[],[10002])"));
  EXPECT_TRUE(Member(10002).roleState.IsInState(tv::ERoleState::formation));
  // Saved by the refresh, before the tag counts follow.
  const std::string stored = saves.Stored(tv::EGameSaveType::DataCenter_Boat);
  EXPECT_NE(stored.find(SeatText(10002, 1)), std::string::npos) << stored;
  // The save was written before the count was raised, so the store still has an empty table while
  // memory already gives 1 for tag 5.
  EXPECT_NE(stored.find(R"("dicRoleLabelCount":{}})"), std::string::npos) << stored;
  EXPECT_EQ(data.boat().GetLableCount(5), 1);
  EXPECT_THAT(FormationReports(), ElementsAre(R"({"properties":{"cur_formation":1}})"));
  EXPECT_EQ(data.boat().GetTotalPower(), 490);
  EXPECT_FALSE(data.boat().IsCaptainRoomEmpty());
}

TEST_F(DataCenterBoatSeatsTest, ASeatChangeThatDoesNothingFiresAndSavesNothingYetReportsTheCount) {
  OwnAndLoad({10001, 10002, 10003});
  data.boat().AddRole(Member(10001), tv::ESeatFormation::Inside);
  ShipEvents();
  FormationReports();
  // Compared after each case: an unchanged version means that nothing was written.
  const int64_t version = SavedVersion();
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  tv::DataBoatRoom& captain = *data.boat().GetCaptainRoom();
  tv::DataBoatRoom& first = *data.boat().GetBoatRoom(1);
  // The three entry points refuse on different grounds, a full room, a member not owned, already
  // aboard or not seated, but each still reports the unchanged count of 1.
  for (const Case& c : {Case{"a full room", [&] { data.boat().AddToRoom(captain, -1, 10002); }},
                        Case{"a member not owned", [&] { data.boat().AddToRoom(first, -1, 10009); }},
                        Case{"a full room again", [&] { data.boat().AddRoleToRoom(captain, 10002); }},
                        Case{"a member aboard", [&] { data.boat().AddRoleToRoom(first, 10001); }},
                        Case{"not owned", [&] { data.boat().AddRoleToRoom(first, 10009); }},
                        Case{"not seated", [&] { data.boat().RemoveRole(10003); }}}) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_THAT(ShipEvents(), IsEmpty());
    EXPECT_EQ(SavedVersion(), version);
    EXPECT_THAT(FormationReports(), ElementsAre(R"({"properties":{"cur_formation":1}})"));
  }
  data.boat().MoveRole(first, 10003);
  EXPECT_THAT(ShipEvents(), IsEmpty()) << "a member not seated does not move";
  EXPECT_THAT(FormationReports(), IsEmpty()) << "a move reports nothing";
}

TEST_F(DataCenterBoatSeatsTest, AddRoleTakesTheFirstFreeSeatInRoomOrderAndNothingOnAFullShip) {
  OwnAndLoad({10001, 10002, 10003, 10004});
  Figures();
  // 10001 comes twice; the second call finds it aboard and takes no seat, so 10002 still gets room
  // 2.
  for (const int32_t roleId : {10003, 10001, 10001, 10002, 10004})
    data.boat().AddRole(Member(roleId), tv::ESeatFormation::Outside);
  EXPECT_EQ(Seated(0), Ids{10003});
  EXPECT_EQ(Seated(1), Ids{10001});
  EXPECT_EQ(Seated(2), Ids{10002});
  EXPECT_THAT(data.boat().GetAllRoleIds(), ElementsAre(10003, 10001, 10002));
  EXPECT_TRUE(data.boat().IsFull());
  EXPECT_TRUE(Member(10004).roleState.IsInState(tv::ERoleState::free)) << "no seat left";
  // Outside reaches the figure, but the member's state becomes formation just as with Inside.
  EXPECT_EQ(figures_->calls.front(), "add 10003 room 0 outside state 1") << "only the pose stays outside";
  EXPECT_TRUE(Member(10003).roleState.IsInState(tv::ERoleState::formation));
  // 10003 gives the 6; 10001 names tag 5 twice and 10002 once, which makes 3.
  EXPECT_THAT(crew_test::Entries(data.boat().dicRoleLabelCount),
              ElementsAre(std::pair{6, 1}, std::pair{5, 3}));
}

// The id sequence is the same after both changes; the seats are not.
TEST_F(DataCenterBoatSeatsTest, ASwapAndAMoveThatKeepTheIdSequenceAreStillSaved) {
  OwnAndLoad({10001, 10002, 10003});
  data.boat().SetBoatLevel(2, tv::ERefresh::Yes);  // room 1 seats two, rooms 2 and 3 one each
  Figures();
  // 10001 takes the captain's seat, 10002 and 10003 seats 0 and 1 of room 1.
  for (const int32_t roleId : {10001, 10002, 10003})
    data.boat().AddRole(Member(roleId), tv::ESeatFormation::Inside);
  ShipEvents();
  const int64_t version = SavedVersion();

  data.boat().GetBoatRoom(1)->ChangeRolePos(0, 1);
  // Old and new values are equal in both events, so a listener cannot rely on a difference to know
  // that something moved.
  EXPECT_THAT(ShipEvents(),
              ElementsAre("Power(2470,2470)", "Room(3,[10001,10002,10003],[10001,10002,10003])"));
  EXPECT_EQ(figures_->calls.back(), "refresh room 0");
  EXPECT_EQ(SavedVersion(), version + 1);
  // The list order is kept and just the positions change: 10002 now holds 1 and 10003 holds 0.
  EXPECT_NE(
      saves.Stored(tv::EGameSaveType::DataCenter_Boat).find(SeatText(10002, 1) + "," + SeatText(10003, 0)),
      std::string::npos);

  data.boat().MoveRole(*data.boat().GetBoatRoom(2), 10003);  // the last of room 1 into the empty room 2
  // The member's event comes twice because a move takes it out of one seat and puts it into
  // another, yet power and room are announced once, and one save follows.
  EXPECT_THAT(ShipEvents(), ElementsAre("Role(10003)", "Role(10003)", "Power(2470,2470)",
                                        "Room(3,[10001,10002,10003],[10001,10002,10003])"));
  EXPECT_EQ(SavedVersion(), version + 2);
  tv::DataCenterBoat next;
  next.Load();
  // 10002 stays at position 1 although seat 0 is now free: those left behind are not moved up.
  EXPECT_EQ(next.GetBoatRoom(1)->GetRoomRoles(), (std::vector<tv::DataBoatRoomRole>{{10002, 1}}));
  EXPECT_EQ(next.GetBoatRoom(2)->GetRoleIds(), Ids{10003});
}

TEST_F(DataCenterBoatSeatsTest, TheShipsQuickFillSeatsTheStrongestRoomByRoomTagMatchingFirstThenTheRest) {
  OwnAndLoad({10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008});
  data.boat().SetBoatLevel(6, tv::ERefresh::Yes);  // three seats in every room, each asking a tag
  ShipEvents();
  data.boat().QuickAddRole();

  EXPECT_EQ(Seated(0), Ids{10001}) << "no member has a captain skill: the strongest";
  // 10001 carries tag 5 as well, but the captain's room is filled first and has already taken it.
  EXPECT_EQ(Seated(1), (Ids{10006, 10002, 10003})) << "tag 5 first; the unmatched 10003 in the second pass";
  // The second pass begins after the first has gone through all rooms. Were both passes run room
  // by room, this room would have taken members who match room 3.
  EXPECT_THAT(Seated(2), IsEmpty()) << "tag 5 again, and nobody with it is left";
  EXPECT_EQ(Seated(3), (Ids{10004, 10005, 10008}));
  EXPECT_EQ(Seated(4), Ids{10007});
  const std::vector<std::string> events = ShipEvents();
  // Eight members are seated, but the room event is fired once for the whole fill.
  EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("Room("); }), 1)
      << "one refresh";
  EXPECT_EQ(data.boat().GetLableCount(7), 4);
}

TEST_F(DataCenterBoatSeatsTest, TheQuickFillSkipsGivenCrewThatIsNotOwnedOrNotFreeWithAWarning) {
  OwnAndLoad({10001, 10002, 10003, 10004});
  // Owned but busy, which is refused separately from the unowned id 0.
  Member(10003).ChangeRoleState(tv::ERoleState::port);
  log().Clear();
  data.boat().QuickAddRole({0, 10003, 10002});  // the guide's ids when its parameter is absent: 0

  // Given crew go ahead of stronger members: 10002 gets the first seat although 10001 is free.
  EXPECT_EQ(Seated(0), Ids{10002});
  EXPECT_FALSE(data.boat().IsRoleInBoat(10003));
  EXPECT_TRUE(Member(10003).roleState.IsInState(tv::ERoleState::port)) << "stays at the port";
  EXPECT_THAT(log().Texts(engine::LogLevel::Warning),
              ElementsAre("quick formation: crew 0 is not owned; it is not seated",
                          "quick formation: crew 10003 is not free; it is not seated"));
  // The seats left over are filled from the remaining free crew, strongest first.
  EXPECT_EQ(Seated(1), Ids{10001});
  EXPECT_EQ(Seated(2), Ids{10004});
}

TEST_F(DataCenterBoatSeatsTest, ARoomsQuickFillPutsTagMatchingCrewFirstOnlyInALevelThreeRoom) {
  OwnAndLoad({10002, 10003, 10004, 10005});
  data.boat().SetBoatLevel(4, tv::ERefresh::Yes);  // room 1 level 3 asks tag 5, room 2 level 2
  ShipEvents();
  tv::DataBoatRoom& levelThree = *data.boat().GetBoatRoom(1);
  levelThree.QuickAddRole();
  // 10002 has a power of 490 against 880 and 770 for the next two; its tag alone puts it in front.
  // 10005 finds no seat left.
  EXPECT_EQ(Seated(1), (Ids{10002, 10003, 10004})) << "the weakest, with tag 5, first";
  // The event gives the number now aboard, then the ids before and after.
  EXPECT_EQ(ShipEvents().back(), "Room(3,[],[10002,10003,10004])");

  // Frees all four members again, so that room 2 chooses from the same crew as room 1 did.
  data.boat().ClearAllRole();
  data.boat().GetBoatRoom(2)->QuickAddRole();
  EXPECT_EQ(Seated(2), (Ids{10003, 10004})) << "level 2: strongest first, tags not asked";

  // Nobody free: nothing changes, nothing is fired. The strongest aboard stay, and it refreshes.
  data.boat().GetBoatRoom(1)->AddRole(Member(10005), -1, tv::ESeatFormation::Inside);
  data.boat().GetBoatRoom(1)->AddRole(Member(10002), -1, tv::ESeatFormation::Inside);
  ShipEvents();
  // The room still has a free third seat, but all four members are aboard, and the fill does not
  // take crew from another room.
  levelThree.QuickAddRole();
  EXPECT_THAT(ShipEvents(), IsEmpty());
  EXPECT_EQ(Seated(1), (Ids{10005, 10002}));
  data.boat().RemoveRole(10003);
  ShipEvents();
  data.boat().GetBoatRoom(2)->QuickAddRole();
  // The freed 10003 (880) is ranked together with 10004 (770), who already sits here, so 10003
  // comes first.
  EXPECT_EQ(Seated(2), (Ids{10003, 10004}));
  EXPECT_EQ(ShipEvents().back(), "Room(4,[10005,10002,10004],[10005,10002,10003,10004])");
}

TEST_F(DataCenterBoatSeatsTest, TheFormationDotOffersAFreeSeatToAFreeMemberOrAStrongerOneForAWeakerSeat) {
  OwnAndLoad({10002, 10005});
  EXPECT_TRUE(data.boat().HaveFormationRedDot()) << "free seats and free crew";
  data.boat().AddRole(Member(10002), tv::ESeatFormation::Inside);
  data.boat().AddRole(Member(10005), tv::ESeatFormation::Inside);
  // One of the three seats is still open: a free seat without a free member does not light the
  // dot.
  EXPECT_FALSE(data.boat().HaveFormationRedDot()) << "nobody free";
  crew.Own(10004);  // 770, stronger than 10002 (490)
  data.boat().AddRole(Member(10004), tv::ESeatFormation::Inside);
  ASSERT_TRUE(data.boat().IsFull());
  crew.Own(10003);  // 880, free: stronger than somebody aboard
  EXPECT_TRUE(data.boat().HaveMorePowerRole());
  EXPECT_TRUE(data.boat().HaveFormationRedDot());
  data.boat().RemoveRole(10002);
  data.boat().AddRole(Member(10003), tv::ESeatFormation::Inside);
  // The ship is full again, and 490 beats nobody aboard, so the second way to light the dot fails
  // too.
  EXPECT_FALSE(data.boat().HaveFormationRedDot()) << "the free 10002 is the weakest";
}

TEST_F(DataCenterBoatSeatsTest, TheSavedFormIsTheKeyTableWithZerosAndReadsBack) {
  OwnAndLoad({10001});
  data.boat().AddRole(Member(10001), tv::ESeatFormation::Inside);
  // The seat change saved before counting tags, so this explicit save is what brings the count of
  // tag 5 into the store.
  data.boat().Save();
  // The three formations are written even when empty.
  const std::string empty =
      R"({"main":{"m_listRoles":[]},"dungeon":{"m_listRoles":[]},"role":{"m_listRoles":[]}})";
  std::string rooms =
      R"({"roomIndex":0,"level":1,"roomType":1,"dicBoatFormations":{"main":{"m_listRoles":[)" +
      SeatText(10001, 1) + R"(]},"dungeon":{"m_listRoles":[]},"role":{"m_listRoles":[]}}})";
  // List positions 1 to 9 are stored with indices 0 to 8, so index 0 occurs twice, here and in the
  // captain's room. The first two are open at ship level 1, the others locked at 0.
  for (int32_t index = 0; index < 9; ++index)
    rooms += R"(,{"roomIndex":)" + std::to_string(index) + R"(,"level":)" + (index < 2 ? "1" : "0") +
             R"(,"roomType":2,"dicBoatFormations":)" + empty + "}";
  // The whole text is compared, so a renamed, added or reordered key breaks this check, as it
  // would change the stored form.
  EXPECT_EQ(saves.Stored(tv::EGameSaveType::DataCenter_Boat),
            R"({"m_listDataBoatRooms":[)" + rooms + R"(],"m_iBoatLevel":1,"dicRoleLabelCount":{"5":2}})");

  // Comparing the JSON of a freshly loaded record covers rooms, seats and counts at once.
  tv::DataCenterBoat next;
  next.Load();
  EXPECT_EQ(next.ToJson(), data.boat().ToJson());
}

TEST_F(DataCenterBoatSeatsTest, ALoadDropsSeatsThatBreakTheRulesOneLineEachAndFreesTheMemberLeftWithout) {
  OwnAndLoad({10001, 10002, 10003, 10004});
  // These three are marked as aboard, as a save with good seats would have them; the load has to
  // free the ones whose seats it drops.
  for (const int32_t roleId : {10002, 10003, 10004})
    Member(roleId).ChangeRoleState(tv::ERoleState::formation);
  // Room 0 is good. Room 1 names an unowned id and repeats 10001, room 2 has one bad position and
  // one good seat, and room 3 combines an unknown formation, a malformed seat and a seat in a
  // locked room.
  std::string rooms = StoredRoom(SeatText(10001, 1)) + "," +
                      StoredRoom(SeatText(99999, 0) + "," + SeatText(10001, 0)) + "," +
                      StoredRoom(SeatText(10002, 5) + "," + SeatText(10004, 0)) + "," +
                      R"({"dicBoatFormations":{"guard":{"m_listRoles":[]},"main":{"m_listRoles":[)" +
                      SeatText(10003, 0) + R"(,{"roleId":"x","rolePos":0}]}}})";
  // Brings the list to ten rooms, so that the one added after the loop is the eleventh.
  for (int32_t i = 4; i < 10; ++i) rooms += "," + StoredRoom("");
  rooms += "," + StoredRoom(SeatText(10003, 0));  // an eleventh room
  data.boat().SaveString(R"({"m_listDataBoatRooms":[)" + rooms + R"(],"m_iBoatLevel":1})");
  log().Clear();
  data.boat().Load();

  EXPECT_EQ(Seated(0), Ids{10001});
  EXPECT_THAT(Seated(1), IsEmpty());
  EXPECT_EQ(Seated(2), Ids{10004});
  EXPECT_THAT(Seated(3), IsEmpty()) << "a locked room";
  // Faults in the form of the text come first, then seats that break a rule, both in room order.
  // 10001 keeps its first seat, and the 10003 in the eleventh room adds no line because that room
  // is not read.
  EXPECT_THAT(
      log().Texts(engine::LogLevel::Error),
      ElementsAre("DataCenter_Boat: holds 11 rooms; those after the tenth are ignored",
                  "DataCenter_Boat: room 3 names an unknown formation \"guard\"; it is skipped",
                  "DataCenter_Boat: room 3 main seat 1 is not a crew id and a position; it is dropped",
                  "DataCenter_Boat: room 1 crew 99999 is not owned; the seat is dropped",
                  "DataCenter_Boat: room 1 crew 10001 is seated twice; the seat is dropped",
                  "DataCenter_Boat: room 2 crew 10002 sits at position 5, which the room does not offer; "
                  "the seat is dropped",
                  "DataCenter_Boat: room 3 crew 10003 sits at position 0, which the room does not offer; "
                  "the seat is dropped"));
  EXPECT_TRUE(Member(10002).roleState.IsInState(tv::ERoleState::free)) << "left without a seat";
  EXPECT_TRUE(Member(10003).roleState.IsInState(tv::ERoleState::free));
  EXPECT_TRUE(Member(10004).roleState.IsInState(tv::ERoleState::formation));
  // 10001 was not marked as formation before the load, and a valid seat does not change that.
  EXPECT_TRUE(Member(10001).roleState.IsInState(tv::ERoleState::free))
      << "its state is not the ship's to mend";

  // Both fields have the wrong type: each logs one error and falls back to a new ship's value, ten
  // empty rooms and level 1.
  data.boat().SaveString(R"({"m_listDataBoatRooms":"ten rooms","m_iBoatLevel":"two"})");
  log().Clear();
  data.boat().Load();
  EXPECT_EQ(data.boat().m_listDataBoatRooms.size(), 10u);
  EXPECT_EQ(data.boat().m_iBoatLevel, 1);
  EXPECT_TRUE(data.boat().GetAllRoleIds().empty());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace ship_test
