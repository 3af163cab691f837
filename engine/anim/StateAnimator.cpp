/*
 * Stores declared states and typed parameters and keeps a log of the requests made on them. The
 * typed setters all go through Set, which finds the parameter by name and kind, stores the value
 * as a double and appends a change; the getters use the silent lookup and fall back to false or
 * zero. States and parameters must be declared, directly or through a controller, before a request
 * on them succeeds. The animation driver, joined in Awake and left in OnDestroy, is given this
 * object to advance the state clock.
 */
#include "engine/anim/StateAnimator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

const char* KindName(AnimatorParameterKind kind) {
  switch (kind) {
    case AnimatorParameterKind::Bool:
      return "flag";
    case AnimatorParameterKind::Integer:
      return "integer";
    case AnimatorParameterKind::Float:
      return "float";
    case AnimatorParameterKind::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

// The old states are cleared before the new ones are added because AddState picks the starting
// state only when the list grows from empty to one entry. Speed and the recorded changes are kept.
// A null controller leaves no states, no parameters and an empty current state.
void StateAnimator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  states_.clear();
  parameters_.clear();
  current_.clear();
  stateTime_ = 0;
  if (!controller_) return;
  for (const auto& state : controller_->States()) AddState(state);
  for (const auto& parameter : controller_->Parameters())
    AddParameter(parameter.name, parameter.kind, parameter.value);
}

// A repeated name is ignored, so adding a state again neither moves it nor changes the current
// one.
void StateAnimator::AddState(std::string name) {
  if (std::find(states_.begin(), states_.end(), name) != states_.end()) return;
  states_.push_back(std::move(name));
  if (states_.size() == 1) current_ = states_.front();
}

// Names are unique across kinds: declaring an Integer parameter again as Float replaces its kind
// and value, and integer lookups of that name then fail.
void StateAnimator::AddParameter(std::string name, AnimatorParameterKind kind, double initialValue) {
  for (auto& parameter : parameters_) {
    if (parameter.name == name) {
      parameter.kind = kind;
      parameter.value = initialValue;
      return;
    }
  }
  parameters_.push_back({std::move(name), kind, initialValue});
}

// The pointer leads into parameters_, so it holds only until that list is next added to or
// cleared.
StateAnimator::Parameter* StateAnimator::Find(std::string_view name, AnimatorParameterKind kind, bool warn) {
  for (auto& parameter : parameters_)
    if (parameter.name == name && parameter.kind == kind) return &parameter;
  if (warn)
    Log::Warning("Animator of '" + GetObject().Name() + "': no " + KindName(kind) + " parameter named '" +
                 std::string(name) + "'");
  return nullptr;
}

const StateAnimator::Parameter* StateAnimator::Find(std::string_view name, AnimatorParameterKind kind) const {
  for (const auto& parameter : parameters_)
    if (parameter.name == name && parameter.kind == kind) return &parameter;
  return nullptr;
}

// Setting the value a parameter already has is recorded too, so the log gets one entry per
// accepted call.
void StateAnimator::Set(std::string_view name, AnimatorParameterKind kind, AnimatorChange::Kind change,
                        double value) {
  Parameter* parameter = Find(name, kind, true);
  if (!parameter) return;
  parameter->value = value;
  changes_.push_back({change, std::string(name), value});
}

void StateAnimator::SetBool(std::string_view name, bool value) {
  Set(name, AnimatorParameterKind::Bool, AnimatorChange::Kind::Bool, value ? 1 : 0);
}

bool StateAnimator::GetBool(std::string_view name) const {
  const Parameter* parameter = Find(name, AnimatorParameterKind::Bool);
  return parameter && parameter->value != 0;
}

void StateAnimator::SetInteger(std::string_view name, int32_t value) {
  Set(name, AnimatorParameterKind::Integer, AnimatorChange::Kind::Integer, value);
}

// A fractional initial value is cut toward zero, so 2.7 reads as 2.
int32_t StateAnimator::GetInteger(std::string_view name) const {
  const Parameter* parameter = Find(name, AnimatorParameterKind::Integer);
  return parameter ? static_cast<int32_t>(parameter->value) : 0;
}

void StateAnimator::SetFloat(std::string_view name, float value) {
  Set(name, AnimatorParameterKind::Float, AnimatorChange::Kind::Float, value);
}

float StateAnimator::GetFloat(std::string_view name) const {
  const Parameter* parameter = Find(name, AnimatorParameterKind::Float);
  return parameter ? static_cast<float>(parameter->value) : 0.0f;
}

void StateAnimator::SetTrigger(std::string_view name) {
  Set(name, AnimatorParameterKind::Trigger, AnimatorChange::Kind::Trigger, 1);
}

void StateAnimator::ResetTrigger(std::string_view name) {
  Set(name, AnimatorParameterKind::Trigger, AnimatorChange::Kind::ResetTrigger, 0);
}

bool StateAnimator::IsTriggerSet(std::string_view name) const {
  const Parameter* parameter = Find(name, AnimatorParameterKind::Trigger);
  return parameter && parameter->value != 0;
}

// A refused state leaves the current state and its time as they were.
void StateAnimator::Play(std::string_view state) {
  if (std::find(states_.begin(), states_.end(), state) == states_.end()) {
    Log::Warning("Animator of '" + GetObject().Name() + "': no state named '" + std::string(state) + "'");
    return;
  }
  current_ = state;
  stateTime_ = 0;
  changes_.push_back({AnimatorChange::Kind::Play, std::string(state), 0});
}

// Infinity becomes 0 as well; at 0 the state time stands still.
void StateAnimator::SetSpeed(float speed) {
  speed_ = std::isfinite(speed) && speed > 0 ? speed : 0.0f;
}

// The time is neither wrapped nor capped: 0.5 scaled seconds at speed 2 add 1.
void StateAnimator::AdvanceAnimation(const FrameTimes& times) {
  stateTime_ += times.scaled * speed_;
}

void StateAnimator::Awake() {
  GetRuntime().Service<AnimationDriver>().Add(*this, *this);
}

void StateAnimator::OnEnable() {
  changes_.push_back({AnimatorChange::Kind::Enabled, {}, 1});
}

void StateAnimator::OnDisable() {
  changes_.push_back({AnimatorChange::Kind::Enabled, {}, 0});
}

void StateAnimator::OnDestroy() {
  if (auto* driver = GetRuntime().FindService<AnimationDriver>()) driver->Remove(*this);
}

}  // namespace engine
