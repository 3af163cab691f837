/*
 * Fills a crew label from one tag row, handing the same row to the nested icon.
 */
#include "ui/UIRoleTag.h"

#include "data/ConfigRole.h"

namespace tv {

engine::FieldList UIRoleTag::Fields() {
  return engine::FieldsOf<UIRoleTag>()
      .Field("txtName", &UIRoleTag::txtName)
      .Field("uiRoomTag", &UIRoleTag::uiRoomTag);
}

void UIRoleTag::RefreshTag(const UIRoomTag::TagRow& tag) {
  // A null row leaves the previous name and icon standing.
  if (!tag) return;
  if (engine::Text* name = txtName.Get()) name->SetText(tag->tagName);
  if (UIRoomTag* icon = uiRoomTag.Get()) icon->RefreshShow(tag, true);
}

}  // namespace tv
