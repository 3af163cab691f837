#pragma once
// Port state 29: a townsperson stands facing right in "idle1" (looping, when the figure has it); a row with
// loopTime 0 keeps it there for good, another moves it on after loopTime.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_NpcIdleInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_NpcIdleInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::NPC_IDLE_IN_PORT;

  RoleState_NpcIdleInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
