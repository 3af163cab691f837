#pragma once
// Port state 26: a bird appears on the point parma names in "bird_idle" (looping) and moves on once stateTime
// is above 2 s.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_BirdBornInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_BirdBornInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::BIRD_BORN_IN_PORT;

  RoleState_BirdBornInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
