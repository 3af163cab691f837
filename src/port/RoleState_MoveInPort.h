#pragma once
// Port state 12: a walk to the point parma names (a whole number above 0), else to a random NORMAL point
// other than the current one, from that path's first point; the walk's end moves the actor on. Without
// a path the actor moves on at once.
#include <cstdint>

#include "engine/tween/Tween.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_MoveInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_MoveInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::MOVE_IN_PORT;

  RoleState_MoveInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  engine::Sequence sequence;

 protected:
  void EnterState() override;
};

}  // namespace tv
