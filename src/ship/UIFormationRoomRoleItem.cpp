/*
 * Runs one seat of a ship room. RefreshShow copies the seat's record out of the room and chooses
 * between hiding, showing the figure and showing the add sign, while the tap and drop handlers
 * change the ship record and leave the view as it is. A changed seat therefore looks different
 * after the next RefreshShow, not at once. OnClickItem sorts a dropped crew member by where that
 * member is busy and ends in AddRole; ChangeRoomPos handles figures that already hold a seat.
 */
#include "ship/UIFormationRoomRoleItem.h"

#include <string>
#include <utility>

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigRole.h"
#include "data/ConfigTables.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/GameEnums.h"
#include "framework/UtilityText.h"
#include "port/PortManager.h"
#include "progression/FunctionManager.h"
#include "ship/DataBoatRoom.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIFormationRoomWindow.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UIAlertWindow.h"

namespace tv {

engine::FieldList UIFormationRoomRoleItem::Fields() {
  using I = UIFormationRoomRoleItem;
  return engine::FieldsOf<I>()
      .Field("roomPos", &I::roomPos)
      .Field("uiRoomRole", &I::uiRoomRole)
      .Field("panelRole", &I::panelRole)
      .Field("panelAdd", &I::panelAdd)
      .Field("panelUnlockTips", &I::panelUnlockTips)
      .Field("txtUnlockTips", &I::txtUnlockTips)
      .Field("btnAdd", &I::btnAdd)
      .Field("customButton", &I::customButton)
      .Field("uiFormationRoleDrag", &I::uiFormationRoleDrag)
      .Field("uIRoleTagPanel", &I::uIRoleTagPanel);
}

void UIFormationRoomRoleItem::Awake() {
  if (engine::Button* add = btnAdd.Get())
    add->onClick.Add(engine::Bind<&UIFormationRoomRoleItem::OnClickAdd>(this));
  if (CustomButton* role = customButton.Get())
    role->onClick.Add(engine::Bind<&UIFormationRoomRoleItem::OnClickRole>(this));
}

// Until this has run, uiformationWinodw is empty, and a tap on a locked seat's add sign stops
// short of opening the ship upgrade.
void UIFormationRoomRoleItem::InitShow(UIFormationRoomWindow& window) {
  uiformationWinodw = &window;
  if (UIFormationRoleDrag* drag = uiFormationRoleDrag.Get()) drag->Init(roomPos);
}

// In ordinary rooms a position exists while roomPos is below GetRoomMaxLevel, so a result of 3
// shows seats 0, 1 and 2. The captain room skips that table and shows the seat at kCaptainRoom.
// Without a room, or without tables for an ordinary room, the seat hides.
void UIFormationRoomRoleItem::RefreshShow(std::shared_ptr<DataBoatRoom> room) {
  dataBoatRoom = std::move(room);
  const ConfigTables* tables = ConfigTables::Current();
  bool exists = false;
  if (dataBoatRoom && dataBoatRoom->IsCaptainRoom())
    exists = roomPos == DataBoatRoom::kCaptainRoom;
  else if (dataBoatRoom)
    exists = tables && roomPos < tables->boatList.GetRoomMaxLevel(dataBoatRoom->roomIndex);
  GetObject().SetActive(exists);
  if (!exists) {
    // Dropping the old record keeps RemoveRole from acting on a figure of the room shown before.
    roomRole.reset();
    return;
  }
  const DataBoatRoomRole* seat = dataBoatRoom->GetDataBoatRoomRoleByPos(roomPos);
  // This is a copy, so it can lag behind the room until the next refresh.
  roomRole = seat ? std::optional<DataBoatRoomRole>(*seat) : std::nullopt;
  const DataCenterRole* roster = records::Roster();
  // A seat whose crew member is not in the roster is drawn as empty, although roomRole stays set.
  const BaseRole* role = roomRole && roster ? roster->GetRoleById(roomRole->roleId) : nullptr;
  CrewUi::SetActive(panelRole, role != nullptr);
  CrewUi::SetActive(panelAdd, role == nullptr);
  if (role) {
    DynamicEffectManager::ChanageSkeletonSkin(
        uiRoomRole.Get(), role->GetConfig() ? role->GetConfig()->modelName : "", "", false);
    if (UIRoleTagPanel* tags = uIRoleTagPanel.Get()) {
      tags->GetObject().SetActive(true);
      tags->RefreshTags(*role, true);
    }
    return;
  }
  const bool unlocked = dataBoatRoom->IsRolePosUnlock(roomPos);
  CrewUi::SetActive(panelUnlockTips, !unlocked);
  // Positions start at 0 but the table is asked for roomPos + 1, so seat 2 asks for 3. Without
  // tables the tip shows level 0.
  if (!unlocked)
    if (engine::Text* tips = txtUnlockTips.Get())
      tips->SetText(Utility::Text::Format(
          "船只等级{0}",
          tables ? tables->boatList.GetRoomLevelUpBoatLevel(dataBoatRoom->roomIndex, roomPos + 1) : 0));
}

void UIFormationRoomRoleItem::PlayCue(const char* cue) {
  GetRuntime().Service<engine::AudioManager>().PlaySound(cue);
}

void UIFormationRoomRoleItem::OnClickAdd() {
  DataCenterBoat* ship = records::Boat();
  if (!ship || !dataBoatRoom) return;
  if (dataBoatRoom->IsRolePosUnlock(roomPos)) {
    // The id -1 names no crew member and leaves the choice to AddToRoom.
    ship->AddToRoom(*dataBoatRoom, roomPos, -1);
    return;
  }
  const auto functions = FrameworkEntry::GetModule<FunctionManager>();
  if (!functions || !functions->IsUnlockAlert(EFunction::Port_Shipyard_BoatUpgrade)) return;
  if (UIFormationRoomWindow* window = uiformationWinodw.Get()) window->OpenBoatUpgrade();
}

void UIFormationRoomRoleItem::OnClickRole() {
  RemoveRole();
}

// The first matching state decides. A member away levying gets a message, one seated or working at
// the port is released and seated after a confirmation, and one in another state is seated at
// once.
void UIFormationRoomRoleItem::OnClickItem(int32_t roleId) {
  const DataCenterRole* roster = records::Roster();
  const BaseRole* role = roster ? roster->GetRoleById(roleId) : nullptr;
  if (!role) return;
  // The member is looked up again when the dialog is confirmed: the roster may have changed by then.
  const engine::Ref<UIFormationRoomRoleItem> self(this);
  const auto seatAgain = [self, roleId] {
    UIFormationRoomRoleItem* seat = self.Get();
    const DataCenterRole* crew = records::Roster();
    if (const BaseRole* member = crew && seat ? crew->GetRoleById(roleId) : nullptr) seat->AddRole(*member);
  };
  if (role->roleState.IsInState(ERoleState::levy)) {
    UIAlertWindow::Open("当前角色外出征税了,需要等待回来");
  } else if (role->roleState.IsInState(ERoleState::formation)) {
    UIFormationRoomWindow::Confirm("当前角色已经处于其他房间编队状态,是否调来此处", [roleId, seatAgain] {
      // The old seat is given up before the new one is taken, so the member does not hold two.
      if (DataCenterBoat* ship = records::Boat()) ship->RemoveRole(roleId);
      seatAgain();
    });
  } else if (role->roleState.IsInState(ERoleState::port)) {
    UIFormationRoomWindow::Confirm("角色正在港口工作,是否调来此处", [roleId, seatAgain] {
      const DataCenterRole* crew = records::Roster();
      BaseRole* member = crew ? crew->GetRoleById(roleId) : nullptr;
      if (const auto port = FrameworkEntry::GetModule<PortManager>(); port && member)
        port->RemoveRole(*member);
      seatAgain();
    });
  } else {
    AddRole(*role);
  }
}

void UIFormationRoomRoleItem::AddRole(const BaseRole& role) {
  DataCenterBoat* ship = records::Boat();
  if (!ship || !dataBoatRoom || !dataBoatRoom->IsRolePosUnlock(roomPos)) return;
  const int32_t roleId = role.Id;
  // The room is asked here, not the roomRole copy, which may be out of date once a dialog has been
  // open.
  if (const DataBoatRoomRole* occupant = dataBoatRoom->GetDataBoatRoomRoleByPos(roomPos))
    ship->RemoveRole(occupant->roleId);
  ship->AddToRoom(*dataBoatRoom, roomPos, roleId);
  PlayCue(kUpCue);
}

// On an occupied seat the two figures trade places without a cue: a figure dragged from seat 2
// onto seat 0 gives ChangeRolePos(2, 0). On a free seat the member is taken off the ship first,
// then added here with the cue.
void UIFormationRoomRoleItem::ChangeRoomPos(const std::optional<DataBoatRoomRole>& record) {
  DataCenterBoat* ship = records::Boat();
  if (!ship || !record || !dataBoatRoom || !dataBoatRoom->IsRolePosUnlock(roomPos)) return;
  if (dataBoatRoom->IsPosHaveRole(roomPos)) {
    dataBoatRoom->ChangeRolePos(record->rolePos, roomPos);
    return;
  }
  if (roomRole && roomRole->roleId == record->roleId) return;
  ship->RemoveRole(record->roleId);
  ship->AddToRoom(*dataBoatRoom, roomPos, record->roleId);
  PlayCue(kUpCue);
}

// An empty or hidden seat has no roomRole, so there is neither a removal nor a cue.
void UIFormationRoomRoleItem::RemoveRole() {
  DataCenterBoat* ship = records::Boat();
  if (!ship || !roomRole) return;
  ship->RemoveRole(roomRole->roleId);
  PlayCue(kDownCue);
}

}  // namespace tv
