/*
 * Shows which crew tags a room asks for and which of them its crew cover. InitPanel keeps the room
 * and its skill row, and RefreshTags compares the row's tags for the room's present level with
 * those the crew bring. The level and the covered tags are read on each refresh, while another
 * room needs InitPanel again.
 */
#include "ship/UIRoomTagPanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/Log.h"

namespace tv {

engine::FieldList UIRoomTagPanel::Fields() {
  return engine::FieldsOf<UIRoomTagPanel>()
      .Field("uIRoomTag", &UIRoomTagPanel::uIRoomTag)
      .Field("tagPanel", &UIRoomTagPanel::tagPanel);
}

// A null room clears the row too, so no row of an earlier room stays behind.
void UIRoomTagPanel::InitPanel(std::shared_ptr<const DataBoatRoom> room) {
  dataRoom = std::move(room);
  configRoomSkill = dataRoom ? dataRoom->GetBoatRoomSkillConfig() : nullptr;
}

void UIRoomTagPanel::RefreshTags() {
  if (!dataRoom) {
    Log::Error("UIRoomTagPanel " + GetObject().Name() + ": RefreshTags before InitPanel");
    return;
  }
  engine::Object* panel = tagPanel.Get();
  if (dataRoom->roomType == DataBoatRoom::kCaptainRoom || dataRoom->level == 1) {
    if (panel) panel->SetActive(false);
    return;
  }
  if (panel) panel->SetActive(true);

  // This list stays empty when the row or its level entry is absent, and the code below then hides
  // the pooled tags from index 0 on.
  std::vector<int32_t> required;
  if (!configRoomSkill) {
    Log::Error("UIRoomTagPanel: no boat_room_skill row for the room (type " +
               std::to_string(dataRoom->roomType) + ", level " + std::to_string(dataRoom->level) + ")");
  } else if (auto roleType = configRoomSkill->GetRoleType(dataRoom->level)) {
    required = std::move(*roleType);
  } else {
    Log::Warning("UIRoomTagPanel: room " + std::to_string(configRoomSkill->roomId) +
                 " lists no tags for level " + std::to_string(dataRoom->level));
  }

  const std::vector<int32_t> covered = dataRoom->GetActivateTags();
  for (size_t i = 0; i < required.size(); ++i) {
    const int32_t tagId = required[i];
    // Tags keep the order of the required list: with 4 and 7 required and only 7 covered, the
    // first icon is dark and the second lit.
    if (UIRoomTag* tag =
            UIRoomTag::TakePooled(tags, i, uIRoomTag.Get(), panel ? &panel->GetTransform() : nullptr))
      tag->RefreshShow(tagId, std::find(covered.begin(), covered.end(), tagId) != covered.end());
  }
  UIRoomTag::HidePooledFrom(tags, required.size());
}

}  // namespace tv
