#pragma once
// The plug-in's common services as the game uses them: device information (answered through
// ActionGetDeviceFinished) and local notifications.
#include <cstdint>
#include <string>

#include "engine/core/Signal.h"
#include "platform/DeviceInfo.h"

namespace tv {

class KRV_CommonClient {
 public:
  virtual ~KRV_CommonClient() = default;

  // Raised on the main loop when the device information arrives.
  virtual engine::Signal<const DeviceInfo&>& ActionGetDeviceFinished() = 0;
  virtual void GetDeviceInfo() = 0;
  virtual void NotificationInit(bool enableOnReceive) = 0;
  virtual void NotificationRegister(int32_t id, const std::string& name, const std::string& title,
                                    const std::string& content, int32_t secondsFromNow, bool repeat) = 0;
  virtual void NotificationUnregister(int32_t id) = 0;
};

}  // namespace tv
