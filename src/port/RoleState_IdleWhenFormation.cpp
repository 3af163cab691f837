/*
 * Sets the whole pose on entry; turning the figure is skipped when there is none.
 */
#include "port/RoleState_IdleWhenFormation.h"

#include "battle/RoleModel.h"
#include "port/Role.h"

namespace tv {

void RoleState_IdleWhenFormation::EnterState() {
  stateTime = 0;
  PlayAct(EModelActAnim::idle1, true);
  Actor()->ResetPos();
  if (RoleModel* model = roleModel.Get()) model->TurnRight();
}

}  // namespace tv
