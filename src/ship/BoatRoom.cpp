/*
 * Shows one data room and keeps a list of figures whose order matches the room's seat records.
 * Filling, adding and removing all end in SetRolePosition, which pairs figure and record by index
 * and tells each actor its home. The seat data therefore has to be changed before the figures are.
 * Figures that leave are handed to the cache's holder, from where another room can take them.
 */
#include "ship/BoatRoom.h"

#include <algorithm>
#include <utility>

#include "battle/RoleModel.h"
#include "engine/core/Transform.h"
#include "framework/ResLoader.h"
#include "port/Role.h"
#include "ship/BoatManager.h"
#include "ship/BoatRoleManager.h"
#include "ship/BoatRoomManager.h"
#include "ship/DataBoatRoom.h"

namespace tv {

engine::FieldList BoatRoom::Fields() {
  return engine::FieldsOf<BoatRoom>()
      .Field("spriteRender", &BoatRoom::spriteRender)
      .Field("roomThing", &BoatRoom::roomThing)
      .Field("mask", &BoatRoom::mask);
}

void BoatRoom::Init(std::shared_ptr<DataBoatRoom> room, BoatRoomManager& roomManager) {
  dataBoatRoom = std::move(room);
  RoomsManger = &roomManager;
  RefreshRoomRoles();
}

void BoatRoom::RefreshRoomRoles() {
  // Parking first empties the list, so a refresh cannot enter the same figure twice. Without a
  // data room the refresh ends here, with pictures and cover as they were.
  ClearRoles();
  if (!dataBoatRoom) return;
  if (BoatRoleManager* figures = BoatManager::Figures()) {
    for (const DataBoatRoomRole& seat : dataBoatRoom->GetRoomRoles())
      if (BoatRole* figure = figures->GetRole(seat.roleId)) AddRoomRoleModel(seat.roleId, *figure);
  }
  SetPictures();
  RefreshMask();
}

void BoatRoom::SetPictures() {
  if (engine::SpriteRenderer* picture = spriteRender.Get()) {
    if (BoatManager* view = BoatManager::instance)
      picture->SetSprite(view->GetSprite(dataBoatRoom->GetRoomPath()));
  }
  if (engine::SpriteRenderer* furniture = roomThing.Get()) {
    furniture->SetSprite(ResLoader::LoadSprite(dataBoatRoom->GetRoomThingPath()));
    furniture->GetObject().GetTransform().SetLocalPosition(dataBoatRoom->GetRoomThingPos());
  }
}

void BoatRoom::AddRoomRoleModel(int32_t roleId, BoatRole& figure) {
  engine::Object& holder = figure.GetObject();
  // The Role component marks a figure that already has its actor. Cached figures come back to
  // rooms many times, and this check keeps them from being added to the behaviour engine again.
  if (!holder.GetComponent<Role>()) {
    Role* actor = holder.AddComponent<Role>();
    if (BoatRoomManager* rooms = RoomsManger.Get()) rooms->AddAI(roleId, figure.roleModel.Get(), actor);
  }
  boatRoles.emplace_back(&figure);
  engine::Transform& transform = holder.GetTransform();
  transform.SetParent(&GetTransform(), engine::KeepWorld::No);
  engine::Vector3 position = transform.LocalPosition();
  // Set before SetRolePosition, which keeps y and passes the whole position to the actor as its
  // home.
  position.y = -1;
  transform.SetLocalPosition(position);
  SetRolePosition();
}

void BoatRoom::RemoveRoomRoleModel(BoatRole& figure) {
  // The order of the rest is kept. With figures A, B, C and B removed, A and C take seat records 0
  // and 1, so B's record must already be gone.
  std::erase_if(boatRoles, [&figure](const engine::Ref<BoatRole>& r) { return r.Get() == &figure; });
  Park(figure);
  SetRolePosition();
}

void BoatRoom::SetRolePosition() {
  if (!dataBoatRoom) return;
  const std::vector<DataBoatRoomRole>& seats = dataBoatRoom->GetRoomRoles();
  // Stops at the shorter list: while a refresh is still adding figures there are more records than
  // figures.
  for (size_t i = 0; i < boatRoles.size() && i < seats.size(); ++i) {
    BoatRole* figure = boatRoles[i].Get();
    if (!figure) continue;
    engine::Transform& transform = figure->GetTransform();
    engine::Vector3 home = transform.LocalPosition();
    // At the default interval of 1.17, seat position 0 gives x = -1.5, 1 gives -0.33 and 2 gives
    // 0.84.
    home.x = roleInterval * static_cast<float>(seats[i].rolePos) - 1.5f;
    transform.SetLocalPosition(home);
    if (Role* actor = figure->GetObject().GetComponent<Role>()) actor->InitRolePos(home);
  }
}

void BoatRoom::RefreshMask() {
  engine::Object* cover = mask.Get();
  if (!cover || !dataBoatRoom) return;
  cover->SetActive(dataBoatRoom->level == 0 || dataBoatRoom->IsEmpty());
}

void BoatRoom::Park(BoatRole& figure) {
  BoatRoleManager* figures = BoatManager::Figures();
  engine::Transform* holder = figures ? figures->hideRoles.Get() : nullptr;
  figure.GetTransform().SetParent(holder, engine::KeepWorld::No);
}

void BoatRoom::ClearRoles() {
  for (const engine::Ref<BoatRole>& figure : boatRoles)
    if (BoatRole* f = figure.Get()) Park(*f);
  boatRoles.clear();
}

engine::Vector3 BoatRoom::GetEmptyPos() const {
  engine::Vector3 position = GetTransform().Position();
  // With two figures the marker moves right: a room at (4, 2) gives (5.5, 1.5), and with any other
  // number (4, 1.5).
  if (boatRoles.size() == 2) position.x += 1.5f;
  position.y -= 0.5f;
  return position;
}

engine::Vector3 BoatRoom::GetRoomSize() const {
  const engine::SpriteRenderer* picture = spriteRender.Get();
  return picture ? picture->WorldBounds().Size() : engine::Vector3::Zero();
}

}  // namespace tv
