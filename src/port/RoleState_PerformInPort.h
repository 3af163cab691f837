#pragma once
// Port state 14: "win" once; its completion moves the actor on. A figure without "win" stays here.
#include <cstdint>
#include <memory>

#include "engine/anim/TrackEntry.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_PerformInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_PerformInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::PERFORM_IN_PORT;

  RoleState_PerformInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  std::shared_ptr<engine::TrackEntry> entry;

 protected:
  void EnterState() override;
};

}  // namespace tv
