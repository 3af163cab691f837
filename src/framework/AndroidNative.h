#pragma once
// Calls into the maker's Android common manager.
#include <string>

#include "framework/AN_ProxyPool.h"

namespace tv {

class AndroidNative {
 public:
  AndroidNative() = delete;

  static constexpr const char* kCommonManager = "com.android.sorvelta.common.CommonManager";

  // The common manager's static method, its answer as T; engine::BridgeError as AN_ProxyPool raises it.
  template <class T, class... Args>
  static T CallActivityFunction(const std::string& methodName, const Args&... args) {
    return AN_ProxyPool::CallStatic<T>(kCommonManager, methodName, args...);
  }
};

}  // namespace tv
