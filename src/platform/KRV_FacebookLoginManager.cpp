#include "platform/KRV_FacebookLoginManager.h"

#include "engine/core/Runtime.h"
#include "platform/KRV_FacebookAndroidLogin.h"
#include "platform/PluginManagerClient.h"

namespace tv {
namespace {

struct FacebookLoginManagerState {
  engine::Signal<const FacebookLoginResult&> actionLoginFinished;
  engine::Ref<KRV_FacebookAndroidLogin> client;
};

}  // namespace

engine::Signal<const FacebookLoginResult&>& KRV_FacebookLoginManager::ActionLoginFinished(
    engine::Runtime& runtime) {
  return runtime.Service<FacebookLoginManagerState>().actionLoginFinished;
}

KRV_FacebookLogin& KRV_FacebookLoginManager::Client(engine::Runtime& runtime) {
  FacebookLoginManagerState& state = runtime.Service<FacebookLoginManagerState>();
  return FindOrCreatePluginClient(
      runtime, state.client, kObjectName, [&state](KRV_FacebookAndroidLogin& client) {
        client.ActionLoginFinished().Add(
            [&state](const FacebookLoginResult& result) { state.actionLoginFinished.Invoke(result); });
      });
}

}  // namespace tv
