#pragma once
// The rooms of one ship model, model room i showing data room i of the ship record, and the crew figures
// in them kept in step with the seats: a member seated enters its room, one unseated is parked, a swap
// re-places the room. Each figure is registered once with the ship's behaviour engine instance. Without
// a matching model room a seat change only changes data (logged). Main loop only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "ship/BoatRoom.h"
#include "ship/ESeatFormation.h"

namespace tv {

class DataBoatRoom;
class RoleFormationEventArgs;
class RoleModel;
class Role;

class BoatRoomManager : public engine::Behaviour {
 public:
  TV_CLASS(BoatRoomManager, engine::Behaviour);
  static engine::FieldList Fields();

  // Pairs every model room with its data room, then shows the ship's speech bubble window.
  void InitManager();
  // The figure of a member just seated enters its room; Inside takes the formation idle.
  virtual void AddRoleModel(int32_t roleId, const DataBoatRoom& room, ESeatFormation isFormation);
  // The figure of a member just unseated leaves the room and stops its behaviour.
  virtual void RemoveRoleModel(int32_t roleId, const DataBoatRoom& room);
  // The room's figures take their seat positions again (after a swap) and the crew the formation idle.
  virtual void RefreshBoatRoom(const DataBoatRoom& room);
  // Every room's cover.
  void RefreshBoatRooms();
  // The formation view opening: every room re-places its figures.
  void RoleFormation(const RoleFormationEventArgs& args);
  // The first model room of the same roomIndex and roomType; null when none.
  BoatRoom* GetBoatRoomModel(const DataBoatRoom& room) const;
  void ChangeBoatRoleAI(const engine::TypeInfo* t, const std::string& parma);
  void ForceStopCurrentAIState(bool moveToNextAIState);
  void AddAI(int32_t configId, RoleModel* roleModel, Role* role);
  void ResumeAI(int32_t configId);
  void StopAI(int32_t configId);
  // Parks every figure of every room.
  void ClearAllModel();

  std::vector<engine::Ref<BoatRoom>> rooms;
  float m_fRoomRadio = 0;

 private:
  // The model room, or null after logging the data room without one.
  BoatRoom* ModelRoomOrLog(const DataBoatRoom& room) const;
};

}  // namespace tv
