#include "platform/KRV_GoogleSignInManager.h"

#include "engine/core/Runtime.h"
#include "platform/KRV_GoogleSignInClient.h"
#include "platform/PluginManagerClient.h"

namespace tv {
namespace {

struct GoogleSignInManagerState {
  engine::Signal<const GoogleSignResult&> actionSignInFinished;
  engine::Ref<KRV_GoogleSignInClient> client;
};

}  // namespace

engine::Signal<const GoogleSignResult&>& KRV_GoogleSignInManager::ActionSignInFinished(
    engine::Runtime& runtime) {
  return runtime.Service<GoogleSignInManagerState>().actionSignInFinished;
}

KRV_SignInClient& KRV_GoogleSignInManager::Client(engine::Runtime& runtime) {
  GoogleSignInManagerState& state = runtime.Service<GoogleSignInManagerState>();
  return FindOrCreatePluginClient(
      runtime, state.client, kObjectName, [&state](KRV_GoogleSignInClient& client) {
        client.ActionSignInFinished().Add(
            [&state](const GoogleSignResult& result) { state.actionSignInFinished.Invoke(result); });
      });
}

}  // namespace tv
