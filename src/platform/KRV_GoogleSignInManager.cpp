/*
 * Ties the Google client to a per-runtime state whose event repeats the client's sign-in results.
 */
#include "platform/KRV_GoogleSignInManager.h"

#include "engine/core/Runtime.h"
#include "platform/KRV_GoogleSignInClient.h"
#include "platform/PluginManagerClient.h"

namespace tv {
namespace {

using State = ForwardingPluginManager<KRV_GoogleSignInClient, GoogleSignResult,
                                      &KRV_GoogleSignInClient::ActionSignInFinished>;

}  // namespace

engine::Signal<const GoogleSignResult&>& KRV_GoogleSignInManager::ActionSignInFinished(
    engine::Runtime& runtime) {
  // Leaves the client unmade, so handlers can be added before the first Client call.
  return runtime.Service<State>().event;
}

KRV_SignInClient& KRV_GoogleSignInManager::Client(engine::Runtime& runtime) {
  return runtime.Service<State>().GetClient(runtime, kObjectName);
}

}  // namespace tv
