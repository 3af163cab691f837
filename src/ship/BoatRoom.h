#pragma once
// One room of a ship model: the room and furniture pictures of its data room, the cover shown while the
// room is locked or empty, and the crew figures standing in it, figure i on seat record i of the room's
// main seat list. A figure stands in at most one room; one that leaves is parked under the figure
// cache's holder, never destroyed. Main loop only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ClassName.h"
#include "ship/BoatRole.h"

namespace tv {

class BoatRoomManager;
class DataBoatRoom;

class BoatRoom : public engine::Behaviour {
 public:
  TV_CLASS(BoatRoom, engine::Behaviour);
  static engine::FieldList Fields();

  // Keeps both, then RefreshRoomRoles.
  void Init(std::shared_ptr<DataBoatRoom> room, BoatRoomManager& roomManager);
  // Parks the room's figures, then a figure per seat record in order; pictures and cover.
  void RefreshRoomRoles();
  // Gives the figure an actor when it has none, appends it, puts it in the room at local y −1, places all.
  void AddRoomRoleModel(int32_t roleId, BoatRole& figure);
  // Takes the figure out and parks it; places those that remain.
  void RemoveRoomRoleModel(BoatRole& figure);
  // Every figure's home at 1.17 × its seat position − 1.5 (its local y and z kept).
  void SetRolePosition();
  void SetFormationPosition() { SetRolePosition(); }
  // The cover while the room is locked (level 0) or empty.
  void RefreshMask();
  // Parks every figure of the room.
  void ClearRoles();
  // Where the formation screen shows the free-seat marker.
  engine::Vector3 GetEmptyPos() const;
  engine::Vector3 GetRoomSize() const;

  const DataBoatRoom* GetDataBoatRoom() const { return dataBoatRoom.get(); }

  engine::Ref<engine::SpriteRenderer> spriteRender;
  engine::Ref<engine::SpriteRenderer> roomThing;
  engine::Ref<engine::Object> mask;
  std::shared_ptr<DataBoatRoom> dataBoatRoom;
  std::vector<engine::Ref<BoatRole>> boatRoles;
  engine::Ref<BoatRoomManager> RoomsManger;
  float roleInterval = 1.17f;

 private:
  void Park(BoatRole& figure);
  void SetPictures();
};

}  // namespace tv
