#pragma once
// Port state 24: the cat plays the looping animation parma names, timed by the row's loopTime.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_CatIdleInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_CatIdleInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::CAT_IDLE_IN_PORT;

  RoleState_CatIdleInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
