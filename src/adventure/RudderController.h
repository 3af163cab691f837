#pragma once
// The ship's rudder on the rudder window: the wheel the player swipes and the light that runs around
// its reward slots onto the drawn case. Only what the map and the case machine reach exists yet; the
// rudder's own work fills in the wheel, the light and its events.
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class RudderController : public engine::Behaviour {
 public:
  TV_CLASS_NAME(RudderController);

  // Puts the wheel and the light back to their starting state.
  void ResetInit() {}

  // Whether a spin is accepted; a running case locks it.
  bool isCanRotate = true;
};

}  // namespace tv
