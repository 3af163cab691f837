/*
 * Registers the three sign-in calls on the runtime's PluginSimulation, keeping no state of its
 * own.
 */
#include "engine/platform/SimulatedGoogleSignIn.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedAnswer.h"

namespace engine {

void SimulatedGoogleSignIn::Install(Runtime& runtime) {
  PluginSimulation& simulation = runtime.Service<PluginSimulation>();
  simulation.SetHandler(kClassName, "AN_Init", {});
  simulation.SetHandler(kClassName, "AN_SignOut", {});
  simulation.SetHandler(kClassName, "AN_SignIn", [](const auto&, SimulatedReply& reply) {
    // The last argument is the tail after the token: its two separators make the empty fifth field
    // and start the sixth, the picture.
    SendSimulatedSignIn(reply, {kReceiver, "OnSignInFinished", kSignInOutcome, "google_user_id",
                                std::string("||") + kPictureUri});
    return BridgeValue();
  });
}

}  // namespace engine
