#pragma once
// Port state 22, the crew member's side of a play with the port's free cat: it walks (from where it
// stands) to a point next to the cat, faces it and stands in idle1 while the cat plays; the cat's end of
// play says the crew member's entry line, and 2 s later its line hides and it moves on. No entry line of
// its own; with no free cat (or no path to it) it moves on at once.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class PortRole_Cat;

class RoleState_PlayCatInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_PlayCatInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::PLAY_CAT_IN_PORT;

  RoleState_PlayCatInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  engine::Sequence sequence;
  engine::Ref<PortRole_Cat> cat;
  bool startEnd = false;

 protected:
  bool SaysEntryLine() const override { return false; }
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;

 private:
  void AtTheCat();
  void EndOfPlay();
};

}  // namespace tv
