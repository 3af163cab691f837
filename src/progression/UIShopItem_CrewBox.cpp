/*
 * Draws one crew box and keeps its free-box countdown going. InitItem sets what depends only on
 * the kind of box; RefreshItem then chooses between the free panel and the cost panel, so it has
 * to follow InitItem. The two panels also switch m_bUpdate, which tells OnUpdate whether there is
 * a countdown to run.
 */
#include "progression/UIShopItem_CrewBox.h"

#include <string>

#include "crew/CrewUi.h"
#include "data/DataCenterProp.h"
#include "data/PlayerRecords.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilString.h"
#include "progression/ShopManager.h"
#include "progression/UICrewBoxWindow.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UI.h"

namespace tv {
namespace {

constexpr int32_t kDiamondId = 2;

// Counts 0 when there are no prop records, so the cost panel can still be drawn.
int32_t Held(int32_t propId) {
  const DataCenterProp* props = records::Props();
  return props ? props->GetPropCount(propId) : 0;
}

}  // namespace

engine::FieldList UIShopItem_CrewBox::Fields() {
  using I = UIShopItem_CrewBox;
  return engine::FieldsOf<I>()
      .Field("imgBox", &I::imgBox)
      .Field("txtLeftTime", &I::txtLeftTime)
      .Field("imgLeftTime", &I::imgLeftTime)
      .Field("imgCost", &I::imgCost)
      .Field("txtCost", &I::txtCost)
      .Field("txtTilte", &I::txtTilte)
      .Field("freePanel", &I::freePanel)
      .Field("costPanel", &I::costPanel)
      .Field("redPoint", &I::redPoint)
      .Field("boxAnim", &I::boxAnim)
      .Field("bottomAnim", &I::bottomAnim)
      .Field("starEffect", &I::starEffect);
}

void UIShopItem_CrewBox::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIShopItem_CrewBox::OnClickItem>(this));
}

// False without a row as well, so callers that need to tell gold from no row check configShopCrew
// themselves.
bool UIShopItem_CrewBox::IsSilver() const {
  return configShopCrew && configShopCrew->goodsType == ShopManager::kSilverGoodsType;
}

void UIShopItem_CrewBox::InitItem(std::shared_ptr<const ConfigShopCrew> row) {
  configShopCrew = std::move(row);
  const bool silver = IsSilver();
  CrewUi::SetText(txtTilte, silver ? kSilverTitle : kGoldTitle);
  if (!silver) {
    CrewUi::SetActive(txtLeftTime, false);
    CrewUi::SetActive(imgLeftTime, false);
  }
  CrewUi::SetSprite(imgBox, silver ? "tx_yangcheng" : "jx_yangcheng");
  DynamicEffectManager::Play(bottomAnim.Get(), silver ? "yinguang" : "jinguang", true);
  CrewUi::SetActive(starEffect, !silver);
}

// The gold box has no free state and goes straight to its cost. The silver box shows the countdown
// beside its cost until the free box is due.
void UIShopItem_CrewBox::RefreshItem() {
  if (!configShopCrew) return;
  if (!IsSilver()) {
    RefreshCostPanel();
    return;
  }
  if (FrameworkEntry::GetModule<ShopManager>()->CanClaimFreeBox()) {
    RefreshFreePanel();
  } else {
    RefreshCostPanel();
    RefreshLeftTime();
  }
}

void UIShopItem_CrewBox::RefreshFreePanel() {
  // Stops the countdown, so OnUpdate does not restart the shake animation every frame. Once the
  // free box is taken, RefreshItem has to run to bring the cost back.
  m_bUpdate = false;
  CrewUi::SetActive(redPoint, true);
  DynamicEffectManager::Play(boxAnim.Get(), "idle_close_shake", true);
  CrewUi::SetText(txtLeftTime, kFreeText);
  CrewUi::SetActive(freePanel, true);
  CrewUi::SetActive(costPanel, false);
}

void UIShopItem_CrewBox::RefreshCostPanel() {
  // Set for the gold box too, but OnUpdate turns that one away by its kind.
  m_bUpdate = true;
  CrewUi::SetActive(redPoint, false);
  DynamicEffectManager::Play(boxAnim.Get(), "idle_close", false);
  CrewUi::SetActive(freePanel, false);
  CrewUi::SetActive(costPanel, true);
  if (!configShopCrew) return;
  const int32_t key = IsSilver() ? ShopManager::kSilverKeyId : ShopManager::kGoldKeyId;
  const int32_t keys = Held(key);
  // Only the silver box falls back to its key when it has no diamond price.
  const bool byKey = keys > 0 || (IsSilver() && configShopCrew->diamond <= 0);
  // Held keys come before diamonds: 3 keys show "3/1" whatever the price. With no key and a price
  // of 280 the text is "280". With no key and a price of 0 the silver box shows "0/1" and the gold
  // box "0".
  CrewUi::SetSprite(imgCost, UtilSpritePath::GetPropIconPath(byKey ? key : kDiamondId));
  CrewUi::SetText(txtCost, byKey ? std::to_string(keys) + "/1" : std::to_string(configShopCrew->diamond));
}

std::string UIShopItem_CrewBox::FreeCountdownText() {
  return UtilString::GetRemainTimeStr(FrameworkEntry::GetModule<ShopManager>()->GetFreeBoxTime(), 1) +
         kUntilFree;
}

void UIShopItem_CrewBox::RefreshLeftTime() {
  CrewUi::SetText(txtLeftTime, FreeCountdownText());
}

void UIShopItem_CrewBox::OnUpdate(float) {
  if (!m_bUpdate || !IsSilver()) return;
  // Asks the module each time instead of counting deltaTime down, so the text cannot drift from
  // the module's own time.
  if (FrameworkEntry::GetModule<ShopManager>()->CanClaimFreeBox())
    RefreshFreePanel();
  else
    RefreshLeftTime();
}

void UIShopItem_CrewBox::OnClickItem() {
  if (!configShopCrew || !UI::instance) return;
  if (auto* window = UI::instance->GetWindow<UICrewBoxWindow>()) window->ShowWindow(configShopCrew);
}

}  // namespace tv
