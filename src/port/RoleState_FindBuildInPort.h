#pragma once
// Port state 15: a walk to a random BUILDING point other than the current one, from that path's first
// point; the walk's end moves the actor on. Without a path the actor moves on at once.
#include <cstdint>

#include "engine/tween/Tween.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_FindBuildInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_FindBuildInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::FIND_BUILD_IN_PORT;

  RoleState_FindBuildInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  engine::Sequence sequence;

 protected:
  void EnterState() override;
};

}  // namespace tv
