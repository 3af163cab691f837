#pragma once
// One crew slot of a port building's panel. Only the slot's place (its building and index), what the
// dragged crew image hands over (the crew id dropped on the slot) and the recall of a figure dragged off
// exist yet; the building screens' own work applies the dispatch rules to a drop.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class PortBuilding;

class UIPortBuildingDispathRole : public engine::Behaviour {
 public:
  TV_CLASS(UIPortBuildingDispathRole, engine::Behaviour);

  // The crew member chosen for this slot (a tap, or a drop of the dragged image).
  virtual void OnClickItem(int32_t /*roleId*/) {}
  // Recalls the crew member dispatched at this slot's index, with a save; nothing for an empty slot.
  void RemoveRole();

  int32_t m_iIndex = 0;
  std::shared_ptr<PortBuilding> portBuilding;
};

}  // namespace tv
