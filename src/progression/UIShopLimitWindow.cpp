/*
 * Fills the detail window of one limited pack and starts its purchase. ShowWindow opens the window
 * first, then keeps the row in configShopLimit and writes prices, name and reward tiles from it.
 * OnClickBuy later pays for that same kept row, and a successful result hides the window.
 */
#include "progression/UIShopLimitWindow.h"

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "platform/PayManager.h"
#include "progression/ShopManager.h"
#include "progression/UIShopPanel.h"
#include "ui/UIEntryList.h"

namespace tv {

engine::FieldList UIShopLimitWindow::Fields() {
  using W = UIShopLimitWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtOriginPrice", &W::txtOriginPrice)
      .Field("txtPrice", &W::txtPrice)
      .Field("txtTitle", &W::txtTitle)
      .Field("rewardPanel", &W::rewardPanel)
      .Field("uIRewardItem_Simple", &W::uIRewardItem_Simple)
      .Field("btnBuy", &W::btnBuy)
      .Field("btnClose", &W::btnClose);
}

void UIShopLimitWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnBuy.Get())
    button->onClick.Add(engine::Bind<&UIShopLimitWindow::OnClickBuy>(this));
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UIShopLimitWindow::OnClickClose>(this));
}

void UIShopLimitWindow::ShowWindow(std::shared_ptr<const ConfigShopLimit> row) {
  const engine::Ref<UIShopLimitWindow> self(this);
  Show();
  // Show can end with the window destroyed or about to be, so self is tested before a member is
  // touched.
  if (!self || IsDestroyPending()) return;
  configShopLimit = std::move(row);
  if (!configShopLimit) return;
  CrewUi::SetText(txtPrice, UIShopPanel::PriceText(configShopLimit->payId));
  CrewUi::SetText(txtOriginPrice, UIShopPanel::PriceText(configShopLimit->originPayId));
  // The day check of this login's counter (a counter of an earlier day starts over).
  FrameworkEntry::GetModule<ShopManager>()->GetLimitInfull(configShopLimit->payId);
  CrewUi::SetText(txtTitle, configShopLimit->giftName);
  RefreshRewards();
}

void UIShopLimitWindow::RefreshRewards() {
  size_t shown = 0;
  if (configShopLimit && configShopLimit->reward)
    for (const IntArray& entry : *configShopLimit->reward) {
      UIRewardItem_Simple* tile =
          UIEntryList::Take(rewardItems, shown, uIRewardItem_Simple, rewardPanel.Get());
      // Without a tile the remaining rewards are left out, and shown still counts just the filled
      // ones.
      if (!tile) break;
      tile->Refresh(entry.value_or(RewardEntry{}), kRewardScale, 0);
      ++shown;
    }
  // After a pack of five rewards, a pack of three leaves shown at 3, so tiles 3 and 4 are hidden.
  UIEntryList::HideFrom(rewardItems, shown);
}

void UIShopLimitWindow::OnClickBuy() {
  if (!configShopLimit) return;
  const engine::Ref<UIShopLimitWindow> self(this);
  // The callback holds a reference instead of this, because the result may arrive after the window
  // is gone.
  PayManager::StartPay(configShopLimit->payId, [self](EPayResult result) {
    if (result != EPayResult::Success) return;
    if (UIShopLimitWindow* window = self.Get()) window->Hide();
  });
}

}  // namespace tv
