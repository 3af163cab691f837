#pragma once
// One crew slot of a port building's panel. Only the slot's place (its building and index), the parts
// the crew assignment window's drags use (the figure's drag handle and the tag panel), what the dragged
// crew image hands over (the crew id dropped on the slot) and the recall of a figure dragged off exist
// yet; the building screens' own work draws the slot and applies the dispatch rules to a drop.
//
// Template fields: uiFormationRoleDrag, uIRoleTagPanel (paths).
#include <cstdint>
#include <memory>

#include "crew/UIRoleTagPanel.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "ship/UIFormationRoleDrag.h"

namespace tv {

class PortBuilding;

class UIPortBuildingDispathRole : public engine::Behaviour {
 public:
  TV_CLASS(UIPortBuildingDispathRole, engine::Behaviour);
  static engine::FieldList Fields();

  // Keeps the building and the slot's index, which the figure's drag handle learns too.
  void InitShow(std::shared_ptr<PortBuilding> building, int32_t index);
  // The crew member chosen for this slot (a tap, or a drop of the dragged image).
  virtual void OnClickItem(int32_t /*roleId*/) {}
  // Recalls the crew member dispatched at this slot's index, with a save; nothing for an empty slot.
  void RemoveRole();

  engine::Ref<UIFormationRoleDrag> uiFormationRoleDrag;
  engine::Ref<UIRoleTagPanel> uIRoleTagPanel;
  int32_t m_iIndex = 0;
  std::shared_ptr<PortBuilding> portBuilding;
};

}  // namespace tv
