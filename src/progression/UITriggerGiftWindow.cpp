/*
 * Carries the offer logic shared by the triggered gift windows. A derived Show calls ShowOffer,
 * which calls the derived RefreshShow, which in turn calls ShowRewards to fill prices and tiles; a
 * false result hides the window, a true one starts the countdown.
 */
#include "progression/UITriggerGiftWindow.h"

#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "platform/PayManager.h"
#include "progression/GiftManager.h"
#include "progression/GiftWindowParts.h"

namespace tv {

engine::FieldList UITriggerGiftWindow::Fields() {
  using W = UITriggerGiftWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("rewardParent", &W::rewardParent)
      .Field("rewardItem", &W::rewardItem)
      .Field("txtRefreshTime", &W::txtRefreshTime)
      .Field("txtPrice", &W::txtPrice)
      .Field("txtOriginPrice", &W::txtOriginPrice)
      .Field("btnBuy", &W::btnBuy)
      .Field("btnClose", &W::btnClose);
}

void UITriggerGiftWindow::Awake() {
  UIWindow::Awake();
  if (btnBuy) btnBuy->onClick.Add(engine::Bind<&UITriggerGiftWindow::OnClickBuy>(this));
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UITriggerGiftWindow::OnClickClose>(this));
  // The template is only copied from, so it is hidden before the tiles are made.
  if (rewardItem) rewardItem->GetObject().SetActive(false);
}

void UITriggerGiftWindow::ShowOffer() {
  if (!RefreshShow()) {
    Hide();
    return;
  }
  // Stopped before the new one starts, so showing the offer again does not leave two countdowns
  // writing the same text.
  countdown_.Stop();
  countdown_ = StartRoutine(gift_ui::TriggerCountdown(engine::Ref<UIWindow>(this), txtRefreshTime));
}

std::shared_ptr<const ConfigGift> UITriggerGiftWindow::ShowRewards(const char* window,
                                                                   std::vector<RewardEntry> first) {
  const auto gift = gift_ui::TriggerGiftRow(window);
  if (!gift) return nullptr;
  gift_ui::ShowPrices(*gift, txtPrice, txtOriginPrice);
  // The gift's rewards are appended to first, so entries passed in by the window keep the leading
  // tiles.
  for (RewardEntry& entry : gift_ui::Rewards(*gift)) first.push_back(std::move(entry));
  gift_ui::FillTiles(m_rewardItems, rewardItem, rewardParent.Get(), first, m_pops);
  return gift;
}

void UITriggerGiftWindow::OnClickBuy() {
  const std::shared_ptr<GiftManager> gifts = FrameworkEntry::GetModule<GiftManager>();
  // The payment result can come after the window is gone, so the callback keeps a reference and
  // checks it before hiding.
  const engine::Ref<UIWindow> self(this);
  PayManager::StartPay(
      gifts->m_triggerGiftId,
      [self](EPayResult result) {
        if (result != EPayResult::Success) return;
        if (UIWindow* shown = self.Get()) shown->Hide();
      },
      std::nullopt, gift_ui::TriggerExtras(*gifts, withCrew_));
}

}  // namespace tv
