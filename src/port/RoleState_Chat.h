#pragma once
// Ship state 3: idle1 (looping) and a random line of chat type 1 instead of the entry line, timed by the
// row's loopTime; leaving it hides the actor's line.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_Chat : public RoleAIState {
 public:
  TV_CLASS(RoleState_Chat, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::CHAT;

  RoleState_Chat(Role& role, int32_t configId, int32_t roleConfigId)
      : RoleAIState(role, configId, kStateId), roleConfigId(roleConfigId) {}

  int32_t roleConfigId = 0;

 protected:
  bool SaysEntryLine() const override { return false; }
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
  void OnLeave(IFsm<RoleAI>* fsm, bool isShutdown) override;
};

}  // namespace tv
