#pragma once
// Port state 19, the meeting chat (both partners, the caller first): the partners take turns at the lines
// of the meeting row's parma ("|" between lines). The first to enter opens the chat with line 0; an actor
// showing a line starts its stateTime afresh (entering does not), and once it has reached the row's
// loopTime it hides its line and hands the next one to its partner's current state, or ends the meeting
// after the last line. The chat open and its line index are shared by the runtime's one meeting
// (RoleAIStatics). Leaving the meeting moves the actor on by the meeting row and closes the chat.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_JoinChatInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_JoinChatInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::JOIN_CHAT_IN_PORT;

  RoleState_JoinChatInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  // The current line on this actor (a missing line is logged and nothing said).
  void ShowLine();
  void Leave() override;

  std::vector<std::string> chatArray;
  bool wait = false;

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;
};

}  // namespace tv
