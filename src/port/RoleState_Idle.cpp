/*
 * Draws one of three idles on entry and loops it until time is up.
 */
#include "port/RoleState_Idle.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "port/Role.h"

namespace tv {

void RoleState_Idle::EnterState() {
  stateTime = 0;
  const int32_t draw = Actor()->GetRuntime().GetRandom().Range(0, 100);
  // The tests run in order: a draw of 30 fails the first and gives idle2.
  PlayAct(draw < 30 ? EModelActAnim::idle1 : draw < 60 ? EModelActAnim::idle2 : EModelActAnim::idle3, true);
}

void RoleState_Idle::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, LoopTime());
}

}  // namespace tv
