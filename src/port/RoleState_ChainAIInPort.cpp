/*
 * Turns the row's parma into a queue and leaves again during entry.
 */
#include "port/RoleState_ChainAIInPort.h"

#include <exception>
#include <string>
#include <vector>

#include "framework/Log.h"
#include "framework/UtilString.h"
#include "port/Role.h"

namespace tv {

void RoleState_ChainAIInPort::EnterState() {
  Role* actor = Actor();
  // The queue must be set before MoveOn, which takes its first row from it.
  actor->GetChianController().SetChainConfigs(
      UtilString::SplitToInt(Parma(), "|").value_or(std::vector<int32_t>{}));
  // A failure while moving on is logged here and does not leave EnterState.
  try {
    MoveOn();
  } catch (const std::exception& failure) {
    Log::Error("RoleAI chain of role type " + std::to_string(static_cast<int32_t>(actor->GetRoleType())) +
               ": " + failure.what());
  }
}

}  // namespace tv
