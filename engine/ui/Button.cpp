/*
 * Passes pointer presses and hovering on to the control's own notes, and invokes onClick only if
 * the control is interactable when clicked.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(PointerEvent&) {
  NotePointerDown(true);
}

void Button::OnPointerUp(PointerEvent&) {
  NotePointerDown(false);
}

void Button::OnPointerEnter(PointerEvent&) {
  NotePointerInside(true);
}

void Button::OnPointerExit(PointerEvent&) {
  NotePointerInside(false);
}

void Button::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
