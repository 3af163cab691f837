#pragma once
// The pointer and key state of one frame, as the input phase sets it (runtime.Service<Input>()).
// Fingers come from the InputInjector (the headless stand-in for a touch screen). Finger 0 is the
// primary pointer: "held", "down" and "up" and the pointer position and axes follow it.
//
// Phases: a finger is Began in the frame it lands, Moved or Stationary while held, and Ended or
// Cancelled in the frame it lifts, after which it is gone.
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

class Runtime;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int32_t fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// One scheduled change of input, applied in some later frame's input phase.
struct InputAction {
  enum class Kind { Press, Move, Release, Cancel, BackKey, Run };
  Kind kind = Kind::Press;
  int32_t fingerId = 0;
  Vector2 position;
  std::function<void()> run;  // Kind::Run: work done in the input phase (text entry)
};

class Input {
 public:
  explicit Input(Runtime& runtime);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  int32_t TouchCount() const { return static_cast<int32_t>(touches_.size()); }
  // Out of range: an engine error and a default touch.
  Touch GetTouch(int32_t index) const;
  const std::vector<Touch>& Touches() const { return touches_; }

  bool PrimaryHeld() const;
  bool PrimaryDown() const { return primaryDown_; }
  bool PrimaryUp() const { return primaryUp_; }
  // The primary pointer's position (its last one after it lifted).
  Vector2 PointerPosition() const { return primaryPosition_; }

  // "Mouse X" and "Mouse Y": the primary pointer's movement this frame in pixels times the axis
  // scale. Other names read 0.
  float GetAxis(std::string_view name) const;
  float AxisScale() const { return axisScale_; }
  void SetAxisScale(float scale) { axisScale_ = scale; }

  bool BackKeyPressed() const { return backKey_; }

  // Schedules an action for the input phase `framesAhead` frames after the next one (0: the next
  // frame's, even when scheduled during this frame's input phase). Actions of one frame apply in the
  // order scheduled.
  void Schedule(int32_t framesAhead, InputAction action);

 private:
  void BeginFrame();
  void Apply(InputAction& action, std::vector<InputAction>& deferred);
  Touch* FindTouch(int32_t fingerId);

  Runtime& runtime_;
  ListenerId phaseId_ = 0;
  std::map<int64_t, std::vector<InputAction>> schedule_;  // by the frame they apply in
  std::vector<Touch> touches_;
  bool primaryDown_ = false;
  bool primaryUp_ = false;
  Vector2 primaryPosition_;
  Vector2 primaryDelta_;
  bool backKey_ = false;
  float axisScale_ = 1.0f / 80.0f;
};

}  // namespace engine
