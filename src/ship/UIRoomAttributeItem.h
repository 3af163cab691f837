#pragma once
// The room skill line of the crew assignment window's room header: the skill's effect and value, in the
// lit colour while the room skill is active, or the captain room's note.
//
// Template fields: txtAttribute (path).
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/IntArray.h"

namespace tv {

class DataBoatRoom;

class UIRoomAttributeItem : public engine::Behaviour {
 public:
  TV_CLASS(UIRoomAttributeItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kCaptainText = "在大副舱的船员可以解锁大副技能";

  // effect is the room skill row's [ESkillEffect, value]; a pair too short for an ordinary room gives
  // an empty line.
  void RefreshShow(const DataBoatRoom& room, const IntArray& effect);

  engine::Ref<engine::Text> txtAttribute;
  std::string activateColor = "18ff7a";
  std::string inactivateColor = "83827D";
};

}  // namespace tv
