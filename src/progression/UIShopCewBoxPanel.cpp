/*
 * Gives each of the page's two boxes its table row and passes refreshes on to both, but frame
 * updates to the silver box alone. Init must come before Refresh, since a box without a row draws
 * nothing.
 */
#include "progression/UIShopCewBoxPanel.h"

#include <string>

#include "data/ConfigTables.h"
#include "framework/Log.h"
#include "progression/ShopManager.h"
#include "progression/UIShopWindow.h"

namespace tv {
namespace {

// Missing tables count as a missing row. The box is then hidden before it is given anything, so
// after a first Init its configShopCrew stays null and later refreshes and updates of it return at
// once.
void InitBox(UIShopItem_CrewBox* box, int32_t goodsType) {
  if (!box) return;
  const ConfigTables* tables = ConfigTables::Current();
  auto row = tables ? tables->shopCrewList.GetShopCrew(goodsType) : nullptr;
  if (!row) {
    Log::Error("ConfigShopCrew has no row of goods type " + std::to_string(goodsType) +
               ": its box is hidden");
    box->GetObject().SetActive(false);
    return;
  }
  box->InitItem(std::move(row));
}

}  // namespace

engine::FieldList UIShopCewBoxPanel::Fields() {
  using P = UIShopCewBoxPanel;
  return engine::FieldsOf<P>()
      .Extend(UIShopPanel::Fields())
      .Field("normalBox", &P::normalBox)
      .Field("premiumBox", &P::premiumBox);
}

void UIShopCewBoxPanel::Init(UIShopWindow* window) {
  uiShopWindow = engine::Ref<UIShopWindow>(window);
  InitBox(normalBox.Get(), ShopManager::kSilverGoodsType);
  InitBox(premiumBox.Get(), ShopManager::kGoldGoodsType);
}

void UIShopCewBoxPanel::Refresh() {
  if (UIShopItem_CrewBox* box = normalBox.Get()) box->RefreshItem();
  if (UIShopItem_CrewBox* box = premiumBox.Get()) box->RefreshItem();
}

void UIShopCewBoxPanel::OnUpdate(float deltaTime) {
  if (UIShopItem_CrewBox* box = normalBox.Get()) box->OnUpdate(deltaTime);
}

}  // namespace tv
