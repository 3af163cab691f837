#pragma once
// The maker's Android common manager: device information, local notifications, image picking and the
// display cutout. The operations without a result go out through the proxy pool's UI-thread form (only on
// Android; they answer later with a callback text to the "KRV_CommonManager" object or the image picker);
// GetCutout and CallActivityFunction call on the calling thread and raise engine::BridgeError as the pool
// does.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/AN_ProxyPool.h"

namespace tv {

class AndroidNative {
 public:
  AndroidNative() = delete;

  static constexpr const char* CLASS_NAME = "com.android.sorvelta.common.CommonManager";
  // Separates the fields of every callback text of the plug-in.
  static constexpr char DATA_SPLITTER = '|';

  static void GetDeviceInfo();
  static void NotificationInit(bool enableOnReceive);
  static void NotificationRegister(int32_t id, const std::string& name, const std::string& title,
                                   const std::string& content, int32_t secondsFromNow, bool repeat);
  static void NotificationUnregister(int32_t id);
  static void ChooseImage();
  // The plug-in's integer array (element 0: the top inset in pixels, 0 for none), or nothing.
  static std::optional<std::vector<int32_t>> GetCutout();

  // Any static method of any plug-in class, without a result.
  template <class... Args>
  static void CallStatic(const std::string& className, const std::string& methodName, const Args&... args) {
    AN_ProxyPool::CallStatic(className, methodName, args...);
  }

  // The common manager's static method, its answer as T; engine::BridgeError as AN_ProxyPool raises it.
  template <class T, class... Args>
  static T CallActivityFunction(const std::string& methodName, const Args&... args) {
    return AN_ProxyPool::CallStatic<T>(CLASS_NAME, methodName, args...);
  }
};

}  // namespace tv
