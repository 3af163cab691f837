/*
 * Passes its own track entry to the shared PerformWin on entry.
 */
#include "port/RoleState_PerformInPort.h"

namespace tv {

void RoleState_PerformInPort::EnterState() {
  stateTime = 0;
  PerformWin(entry);
}

}  // namespace tv
