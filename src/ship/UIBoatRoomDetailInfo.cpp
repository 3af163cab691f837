/*
 * Fills and reveals the details of whichever room was set last. SetCurrent only stores the room,
 * so ShowRoomDetailInfo must follow it to redraw. Hiding keeps the room, and the panel's object is
 * not deactivated, because SetShown changes only the group.
 */
#include "ship/UIBoatRoomDetailInfo.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "framework/UtilityText.h"

namespace tv {

engine::FieldList UIBoatRoomDetailInfo::Fields() {
  using T = UIBoatRoomDetailInfo;
  return engine::FieldsOf<T>()
      .Field("txtRoomLevel", &T::txtRoomLevel)
      .Field("txtLevelUpTips", &T::txtLevelUpTips)
      .Field("txtSkillTips", &T::txtSkillTips)
      .Field("roomDetailInfo", &T::roomDetailInfo)
      .Field("uiRoomTagPanel", &T::uiRoomTagPanel)
      .Field("btnClose", &T::btnClose);
}

void UIBoatRoomDetailInfo::Awake() {
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UIBoatRoomDetailInfo::HideRoomDetailInfo>(this));
}

void UIBoatRoomDetailInfo::SetCurrent(std::shared_ptr<DataBoatRoom> room) {
  currentRoom = std::move(room);
}

void UIBoatRoomDetailInfo::ShowRoomDetailInfo() {
  if (!currentRoom) return;
  SetShown(true);
  CrewUi::SetText(txtRoomLevel, std::to_string(currentRoom->level));
  std::string tips = "当前已满级";
  if (!currentRoom->IsMaxLevel()) {
    const ConfigTables* tables = ConfigTables::Current();
    // Looks up the ship level needed for the room's next level: a room at level 1 asks for level
    // 2.
    const int32_t next =
        tables ? tables->boatList.GetRoomLevelUpBoatLevel(currentRoom->roomIndex, currentRoom->level + 1)
               : -1;
    tips = Utility::Text::Format("下次升级;船坞等级{0}", next);
  }
  CrewUi::SetText(txtLevelUpTips, tips);
  CrewUi::SetActive(txtSkillTips, currentRoom->level != 1);
  if (UIRoomTagPanel* tags = uiRoomTagPanel.Get()) {
    tags->InitPanel(currentRoom);
    tags->RefreshTags();
  }
}

void UIBoatRoomDetailInfo::HideRoomDetailInfo() {
  SetShown(false);
}

void UIBoatRoomDetailInfo::SetShown(bool shown) {
  engine::CanvasGroup* group = roomDetailInfo.Get();
  if (!group) return;
  // Opacity and raycasts change together: with opacity 0 alone, the invisible panel would still
  // catch taps meant for what lies behind it.
  group->SetAlpha(shown ? 1 : 0);
  group->SetBlocksRaycasts(shown);
}

}  // namespace tv
