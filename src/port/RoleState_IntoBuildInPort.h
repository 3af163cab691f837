#pragma once
// Port state 16: a walk to a random BUILDING point, from that path's first point; at the door the figure
// and its line hide, and from then on the actor moves on once stateTime is above hideTime (the row's
// parma, whole seconds; 2 until a row sets it). Without a path the actor moves on at once.
#include <cstdint>

#include "engine/tween/Tween.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_IntoBuildInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_IntoBuildInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::INTO_BUILD_IN_PORT;

  RoleState_IntoBuildInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  engine::Sequence sequence;
  bool startHide = false;
  int32_t hideTime = 2;

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;

 private:
  void AtTheDoor();
};

}  // namespace tv
