/*
 * Leaves the choice of idle to the actor and only times it here.
 */
#include "port/RoleState_IdleInPort.h"

#include "port/Role.h"

namespace tv {

void RoleState_IdleInPort::EnterState() {
  stateTime = 0;
  Actor()->RomdamIdle();
}

void RoleState_IdleInPort::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, LoopTime());
}

}  // namespace tv
