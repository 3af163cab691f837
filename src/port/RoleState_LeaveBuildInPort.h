#pragma once
// Port state 17: the figure shows again and stands in idle1 (looping); the actor moves on once stateTime
// is above 3 s.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_LeaveBuildInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_LeaveBuildInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::LEAVE_BUILD_IN_PORT;

  RoleState_LeaveBuildInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
