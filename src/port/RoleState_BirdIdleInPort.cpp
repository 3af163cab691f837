/*
 * Loops the animation named by the row's parma until the row's loopTime has passed.
 */
#include "port/RoleState_BirdIdleInPort.h"

namespace tv {

void RoleState_BirdIdleInPort::EnterState() {
  PlayNamed(Parma(), true);
  stateTime = 0;
}

void RoleState_BirdIdleInPort::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, LoopTime());
}

}  // namespace tv
