#pragma once
// Ship state 6: a looping animation, timed by the row's loopTime: animName, which the row's parma fills
// while it is empty and a ship-wide switch with a text sets ("win" for the top-box celebration). It is
// never cleared, so once set it plays on every later entry. A figure without it plays idle1.
#include <cstdint>
#include <string>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_Animation : public RoleAIState {
 public:
  TV_CLASS(RoleState_Animation, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::ANIMATION;

  RoleState_Animation(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  std::string animName;

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
