#pragma once
// Ship state 8: a walk to and fro inside the room, 0.02 local units a frame (not a second) towards a
// target drawn between the figure's x and the room's right (0.7) or left (−1.3) bound, the figure facing
// the way it goes; the actor moves on once within 0.1 of the target.
#include <cstdint>

#include "engine/core/Math.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_RandomMoveInBoat : public RoleAIState {
 public:
  TV_CLASS(RoleState_RandomMoveInBoat, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::RANDOM_MOVE_IN_BOAT;

  RoleState_RandomMoveInBoat(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  engine::Vector2 curPos;
  engine::Vector2 endPos;
  float rightMax = 0.7f;
  float leftMax = -1.3f;
  float speed = 0.02f;

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
