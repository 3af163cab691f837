#pragma once
// Ship state 1: a random looping idle (draw 0 to 99: 0 to 29 idle1, 30 to 59 idle2, 60 to 99 idle3), timed by
// the row's loopTime.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_Idle : public RoleAIState {
 public:
  TV_CLASS(RoleState_Idle, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::IDEL;

  RoleState_Idle(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
