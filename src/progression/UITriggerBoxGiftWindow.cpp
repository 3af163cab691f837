#include "progression/UITriggerBoxGiftWindow.h"

#include "engine/core/Delegate.h"
#include "progression/GiftWindowParts.h"

namespace tv {

engine::FieldList UITriggerBoxGiftWindow::Fields() {
  using W = UITriggerBoxGiftWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("sgBox", &W::sgBox)
      .Field("sgTitle", &W::sgTitle)
      .Field("rewardParent", &W::rewardParent)
      .Field("rewardItem", &W::rewardItem)
      .Field("txtRefreshTime", &W::txtRefreshTime)
      .Field("txtPrice", &W::txtPrice)
      .Field("txtOriginPrice", &W::txtOriginPrice)
      .Field("btnBuy", &W::btnBuy)
      .Field("btnClose", &W::btnClose);
}

void UITriggerBoxGiftWindow::Awake() {
  UIWindow::Awake();
  if (btnBuy) btnBuy->onClick.Add(engine::Bind<&UITriggerBoxGiftWindow::OnClickBuy>(this));
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UITriggerBoxGiftWindow::OnClickClose>(this));
  if (rewardItem) rewardItem->GetObject().SetActive(false);
}

void UITriggerBoxGiftWindow::Show() {
  UIWindow::Show();
  gift_ui::PlayThenLoop(sgBox, "appear_down", "idle_down");
  gift_ui::PlayThenLoop(sgTitle, "appear_up", "idle_up2");
  if (!RefreshShow()) {
    Hide();
    return;
  }
  countdown_.Stop();
  countdown_ = StartRoutine(gift_ui::TriggerCountdown(engine::Ref<UIWindow>(this), txtRefreshTime));
}

bool UITriggerBoxGiftWindow::RefreshShow() {
  const auto gift = gift_ui::TriggerGiftRow("宝箱礼包");
  if (!gift) return false;
  gift_ui::ShowPrices(*gift, txtPrice, txtOriginPrice);
  gift_ui::FillTiles(m_rewardItems, rewardItem, rewardParent.Get(), gift_ui::Rewards(*gift), m_pops);
  return true;
}

void UITriggerBoxGiftWindow::OnShowFinished() {
  UIWindow::OnShowFinished();
  gift_ui::PlayPops(m_pops);
  m_pops.clear();
}

void UITriggerBoxGiftWindow::OnClickBuy() {
  gift_ui::BuyTriggerGift(*this, false);
}

}  // namespace tv
