/*
 * Translates seat changes in the ship data into moves of figures between model rooms and into
 * calls on the ship's behaviour engine. InitManager must run first, because a model room can be
 * found only once it holds its data room. Adding, removing and refreshing then look the room up by
 * its data and let the room place its figures. Calls to the behaviour engine do nothing while the
 * ship view has none.
 */
#include "ship/BoatRoomManager.h"

#include "data/PlayerRecords.h"
#include "framework/Log.h"
#include "framework/ShipEventArgs.h"
#include "port/AIManager.h"
#include "port/RoleState_IdleWhenFormation.h"
#include "ship/BoatManager.h"
#include "ship/BoatRoleManager.h"
#include "ship/DataBoatRoom.h"
#include "ship/DataCenterBoat.h"
#include "ship/ShipRecordSupport.h"
#include "ship/UIBoatChatWindow.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList BoatRoomManager::Fields() {
  return engine::FieldsOf<BoatRoomManager>().Field("rooms", &BoatRoomManager::rooms);
}

void BoatRoomManager::InitManager() {
  const DataCenterBoat* ship = records::Boat();
  for (size_t i = 0; i < rooms.size(); ++i) {
    BoatRoom* room = rooms[i].Get();
    // Rooms are paired by index. With five model rooms and three data rooms, model rooms 3 and 4
    // are left without data, and GetBoatRoomModel passes over them.
    if (!room || !ship || i >= ship->m_listDataBoatRooms.size()) continue;
    room->Init(ship->m_listDataBoatRooms[i], *this);
  }
  if (UI::instance) UI::instance->ShowWindow<UIBoatChatWindow>();
}

BoatRoom* BoatRoomManager::GetBoatRoomModel(const DataBoatRoom& room) const {
  for (const engine::Ref<BoatRoom>& model : rooms) {
    BoatRoom* r = model.Get();
    const DataBoatRoom* data = r ? r->GetDataBoatRoom() : nullptr;
    // Both values must match; an equal index with another type is a different room.
    if (data && data->roomIndex == room.roomIndex && data->roomType == room.roomType) return r;
  }
  return nullptr;
}

BoatRoom* BoatRoomManager::ModelRoomOrLog(const DataBoatRoom& room) const {
  BoatRoom* model = GetBoatRoomModel(room);
  if (!model) Log::Error("未找到对应的船只房间:" + std::to_string(room.roomIndex));
  return model;
}

void BoatRoomManager::AddRoleModel(int32_t roleId, const DataBoatRoom& room, ESeatFormation isFormation) {
  BoatRoleManager* figures = BoatManager::Figures();
  BoatRole* figure = figures ? figures->GetRole(roleId) : nullptr;
  BoatRoom* model = ModelRoomOrLog(room);
  if (!model || !figure) return;
  // This concerns a figure that has been in a room before; a new one gets its actor inside
  // AddRoomRoleModel, which calls back to AddAI.
  ResumeAI(roleId);
  model->AddRoomRoleModel(roleId, *figure);
  // The state change carries no crew id, so it is asked of the ship's actors together and not of
  // this figure alone.
  if (isFormation == ESeatFormation::Inside)
    ChangeBoatRoleAI(RoleAI::TypeOf<RoleState_IdleWhenFormation>(), "");
}

void BoatRoomManager::RemoveRoleModel(int32_t roleId, const DataBoatRoom& room) {
  BoatRoleManager* figures = BoatManager::Figures();
  BoatRole* figure = figures ? figures->GetRole(roleId) : nullptr;
  BoatRoom* model = ModelRoomOrLog(room);
  if (!model || !figure) return;
  model->RemoveRoomRoleModel(*figure);
  // The engine drops the actor, but the figure keeps its Role component. Seating the member again
  // therefore goes through ResumeAI and not through a second AddAI.
  StopAI(roleId);
}

void BoatRoomManager::RefreshBoatRoom(const DataBoatRoom& room) {
  BoatRoom* model = ModelRoomOrLog(room);
  if (!model) return;
  // A swap changes seat positions but not who is in the room, so moving the figures is enough and
  // none is parked or loaded.
  model->SetRolePosition();
  ChangeBoatRoleAI(RoleAI::TypeOf<RoleState_IdleWhenFormation>(), "");
}

void BoatRoomManager::RefreshBoatRooms() {
  for (const engine::Ref<BoatRoom>& room : rooms)
    if (BoatRoom* r = room.Get()) r->RefreshMask();
}

void BoatRoomManager::RoleFormation(const RoleFormationEventArgs& args) {
  // Only state 1 re-places the figures; other states leave them where they are.
  if (args.formationState != 1) return;
  for (const engine::Ref<BoatRoom>& room : rooms)
    if (BoatRoom* r = room.Get()) r->SetFormationPosition();
}

void BoatRoomManager::ChangeBoatRoleAI(const engine::TypeInfo* t, const std::string& parma) {
  if (AIManager* actors = BoatManager::ShipActors()) actors->ChangeAIState(t, parma);
}

void BoatRoomManager::ForceStopCurrentAIState(bool moveToNextAIState) {
  if (AIManager* actors = BoatManager::ShipActors()) actors->ForceStopCurrentAIState(moveToNextAIState);
}

void BoatRoomManager::AddAI(int32_t configId, RoleModel* roleModel, Role* role) {
  if (AIManager* actors = BoatManager::ShipActors()) actors->AddAI(configId, EAIScene::Boat, roleModel, role);
}

void BoatRoomManager::ResumeAI(int32_t configId) {
  if (AIManager* actors = BoatManager::ShipActors()) actors->ResumeAI(configId);
}

void BoatRoomManager::StopAI(int32_t configId) {
  if (AIManager* actors = BoatManager::ShipActors()) actors->RemoveAI(configId);
}

// Figures are children of their rooms and would be destroyed with the model, so they have to be
// parked before it goes.
void BoatRoomManager::ClearAllModel() {
  for (const engine::Ref<BoatRoom>& room : rooms)
    if (BoatRoom* r = room.Get()) r->ClearRoles();
}

}  // namespace tv
