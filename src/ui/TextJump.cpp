/*
 * Animates a number as a coroutine: ShowText stores the range and starts JumpText, which writes
 * one step per frame to the label. m_jump holds the running count, and starting another count or
 * calling SetText stops it first, so an old count cannot overwrite newer text.
 */
#include "ui/TextJump.h"

#include <optional>
#include <string>

#include "framework/LenientNumber.h"
#include "framework/Log.h"

namespace tv {

engine::FieldList TextJump::Fields() {
  return engine::FieldsOf<TextJump>().Field("jumpTime", &TextJump::jumpTime);
}

void TextJump::Awake() {
  text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
}

void TextJump::StopJump() {
  if (m_jump.IsRunning()) StopRoutine(m_jump);
  m_jump = {};
}

void TextJump::Show(int64_t value) {
  if (engine::Text* label = text.Get()) {
    label->SetText(std::to_string(value));
  } else {
    Log::Error("TextJump: no Text on \"" + GetObject().Name() + "\"");
  }
}

void TextJump::ShowText(int32_t startValue, int32_t endValue) {
  if (startValue == endValue) return;
  StopJump();
  m_iStartValue = startValue;
  m_iEndValue = endValue;
  m_jump = StartRoutine(JumpText());
}

void TextJump::ShowText(int32_t endValue) {
  const engine::Text* label = text.Get();
  const std::optional<int32_t> current = label ? LenientNumber::ParseInt32(label->GetText()) : std::nullopt;
  ShowText(current.value_or(0), endValue);
}

void TextJump::SetText(int32_t value) {
  StopJump();
  Show(value);
}

engine::Routine TextJump::JumpText() {
  // In 64 bits: the difference of two 32-bit values does not fit 32, every shown value lies between them.
  const int64_t start = m_iStartValue;
  const int64_t end = m_iEndValue;
  const int32_t steps = jumpTime;
  // Integer division drops the remainder: 0 to 25 in 10 steps gives a delta of 2, so the loop
  // shows 2 up to 20 and the final Show jumps to 25. A negative jumpTime skips the loop.
  const int64_t delta = steps == 0 ? 0 : (end - start) / steps;
  for (int32_t i = 0; i < steps; ++i) {
    Show(start + delta * (i + 1));
    co_await engine::NextFrame{};
  }
  Show(end);
}

}  // namespace tv
