/*
 * Ties the Facebook client to a per-runtime state whose event repeats the client's login results.
 */
#include "platform/KRV_FacebookLoginManager.h"

#include "engine/core/Runtime.h"
#include "platform/KRV_FacebookAndroidLogin.h"
#include "platform/PluginManagerClient.h"

namespace tv {
namespace {

using State = ForwardingPluginManager<KRV_FacebookAndroidLogin, FacebookLoginResult,
                                      &KRV_FacebookAndroidLogin::ActionLoginFinished>;

}  // namespace

engine::Signal<const FacebookLoginResult&>& KRV_FacebookLoginManager::ActionLoginFinished(
    engine::Runtime& runtime) {
  // Does not ask for the client, so a handler can be added before the first Client call.
  return runtime.Service<State>().event;
}

KRV_FacebookLogin& KRV_FacebookLoginManager::Client(engine::Runtime& runtime) {
  return runtime.Service<State>().GetClient(runtime, kObjectName);
}

}  // namespace tv
