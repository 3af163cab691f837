/*
 * Keeps a table from class and method to handler, the named outcomes and the call record, all
 * under one mutex. CallStatic records the call, copies the handler out under the lock and runs it
 * unlocked. The handler's return value goes straight back to the caller, while texts sent through
 * its reply go to the MessageQueue and arrive in a later frame.
 */
#include "engine/platform/PluginSimulation.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/platform/MessageQueue.h"

namespace engine {

std::string SimulatedReply::Outcome(std::string_view name, std::string_view fallback) const {
  // FindOutcome takes the mutex itself, which works only because handlers run without it. An
  // outcome set to an empty text still wins over the fallback.
  return simulation_.FindOutcome(name).value_or(std::string(fallback));
}

void SimulatedReply::Post(int32_t frames, std::string receiver, std::string method, std::string text) {
  simulation_.messages_.PostMessage(std::move(receiver), std::move(method), std::move(text), frames);
}

// Service is not thread-safe, so the queue is fetched once here and calls from the UI thread use
// the kept reference.
PluginSimulation::PluginSimulation(Runtime& runtime) : messages_(runtime.Service<MessageQueue>()) {}

void PluginSimulation::SetHandler(const std::string& className, const std::string& method,
                                  SimulatedHandler handler) {
  std::lock_guard lock(mutex_);
  classes_[className][method] = std::move(handler);
}

bool PluginSimulation::HasClass(std::string_view className) const {
  std::lock_guard lock(mutex_);
  return classes_.count(std::string(className)) != 0;
}

void PluginSimulation::SetOutcome(std::string name, std::string value) {
  std::lock_guard lock(mutex_);
  outcomes_[std::move(name)] = std::move(value);
}

std::optional<std::string> PluginSimulation::FindOutcome(std::string_view name) const {
  std::lock_guard lock(mutex_);
  const auto found = outcomes_.find(name);
  if (found == outcomes_.end()) return std::nullopt;
  return found->second;
}

void PluginSimulation::ClearOutcomes() {
  std::lock_guard lock(mutex_);
  outcomes_.clear();
}

std::vector<SimulatedCall> PluginSimulation::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

void PluginSimulation::ClearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void PluginSimulation::NewObject(const std::string& className, CallThread thread) {
  std::lock_guard lock(mutex_);
  // Recorded before the class check, which may throw.
  calls_.push_back({SimulatedCall::Kind::NewObject, className, {}, {}, thread});
  if (!classes_.count(className)) throw BridgeError("Bridge: no class '" + className + "'");
}

BridgeValue PluginSimulation::CallStatic(const std::string& className, const std::string& method,
                                         const std::vector<BridgeValue>& args, CallThread thread) {
  SimulatedHandler handler;
  {
    std::lock_guard lock(mutex_);
    calls_.push_back({SimulatedCall::Kind::CallStatic, className, method, args, thread});
    const auto found = classes_.find(className);
    if (found == classes_.end()) throw BridgeError("Bridge: no class '" + className + "'");
    const auto entry = found->second.find(method);
    if (entry == found->second.end())
      throw BridgeError("Bridge: class '" + className + "' has no static method '" + method + "'");
    // A copy, so the handler may be replaced (even by itself) while it runs.
    handler = entry->second;
  }
  // Calling an empty std::function would throw std::bad_function_call.
  if (!handler) return {};
  // The reply refers to this call's className and method rather than copying them, so a handler
  // must not keep it.
  SimulatedReply reply(*this, className, method);
  return handler(args, reply);
}

}  // namespace engine
