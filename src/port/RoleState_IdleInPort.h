#pragma once
// Port state 13: a random looping idle (Role::RomdamIdle), timed by the row's loopTime.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_IdleInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_IdleInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::IDLE_IN_PORT;

  RoleState_IdleInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
