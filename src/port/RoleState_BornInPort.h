#pragma once
// Port state 11: a crew actor appears on a uniformly drawn START point at full figure scale and moves on
// once its stateTime is above 1 s (not reset on entry).
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_BornInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_BornInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::BORN_IN_PORT;

  RoleState_BornInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
