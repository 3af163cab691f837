/*
 * Restarts the clock on entry and loops the parma's animation until time is up.
 */
#include "port/RoleState_CatIdleInPort.h"

namespace tv {

void RoleState_CatIdleInPort::EnterState() {
  PlayNamed(Parma(), true);
  stateTime = 0;
}

void RoleState_CatIdleInPort::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, LoopTime());
}

}  // namespace tv
