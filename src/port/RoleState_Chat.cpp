/*
 * Speaks a drawn line on entry and takes it down again on leaving.
 */
#include "port/RoleState_Chat.h"

#include "port/Role.h"
#include "port/RoleAI.h"

namespace tv {

void RoleState_Chat::EnterState() {
  stateTime = 0;
  PlayAct(EModelActAnim::idle1, true);
  AI()->RandomChat(1);
}

void RoleState_Chat::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, LoopTime());
}

// Hides the line only while both the AI and its actor exist.
void RoleState_Chat::OnLeave(IFsm<RoleAI>* /*fsm*/, bool /*isShutdown*/) {
  if (RoleAI* ai = AI(); ai && Actor()) ai->HideChat();
}

}  // namespace tv
