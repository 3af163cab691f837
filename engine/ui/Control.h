#pragma once
// Base of the interactive controls. A control acts only while it is interactable: its own flag, its
// object active and enabled, and every canvas group above allowing interaction. It still receives
// pointer events when it cannot act, so a press on a disabled button is not passed to what lies
// behind it.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Control : public Behaviour {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool IsInteractable() const;

  // Pointer state as the control saw it (for visual states).
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPointerDown() const { return pointerDown_; }

 protected:
  void NotePointerDown(bool down) { pointerDown_ = down; }
  void NotePointerInside(bool inside) { pointerInside_ = inside; }
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
