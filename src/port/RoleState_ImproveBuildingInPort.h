#pragma once
// Port state 21: idle1 (looping) at a building, timed by the row's loopTime; the actor's line hides before it
// moves on.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_ImproveBuildingInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_ImproveBuildingInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::IMPROVE_BUILDING_IN_PORT;

  RoleState_ImproveBuildingInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
