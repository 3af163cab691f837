#pragma once
// A clickable control. Its pointer handlers are virtual so a subclass can act on an event and then
// call the base (long-press and repeat buttons do).
#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Button : public Control,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerEnterHandler,
               public PointerExitHandler,
               public PointerClickHandler {
 public:
  // Fires on a click while interactable.
  Signal<> onClick;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
