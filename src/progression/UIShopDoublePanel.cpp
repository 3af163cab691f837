/*
 * Builds the page's packs from the table in Init and redraws them in Refresh.
 */
#include "progression/UIShopDoublePanel.h"

#include "data/ConfigTables.h"
#include "progression/UIShopWindow.h"

namespace tv {

engine::FieldList UIShopDoublePanel::Fields() {
  using P = UIShopDoublePanel;
  return engine::FieldsOf<P>()
      .Extend(UIShopPanel::Fields())
      .Field("uIShopItem_Double", &P::uIShopItem_Double);
}

void UIShopDoublePanel::Init(UIShopWindow* window) {
  uiShopWindow = engine::Ref<UIShopWindow>(window);
  if (const ConfigTables* tables = ConfigTables::Current())
    BuildItems(items, uIShopItem_Double, tables->shopDoubleList.dicShopDouble(), window);
  // Comes after BuildItems so that the packs exist when the page is sized.
  Resize();
}

void UIShopDoublePanel::Refresh() {
  RefreshItems(items);
}

}  // namespace tv
