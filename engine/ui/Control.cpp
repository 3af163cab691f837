/*
 * Decides whether a control may act now, and clears its pointer state when it is disabled.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Control::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

void Control::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
}

}  // namespace engine
