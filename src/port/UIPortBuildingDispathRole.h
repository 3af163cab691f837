#pragma once
// One crew slot of a port building's panel: its place (building and index), the dispatched member's
// figure and tags, the empty seat's add mark, or, for a seat of the next increase, the level that unlocks
// it; the parts the crew assignment window's drags use (the figure's drag handle and the tag panel); a
// drop of a dragged crew member on an unlocked seat of a building that is not full dispatches it by the
// member's state (a seated or elsewhere dispatched member after a confirm); the recall of a figure.
//
// Template fields: uiFormationRoleDrag, uIRoleTagPanel, uiRoomRole, panelRole, panelAdd,
// panelUnlockTips, txtUnlockTips (paths).
#include <cstdint>
#include <memory>

#include "crew/UIRoleTagPanel.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ship/UIFormationRoleDrag.h"

namespace tv {

class PortBuilding;

class UIPortBuildingDispathRole : public engine::Behaviour {
 public:
  TV_CLASS(UIPortBuildingDispathRole, engine::Behaviour);
  static engine::FieldList Fields();

  // Keeps the building and the slot's index, which the figure's drag handle learns too, then RefreshShow.
  void InitShow(std::shared_ptr<PortBuilding> building, int32_t index);
  void RefreshShow();
  // A seat of the current level row.
  bool IsUnlock() const;
  // The level of the next row with more seats; 0 when there is none.
  int32_t GetUnlockLevel() const;
  // The crew member dropped on this slot: on an unlocked seat of a building that is not full, a free
  // member is dispatched, one away levying is told so, one seated on the ship or dispatched to another
  // building is moved after a confirm; one already here stays. Otherwise nothing.
  virtual void OnClickItem(int32_t roleId);
  // The quick dispatch of one member.
  void OnClickItem();
  void OnClickRole() { RemoveRole(); }
  // Recalls the crew member dispatched at this slot's index, with a save; nothing for an empty slot.
  void RemoveRole();
  void QuickDsipatch();

  engine::Ref<UIFormationRoleDrag> uiFormationRoleDrag;
  engine::Ref<UIRoleTagPanel> uIRoleTagPanel;
  engine::Ref<engine::UiSkeleton> uiRoomRole;
  engine::Ref<engine::Object> panelRole;
  engine::Ref<engine::Object> panelAdd;
  engine::Ref<engine::Object> panelUnlockTips;
  engine::Ref<engine::Text> txtUnlockTips;
  int32_t m_iIndex = 0;
  std::shared_ptr<PortBuilding> portBuilding;
};

}  // namespace tv
