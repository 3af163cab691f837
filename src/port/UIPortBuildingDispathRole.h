#pragma once
// One crew slot of a port building's panel. Only what the dragged crew image hands over exists yet (the
// crew id dropped on the slot); the building screens' own work applies the dispatch rules to it.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class UIPortBuildingDispathRole : public engine::Behaviour {
 public:
  TV_CLASS(UIPortBuildingDispathRole, engine::Behaviour);

  // The crew member chosen for this slot (a tap, or a drop of the dragged image).
  virtual void OnClickItem(int32_t /*roleId*/) {}
};

}  // namespace tv
