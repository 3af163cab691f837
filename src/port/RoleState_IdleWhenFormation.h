#pragma once
// Ship state 9, the formation pose: idle1 (looping) at the actor's home position, the figure facing right; no
// end of its own.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_IdleWhenFormation : public RoleAIState {
 public:
  TV_CLASS(RoleState_IdleWhenFormation, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::IDLE_WHEN_FORMATION;

  RoleState_IdleWhenFormation(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
};

}  // namespace tv
