/*
 * Starts the idle pose on entry and leaves the ending to the row's loop time.
 */
#include "port/RoleState_NpcIdleInPort.h"

#include "battle/RoleModel.h"
#include "port/PortRole.h"

namespace tv {

void RoleState_NpcIdleInPort::EnterState() {
  if (RoleModel* model = roleModel.Get()) model->PlayAnim("idle1", true);
  stateTime = 0;
  if (PortRole* actor = PortActor()) actor->TurnRight();
}

void RoleState_NpcIdleInPort::UpdateState(float elapseSeconds) {
  // Returning here keeps zero from acting as a timer that has already run out.
  if (LoopTime() == 0) return;
  MoveOnAfter(elapseSeconds, LoopTime());
}

}  // namespace tv
