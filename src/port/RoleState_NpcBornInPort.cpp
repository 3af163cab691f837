/*
 * Places the actor on entry, then lets the shared timer end the state.
 */
#include "port/RoleState_NpcBornInPort.h"

namespace tv {

void RoleState_NpcBornInPort::EnterState() {
  PlaceOnParmaPoint();
  stateTime = 0;
}

void RoleState_NpcBornInPort::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, 2);
}

}  // namespace tv
