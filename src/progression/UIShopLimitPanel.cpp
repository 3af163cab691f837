/*
 * Builds one limited-pack item per table row through the base panel's BuildItems, and hands later
 * refreshes to the items that are showing.
 */
#include "progression/UIShopLimitPanel.h"

#include "data/ConfigTables.h"
#include "framework/UtilTime.h"
#include "progression/UIShopWindow.h"

namespace tv {

engine::FieldList UIShopLimitPanel::Fields() {
  using P = UIShopLimitPanel;
  return engine::FieldsOf<P>().Extend(UIShopPanel::Fields()).Field("uIShopItem_Limit", &P::uIShopItem_Limit);
}

void UIShopLimitPanel::Init(UIShopWindow* window) {
  uiShopWindow = engine::Ref<UIShopWindow>(window);
  if (const ConfigTables* tables = ConfigTables::Current())
    BuildItems(items, uIShopItem_Limit, tables->shopLimitList.dicShopLimits(), window);
}

void UIShopLimitPanel::Refresh() {
  RefreshItems(items);
}

void UIShopLimitPanel::OnUpdate(float) {
  // The time is compared with its own day's first second, so each frame within that second passes
  // the test and refreshes.
  const int32_t now = UtilTime::GetServerTime();
  if (now == UtilTime::GetDayZeroHourSecond(now)) Refresh();
}

}  // namespace tv
