#pragma once
// A position from 0 to 1 and the visible fraction (size) of what it scrolls; scroll rects drive and
// follow it.
#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Scrollbar : public Control {
 public:
  // Fires when the value changes (not for SetValueWithoutNotify).
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float Size() const { return size_; }
  // Clamped to 0..1.
  void SetSize(float size) { size_ = Mathf::Clamp01(size); }

 private:
  void Set(float value, bool notify);

  float value_ = 0.0f;
  float size_ = 0.2f;
};

}  // namespace engine
