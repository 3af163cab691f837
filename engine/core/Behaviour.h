#pragma once
// Base of every game script: the enabled flag, the lifecycle hooks, routines and delayed calls.
//
// Hook order: Awake once when the object is first active in the hierarchy (at once, inside AddComponent,
// instantiation or SetActive), directly followed by OnEnable when enabled; Start once in the next frame's
// start phase before the first Update (a behaviour disabled then gets it when first enabled); OnEnable and
// OnDisable on every change of "enabled and active in the hierarchy"; OnDestroy once at destruction, only
// when Awake ran. A destroy hook may destroy an ancestor (or switch scenes): the objects whose destruction
// is already under way are left to it, run no hook twice and are freed once their hooks are done.
//
// Routines: member coroutines returning engine::Routine. A coroutine's frame copies its parameters but
// keeps references as references, and a lambda coroutine keeps only a pointer to the lambda object:
// write routines as member functions (or free functions) taking parameters by value.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and the object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Runs the routine at once up to its first wait; refused (empty handle, warning) on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed calls in scaled time. They go on while the object is inactive and end with its destruction.
  void Invoke(std::string name, std::function<void()> action, double delaySeconds);
  void InvokeRepeating(std::string name, std::function<void()> action, double firstSeconds,
                       double rateSeconds);
  void CancelInvokes();
  void CancelInvokes(std::string_view name);
  bool HasInvoke(std::string_view name) const;
  bool HasInvoke() const;

  // Named messages (engine/platform/MessageQueue.h): the handler gets, on the main loop, each text posted
  // to this object for the method. Registering a method again replaces its handler; an empty handler
  // removes it. The handlers go with the behaviour.
  void OnMessage(std::string method, std::function<void(const std::string& text)> handler);
  // A copy of the handler registered for the method (empty when there is none), safe to call even if the
  // call destroys this behaviour.
  std::function<void(const std::string& text)> MessageHandler(std::string_view method) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool paused) { (void)paused; }
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class Runtime;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;
  bool destroyNotified_ = false;
  size_t runtimeIndex_ = 0;
  size_t routineCount_ = 0;
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> messageHandlers_;
};

}  // namespace engine
