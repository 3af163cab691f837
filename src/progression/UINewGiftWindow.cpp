/*
 * Sells the new-player gift. Show fills the window once through Init and restarts the figure,
 * banner and ribbon animations at each successful opening. Init hands m_pops to the tile filling,
 * and the handler registered in Start plays what it holds when the banner's event fires. A
 * successful payment hides the window.
 */
#include "progression/UINewGiftWindow.h"

#include "engine/core/Delegate.h"
#include "framework/Log.h"
#include "platform/PayManager.h"
#include "progression/EInfullId.h"
#include "progression/GiftWindowParts.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

engine::FieldList UINewGiftWindow::Fields() {
  using W = UINewGiftWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtPrice", &W::txtPrice)
      .Field("txtOriginPrice", &W::txtOriginPrice)
      .Field("rewardParent", &W::rewardParent)
      .Field("rewardItem", &W::rewardItem)
      .Field("sgRole", &W::sgRole)
      .Field("roleAnim", &W::roleAnim)
      .Field("txtName", &W::txtName)
      .Field("sgBannerUp", &W::sgBannerUp)
      .Field("sgBannerDown", &W::sgBannerDown)
      .Field("sgRibbon", &W::sgRibbon)
      .Field("btnBuy", &W::btnBuy)
      .Field("btnClose", &W::btnClose);
}

void UINewGiftWindow::Awake() {
  UIWindow::Awake();
  if (btnBuy) btnBuy->onClick.Add(engine::Bind<&UINewGiftWindow::OnClickBuy>(this));
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UINewGiftWindow::OnClickClose>(this));
  if (rewardItem) rewardItem->GetObject().SetActive(false);
}

void UINewGiftWindow::Start() {
  UIWindow::Start();
  const engine::Ref<UINewGiftWindow> self(this);
  // The handler reads m_pops when the event fires, not at registration, so it does not matter
  // whether Init has filled the list yet.
  DynamicEffectManager::RegisterEvent(sgBannerUp.Get(), kPopEvent, [self] {
    if (UINewGiftWindow* window = self.Get()) gift_ui::PlayPops(window->m_pops);
  });
}

void UINewGiftWindow::Show() {
  UIWindow::Show();
  if (!m_init) {
    // The flag is set only after Init succeeds, so a gift row missing now is looked for again at
    // the next Show. Returning here also keeps the animations from starting in a hidden window.
    if (!Init()) {
      Hide();
      return;
    }
    m_init = true;
  }
  gift_ui::PlayThenIdle(sgRole, roleAnim, "baoxiangdonghua");
  gift_ui::PlayThenLoop(sgBannerUp, "appear_up", "idle_up");
  gift_ui::PlayThenLoop(sgBannerDown, "appear_down", "idle_down");
  DynamicEffectManager::PlaySkeletonAnimationCallBack(sgRibbon.Get(), "caidai");
}

bool UINewGiftWindow::Init() {
  const auto gift = gift_ui::GiftRow(PayIdOf(EInfullId::NewPlayerGift), "新手礼包");
  if (!gift) return false;
  gift_ui::ShowPrices(*gift, txtPrice, txtOriginPrice);
  const std::vector<RewardEntry> rewards = gift_ui::Rewards(*gift);
  gift_ui::FillTiles(m_rewardItems, rewardItem, rewardParent.Get(), rewards, m_pops,
                     [](UINewGiftReward& cell, const RewardEntry& entry) { cell.Refresh(entry); });
  // The first crew in reward order is the one presented: an item, crew A and crew B give crew A.
  // Empty entries are passed over before their id is read, and with no crew at all 0 goes on to
  // the lookup.
  int32_t crew = 0;
  for (const RewardEntry& entry : rewards)
    if (!entry.empty() && gift_ui::IsCrewId(entry[0])) {
      crew = entry[0];
      break;
    }
  gift_ui::ShowCrew(gift_ui::CrewRow(crew, "新手礼包的船员"), sgRole, txtName);
  return true;
}

void UINewGiftWindow::OnClickBuy() {
  const engine::Ref<UINewGiftWindow> self(this);
  // The result can arrive after the window has gone, hence the reference. Any result but success
  // leaves the window open for another try.
  PayManager::StartPay(PayIdOf(EInfullId::NewPlayerGift), [self](EPayResult result) {
    if (result != EPayResult::Success) return;
    if (UINewGiftWindow* window = self.Get()) window->Hide();
  });
}

}  // namespace tv
