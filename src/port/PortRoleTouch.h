#pragma once
// Makes a port figure's holder tappable: when created it adds a two-dimensional box collider to its
// object unless one is there. Its own tap handler does nothing.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ClassName.h"

namespace tv {

class PortRoleTouch : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  TV_CLASS(PortRoleTouch, engine::Behaviour);

  void OnPointerClick(engine::PointerEvent& /*event*/) override {}

 protected:
  void Awake() override;
};

}  // namespace tv
