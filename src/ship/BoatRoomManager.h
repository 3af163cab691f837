#pragma once
// The ship scene's crew figures per room, as the ship record tells it about seat changes. The figures
// themselves belong to the ship scene; until it places them these do nothing, and without a scene the
// seat change only changes data. Main loop only.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ship/ESeatFormation.h"

namespace tv {

class DataBoatRoom;

class BoatRoomManager : public engine::Behaviour {
 public:
  TV_CLASS(BoatRoomManager, engine::Behaviour);

  // The figure of a member just seated enters its room; Inside takes the formation pose.
  virtual void AddRoleModel(int32_t /*roleId*/, const DataBoatRoom& /*room*/,
                            ESeatFormation /*isFormation*/) {}
  // The figure of a member just unseated leaves the room and stops its behaviour.
  virtual void RemoveRoleModel(int32_t /*roleId*/, const DataBoatRoom& /*room*/) {}
  // The room's figures take their seat positions again (after a swap).
  virtual void RefreshBoatRoom(const DataBoatRoom& /*room*/) {}
};

}  // namespace tv
