/*
 * Keeps one plug-in object per class name and hands static calls without a result to the
 * activity's UI thread. Calls with a result use the same cache from the header.
 */
#include "framework/AN_ProxyPool.h"

#include <exception>
#include <utility>

namespace tv {

void AN_ProxyPool::Cache(engine::AndroidBridge& bridge, const std::string& className) {
  Pool& pool = engine::Runtime::Current().Service<Pool>();
  // If making the object throws, nothing is stored, so the next call for that class tries again.
  if (pool.objects.contains(className)) return;
  pool.objects.emplace(className, bridge.NewPluginObject(className));
}

void AN_ProxyPool::CallStaticOnUiThread(const std::string& className, const std::string& methodName,
                                        std::vector<engine::BridgeValue> args) {
  engine::Runtime& runtime = engine::Runtime::Current();
  if (runtime.Platform() != engine::PlatformKind::Android) return;
  engine::Log::Info("R9: Using proxy for class: " + className + " method:" + methodName);
  try {
    engine::AndroidBridge& bridge = runtime.Service<engine::AndroidBridge>();
    Cache(bridge, className);
    const engine::Activity activity = bridge.CurrentActivity();
    // The bridge outlives every task it runs: its destruction waits for the running one and drops the rest.
    activity.RunOnUiThread([&bridge, className, methodName, args = std::move(args)] {
      // The task may run after the outer try has been left, so it needs its own catch, and its own
      // copies of the names and arguments.
      try {
        bridge.CallStatic(className, methodName, args);
      } catch (const std::exception& error) {
        engine::Log::Warning(error.what());
      }
    });
  } catch (const std::exception& error) {
    engine::Log::Warning(error.what());
  }
}

}  // namespace tv
