#pragma once
// Ship state 7: struggle (looping), with no end of its own (Role::EndStruggle switches to the idle state).
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_Struggle : public RoleAIState {
 public:
  TV_CLASS(RoleState_Struggle, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::STRUGGLE;

  RoleState_Struggle(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
};

}  // namespace tv
