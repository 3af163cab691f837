#pragma once
// Counts the number shown by the text label on its object from one value to another, one step per
// frame over `jumpTime` frames, then shows the exact end value one frame after the last step.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class TextJump : public engine::Behaviour {
 public:
  TV_CLASS(TextJump, engine::Behaviour);
  static engine::FieldList Fields();

  // Frames a count takes; 0 or below shows the end value at once.
  int32_t jumpTime = 10;

  // Nothing when the values are equal; otherwise stops a running count and starts a new one, whose
  // first step shows at once.
  void ShowText(int32_t startValue, int32_t endValue);
  // Counts from the label's current number (0 when it shows none).
  void ShowText(int32_t endValue);
  // Stops a running count and shows the value at once.
  void SetText(int32_t value);

  bool IsCounting() const { return m_jump.IsRunning(); }

 protected:
  void Awake() override;

 private:
  engine::Routine JumpText();
  void Show(int64_t value);
  void StopJump();

  engine::Ref<engine::Text> text;
  int32_t m_iStartValue = 0;
  int32_t m_iEndValue = 0;
  engine::RoutineHandle m_jump;
};

}  // namespace tv
