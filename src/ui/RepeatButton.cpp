/*
 * Turns pointer events into press, release and click signals. OnPointerDown stamps the time,
 * Update compares the clock with that stamp while the button is held, and the up and exit handlers
 * clear the hold state before they invoke anything.
 */
#include "ui/RepeatButton.h"

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace tv {

engine::FieldList RepeatButton::Fields() {
  return engine::FieldsOf<RepeatButton>()
      .Field("invokeOnce", &RepeatButton::invokeOnce)
      .Field("interval", &RepeatButton::interval);
}

float RepeatButton::Now() const {
  return static_cast<float>(GetRuntime().Time());
}

void RepeatButton::OnPointerDown(engine::PointerEvent&) {
  isPointerDown = true;
  recordTime = Now();
}

void RepeatButton::Update() {
  if (!isPointerDown) return;
  if (invokeOnce && hadInvoke) return;
  if (Now() - recordTime > interval) {
    onPress.Invoke();
    hadInvoke = true;
  }
}

void RepeatButton::OnPointerUp(engine::PointerEvent&) {
  isPointerDown = false;
  hadInvoke = false;
  // Decided before onRelease runs, so its handlers cannot change the outcome: with interval 0.2,
  // 0.15 s clicks and 0.3 s does not.
  const bool shortPress = Now() - recordTime <= interval;
  const engine::Ref<RepeatButton> self(this);
  onRelease.Invoke();
  // A release handler may have destroyed the button.
  if (self && shortPress) onClick.Invoke();
}

void RepeatButton::OnPointerExit(engine::PointerEvent&) {
  isPointerDown = false;
  hadInvoke = false;
  onRelease.Invoke();
}

}  // namespace tv
