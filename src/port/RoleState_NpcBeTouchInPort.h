#pragma once
// Port state 30, a port character's tap reaction: the reaction's animation (looping for a townsperson,
// once otherwise) and, when its chat row exists, that line (hidden 2 s later); the character moves on
// once stateTime reaches 2 s. Without a reaction it moves on at once, with no entry line. A reaction
// stays with the state until a tap gives another.
#include <cstdint>
#include <optional>

#include "data/BeTouchActionParma.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class PortRole_Npc;

class RoleState_NpcBeTouchInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_NpcBeTouchInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::NPC_BE_TOUCH_IN_PORT;

  RoleState_NpcBeTouchInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  void SetTouchActionParma(const BeTouchActionParma& reaction) { parma = reaction; }

  std::optional<BeTouchActionParma> parma;

 protected:
  bool SaysEntryLine() const override { return parma.has_value(); }
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
