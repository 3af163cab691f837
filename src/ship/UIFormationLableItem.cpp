/*
 * Shows how many of the ship's crew carry one tag, reading the count afresh from the ship record
 * at each RefreshLable; Init has to supply the tag row first.
 */
#include "ship/UIFormationLableItem.h"

#include <string>

#include "data/ConfigRole.h"
#include "data/DataCenter.h"
#include "framework/Util.h"
#include "ship/DataCenterBoat.h"

namespace tv {

engine::FieldList UIFormationLableItem::Fields() {
  return engine::FieldsOf<UIFormationLableItem>()
      .Field("uiRoomTag", &UIFormationLableItem::uiRoomTag)
      .Field("txtCount", &UIFormationLableItem::txtCount);
}

void UIFormationLableItem::RefreshLable() {
  if (!configRoleTag) return;
  const DataCenter* dataCenter = DataCenter::instance;
  // Without player data or a ship record the count is 0, so the tag shows unlit with a "0" in the
  // muted colour.
  const int32_t count = dataCenter && dataCenter->m_dataCenterBoat
                            ? dataCenter->m_dataCenterBoat->GetLableCount(configRoleTag->tagId)
                            : 0;
  if (UIRoomTag* tag = uiRoomTag.Get()) tag->RefreshShow(configRoleTag, count > 0);
  if (engine::Text* text = txtCount.Get()) {
    text->SetText(std::to_string(count));
    text->SetColor(Util::HexToColor(count > 0 ? kCountColor : kNoneColor));
  }
}

}  // namespace tv
