#pragma once
// Port state 18, a crew member on its way to a meeting: the caller (entering by its own row) takes a free
// meeting point and starts the partner search; a called partner comes with its point already set. Each
// walks from its point in the graph to its meeting point and, there, faces the way the point says, stands
// in idle1 and frees the point; the meeting controller then switches both to the meeting row. While a
// meeting runs, an actor without a point moves on at once, and so does a caller that finds no free point.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ClassName.h"
#include "port/PathNode.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_WaitForJoinInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_WaitForJoinInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::WAIT_FOR_JOIN_IN_PORT;

  RoleState_WaitForJoinInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  // The meeting is called off: the walk to the point ends where it is, a point not yet reached is freed
  // and forgotten, and the actor moves on when this is its current state.
  void GiveUp();

  // The meeting point this actor walks to (set in advance for a called partner).
  engine::Ref<PathNode> joinNode;
  engine::Sequence sequence;

 protected:
  void EnterState() override;

 private:
  void Arrive();
};

}  // namespace tv
