/*
 * Draws one limited pack and handles its pay and detail buttons. Init sets the prices and the
 * picture from the row; Refresh shows either the sold-out mark or the number of purchases left.
 * Refresh and both taps go through LeftBuyCount, so they agree on when a pack is sold out.
 */
#include "progression/UIShopItem_limit.h"

#include <string>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilityText.h"
#include "platform/PayManager.h"
#include "progression/ShopManager.h"
#include "progression/UIShopLimitWindow.h"
#include "progression/UIShopWindow.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {

engine::FieldList UIShopItem_limit::Fields() {
  using I = UIShopItem_limit;
  return engine::FieldsOf<I>()
      .Field("txtPrice", &I::txtPrice)
      .Field("soldOut", &I::soldOut)
      .Field("imgIcon", &I::imgIcon)
      .Field("txtOriginPrice", &I::txtOriginPrice)
      .Field("txtLimitCount", &I::txtLimitCount)
      .Field("btnPay", &I::btnPay)
      .Field("btnDetail", &I::btnDetail);
}

// A payId without a counter gives 0 and so reads as sold out.
int32_t UIShopItem_limit::LeftBuyCount(int32_t payId) {
  const DataLimitInfull* counter = FrameworkEntry::GetModule<ShopManager>()->GetLimitInfull(payId);
  return counter ? counter->GetLeftBuyCount() : 0;
}

void UIShopItem_limit::ToastSoldOut() {
  if (UI::instance)
    if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>()) toast->ShowWindow(kSoldOut, kSoldOutTitle);
}

void UIShopItem_limit::Awake() {
  if (engine::Button* button = btnPay.Get())
    button->onClick.Add(engine::Bind<&UIShopItem_limit::OnClickPay>(this));
  if (engine::Button* button = btnDetail.Get())
    button->onClick.Add(engine::Bind<&UIShopItem_limit::OnClickDetail>(this));
}

void UIShopItem_limit::Init(std::shared_ptr<const ConfigShopLimit> row, UIShopWindow* window) {
  configShopLimit = std::move(row);
  if (!configShopLimit) return;
  CrewUi::SetText(txtPrice, UIShopPanel::PriceText(configShopLimit->payId));
  CrewUi::SetText(txtOriginPrice, UIShopPanel::PriceText(configShopLimit->originPayId));
  // Needs the window, which supplies the sprite; without it the prices are still set and the
  // picture stays as it was.
  if (engine::Image* icon = imgIcon.Get(); icon && window)
    icon->SetSprite(window->GetSprite(configShopLimit->icon, ESpriteAtlasType::Window));
}

void UIShopItem_limit::Refresh() {
  if (!configShopLimit) return;
  const int32_t left = LeftBuyCount(configShopLimit->payId);
  // Exactly one of the two marks is on: 3 left shows the count, 0 or less shows the sold-out mark.
  CrewUi::SetActive(soldOut, left <= 0);
  CrewUi::SetActive(txtLimitCount, left > 0);
  if (left > 0) CrewUi::SetText(txtLimitCount, Utility::Text::Format(kLimitFormat, left));
}

void UIShopItem_limit::OnClickPay() {
  if (!configShopLimit) return;
  // The count is read again at the tap, so a pack that ran out since the last Refresh gives the
  // toast and starts no payment.
  if (LeftBuyCount(configShopLimit->payId) <= 0) {
    ToastSoldOut();
    return;
  }
  // Nothing is redrawn here; the count on the item changes at the next Refresh.
  PayManager::StartPay(configShopLimit->payId, {});
}

void UIShopItem_limit::OnClickDetail() {
  if (!configShopLimit) return;
  // A sold-out pack does not open its details either; it answers with the same toast as the pay
  // button.
  if (LeftBuyCount(configShopLimit->payId) <= 0) {
    ToastSoldOut();
    return;
  }
  if (UI::instance)
    if (auto* window = UI::instance->GetWindow<UIShopLimitWindow>()) window->ShowWindow(configShopLimit);
}

}  // namespace tv
