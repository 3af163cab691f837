#pragma once
// Port state 20: the row's parma ("|" between row ids; an unreadable id reads 0) becomes the actor's chain
// queue, and the actor moves on at once into the queue's first row; the following next-state choices take
// the queued rows in turn before the usual choice resumes.
#include <cstdint>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_ChainAIInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_ChainAIInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::CHAIN_AI_IN_PORT;

  RoleState_ChainAIInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
};

}  // namespace tv
