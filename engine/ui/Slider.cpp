/*
 * Keeps a value inside a range and lets the pointer set it. A pointer position over the slider's
 * own rectangle becomes a 0 to 1 fraction, then a value in the range, and ends in Set, which
 * clamps it, drops unchanged values and notifies. Changing a limit or the rounding sends the
 * current value through Set again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float value) {
  min_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  max_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}

float Slider::Clamped(float value) const {
  // std::clamp needs its lower bound first, so the limits are ordered here in case min_ exceeds
  // max_.
  float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) v = static_cast<float>(Mathf::RoundToInt(v));
  return v;
}

void Slider::Set(float value, bool notify) {
  const float v = Clamped(value);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(min_ + (max_ - min_) * Mathf::Clamp01(normalized));
}

void Slider::OnPointerDown(PointerEvent& event) {
  if (IsInteractable()) FollowPointer(event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (IsInteractable()) FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
  const RectTransform* rect = RectTransform::Of(GetObject());
  Vector2 local;
  if (!rect || !RectMath::ScreenPointToLocalPoint(*rect, event.position, event.PressProjector(), local))
    return;
  const Rect r = rect->GetRect();
  const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  float t = horizontal ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x)
                       : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
  // Reversed directions mirror the fraction: 0.2 across from the left reads as 0.8 for
  // RightToLeft.
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(t);
}

}  // namespace engine
