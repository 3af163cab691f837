/*
 * Tells a long press from a click by two flags that the pointer handlers and Update share.
 */
#include "ui/CustomButton.h"

#include "engine/core/Runtime.h"

namespace tv {

engine::FieldList CustomButton::Fields() {
  return engine::FieldsOf<CustomButton>()
      .Accessor("interactable", &engine::Control::Interactable, &engine::Control::SetInteractable)
      .Field("m_longPressTime", &CustomButton::m_longPressTime);
}

float CustomButton::Now() const {
  return static_cast<float>(GetRuntime().Time());
}

void CustomButton::OnPointerDown(engine::PointerEvent& event) {
  Button::OnPointerDown(event);
  m_curPointDownTime = Now();
  m_isStartPress = true;
  // Cleared by a new press and not by the release, because OnPointerClick still has to read it.
  m_longPressTrigger = false;
}

void CustomButton::Update() {
  if (!m_isStartPress || m_longPressTrigger) return;
  // Pressed at 10.0 with the default 0.6, it fires at the first update past 10.6.
  if (Now() > m_curPointDownTime + m_longPressTime) {
    m_longPressTrigger = true;
    m_isStartPress = false;
    m_onLongPress.Invoke();
  }
}

void CustomButton::OnPointerUp(engine::PointerEvent& event) {
  Button::OnPointerUp(event);
  m_isStartPress = false;
  m_onPointerUp.Invoke();
}

void CustomButton::OnPointerExit(engine::PointerEvent& event) {
  Button::OnPointerExit(event);
  // Coming back without a new press does not restart the timer.
  m_isStartPress = false;
}

void CustomButton::OnPointerClick(engine::PointerEvent& event) {
  if (!m_longPressTrigger) Button::OnPointerClick(event);
}

}  // namespace tv
