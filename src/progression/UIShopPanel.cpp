/*
 * Gives the shop's pages their shared height calculation and price lookup. Resize reads the item
 * rectangle's current height, so the items must be built and laid out before it runs.
 */
#include "progression/UIShopPanel.h"

#include "data/ConfigShop.h"
#include "data/ConfigTables.h"
#include "engine/ui/Layout.h"
#include "framework/Log.h"
#include "progression/UIShopWindow.h"

namespace tv {

engine::FieldList UIShopPanel::Fields() {
  return engine::FieldsOf<UIShopPanel>()
      .Field("txtTitle", &UIShopPanel::txtTitle)
      .Field("ShopItemPanel", &UIShopPanel::ShopItemPanel);
}

void UIShopPanel::Resize() {
  engine::RectTransform* items = ShopItemPanel.Get();
  engine::RectTransform* self = engine::RectTransform::Of(GetObject());
  if (!items || !self) return;
  // Items 400 high give a page of 400 + 75 + 55 = 530.
  self->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical,
                                  items->GetRect().height + kTitleHeight + kBottomHeight);
}

std::string UIShopPanel::PriceText(int32_t payId) {
  const ConfigTables* tables = ConfigTables::Current();
  // Absent tables and an absent row both end as null, so one check covers them.
  const auto row = tables ? tables->infullList.GetInfullConfigById(payId) : nullptr;
  if (!row) {
    Log::Error("ConfigInfull has no row for pay id " + std::to_string(payId) + ": no price shown");
    return "";
  }
  return row->GetShowPrice();
}

}  // namespace tv
