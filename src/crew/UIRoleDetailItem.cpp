/*
 * Draws a crew member's header from its record and its crew row. The stars and the new badge have
 * calls of their own, so a caller can time them apart from the rest. Tag widgets are reused from
 * one member to the next.
 */
#include "crew/UIRoleDetailItem.h"

#include <string>

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "data/ConfigRole.h"
#include "framework/Log.h"
#include "framework/ResLoader.h"
#include "framework/Util.h"

namespace tv {

engine::FieldList UIRoleDetailItem::Fields() {
  using I = UIRoleDetailItem;
  return engine::FieldsOf<I>()
      .Field("txtName", &I::txtName)
      .Field("txtLevel", &I::txtLevel)
      .Field("imgQuality", &I::imgQuality)
      .Field("imgRibbon", &I::imgRibbon)
      .Field("tagParent", &I::tagParent)
      .Field("tagPrefab", &I::tagPrefab)
      .Field("uiRoleStar", &I::uiRoleStar)
      .Field("layoutRoot", &I::layoutRoot)
      .Field("objNew", &I::objNew);
}

void UIRoleDetailItem::RefreshShow(const BaseRole& role) {
  // The level comes from the record itself, so it is written before the crew row is checked.
  CrewUi::SetText(txtLevel, "Lv." + std::to_string(role.roleLevel));
  const auto& row = role.configRole;
  if (!row) {
    Log::Error("UIRoleDetailItem: crew " + std::to_string(role.Id) + " has no crew row");
    return;
  }
  CrewUi::SetText(txtName, row->roleName);
  CrewUi::SetSprite(imgQuality, row->GetQualityIconPath(), true);
  if (engine::RawImage* ribbon = imgRibbon.Get())
    ribbon->SetTexture(ResLoader::LoadTexture(row->GetRoleCardBottomPath()));
  size_t shown = 0;
  engine::Object& parent = tagParent ? tagParent->GetObject() : GetObject();
  // Null tags are skipped without using up a widget, so the visible tags stay contiguous.
  for (const auto& tag : role.GetTags())
    if (tag)
      if (UIRoleTag* widget = CrewUi::Pooled(tags, shown, tagPrefab, parent)) {
        widget->RefreshTag(tag);
        ++shown;
      }
  // shown is now the number of tags drawn; widgets from that index on belong to an earlier member
  // and are hidden.
  CrewUi::HideFrom(tags, shown);
  // Comes last because the new name, level and tags can change the sizes the layout works with.
  if (engine::RectTransform* layout = layoutRoot.Get()) Util::ForceRefresh(*layout);
}

void UIRoleDetailItem::RefreshStar(int32_t star, bool delay) {
  if (UIRoleStar* stars = uiRoleStar.Get()) stars->RefreshDelay(star, delay);
}

void UIRoleDetailItem::ShowNew(bool shown) {
  CrewUi::SetActive(objNew, shown);
}

}  // namespace tv
