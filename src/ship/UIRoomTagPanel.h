#pragma once
// The tags a ship room needs at its level, lit where the crew seated in the room cover them, as pooled
// tag icons (see UIRoleTagPanel). The captain room and any room at level 1 show no tag panel at all.
// A room without a room-skill row, or a level beyond its row's tag list, shows the panel with no tags.
//
// Template fields: uIRoomTag, tagPanel (paths).
#include <memory>

#include "data/ConfigShip.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "ship/DataBoatRoom.h"
#include "ui/UIRoomTag.h"

namespace tv {

class UIRoomTagPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIRoomTagPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // Keeps the room and its room-skill row (DataBoatRoom::GetBoatRoomSkillConfig).
  void InitPanel(std::shared_ptr<const DataBoatRoom> room);
  // Shows the required tags of the room's level (ConfigBoatRoomSkill::GetRoleType), each lit when
  // DataBoatRoom::GetActivateTags holds it. Before InitPanel: logged, nothing changes.
  void RefreshTags();

  engine::Ref<UIRoomTag> uIRoomTag;
  engine::Ref<engine::Object> tagPanel;
  UIRoomTag::Pool tags;
  std::shared_ptr<const ConfigBoatRoomSkill> configRoomSkill;
  std::shared_ptr<const DataBoatRoom> dataRoom;
};

}  // namespace tv
