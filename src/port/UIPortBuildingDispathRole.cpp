/*
 * Draws one crew seat of a port building and handles the dispatch and recall of its member.
 * InitShow binds the slot to a building and an index; RefreshShow then works out the occupant
 * afresh from the building's roleList and the roster, so no role is kept here. A dropped member
 * goes through OnClickItem(int32_t), which branches on the member's state, while the quick
 * dispatches leave the choice to the building. None of these paths redraws the slot itself; that
 * takes another RefreshShow.
 */
#include "port/UIPortBuildingDispathRole.h"

#include <utility>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigRole.h"
#include "data/PlayerRecords.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilityText.h"
#include "port/PortBuilding.h"
#include "port/PortManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIFormationRoleItem.h"
#include "ship/UIFormationRoomWindow.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UIAlertWindow.h"

namespace tv {
namespace {

void SetActive(const engine::Ref<engine::Object>& ref, bool active) {
  if (engine::Object* object = ref.Get()) object->SetActive(active);
}

BaseRole* Owned(int32_t roleId) {
  const DataCenterRole* roster = records::Roster();
  return roster ? roster->GetRoleById(roleId) : nullptr;
}

}  // namespace

engine::FieldList UIPortBuildingDispathRole::Fields() {
  return engine::FieldsOf<UIPortBuildingDispathRole>()
      .Field("uiFormationRoleDrag", &UIPortBuildingDispathRole::uiFormationRoleDrag)
      .Field("uIRoleTagPanel", &UIPortBuildingDispathRole::uIRoleTagPanel)
      .Field("uiRoomRole", &UIPortBuildingDispathRole::uiRoomRole)
      .Field("panelRole", &UIPortBuildingDispathRole::panelRole)
      .Field("panelAdd", &UIPortBuildingDispathRole::panelAdd)
      .Field("panelUnlockTips", &UIPortBuildingDispathRole::panelUnlockTips)
      .Field("txtUnlockTips", &UIPortBuildingDispathRole::txtUnlockTips);
}

void UIPortBuildingDispathRole::InitShow(std::shared_ptr<PortBuilding> building, int32_t index) {
  portBuilding = std::move(building);
  m_iIndex = index;
  if (UIFormationRoleDrag* drag = uiFormationRoleDrag.Get()) drag->Init(index);
  RefreshShow();
}

// Seats count from 0: with roleMax 2, indexes 0 and 1 are open and 2 is locked. Only the upper
// bound is tested here, so code that indexes roleList checks for a negative index itself.
bool UIPortBuildingDispathRole::IsUnlock() const {
  return portBuilding && portBuilding->m_config && m_iIndex < portBuilding->m_config->roleMax;
}

int32_t UIPortBuildingDispathRole::GetUnlockLevel() const {
  const PortBuilding::RowPtr next = portBuilding ? portBuilding->GetNextRoleMaxConfig() : nullptr;
  return next ? next->level : 0;
}

void UIPortBuildingDispathRole::RefreshShow() {
  if (!portBuilding || !portBuilding->m_config) return;
  const bool unlocked = IsUnlock();
  const DataCenterRole* roster = records::Roster();
  // Null covers several cases: a locked seat, an index past the end of roleList, no roster, or an
  // id the roster does not know. With roleMax 3 and two members, index 2 is unlocked but has no
  // role, so it shows the add mark.
  const BaseRole* role =
      unlocked && m_iIndex >= 0 && m_iIndex < static_cast<int32_t>(portBuilding->roleList.size()) && roster
          ? roster->GetRoleById(portBuilding->roleList[m_iIndex])
          : nullptr;
  // Exactly one of the three panels is on, since a role is only looked up for an unlocked seat.
  SetActive(panelRole, role != nullptr);
  SetActive(panelAdd, unlocked && !role);
  SetActive(panelUnlockTips, !unlocked);
  if (!unlocked) {
    if (engine::Text* tips = txtUnlockTips.Get())
      tips->SetText(Utility::Text::Format("{0}{1}级解锁", portBuilding->m_config->name, GetUnlockLevel()));
    return;
  }
  if (!role) return;
  if (UIRoleTagPanel* tags = uIRoleTagPanel.Get()) {
    tags->GetObject().SetActive(true);
    tags->RefreshTags(portBuilding->m_config->roleType, true);
  }
  if (const auto& row = role->GetConfig())
    DynamicEffectManager::ChanageSkeletonSkin(uiRoomRole.Get(), row->modelName, "", false);
}

// The index matters only for the unlock test. AddRole is not told which slot was hit, so the
// building settles the member's place in roleList.
void UIPortBuildingDispathRole::OnClickItem(int32_t roleId) {
  if (!portBuilding || !IsUnlock() || portBuilding->IsRoleMax()) return;
  BaseRole* role = Owned(roleId);
  if (!role || portBuilding->HaveRole(*role)) return;
  // A member elsewhere is moved, never counted twice: the ship or the other building gives it up first.
  const std::shared_ptr<PortBuilding> building = portBuilding;
  // The first matching state wins, and a member in none of the four is left alone. Only a free
  // member is added without a confirm.
  const RoleState& state = role->roleState;
  if (state.IsInState(ERoleState::free)) {
    building->AddRole(*role, true);
  } else if (state.IsInState(ERoleState::levy)) {
    UIAlertWindow::Open(UIFormationRoleItem::kPortLevyText);
  } else if (state.IsInState(ERoleState::formation)) {
    // The answer comes later, so the callback holds the building by shared pointer and the member
    // by id. The slot may show another building by then, and a kept role pointer might no longer
    // be valid.
    UIFormationRoomWindow::Confirm(UIFormationRoleItem::kSeatedToPortText, [building, roleId] {
      if (DataCenterBoat* boat = records::Boat()) boat->RemoveRole(roleId);
      if (BaseRole* member = Owned(roleId)) building->AddRole(*member, true);
    });
  } else if (state.IsInState(ERoleState::port)) {
    UIFormationRoomWindow::Confirm(UIFormationRoleItem::kPortWorkerText, [building, roleId] {
      BaseRole* member = Owned(roleId);
      if (!member) return;
      // HaveRole has already ruled out this building, so the member works in another one. The slot
      // does not know which, so the removal goes through the port manager.
      FrameworkEntry::GetModule<PortManager>()->RemoveRole(*member);
      building->AddRole(*member, true);
    });
  }
}

void UIPortBuildingDispathRole::OnClickItem() {
  if (portBuilding) portBuilding->QuickAddRole();
}

void UIPortBuildingDispathRole::QuickDsipatch() {
  if (portBuilding) portBuilding->QuickAddRoles();
}

// The index is a position in roleList, so an index at or past its size is an empty seat.
void UIPortBuildingDispathRole::RemoveRole() {
  if (!portBuilding || m_iIndex < 0 || m_iIndex >= static_cast<int32_t>(portBuilding->roleList.size()))
    return;
  const DataCenterRole* roster = records::Roster();
  if (BaseRole* role = roster ? roster->GetRoleById(portBuilding->roleList[m_iIndex]) : nullptr)
    portBuilding->RemoveRole(*role, true);
}

}  // namespace tv
