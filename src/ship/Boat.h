#pragma once
// One ship model of the ship scene, as the ship record reaches it: the manager of its rooms' crew figures.
// The model's hull, sails and zoom belong to the ship scene. Main loop only.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "ship/BoatRoomManager.h"

namespace tv {

class Boat : public engine::Behaviour {
 public:
  TV_CLASS(Boat, engine::Behaviour);

  engine::Ref<BoatRoomManager> boatRoomManager;
};

}  // namespace tv
