#pragma once
// Ship state 5: busy (looping), timed by the row's loopTime.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_Busy : public RoleAIState {
 public:
  TV_CLASS(RoleState_Busy, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::BUSY;

  RoleState_Busy(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
