#pragma once
// One room marker of the formation screen: seated crew against seats (the "add" sign on the room's free
// spot while a seat is free), the room level or, for a locked room, the ship level that opens it, and the
// tags the room asks for. A tap leads to the room's crew assignment, or for a locked room to the dock.
//
// Template fields: txtLevel, txtRoleCount, txtMaxRoleCount, panelUnlock, panelLock, txtUnlockTips, imgAdd,
// uiRoomTagPanel, btnItem (the marker's control) (paths).
#include <cstdint>
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ship/DataBoatRoom.h"
#include "ship/UIRoomTagPanel.h"

namespace tv {

class UIFormationWindow;

class UIBoatRoom : public engine::Behaviour {
 public:
  TV_CLASS(UIBoatRoom, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* FULLCOLOR = "FFFFFF";
  static constexpr const char* UNFULLCOLOR = "FF382B";

  // Keeps the three and binds the tag panel to the room.
  void InitShow(std::shared_ptr<DataBoatRoom> room, UIFormationWindow* window, int32_t roomIndex);
  // Nothing before InitShow.
  void RefreshShow();
  void OnClickItem();

  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtRoleCount;
  engine::Ref<engine::Text> txtMaxRoleCount;
  engine::Ref<engine::Object> panelUnlock;
  engine::Ref<engine::Object> panelLock;
  engine::Ref<engine::Text> txtUnlockTips;
  engine::Ref<engine::RectTransform> imgAdd;
  engine::Ref<UIRoomTagPanel> uiRoomTagPanel;
  engine::Ref<engine::Button> btnItem;

  std::shared_ptr<DataBoatRoom> dataBoatRoom;
  engine::Ref<UIFormationWindow> uiFormationWindow;
  int32_t index = 0;  // ship room index, 0 = captain room

 protected:
  void Awake() override;
};

}  // namespace tv
