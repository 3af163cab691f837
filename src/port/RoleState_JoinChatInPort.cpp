/*
 * Runs a dialogue in which each partner has its own copy of the lines and the shared chatIndex
 * says which is due. A turn goes from ShowLine through UpdateState to the partner's ShowLine,
 * until the join controller is told to end the meeting.
 */
#include "port/RoleState_JoinChatInPort.h"

#include <string>

#include "framework/Log.h"
#include "framework/UtilString.h"
#include "port/AIManager.h"
#include "port/AIStateJoinController.h"
#include "port/Role.h"
#include "port/RoleAI.h"
#include "port/RoleAIStatics.h"

namespace tv {

void RoleState_JoinChatInPort::EnterState() {
  PlayAct(EModelActAnim::idle1, true);
  wait = false;
  chatArray = UtilString::SplitStr2Arr(Parma(), "|").value_or(std::vector<std::string>{});
  RoleAIStatics& shared = RoleAIStatics::Of(Actor()->GetRuntime());
  // The second partner finds the chat open and says nothing until ShowLine is called on it.
  if (shared.InChat) return;
  shared.InChat = true;
  shared.chatIndex = 0;
  ShowLine();
}

void RoleState_JoinChatInPort::ShowLine() {
  Role* actor = Actor();
  if (!actor) return;
  wait = false;
  stateTime = 0;
  actor->isReadyForJoin = true;
  const int32_t index = RoleAIStatics::Of(actor->GetRuntime()).chatIndex;
  if (index < 0 || index >= static_cast<int32_t>(chatArray.size())) {
    Log::Warning("RoleAI " + std::to_string(actor->GetConfigRoleId()) + ": meeting row " +
                 std::to_string(configId) + " has no line " + std::to_string(index) + " ('" + Parma() + "')");
    // The clock has already restarted, so a turn without a line still runs out and ends normally.
    return;
  }
  actor->ShowChat(chatArray[static_cast<size_t>(index)]);
}

void RoleState_JoinChatInPort::UpdateState(float elapseSeconds) {
  stateTime += elapseSeconds;
  if (!(stateTime >= LoopTime()) || wait) return;
  // Keeps the end of a turn from running again on later updates; ShowLine clears it for the next
  // turn.
  wait = true;
  Role* actor = Actor();
  actor->HideChat();
  AIManager* manager = actor->GetAIManager();
  RoleAIStatics& shared = RoleAIStatics::Of(actor->GetRuntime());
  Role* partner = actor->FirstPartner();
  RoleAI* partnerAI = partner ? partner->GetRoleAI() : nullptr;
  auto* partnerChat =
      partnerAI ? dynamic_cast<RoleState_JoinChatInPort*>(partnerAI->GetCurAIState()) : nullptr;
  // With three lines, indexes 0 and 1 hand on and index 2 ends the meeting, as 2 + 1 reaches the
  // size. A partner gone or in another state also ends it.
  if (shared.chatIndex + 1 >= static_cast<int32_t>(chatArray.size()) || !partnerChat) {
    if (manager) manager->GetJoinController().LeaveJoin();
    return;
  }
  shared.chatIndex += 1;
  partnerChat->ShowLine();
}

void RoleState_JoinChatInPort::Leave() {
  Role* actor = Actor();
  if (!actor) return;
  MoveOn();
  actor->ClearPartner();
  RoleAIStatics& shared = RoleAIStatics::Of(actor->GetRuntime());
  shared.chatIndex = 0;
  // While this stays true, the next meeting's entry returns before its first line.
  shared.InChat = false;
}

}  // namespace tv
