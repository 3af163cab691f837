/*
 * Installs the four simulated classes on one runtime and returns the two that have an object to
 * inspect; the Facebook and Google ones are purely static.
 */
#include "engine/platform/SimulatedPlugin.h"

#include <utility>

#include "engine/platform/SimulatedFacebookLogin.h"
#include "engine/platform/SimulatedGoogleSignIn.h"

namespace engine {

SimulatedPlugin SimulatedPlugin::Install(Runtime& runtime, std::shared_ptr<SimulatedPurchaseStore> store) {
  SimulatedPlugin plugin;
  plugin.common = SimulatedCommonManager::Install(runtime);
  SimulatedFacebookLogin::Install(runtime);
  SimulatedGoogleSignIn::Install(runtime);
  plugin.billing = SimulatedBilling::Install(runtime, std::move(store));
  return plugin;
}

}  // namespace engine
