/*
 * Stands idle on a clock restarted at entry, then clears the line and moves on.
 */
#include "port/RoleState_ImproveBuildingInPort.h"

namespace tv {

void RoleState_ImproveBuildingInPort::EnterState() {
  PlayAct(EModelActAnim::idle1, true);
  stateTime = 0;
}

void RoleState_ImproveBuildingInPort::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, LoopTime(), LineAtEnd::Hide);
}

}  // namespace tv
