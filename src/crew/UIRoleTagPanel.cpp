/*
 * One pool serves the three RefreshTags overloads, so each call replaces what the last one showed.
 */
#include "crew/UIRoleTagPanel.h"

#include <string>

#include "crew/BaseRole.h"
#include "data/ConfigRole.h"
#include "framework/Log.h"

namespace tv {

engine::FieldList UIRoleTagPanel::Fields() {
  return engine::FieldsOf<UIRoleTagPanel>()
      .Field("uiRoomTag", &UIRoleTagPanel::uiRoomTag)
      .Field("tagsPanel", &UIRoleTagPanel::tagsPanel);
}

template <class Lit>
void UIRoleTagPanel::ShowLabels(const BaseRole& role, Lit lit) {
  const auto& row = role.GetConfig();
  if (!row) Log::Error("UIRoleTagPanel: no crew row for crew " + std::to_string(role.GetRoleId()));
  // No crew row gives a count of 0, so HidePooledFrom below also hides the tags of the member
  // shown before.
  const size_t count = row ? row->listLabel.size() : 0;
  for (size_t i = 0; i < count; ++i) {
    const int32_t tagId = row->listLabel[i];
    if (UIRoomTag* tag = UIRoomTag::TakePooled(roomTags, i, uiRoomTag.Get(), tagsPanel.Get()))
      tag->RefreshShow(tagId, lit(tagId));
  }
  UIRoomTag::HidePooledFrom(roomTags, count);
}

void UIRoleTagPanel::RefreshTags(const BaseRole& role, bool activate) {
  ShowLabels(role, [activate](int32_t) { return activate; });
}

// The argument type picks the overload: RefreshTags(role, true) lights every label,
// RefreshTags(role, 1) only tag 1.
void UIRoleTagPanel::RefreshTags(const BaseRole& role, int32_t needTagId) {
  ShowLabels(role, [needTagId](int32_t tagId) { return needTagId == 0 || tagId == needTagId; });
}

void UIRoleTagPanel::RefreshTags(int32_t tagId, bool activate) {
  if (UIRoomTag* tag = UIRoomTag::TakePooled(roomTags, 0, uiRoomTag.Get(), tagsPanel.Get()))
    tag->RefreshShow(tagId, activate);
  // Entry 0 is in use, so hiding starts at 1.
  UIRoomTag::HidePooledFrom(roomTags, 1);
}

}  // namespace tv
