#pragma once
// The seats of the crew assignment window's room header, in template order: entry k is the seat whose
// roomPos is k (the captain room shows only entry 1).
//
// Template fields: uIFormationRoomRoleItems (list of paths).
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "ship/UIFormationRoomRoleItem.h"

namespace tv {

class DataBoatRoom;
class UIFormationRoomWindow;

class UIFormationRoomRoles : public engine::Behaviour {
 public:
  TV_CLASS(UIFormationRoomRoles, engine::Behaviour);
  static engine::FieldList Fields();

  void Init(UIFormationRoomWindow& window);
  void InitPanel(std::shared_ptr<DataBoatRoom> room);
  void RefreshShow();

  std::vector<engine::Ref<UIFormationRoomRoleItem>> uIFormationRoomRoleItems;
  std::shared_ptr<DataBoatRoom> dataBoatRoom;
};

}  // namespace tv
