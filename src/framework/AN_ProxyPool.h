#pragma once
// Static calls into Android classes over the platform bridge, with one plug-in object made and cached per
// class name of the current runtime (the pool). Two forms:
// - CallStatic<T> (a result): logs the call, then calls on the calling thread and returns the answer; an
//   unknown class or method, or an answer of the wrong kind, raises engine::BridgeError to the caller.
// - CallStatic (no result, T = void): only when the runtime reports Android, and from the main loop. It logs
//   the call, fetches the current activity and hands the call to its UI thread (the bridge's plug-in
//   thread), then returns at once. Any error, here or later on that thread, is logged as a warning and
//   swallowed.
// Log lines name the class and the method only, never the arguments (they carry sign-in data).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/BridgeValue.h"

namespace tv {

class AN_ProxyPool {
 public:
  AN_ProxyPool() = delete;

  template <class T = void, class... Args>
  static T CallStatic(const std::string& className, const std::string& methodName, const Args&... args) {
    if constexpr (std::is_void_v<T>) {
      CallStaticOnUiThread(className, methodName, {engine::BridgeValue(args)...});
    } else {
      engine::AndroidBridge& bridge = engine::Runtime::Current().Service<engine::AndroidBridge>();
      engine::Log::Info("AN: Using proxy for class: " + className + " method:" + methodName);
      Cache(bridge, className);
      const engine::BridgeValue answer =
          bridge.CallStatic(className, methodName, {engine::BridgeValue(args)...});
      return Convert<T>(answer);
    }
  }

  // Per-runtime cache of the plug-in objects (a runtime service).
  struct Pool {
    std::map<std::string, engine::PluginObject> objects;
  };

 private:
  static void Cache(engine::AndroidBridge& bridge, const std::string& className);
  static void CallStaticOnUiThread(const std::string& className, const std::string& methodName,
                                   std::vector<engine::BridgeValue> args);

  template <class T>
  static T Convert(const engine::BridgeValue& value) {
    if constexpr (std::is_same_v<T, engine::BridgeValue>) {
      return value;
    } else if constexpr (std::is_same_v<T, bool>) {
      return value.AsFlag();
    } else if constexpr (std::is_same_v<T, int32_t>) {
      return value.AsInt32();
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return value.AsInt64();
    } else if constexpr (std::is_same_v<T, float>) {
      return value.AsFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value.AsText();
    } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
      return value.AsIntArray();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      if (value.IsNone()) return std::nullopt;
      return value.AsText();
    } else if constexpr (std::is_same_v<T, std::optional<std::vector<int32_t>>>) {
      if (value.IsNone()) return std::nullopt;
      return value.AsIntArray();
    } else {
      static_assert(!sizeof(T), "no conversion from a bridge value to this type");
    }
  }
};

}  // namespace tv
