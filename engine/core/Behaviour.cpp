/*
 * Forwards the routines and delayed calls of a behaviour to the Runtime, which keeps them and is
 * told by the this pointer whose they are. Only the enabled flag and the message handlers are kept
 * in the behaviour itself.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same value again does nothing, so the runtime is told of real changes only, and
  // after the flag has its new value.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GetRuntime().RefreshBehaviour(this);
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && GetObject().IsActiveInTree();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return GetRuntime().StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  handle.Stop();
}

void Behaviour::StopAllRoutines() {
  GetRuntime().StopRoutinesOf(this);
}

void Behaviour::Invoke(std::string name, std::function<void()> action, double delaySeconds) {
  // The last two arguments are the rate and whether to repeat; a single call passes 0 and false.
  GetRuntime().AddInvoke(this, std::move(name), std::move(action), delaySeconds, 0, false);
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> action, double firstSeconds,
                                double rateSeconds) {
  GetRuntime().AddInvoke(this, std::move(name), std::move(action), firstSeconds, rateSeconds, true);
}

void Behaviour::CancelInvokes() {
  // A null name means every delayed call of this behaviour; HasInvoke uses the same convention.
  GetRuntime().CancelInvokesOf(this, nullptr);
}

void Behaviour::CancelInvokes(std::string_view name) {
  GetRuntime().CancelInvokesOf(this, &name);
}

bool Behaviour::HasInvoke(std::string_view name) const {
  return GetRuntime().HasInvokeOf(this, &name);
}

bool Behaviour::HasInvoke() const {
  return GetRuntime().HasInvokeOf(this, nullptr);
}

void Behaviour::OnMessage(std::string method, std::function<void(const std::string& text)> handler) {
  // A linear search keeps at most one entry per method. Removing a method that was never
  // registered does nothing.
  auto found = std::find_if(messageHandlers_.begin(), messageHandlers_.end(),
                            [&](const auto& entry) { return entry.first == method; });
  if (!handler) {
    if (found != messageHandlers_.end()) messageHandlers_.erase(found);
  } else if (found != messageHandlers_.end()) {
    found->second = std::move(handler);
  } else {
    messageHandlers_.emplace_back(std::move(method), std::move(handler));
  }
}

std::function<void(const std::string& text)> Behaviour::MessageHandler(std::string_view method) const {
  for (const auto& [name, handler] : messageHandlers_)
    if (name == method) return handler;
  return {};
}

}  // namespace engine
