/*
 * Passes the header's calls on to the seats, skipping list entries that resolve to nothing;
 * InitPanel just stores the room, so it has to come before the RefreshShow that hands that room to
 * the seats.
 */
#include "ship/UIFormationRoomRoles.h"

#include <utility>

#include "ship/DataBoatRoom.h"

namespace tv {

engine::FieldList UIFormationRoomRoles::Fields() {
  return engine::FieldsOf<UIFormationRoomRoles>().Field("uIFormationRoomRoleItems",
                                                        &UIFormationRoomRoles::uIFormationRoomRoleItems);
}

void UIFormationRoomRoles::Init(UIFormationRoomWindow& window) {
  for (const auto& item : uIFormationRoomRoleItems)
    if (UIFormationRoomRoleItem* seat = item.Get()) seat->InitShow(window);
}

void UIFormationRoomRoles::InitPanel(std::shared_ptr<DataBoatRoom> room) {
  dataBoatRoom = std::move(room);
}

void UIFormationRoomRoles::RefreshShow() {
  for (const auto& item : uIFormationRoomRoleItems)
    if (UIFormationRoomRoleItem* seat = item.Get()) seat->RefreshShow(dataBoatRoom);
}

}  // namespace tv
