/*
 * Settles which animation to loop on entry, then lets the row's time end the state.
 */
#include "port/RoleState_Animation.h"

namespace tv {

void RoleState_Animation::EnterState() {
  stateTime = 0;
  if (animName.empty()) animName = Parma();
  if (!PlayNamed(animName, true)) PlayNamed("idle1", true);
}

void RoleState_Animation::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, LoopTime());
}

}  // namespace tv
