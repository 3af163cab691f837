#pragma once
// A value between a minimum and a maximum, optionally whole numbers, set by code or by pressing and
// dragging along the slider's rectangle.
#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Slider : public Control, public PointerDownHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // Fires when the value changes (not for SetValueWithoutNotify).
  Signal<float> onValueChanged;

  float MinValue() const { return min_; }
  void SetMinValue(float value);
  float MaxValue() const { return max_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction) { direction_ = direction; }

  float Value() const { return value_; }
  // Clamped to the range (and rounded, halves to even, for whole numbers).
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  void Set(float value, bool notify);
  float Clamped(float value) const;
  void FollowPointer(const PointerEvent& event);

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0.0f;
};

}  // namespace engine
