#pragma once
// Ship state 2: an approach that takes as long as a point nearing the row's offset by a tenth of the rest
// each frame needs to come within 1 of it (the figure itself stays put). The offset is the first two
// numbers of the first "|" group of parma ("," between them; missing or unreadable ones read 0, logged).
#include <cstdint>

#include "engine/core/Math.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_Move : public RoleAIState {
 public:
  TV_CLASS(RoleState_Move, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::MOVE;

  RoleState_Move(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  engine::Vector2 curPos;
  engine::Vector2 endPos;

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
