/*
 * Restarts the clock and loops the busy act until the row's time is over.
 */
#include "port/RoleState_Busy.h"

namespace tv {

void RoleState_Busy::EnterState() {
  stateTime = 0;
  PlayAct(EModelActAnim::busy, true);
}

void RoleState_Busy::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, LoopTime());
}

}  // namespace tv
