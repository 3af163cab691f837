#pragma once
// Ship state 4: "win" once; its completion moves the actor on. A figure without "win" stays here.
#include <cstdint>
#include <memory>

#include "engine/anim/TrackEntry.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_Perform : public RoleAIState {
 public:
  TV_CLASS(RoleState_Perform, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::PERFORM;

  RoleState_Perform(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  std::shared_ptr<engine::TrackEntry> entry;

 protected:
  void EnterState() override;
};

}  // namespace tv
