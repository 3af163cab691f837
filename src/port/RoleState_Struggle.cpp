/*
 * Loops the struggle animation from entry and has no update of its own.
 */
#include "port/RoleState_Struggle.h"

namespace tv {

void RoleState_Struggle::EnterState() {
  stateTime = 0;
  PlayAct(EModelActAnim::struggle, true);
}

}  // namespace tv
