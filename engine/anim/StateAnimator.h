#pragma once
// A state-machine animator stand-in: declared states and parameters (flag, integer, float, trigger),
// Play(state), the current state and its time, advanced in scaled time in the animation phase. It does
// not run transitions: parameters are only stored. Every applied change is recorded, in order, so tests
// can read what the game asked for.
//
// A parameter that is not declared with that kind, or a state that is not declared, is refused with
// an engine warning naming the animator's object and is not recorded. A trigger stays set until reset.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationDriver.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AnimatorController;

enum class AnimatorParameterKind { Bool, Integer, Float, Trigger };

struct AnimatorChange {
  enum class Kind { Bool, Integer, Float, Trigger, ResetTrigger, Play, Enabled };
  Kind kind;
  std::string name;  // parameter or state; empty for Enabled
  double value = 0;  // the new value (1 or 0 for flags, triggers and Enabled); 0 for Play
  bool operator==(const AnimatorChange&) const = default;
};

class StateAnimator : public Behaviour, public Animated {
 public:
  // The first state added is where the animator starts.
  void AddState(std::string name);
  void AddParameter(std::string name, AnimatorParameterKind kind, double initialValue = 0);
  const std::vector<std::string>& States() const { return states_; }
  // Replaces every state and parameter by the controller's (the template form) and enters its first
  // state. Not recorded as a change.
  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<AnimatorController>& GetController() const { return controller_; }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int32_t value);
  int32_t GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // Enters the state from its start, also when it is the current one.
  void Play(std::string_view state);
  const std::string& CurrentState() const { return current_; }
  // Seconds in the current state, at Speed().
  double StateTime() const { return stateTime_; }
  float Speed() const { return speed_; }
  // Negative and NaN count as 0.
  void SetSpeed(float speed);

  const std::vector<AnimatorChange>& Changes() const { return changes_; }
  void ClearChanges() { changes_.clear(); }

  void AdvanceAnimation(const FrameTimes& times) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Parameter {
    std::string name;
    AnimatorParameterKind kind;
    double value;
  };
  Parameter* Find(std::string_view name, AnimatorParameterKind kind, bool warn);
  const Parameter* Find(std::string_view name, AnimatorParameterKind kind) const;
  void Set(std::string_view name, AnimatorParameterKind kind, AnimatorChange::Kind change, double value);

  std::shared_ptr<AnimatorController> controller_;
  std::vector<std::string> states_;
  std::vector<Parameter> parameters_;
  std::string current_;
  double stateTime_ = 0;
  float speed_ = 1;
  std::vector<AnimatorChange> changes_;
};

}  // namespace engine
