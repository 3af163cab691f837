/*
 * Shows one crew member in the list of the assignment window and turns taps and long presses into
 * assignments. RefreshShow stores the member's id, the window and its dispatch type, and the other
 * methods work from these, asking the window's top panel for the room or building being staffed. A
 * tap goes to AddToRoom or AddToPort, which add, remove or ask for confirmation depending on the
 * member's state. A long press hands the member to the window as a draggable figure and stops the
 * list's scrolling until the release.
 */
#include "ship/UIFormationRoleItem.h"

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigPort.h"
#include "data/ConfigRole.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/ui/ScrollRect.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "port/PortBuilding.h"
#include "port/PortManager.h"
#include "ship/DataBoatRoom.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIFormationRoomTopPanel.h"
#include "ship/UIPortBuildingDispatchTopPanel.h"
#include "ui/UIAlertWindow.h"

namespace tv {

namespace {

BaseRole* Owned(int32_t roleId) {
  const DataCenterRole* roster = records::Roster();
  return roster ? roster->GetRoleById(roleId) : nullptr;
}

// Does nothing when the port module or the member is not there, so callers can go on with their
// next step.
void RecallFromPort(int32_t roleId) {
  BaseRole* member = Owned(roleId);
  if (const auto port = FrameworkEntry::GetModule<PortManager>(); port && member) port->RemoveRole(*member);
}

}  // namespace

engine::FieldList UIFormationRoleItem::Fields() {
  using I = UIFormationRoleItem;
  return engine::FieldsOf<I>()
      .Field("uIRoleTagPanel", &I::uIRoleTagPanel)
      .Field("txtLevel", &I::txtLevel)
      .Field("imgIcon", &I::imgIcon)
      .Field("imgQuality", &I::imgQuality)
      .Field("recommend", &I::recommend)
      .Field("panelSelect", &I::panelSelect)
      .Field("imgState", &I::imgState)
      .Field("uiRoleStar", &I::uiRoleStar)
      .Field("customButton", &I::customButton)
      .Field("geryMaterial", &I::geryMaterial)
      .Field("greyImages", &I::greyImages);
}

void UIFormationRoleItem::Awake() {
  CustomButton* button = customButton.Get();
  if (!button) return;
  button->SetLongPressTime(kLongPressTime);
  // One button serves three gestures: a tap assigns, a long press starts a drag, and lifting the
  // pointer gives the list its scrolling back.
  button->onClick.Add(engine::Bind<&UIFormationRoleItem::OnClickItem>(this));
  button->OnLongPress().Add(engine::Bind<&UIFormationRoleItem::OnPress>(this));
  button->OnClickPointerUp().Add(engine::Bind<&UIFormationRoleItem::OnRelease>(this));
}

// Looked up by id at each use instead of keeping a pointer, so a member no longer in the roster
// gives null.
BaseRole* UIFormationRoleItem::Role() const {
  return Owned(m_baseRole);
}

void UIFormationRoleItem::RefreshShow(const BaseRole& role, UIFormationRoomWindow& window) {
  // These three are set before anything else because IsRoleMatch, GetNeedTagId and IsShowRecommend
  // below read them.
  m_baseRole = role.Id;
  formationWindow = &window;
  roleDispatchType = window.GetDispathType();
  CrewUi::SetText(txtLevel, "Lv." + std::to_string(role.roleLevel));
  if (IsRoleMatch()) {
    // Cells are refreshed again for other members, so the grey of an earlier mismatch has to be
    // taken off explicitly.
    RemoveGrey();
    // Any state but free counts as busy and shows its own label over the cell; the member can
    // still be tapped.
    const bool busy = !role.roleState.IsInState(ERoleState::free);
    CrewUi::SetActive(panelSelect, busy);
    CrewUi::SetActive(imgState, busy);
    if (busy) CrewUi::SetSprite(imgState, role.GetStateSprite(), true);
  } else {
    // A mismatch takes precedence over the member's state: the label says so even when the member
    // is also busy elsewhere.
    AddGrey();
    CrewUi::SetActive(panelSelect, true);
    CrewUi::SetActive(imgState, true);
    CrewUi::SetSprite(imgState, kNoMatchLabel, true);
  }
  if (UIRoleStar* stars = uiRoleStar.Get()) stars->RefreshShow(role.roleStarLevel);
  const int32_t quality = role.GetConfig() ? role.GetConfig()->quality : 0;
  CrewUi::SetSprite(imgQuality, GetQualityPath(quality));
  CrewUi::SetSprite(imgIcon, DataCenterRole::GetHeadIconPath(role.Id, EHeadType::square), true);
  if (UIRoleTagPanel* tags = uIRoleTagPanel.Get()) tags->RefreshTags(role, GetNeedTagId());
  CrewUi::SetActive(recommend, IsShowRecommend());
}

// The number is padded to two digits: quality 3 gives "universal_img_role03", quality 12 gives
// "universal_img_role12".
std::string UIFormationRoleItem::GetQualityPath(int32_t quality) {
  return (quality <= 9 ? "universal_img_role0" : "universal_img_role") + std::to_string(quality);
}

void UIFormationRoleItem::AddGrey() {
  CrewUi::SetMaterial(greyImages, geryMaterial);
}

void UIFormationRoleItem::RemoveGrey() {
  // A null material returns the images to their default look.
  CrewUi::SetMaterial(greyImages, nullptr);
}

bool UIFormationRoleItem::IsRoleMatch() const {
  // Rooms take any member; only port buildings have a requirement, which their top panel judges.
  // Without that panel or the member nothing matches.
  if (roleDispatchType == ERoleDispatchType::Formation) return true;
  const UIFormationRoomWindow* window = formationWindow.Get();
  const UIPortBuildingDispatchTopPanel* header =
      window ? window->uIPortBuildingDispatchTopPanel.Get() : nullptr;
  const BaseRole* role = Role();
  return header && role && header->IsRoleMatch(*role);
}

bool UIFormationRoleItem::IsShowRecommend() const {
  if (roleDispatchType != ERoleDispatchType::Formation) return false;
  const UIFormationRoomWindow* window = formationWindow.Get();
  const UIFormationRoomTopPanel* header = window ? window->uiFormationRoomTopPanel.Get() : nullptr;
  const BaseRole* role = Role();
  return header && role && header->IsRecommend(*role);
}

// The tag the current target asks for, passed to the tag panel with the member: the building's
// role type, or the room's tag at kRequiredRoomLevel. It is 0 when there is no window, target or
// tag.
int32_t UIFormationRoleItem::GetNeedTagId() const {
  const UIFormationRoomWindow* window = formationWindow.Get();
  if (!window) return 0;
  if (roleDispatchType == ERoleDispatchType::PortBuilding) {
    const UIPortBuildingDispatchTopPanel* header = window->uIPortBuildingDispatchTopPanel.Get();
    const auto& building = header ? header->GetPortBuilding() : nullptr;
    return building && building->m_config ? building->m_config->roleType : 0;
  }
  const UIFormationRoomTopPanel* header = window->uiFormationRoomTopPanel.Get();
  return header ? header->RoomTag(UIFormationRoomTopPanel::kRequiredRoomLevel).value_or(0) : 0;
}

void UIFormationRoleItem::OnClickItem() {
  if (roleDispatchType == ERoleDispatchType::PortBuilding) {
    // A member who doesn't match ends here, without the sound.
    if (!IsRoleMatch()) return;
    AddToPort();
  } else {
    AddToRoom();
  }
  GetRuntime().Service<engine::AudioManager>().PlaySound(UIFormationRoomRoleItem::kUpCue);
}

// Decides by the member's place and state, in this order: already in this room, room full, free,
// on levy, seated in another room, working in the port. Only the last two ask first, because they
// take the member away from somewhere else.
void UIFormationRoleItem::AddToRoom() {
  const UIFormationRoomWindow* window = formationWindow.Get();
  const UIFormationRoomTopPanel* header = window ? window->uiFormationRoomTopPanel.Get() : nullptr;
  // Held as a shared pointer and copied into the confirmations below, so the room outlives a panel
  // that switches to another one meanwhile.
  const std::shared_ptr<DataBoatRoom> room = header ? header->GetCurrentBoatRoom() : nullptr;
  DataCenterBoat* ship = records::Boat();
  const BaseRole* role = Role();
  if (!room || !ship || !role) return;
  // The confirmations carry the id, not the pointer, since they run later, when the member must be
  // looked up again.
  const int32_t roleId = role->Id;
  const RoleState& state = role->roleState;
  // Checked before the room's capacity, so that a tap can still take a member out of a full room.
  if (room->HaveRole(roleId)) {
    ship->RemoveRole(roleId);
  } else if (room->IsFull()) {
    Log::Error("当前房间已满");
  } else if (state.IsInState(ERoleState::free)) {
    ship->AddRoleToRoom(*room, roleId);
  } else if (state.IsInState(ERoleState::levy)) {
    UIAlertWindow::Open(kRoomLevyText);
  } else if (state.IsInState(ERoleState::formation)) {
    UIFormationRoomWindow::Confirm(kRoomMoveText, [room, roleId] {
      // The ship record is fetched again at the moment of the answer instead of being captured.
      if (DataCenterBoat* boat = records::Boat()) boat->MoveRole(*room, roleId);
    });
  } else if (state.IsInState(ERoleState::port)) {
    UIFormationRoomWindow::Confirm(kPortWorkerText, [room, roleId] {
      // The member leaves the port before taking the seat, so the two assignments do not overlap.
      RecallFromPort(roleId);
      if (DataCenterBoat* boat = records::Boat()) boat->AddRoleToRoom(*room, roleId);
    });
  }
}

void UIFormationRoleItem::AddToPort() {
  const UIFormationRoomWindow* window = formationWindow.Get();
  const UIPortBuildingDispatchTopPanel* header =
      window ? window->uIPortBuildingDispatchTopPanel.Get() : nullptr;
  const std::shared_ptr<PortBuilding> building = header ? header->GetPortBuilding() : nullptr;
  BaseRole* role = Role();
  if (!building || !role) return;
  // As in AddToRoom, removal comes before the capacity check, so a full building can still be
  // emptied by taps. A tap on a new member for a full building changes nothing.
  if (building->HaveRole(*role)) {
    building->RemoveRole(*role, true);
  } else if (!building->IsRoleMax()) {
    DispatchToPort(building, *role);
  }
}

void UIFormationRoleItem::DispatchToPort(const std::shared_ptr<PortBuilding>& building, BaseRole& role) {
  const int32_t roleId = role.Id;
  const RoleState& state = role.roleState;
  // The step shared by both confirmations. It captures the building and the id by value and finds
  // the member again when it runs; if the member is gone, nothing is dispatched.
  const auto dispatch = [building, roleId] {
    if (BaseRole* member = Owned(roleId)) building->AddRole(*member, true);
  };
  if (state.IsInState(ERoleState::free)) {
    building->AddRole(role, true);
  } else if (state.IsInState(ERoleState::levy)) {
    UIAlertWindow::Open(kPortLevyText);
  } else if (state.IsInState(ERoleState::formation)) {
    UIFormationRoomWindow::Confirm(kSeatedToPortText, [roleId, dispatch] {
      // The seat is given up before the dispatch, so the member is not on the ship and in the port
      // at once.
      if (DataCenterBoat* boat = records::Boat()) boat->RemoveRole(roleId);
      dispatch();
    });
  } else if (state.IsInState(ERoleState::port)) {
    UIFormationRoomWindow::Confirm(kPortWorkerText, [roleId, dispatch] {
      // Recalled from the present building first; the new one is known to be different because
      // AddToPort has already handled its own workers.
      RecallFromPort(roleId);
      dispatch();
    });
  }
}

// Allows a drag only for a member who is not yet in the target room or building. Neither the
// member's state nor a port building's requirement is looked at here.
bool UIFormationRoleItem::CanPress() const {
  const UIFormationRoomWindow* window = formationWindow.Get();
  const BaseRole* role = Role();
  if (!window || !role) return false;
  if (roleDispatchType == ERoleDispatchType::PortBuilding) {
    const UIPortBuildingDispatchTopPanel* header = window->uIPortBuildingDispatchTopPanel.Get();
    const auto& building = header ? header->GetPortBuilding() : nullptr;
    return building && !building->HaveRole(*role);
  }
  const UIFormationRoomTopPanel* header = window->uiFormationRoomTopPanel.Get();
  const auto& room = header ? header->GetCurrentBoatRoom() : nullptr;
  return room && !room->HaveRole(role->Id);
}

void UIFormationRoleItem::OnPress() {
  UIFormationRoomWindow* window = formationWindow.Get();
  if (!window || !CanPress()) return;
  // With scrolling off, the list does not move along with the pointer while the figure is dragged.
  if (engine::ScrollRect* list = window->scroll.Get()) list->SetEnabled(false);
  window->GetDragRole(m_baseRole);
}

// Turns scrolling on without asking whether a drag had begun, so a refused long press or a plain
// tap is covered too.
void UIFormationRoleItem::OnRelease() {
  const UIFormationRoomWindow* window = formationWindow.Get();
  if (engine::ScrollRect* list = window ? window->scroll.Get() : nullptr) list->SetEnabled(true);
}

}  // namespace tv
