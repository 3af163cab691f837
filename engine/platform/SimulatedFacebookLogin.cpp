/*
 * Registers the three login calls on the runtime's PluginSimulation; the class keeps no state,
 * since the login handler works only from constants and the reply it is given.
 */
#include "engine/platform/SimulatedFacebookLogin.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedAnswer.h"

namespace engine {

void SimulatedFacebookLogin::Install(Runtime& runtime) {
  PluginSimulation& simulation = runtime.Service<PluginSimulation>();
  simulation.SetHandler(kClassName, "AN_Init", {});
  simulation.SetHandler(kClassName, "AN_Logout", {});
  simulation.SetHandler(kClassName, "AN_Login", [](const auto&, SimulatedReply& reply) {
    SendSimulatedSignIn(reply, {kReceiver, "OnLoginFinished", kLoginOutcome, "facebook_user_id", ""});
    return BridgeValue();
  });
}

}  // namespace engine
