#pragma once
// The detail panel of one room on the shipyard screen: its level, the ship level of its next raise (or
// that it is full-grown), the skill hint and the room's tags. It shows and hides by its group's opacity;
// a hidden panel lets taps through.
//
// Template fields: txtRoomLevel, txtLevelUpTips, txtSkillTips, roomDetailInfo, uiRoomTagPanel, btnClose
// (paths; btnClose hides the panel).
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ship/DataBoatRoom.h"
#include "ship/UIRoomTagPanel.h"

namespace tv {

class UIBoatRoomDetailInfo : public engine::Behaviour {
 public:
  TV_CLASS(UIBoatRoomDetailInfo, engine::Behaviour);
  static engine::FieldList Fields();

  void SetCurrent(std::shared_ptr<DataBoatRoom> room);
  // Opacity 1 and the current room's texts; nothing without a room.
  void ShowRoomDetailInfo();
  void HideRoomDetailInfo();

  // --- template
  engine::Ref<engine::Text> txtRoomLevel;
  engine::Ref<engine::Text> txtLevelUpTips;
  engine::Ref<engine::Text> txtSkillTips;
  engine::Ref<engine::CanvasGroup> roomDetailInfo;
  engine::Ref<UIRoomTagPanel> uiRoomTagPanel;
  engine::Ref<engine::Button> btnClose;
  // --- state
  std::shared_ptr<DataBoatRoom> currentRoom;

 protected:
  void Awake() override;

 private:
  void SetShown(bool shown);
};

}  // namespace tv
