#pragma once
// What the simulated plug-in classes share: how a call answers, read from a named outcome ("cancel",
// "error", or anything else, including no outcome, for success, so every simulated call succeeds unless
// told otherwise), and the answer of a sign-in.
#include <string>
#include <string_view>

#include "engine/platform/PluginSimulation.h"

namespace engine {

enum class SimulatedAnswer { Success, Cancel, Error };

SimulatedAnswer ReadSimulatedAnswer(const SimulatedReply& reply, std::string_view outcome);

struct SimulatedSignIn {
  const char* receiver;
  const char* method;
  const char* outcome;
  const char* idFile;       // the file of the user data folder keeping the account's stable id
  std::string successTail;  // fields after the token, each led by "|"
};

// By the outcome, to receiver.method for the next frame: success "0|Login success|id|token" + successTail
// (a new token each time); cancel "1|Login cancelled"; error "2|Login failed".
void SendSimulatedSignIn(SimulatedReply& reply, const SimulatedSignIn& signIn);

}  // namespace engine
