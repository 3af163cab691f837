#pragma once
// Port state 28: a townsperson appears on the point parma names and moves on once stateTime is above 2 s.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_NpcBornInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_NpcBornInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::NPC_BORN_IN_PORT;

  RoleState_NpcBornInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
