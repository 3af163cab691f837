#pragma once
// The bridge to Android code: plug-in objects by class name, static calls with boxed arguments, and the
// current activity's UI thread. A per-runtime service (runtime.Service<AndroidBridge>()); on the desktop
// the calls reach the runtime's PluginSimulation.
//
// Tasks given to the UI thread run one at a time, in order, on one plug-in thread (started on the first
// task). In manual mode they wait until RunPendingUiTasks runs them on the caller's thread, which is how
// tests drive them. CallStatic and NewPluginObject may be called from any thread. Destroying the bridge
// waits for the running task; tasks not yet started are dropped.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/BridgeValue.h"
#include "engine/platform/PluginClasses.h"

namespace engine {

class Runtime;
class AndroidBridge;

enum class UiThreadMode { Threaded, Manual };

// An instance of a plug-in class, made by NewPluginObject.
class PluginObject {
 public:
  const std::string& ClassName() const { return className_; }

 private:
  friend class AndroidBridge;
  explicit PluginObject(std::string className) : className_(std::move(className)) {}
  std::string className_;
};

// The current Android activity; only its UI thread is offered.
class Activity {
 public:
  void RunOnUiThread(std::function<void()> task) const;

 private:
  friend class AndroidBridge;
  explicit Activity(AndroidBridge& bridge) : bridge_(&bridge) {}
  AndroidBridge* bridge_;
};

class AndroidBridge {
 public:
  explicit AndroidBridge(Runtime& runtime);
  ~AndroidBridge();
  AndroidBridge(const AndroidBridge&) = delete;
  AndroidBridge& operator=(const AndroidBridge&) = delete;

  // BridgeError when the class is unknown.
  PluginObject NewPluginObject(const std::string& className);
  Activity CurrentActivity() { return Activity(*this); }
  // Runs on the calling thread; BridgeError when the class or the method is unknown.
  BridgeValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<BridgeValue>& args = {});

  void RunOnUiThread(std::function<void()> task);
  UiThreadMode GetUiThreadMode() const;
  void SetUiThreadMode(UiThreadMode mode);
  // Manual mode only (EngineError otherwise): runs the tasks waiting now, in order, on this thread; tasks
  // they add wait for the next call. Returns how many ran.
  size_t RunPendingUiTasks();
  size_t PendingUiTaskCount() const;
  // The tasks waiting and the one under way (on the plug-in thread or in RunPendingUiTasks). Any thread.
  size_t UnfinishedUiTaskCount() const;
  // Threaded mode: waits until no task waits or runs, at most `limit`. True when none is left; in the
  // manual mode at once, whether none is left.
  bool WaitForUiTasks(std::chrono::steady_clock::duration limit) const;

  // True while a UI thread task runs on this thread.
  static bool IsOnUiThread();

 private:
  void WorkerLoop();
  static void RunTask(const std::function<void()>& task);

  PluginClasses& classes_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  // Told each time a task has finished.
  mutable std::condition_variable finished_;
  std::deque<std::function<void()>> tasks_;
  // Tasks taken out of tasks_ and not yet finished.
  size_t running_ = 0;
  UiThreadMode mode_ = UiThreadMode::Threaded;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
