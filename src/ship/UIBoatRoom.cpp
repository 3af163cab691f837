/*
 * Draws one room's marker from the room record and passes taps on to the formation window.
 * InitShow stores the room, the window and the index that RefreshShow and OnClickItem rely on, so
 * it has to come first. The marker keeps no copy of the room's numbers, so a change in the room
 * appears only after another RefreshShow.
 */
#include "ship/UIBoatRoom.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "ship/BoatManager.h"
#include "ship/UIFormationWindow.h"

namespace tv {

engine::FieldList UIBoatRoom::Fields() {
  using R = UIBoatRoom;
  return engine::FieldsOf<R>()
      .Field("txtLevel", &R::txtLevel)
      .Field("txtRoleCount", &R::txtRoleCount)
      .Field("txtMaxRoleCount", &R::txtMaxRoleCount)
      .Field("panelUnlock", &R::panelUnlock)
      .Field("panelLock", &R::panelLock)
      .Field("txtUnlockTips", &R::txtUnlockTips)
      .Field("imgAdd", &R::imgAdd)
      .Field("uiRoomTagPanel", &R::uiRoomTagPanel)
      .Field("btnItem", &R::btnItem);
}

void UIBoatRoom::Awake() {
  if (btnItem) btnItem->onClick.Add(engine::Bind<&UIBoatRoom::OnClickItem>(this));
}

void UIBoatRoom::InitShow(std::shared_ptr<DataBoatRoom> room, UIFormationWindow* window, int32_t roomIndex) {
  dataBoatRoom = std::move(room);
  uiFormationWindow = engine::Ref<UIFormationWindow>(window);
  index = roomIndex;
  if (UIRoomTagPanel* tags = uiRoomTagPanel.Get()) tags->InitPanel(dataBoatRoom);
}

void UIBoatRoom::RefreshShow() {
  const DataBoatRoom* room = dataBoatRoom.get();
  if (!room) return;
  CrewUi::SetText(txtRoleCount, std::to_string(room->GetRoleIds().size()));
  CrewUi::SetText(txtMaxRoleCount, "/" + std::to_string(room->GetMaxRoleCount()));
  const bool full = room->IsFull();
  CrewUi::SetActive(imgAdd, !full);
  if (!full) {
    engine::Object* unlock = panelUnlock.Get();
    engine::RectTransform* spot = imgAdd.Get();
    // The free spot is worked out against the unlocked panel's rectangle, so the sign stays where
    // it was if that panel, its rectangle or the manager is absent.
    const engine::RectTransform* parent = unlock ? engine::RectTransform::Of(*unlock) : nullptr;
    if (spot && parent && BoatManager::instance)
      spot->SetAnchoredPosition(BoatManager::instance->GetRoomEmptyPos(*parent, index));
  }
  CrewUi::SetColor(txtRoleCount, full ? FULLCOLOR : UNFULLCOLOR);
  const bool locked = !room->IsCaptainRoom() && room->level <= 0;
  CrewUi::SetActive(panelUnlock, !locked);
  CrewUi::SetActive(panelLock, locked);
  // The captain room has a fixed text and skips the level lookup. For the others, level 2 gives
  // "Lv.2", while level 0 asks the ship table for the ship level that brings room level 1, with -1
  // in the text when there are no tables.
  if (room->IsCaptainRoom()) {
    CrewUi::SetText(txtLevel, "Lv.1");
  } else if (!locked) {
    CrewUi::SetText(txtLevel, "Lv." + std::to_string(room->level));
  } else {
    const ConfigTables* tables = ConfigTables::Current();
    const int32_t opening = tables ? tables->boatList.GetRoomLevelUpBoatLevel(room->roomIndex, 1) : -1;
    CrewUi::SetText(txtUnlockTips, "船只等级" + std::to_string(opening));
  }
  if (UIRoomTagPanel* tags = uiRoomTagPanel.Get()) tags->RefreshTags();
}

void UIBoatRoom::OnClickItem() {
  if (UIFormationWindow* window = uiFormationWindow.Get()) window->OnClickRoom(dataBoatRoom);
}

}  // namespace tv
