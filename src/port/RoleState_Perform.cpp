/*
 * Restarts the state's clock and leaves playback to the shared PerformWin.
 */
#include "port/RoleState_Perform.h"

namespace tv {

void RoleState_Perform::EnterState() {
  stateTime = 0;
  PerformWin(entry);
}

}  // namespace tv
