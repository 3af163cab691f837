/*
 * Turns named outcomes into answers and sends the matching sign-in text through the reply.
 */
#include "engine/platform/SimulatedAnswer.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/StableId.h"

namespace engine {

SimulatedAnswer ReadSimulatedAnswer(const SimulatedReply& reply, std::string_view outcome) {
  // Matching is exact, so "Cancel" with a capital counts as success.
  const std::string answer = reply.Outcome(outcome, "success");
  if (answer == "cancel") return SimulatedAnswer::Cancel;
  if (answer == "error") return SimulatedAnswer::Error;
  return SimulatedAnswer::Success;
}

void SendSimulatedSignIn(SimulatedReply& reply, const SimulatedSignIn& signIn) {
  switch (ReadSimulatedAnswer(reply, signIn.outcome)) {
    case SimulatedAnswer::Success:
      // Sent as one ready-joined field: the id is the one kept in idFile, the token is new, and a
      // successTail of "|x" gives 0|Login success|id|token|x.
      reply.Send(signIn.receiver, signIn.method,
                 "0|Login success|" + LoadOrCreateStableId(UserDataFolder(), signIn.idFile) + "|" +
                     NewRandomId() + signIn.successTail);
      return;
    case SimulatedAnswer::Cancel:
      reply.Send(signIn.receiver, signIn.method, "1|Login cancelled");
      return;
    case SimulatedAnswer::Error:
      reply.Send(signIn.receiver, signIn.method, "2|Login failed");
      return;
  }
}

}  // namespace engine
