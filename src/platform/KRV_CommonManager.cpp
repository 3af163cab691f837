/*
 * Keeps an event and a client reference for each runtime in one state struct, fetched through
 * Runtime::Service.
 */
#include "platform/KRV_CommonManager.h"

#include "engine/core/Runtime.h"
#include "platform/KRV_CommonAndroidClient.h"
#include "platform/PluginManagerClient.h"

namespace tv {
namespace {

struct CommonManagerState {
  engine::Signal<const DeviceInfo&> actionGetDeviceFinished;
  engine::Ref<KRV_CommonAndroidClient> client;
};

}  // namespace

engine::Signal<const DeviceInfo&>& KRV_CommonManager::ActionGetDeviceFinished(engine::Runtime& runtime) {
  return runtime.Service<CommonManagerState>().actionGetDeviceFinished;
}

KRV_CommonClient& KRV_CommonManager::Client(engine::Runtime& runtime) {
  CommonManagerState& state = runtime.Service<CommonManagerState>();
  // The callback is where a manager would connect the new client's events to its own; it is empty
  // because nothing is forwarded.
  return FindOrCreatePluginClient(runtime, state.client, kObjectName, [](KRV_CommonAndroidClient&) {});
}

}  // namespace tv
