/*
 * Moves a crew figure with the pointer and turns the release into a seat or dispatch change.
 * OnBeginDrag remembers the figure's position and lifts it into the window's drag area, Follow
 * places it at each move, and OnEndDrag puts it back before anything is decided, so that the
 * seats' own logic works on a figure that is at home. The window's dispatch type then selects the
 * handler, and the index given to Init selects the seat or slot in that window's lists.
 */
#include "ship/UIFormationRoleDrag.h"

#include "battle/BattleEnums.h"
#include "crew/UIRoleTagPanel.h"
#include "engine/core/Object.h"
#include "engine/ui/RectMath.h"
#include "port/UIPortBuildingDispathRole.h"
#include "ship/UIFormationRoomRoleItem.h"
#include "ship/UIFormationRoomWindow.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UI.h"

namespace tv {

namespace {

// A negative index or one past the end gives null, as does an empty reference, so callers need a
// single check.
template <class Item>
Item* At(const std::vector<engine::Ref<Item>>& items, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)].Get()
                                                                 : nullptr;
}

void ShowTagPanel(UIRoleTagPanel* panel, bool shown) {
  if (panel) panel->GetObject().SetActive(shown);
}

}  // namespace

engine::FieldList UIFormationRoleDrag::Fields() {
  return engine::FieldsOf<UIFormationRoleDrag>()
      .Field("rect", &UIFormationRoleDrag::rect)
      .Field("sg", &UIFormationRoleDrag::sg);
}

void UIFormationRoleDrag::Awake() {
  parent = GetTransform().Parent();
}

// Searched upwards on each call, so it works both from the home parent and from the drag area,
// provided each lies under the window.
UIFormationRoomWindow* UIFormationRoleDrag::Window() const {
  return GetObject().FindComponentAbove<UIFormationRoomWindow>();
}

UIRoleTagPanel* UIFormationRoleDrag::DraggedTagPanel(const UIFormationRoomWindow& window) const {
  if (window.roleDispathType == ERoleDispatchType::PortBuilding) {
    const UIPortBuildingDispathRole* slot = At(window.buildingRoleItems, m_iIndex);
    return slot ? slot->uIRoleTagPanel.Get() : nullptr;
  }
  const UIFormationRoomRoleItem* seat = At(window.roleItems, m_iIndex);
  return seat ? seat->uIRoleTagPanel.Get() : nullptr;
}

void UIFormationRoleDrag::OnBeginDrag(engine::PointerEvent& event) {
  UIFormationRoomWindow* window = Window();
  engine::RectTransform* moved = rect.Get();
  if (!window || !moved) return;
  // Set only once window and rect are known; OnDrag and OnEndDrag ignore a gesture that did not
  // get this far.
  dragging_ = true;
  // Read before the reparenting below, because an anchored position is relative to the parent.
  originPos = moved->AnchoredPosition();
  if (engine::RectTransform* area = window->dragParent.Get()) GetTransform().SetParent(area);
  DynamicEffectManager::Play(sg.Get(), ModelActAnimName(EModelActAnim::struggle), true);
  offset = {0, 100};
  ShowTagPanel(DraggedTagPanel(*window), false);
  Follow(event.position);
}

void UIFormationRoleDrag::OnDrag(engine::PointerEvent& event) {
  if (dragging_) Follow(event.position);
}

void UIFormationRoleDrag::Follow(engine::Vector2 screen) {
  const UIFormationRoomWindow* window = Window();
  const engine::RectTransform* area = window ? window->dragParent.Get() : nullptr;
  engine::RectTransform* moved = rect.Get();
  if (!area || !moved) return;
  const engine::Camera* uiCamera = UI::instance ? UI::instance->mUICamera.Get() : nullptr;
  engine::Vector2 local;
  engine::RectMath::ScreenPointToLocalPoint(*area, screen, uiCamera, local);
  // The offset is added in the drag area's own units, after the conversion: a pointer at local
  // (40, -20) puts the figure at (40, 80).
  moved->SetAnchoredPosition(local + offset);
}

void UIFormationRoleDrag::OnEndDrag(engine::PointerEvent& event) {
  if (!dragging_) return;
  dragging_ = false;
  // The parent comes back first, since originPos only has its meaning under that parent.
  GetTransform().SetParent(parent.Get());
  if (engine::RectTransform* moved = rect.Get()) moved->SetAnchoredPosition(originPos);
  DynamicEffectManager::Play(sg.Get(), ModelActAnimName(EModelActAnim::idle1), true);
  UIFormationRoomWindow* window = Window();
  if (!window) return;
  const std::vector<engine::PointerHit> hits = UIFormationRoomWindow::GetOverUI(*window, event.position);
  if (window->roleDispathType == ERoleDispatchType::Formation)
    HandleFormation(*window, hits);
  else
    HandlePortBuilding(*window, hits);
}

void UIFormationRoleDrag::HandleFormation(UIFormationRoomWindow& window,
                                          const std::vector<engine::PointerHit>& hits) {
  // The tag panel hidden at the start of the drag returns before the seat changes, whichever way
  // the drop goes.
  ShowTagPanel(DraggedTagPanel(window), true);
  UIFormationRoomRoleItem* dragged = At(window.roleItems, m_iIndex);
  if (!dragged) return;
  // The search covers all seats, the figure's own included, so a drop at home also goes through
  // ChangeRoomPos with its own member.
  if (UIFormationRoomRoleItem* target = UIFormationRoomWindow::FirstHit(window.roleItems, hits))
    target->ChangeRoomPos(dragged->GetRoomRole());
  else
    dragged->RemoveRole();
}

void UIFormationRoleDrag::HandlePortBuilding(UIFormationRoomWindow& window,
                                             const std::vector<engine::PointerHit>& hits) {
  // A release over whichever slot, its own or another, leaves the dispatch as it was; slots do not
  // swap.
  if (UIFormationRoomWindow::FirstHit(window.buildingRoleItems, hits)) {
    ShowTagPanel(DraggedTagPanel(window), true);
    return;
  }
  if (UIPortBuildingDispathRole* dragged = At(window.buildingRoleItems, m_iIndex)) dragged->RemoveRole();
}

}  // namespace tv
