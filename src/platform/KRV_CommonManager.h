#pragma once
// The plug-in's common services for the game: the client is made on first use (see
// FindOrCreatePluginClient) on the "KRV_CommonManager" object. The manager forwards nothing, so its own
// event is never raised: users subscribe to the client's ActionGetDeviceFinished. Per runtime; main loop.
#include "engine/core/Signal.h"
#include "platform/DeviceInfo.h"
#include "platform/KRV_CommonClient.h"

namespace engine {
class Runtime;
}

namespace tv {

class KRV_CommonManager {
 public:
  KRV_CommonManager() = delete;

  static constexpr const char* kObjectName = "KRV_CommonManager";

  static engine::Signal<const DeviceInfo&>& ActionGetDeviceFinished(engine::Runtime& runtime);
  static KRV_CommonClient& Client(engine::Runtime& runtime);
};

}  // namespace tv
