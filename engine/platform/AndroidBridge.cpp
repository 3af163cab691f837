/*
 * Queues tasks for a simulated UI thread and forwards plug-in calls together with the kind of
 * thread they came from. RunOnUiThread fills one queue, which is emptied either by the worker
 * thread or by RunPendingUiTasks, depending on the mode. Both run tasks through RunTask without
 * holding the mutex, so a task may post further tasks. The mutex guards the queue, the mode, the
 * stop flag and the running count.
 */
#include "engine/platform/AndroidBridge.h"

#include <exception>
#include <utility>

#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PluginSimulation.h"

namespace engine {
namespace {

// Per thread rather than per bridge, so in manual mode the caller's thread counts as the UI thread
// while it runs a task.
thread_local bool onUiThread = false;

CallThread CurrentCallThread() {
  return AndroidBridge::IsOnUiThread() ? CallThread::Ui : CallThread::Calling;
}

}  // namespace

void Activity::RunOnUiThread(std::function<void()> task) const {
  bridge_->RunOnUiThread(std::move(task));
}

AndroidBridge::AndroidBridge(Runtime& runtime) : classes_(runtime.Service<PluginSimulation>()) {}

AndroidBridge::~AndroidBridge() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_all();
  // Joined after the lock is released, because the worker must take the mutex again once its
  // current task ends.
  if (worker_.joinable()) worker_.join();
}

PluginObject AndroidBridge::NewPluginObject(const std::string& className) {
  // Comes first so that an unknown class raises before a PluginObject exists.
  classes_.NewObject(className, CurrentCallThread());
  return PluginObject(className);
}

BridgeValue AndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                      const std::vector<BridgeValue>& args) {
  return classes_.CallStatic(className, method, args, CurrentCallThread());
}

void AndroidBridge::RunOnUiThread(std::function<void()> task) {
  if (!task) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.push_back(std::move(task));
    // Started under the lock, so two threads posting at once cannot both start a worker.
    if (mode_ == UiThreadMode::Threaded && !worker_.joinable())
      worker_ = std::thread([this] { WorkerLoop(); });
  }
  wake_.notify_one();
}

UiThreadMode AndroidBridge::GetUiThreadMode() const {
  std::lock_guard lock(mutex_);
  return mode_;
}

void AndroidBridge::SetUiThreadMode(UiThreadMode mode) {
  {
    std::lock_guard lock(mutex_);
    mode_ = mode;
    // Tasks queued in manual mode may have no worker yet; without this they would wait until the
    // next post.
    if (mode_ == UiThreadMode::Threaded && !tasks_.empty() && !worker_.joinable())
      worker_ = std::thread([this] { WorkerLoop(); });
  }
  wake_.notify_one();
}

size_t AndroidBridge::RunPendingUiTasks() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    if (mode_ != UiThreadMode::Manual) throw EngineError("RunPendingUiTasks needs the manual UI thread mode");
    // Taking the whole queue leaves an empty one for tasks posted meanwhile, so a task that posts
    // itself again cannot keep this call going forever.
    batch.swap(tasks_);
    // The whole batch counts as running at once: with three tasks the pending count drops to 0
    // while the unfinished count goes 3, 2, 1, 0.
    running_ += batch.size();
  }
  for (const auto& task : batch) {
    RunTask(task);
    {
      std::lock_guard lock(mutex_);
      --running_;
    }
    finished_.notify_all();
  }
  return batch.size();
}

size_t AndroidBridge::PendingUiTaskCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

size_t AndroidBridge::UnfinishedUiTaskCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size() + running_;
}

bool AndroidBridge::WaitForUiTasks(std::chrono::steady_clock::duration limit) const {
  std::unique_lock lock(mutex_);
  const auto none = [this] { return tasks_.empty() && running_ == 0; };
  // Outside threaded mode no worker would empty the queue, so waiting could just use up the limit.
  if (mode_ != UiThreadMode::Threaded || stopping_) return none();
  return finished_.wait_for(lock, limit, none);
}

bool AndroidBridge::IsOnUiThread() {
  return onUiThread;
}

void AndroidBridge::RunTask(const std::function<void()>& task) {
  // Restored rather than cleared, because a task may itself call RunPendingUiTasks; the outer task
  // must still count as on the UI thread afterwards.
  const bool outer = onUiThread;
  onUiThread = true;
  // An escaping exception would end the plug-in thread (and the process); Android would report it too.
  try {
    task();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in a UI thread task: ") + e.what());
  } catch (...) {
    Log::Error("Exception in a UI thread task");
  }
  onUiThread = outer;
}

void AndroidBridge::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // The mode is part of the condition, so switching to manual parks the worker and leaves the
    // queued tasks for RunPendingUiTasks.
    wake_.wait(lock, [this] { return stopping_ || (mode_ == UiThreadMode::Threaded && !tasks_.empty()); });
    if (stopping_) return;
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    // Counted under the same lock as the removal, so a task is never seen as neither waiting nor
    // running.
    ++running_;
    lock.unlock();
    RunTask(task);
    lock.lock();
    --running_;
    finished_.notify_all();
  }
}

}  // namespace engine
