#pragma once
// The Android classes the bridge reaches. On the desktop the plug-in simulation stands in for them.
// Implementations are called from the main loop and from the plug-in's UI thread, so they must be
// thread-safe.
#include <string>
#include <vector>

#include "engine/platform/BridgeValue.h"

namespace engine {

// Which thread a call into Android code runs on: the caller's, or the plug-in's UI thread (a task given to
// Activity::RunOnUiThread).
enum class CallThread { Calling, Ui };

class PluginClasses {
 public:
  virtual ~PluginClasses() = default;
  // Makes an instance of the class; BridgeError when there is no such class.
  virtual void NewObject(const std::string& className, CallThread thread) = 0;
  // Calls a static method; BridgeError when the class or the method is unknown.
  virtual BridgeValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<BridgeValue>& args, CallThread thread) = 0;
};

}  // namespace engine
