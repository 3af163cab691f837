/*
 * Stores the clamped position and notifies only on a real change.
 */
#include "engine/ui/Scrollbar.h"

namespace engine {

void Scrollbar::Set(float value, bool notify) {
  const float v = Mathf::Clamp01(value);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(value_);
}

}  // namespace engine
