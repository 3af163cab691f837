/*
 * Places the bird, starts its loop and restarts the clock that UpdateState runs against.
 */
#include "port/RoleState_BirdBornInPort.h"

namespace tv {

void RoleState_BirdBornInPort::EnterState() {
  PlaceOnParmaPoint();
  PlayNamed("bird_idle", true);
  stateTime = 0;
}

void RoleState_BirdBornInPort::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, 2);
}

}  // namespace tv
