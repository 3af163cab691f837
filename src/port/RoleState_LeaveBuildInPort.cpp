/*
 * Brings back the figure hidden inside the building and stands it idle for a fixed time.
 */
#include "port/RoleState_LeaveBuildInPort.h"

#include "port/Role.h"

namespace tv {

void RoleState_LeaveBuildInPort::EnterState() {
  Actor()->ShowRole();
  PlayAct(EModelActAnim::idle1, true);
  stateTime = 0;
}

void RoleState_LeaveBuildInPort::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, 3);
}

}  // namespace tv
