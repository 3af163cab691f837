#pragma once
// Ship state 10: the entry line only; no end of its own (a stopped actor waits here).
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_NullState : public RoleAIState {
 public:
  TV_CLASS(RoleState_NullState, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::NULL_STATE;

  RoleState_NullState(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}
};

}  // namespace tv
