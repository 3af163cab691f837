// Crew figures in the ship's rooms: one figure per member for the life of the view, placed by seat
// position, parked when unseated, and logged when the data has a room the model lacks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "port/AIManager.h"
#include "port/Role.h"
#include "port/RoleState_IdleWhenFormation.h"
#include "ship/BoatRoom.h"
#include "tests/ship/ShipSceneSupport.h"

namespace ship_scene_test {
namespace {

// Seat changes are made on the ship record through data.boat(), and the checks then read what the
// view made of them: a room's figure list, its cover and the AI register. The constructor sets the
// order the view relies on: crew owned and loaded, level raised, then the view built over that
// record. Room() indexes the model's rooms and Data() the record's, so equal numbers mean the same
// room while the model has one there.
class BoatRoomTest : public ship_test::ShipTest {
 protected:
  ShipScene& scene = AddShipScene(world);

  BoatRoomTest() {
    OwnAndLoad({10001, 10002, 10003});
    data.boat().m_iBoatLevel = 2;  // room 1 (list position 1) has two seats
    view_ = &scene.SetUpView();
  }
  tv::BoatRoom& Room(size_t i) { return *view_->boat->boatRoomManager->rooms[i]; }
  tv::DataBoatRoom& Data(int32_t position) { return *data.boat().GetBoatRoom(position); }
  float X(const tv::BoatRole& figure) { return figure.GetTransform().LocalPosition().x; }

  tv::BoatManager* view_ = nullptr;
};

TEST_F(BoatRoomTest, ASeatedMemberGetsItsFigureBackAndItsBehaviourResumedWhenSeatedAgain) {
  data.boat().AddRoleToRoom(Data(1), 10002);
  ShipEvents();
  ASSERT_EQ(Room(1).boatRoles.size(), 1u);
  EXPECT_FALSE(Room(1).mask->IsActiveSelf()) << "the room change refreshes the cover";
  // Removal empties the room's list, so this handle is what lets the parked figure be examined and
  // compared later.
  const engine::Ref<tv::BoatRole> figure(Room(1).boatRoles[0].Get());
  tv::Role* actor = figure->GetObject().GetComponent<tv::Role>();
  ASSERT_NE(actor, nullptr);

  data.boat().RemoveRole(10002);
  ShipEvents();
  EXPECT_TRUE(Room(1).boatRoles.empty());
  EXPECT_EQ(figure->GetTransform().Parent(), view_->roleManager->hideRoles.Get()) << "parked";
  EXPECT_TRUE(actor->GetRoleAI()->isStopAI);
  EXPECT_TRUE(Room(1).mask->IsActiveSelf()) << "empty again";

  data.boat().AddRoleToRoom(Data(1), 10002);
  ShipEvents();
  ASSERT_EQ(Room(1).boatRoles.size(), 1u);
  EXPECT_EQ(Room(1).boatRoles[0].Get(), figure.Get()) << "the same figure";
  EXPECT_EQ(figure->GetObject().GetComponent<tv::Role>(), actor) << "the same actor";
  EXPECT_FALSE(actor->GetRoleAI()->isStopAI);
  // A second seating that registered the actor again would leave two entries here.
  EXPECT_EQ(view_->aIManager->aiRoleList.size(), 1u) << "registered once";
  EXPECT_FALSE(Room(1).mask->IsActiveSelf());
}

TEST_F(BoatRoomTest, TwoFiguresStandBySeatMoveTheFreeSpotRightAndSwapPlacesWithTheFormationIdle) {
  data.boat().AddRoleToRoom(Data(1), 10002);
  // No ShipEvents() call comes first: figures are placed during the seat change itself.
  EXPECT_NEAR(Room(1).GetEmptyPos().x, Room(1).GetTransform().Position().x, 1e-5f) << "one figure";
  data.boat().AddRoleToRoom(Data(1), 10003);
  tv::BoatRole& first = *Room(1).boatRoles[0];
  tv::BoatRole& second = *Room(1).boatRoles[1];
  // Offsets are local to the room: seat 0 at -1.5 and seat 1 at -0.33.
  EXPECT_NEAR(X(first), -1.5f, 1e-5f);
  EXPECT_NEAR(X(second), -0.33f, 1e-5f);
  const engine::Vector3 room = Room(1).GetTransform().Position();
  EXPECT_NEAR(Room(1).GetEmptyPos().x, room.x + 1.5f, 1e-5f);
  EXPECT_NEAR(Room(1).GetEmptyPos().y, room.y - 0.5f, 1e-5f);

  // Seats are exchanged, not figures, so the references taken above stay good and their x values
  // trade places.
  Data(1).ChangeRolePos(0, 1);
  EXPECT_NEAR(X(first), -0.33f, 1e-5f);
  EXPECT_NEAR(X(second), -1.5f, 1e-5f);
  for (const tv::BoatRole* figure : {&first, &second}) {
    const tv::Role& actor = *figure->GetObject().GetComponent<tv::Role>();
    EXPECT_NE(dynamic_cast<tv::RoleState_IdleWhenFormation*>(actor.GetRoleAI()->GetCurAIState()), nullptr);
  }
}

TEST_F(BoatRoomTest, ADataRoomWithoutAModelRoomIsLoggedAndPlacesNothing) {
  tv::DataBoatRoom& beyond = Data(8);  // stage 1's model has four rooms
  log().Clear();
  view_->boat->boatRoomManager->AddRoleModel(10003, beyond, tv::ESeatFormation::Outside);
  // The text ends in the room index, one less than the list position: position 8 logs 7.
  EXPECT_TRUE(
      log().Contains(engine::LogLevel::Error, "未找到对应的船只房间:" + std::to_string(beyond.roomIndex)));
  for (const auto& room : view_->boat->boatRoomManager->rooms) EXPECT_TRUE(room->boatRoles.empty());
  EXPECT_EQ(view_->aIManager->GetRole(10003), nullptr);
}

}  // namespace
}  // namespace ship_scene_test
