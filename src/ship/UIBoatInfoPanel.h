#pragma once
// The room markers of the formation screen: one per room of the ship's stage, placed over the room as the
// ship camera shows it. Markers are pooled by ship room index and the pool never shrinks (the room count
// only grows with the stage). Rooms are read from the live ship record at every refresh.
//
// Template fields: rooms (the markers' parent), prefBoatRoom (the inactive marker copied per room) (paths).
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"
#include "ship/UIBoatRoom.h"

namespace tv {

class UIFormationWindow;

class UIBoatInfoPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIBoatInfoPanel, engine::Behaviour);
  static engine::FieldList Fields();

  void InitPanel(UIFormationWindow* window);
  // A marker for each room index below DataCenterBoat::GetBoatRoomCount, bound and placed, then every
  // pooled marker refreshed. Without a ship record: logged, nothing changes.
  void RefreshShow();

  engine::Ref<engine::RectTransform> rooms;
  engine::Ref<UIBoatRoom> prefBoatRoom;
  std::vector<engine::Ref<UIBoatRoom>> m_listBoatRooms;
  engine::Ref<UIFormationWindow> uiFormationWindow;
};

}  // namespace tv
