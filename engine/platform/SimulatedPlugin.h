#pragma once
// The desktop simulation of the maker's whole plug-in: its four classes installed on the runtime's
// PluginSimulation (see SimulatedCommonManager, SimulatedFacebookLogin, SimulatedGoogleSignIn and
// SimulatedBilling), every call answering its success form unless an outcome says otherwise.
#include <memory>

#include "engine/platform/SimulatedBilling.h"
#include "engine/platform/SimulatedCommonManager.h"
#include "engine/platform/SimulatedPurchaseStore.h"

namespace engine {

class Runtime;

struct SimulatedPlugin {
  std::shared_ptr<SimulatedCommonManager> common;
  std::shared_ptr<SimulatedBilling> billing;

  // Main loop. Without a store the billing class gets a new one.
  static SimulatedPlugin Install(Runtime& runtime, std::shared_ptr<SimulatedPurchaseStore> store = nullptr);
};

}  // namespace engine
