#include "progression/UITriggerEduGiftWindow.h"

#include "data/ConfigRole.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "progression/GiftManager.h"
#include "progression/GiftWindowParts.h"

namespace tv {

engine::FieldList UITriggerEduGiftWindow::Fields() {
  using W = UITriggerEduGiftWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtName", &W::txtName)
      .Field("sgRole", &W::sgRole)
      .Field("roleAnim", &W::roleAnim)
      .Field("rewardParent", &W::rewardParent)
      .Field("rewardItem", &W::rewardItem)
      .Field("txtRefreshTime", &W::txtRefreshTime)
      .Field("txtPrice", &W::txtPrice)
      .Field("txtOriginPrice", &W::txtOriginPrice)
      .Field("btnBuy", &W::btnBuy)
      .Field("btnClose", &W::btnClose);
}

void UITriggerEduGiftWindow::Awake() {
  UIWindow::Awake();
  if (btnBuy) btnBuy->onClick.Add(engine::Bind<&UITriggerEduGiftWindow::OnClickBuy>(this));
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UITriggerEduGiftWindow::OnClickClose>(this));
  if (rewardItem) rewardItem->GetObject().SetActive(false);
}

void UITriggerEduGiftWindow::Show() {
  UIWindow::Show();
  if (!RefreshShow()) {
    Hide();
    return;
  }
  countdown_.Stop();
  countdown_ = StartRoutine(gift_ui::TriggerCountdown(engine::Ref<UIWindow>(this), txtRefreshTime));
}

bool UITriggerEduGiftWindow::RefreshShow() {
  const auto gift = gift_ui::TriggerGiftRow("培养礼包");
  if (!gift) return false;
  const std::shared_ptr<GiftManager> gifts = FrameworkEntry::GetModule<GiftManager>();
  gift_ui::ShowPrices(*gift, txtPrice, txtOriginPrice);
  const auto role = gift_ui::CrewRow(gifts->m_triggerRoleId, "培养礼包的船员");
  std::vector<RewardEntry> rewards;
  if (role) rewards.push_back({role->GetFragmentPropId(), gifts->m_triggerDebrisCount});
  for (RewardEntry& entry : gift_ui::Rewards(*gift)) rewards.push_back(std::move(entry));
  gift_ui::FillTiles(m_rewardItems, rewardItem, rewardParent.Get(), rewards, m_pops);
  gift_ui::ShowCrew(role, sgRole, txtName);
  if (role) gift_ui::PlayThenIdle(sgRole, roleAnim, "juesehuodeng");
  return true;
}

void UITriggerEduGiftWindow::OnClickBuy() {
  gift_ui::BuyTriggerGift(*this, true);
}

}  // namespace tv
