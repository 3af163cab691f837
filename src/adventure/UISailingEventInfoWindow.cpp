/*
 * Lists the kinds of sea events with their chances. Awake binds the close button, then copies the
 * entry template for each table row and lets the copy's Refresh write its text and icon. The
 * entries are made only there, so if the tables or the template are missing at that moment, the
 * window stays empty.
 */
#include "adventure/UISailingEventInfoWindow.h"

#include "data/ConfigTables.h"
#include "data/PlayerDataSupport.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/UtilityText.h"
#include "ui/CommonSprite.h"

namespace tv {

engine::FieldList SailInfoItem::Fields() {
  using I = SailInfoItem;
  return engine::FieldsOf<I>().Field("eventText", &I::eventText).Field("icon", &I::icon);
}

// The rate is printed as stored, with a percent sign after it: 15 reads as 15%, so the table holds
// percentages and not fractions.
std::string SailInfoItem::EventText(const ConfigSailEventInfo& row) {
  return Utility::Text::Format(
      "<size=36><color=#ffa42d>{0} "
      "</color><color=#dfdebd>事件出现概率</color></size><size=48><color=#ffa42d>  "
      "{1}%</color></size>",
      row.name, row.rate);
}

void SailInfoItem::Refresh(const ConfigRowPtr<ConfigSailEventInfo>& row) {
  config = row;
  // A null row keeps whatever the entry showed before.
  if (!row) return;
  if (XT::XText* text = eventText.Get()) text->SetText(EventText(*row));
  if (engine::Image* image = icon.Get()) SetCommonSprite(*image, row->icon);
}

engine::FieldList UISailingEventInfoWindow::Fields() {
  using W = UISailingEventInfoWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("eventGridTrans", &W::eventGridTrans)
      .Field("infoItem", &W::infoItem)
      .Field("btnClose", &W::btnClose);
}

void UISailingEventInfoWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* close = btnClose.Get())
    close->onClick.Add(engine::Bind<&UISailingEventInfoWindow::OnClickClose>(this));
  const ConfigTables* tables = player_data::Tables();
  SailInfoItem* prototype = infoItem.Get();
  // The close button is bound before this check, so an empty window can still be closed.
  if (!tables || !prototype) return;
  // Without a grid the entries go directly under the window's own object.
  engine::Object* grid = eventGridTrans ? &eventGridTrans->GetObject() : &GetObject();
  for (const ConfigRowPtr<ConfigSailEventInfo> row : tables->sailEventInfoList.values()) {
    engine::Object* copy = engine::Instantiate(prototype->GetObject(), grid);
    SailInfoItem* item = copy ? copy->GetComponent<SailInfoItem>() : nullptr;
    // A failed copy costs only its own row.
    if (!item) continue;
    copy->SetActive(true);
    item->Refresh(row);
  }
}

}  // namespace tv
