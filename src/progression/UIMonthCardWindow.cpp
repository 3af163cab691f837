/*
 * Runs the month-card screen from the user's data and the config tables. Show writes the offer
 * texts, then redraws the card state, the claim button and the privilege list. Whether the card is
 * active decides which half of the screen is visible and whether the countdown runs. The
 * countdown's expiry and a successful payment both go back through RefreshNormalInfo, so either
 * change is drawn the same way. Starting, expiring and hiding all address the countdown by one
 * invoke name.
 */
#include "progression/UIMonthCardWindow.h"

#include <memory>
#include <string>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilString.h"
#include "framework/UtilityText.h"
#include "progression/GiftManager.h"
#include "ui/DynamicEffectManager.h"
#include "ui/RedDotComponent.h"
#include "ui/UIAlertWindow.h"
#include "ui/UIEntryList.h"

namespace tv {

namespace {

// A missing user record counts as having no card.
bool IsVip() {
  const DataCenterUser* user = records::User();
  return user && user->IsVip();
}

// Forces the layout at once instead of leaving it to a later pass; a missing text or rectangle is
// skipped.
void RebuildLayout(const engine::Ref<engine::Text>& text) {
  if (text)
    if (engine::RectTransform* rect = text->GetRectTransform()) engine::Layout::RebuildNow(*rect);
}

}  // namespace

engine::FieldList UIMonthCardWindow::Fields() {
  using W = UIMonthCardWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txt_freeDiamond", &W::txt_freeDiamond)
      .Field("obj_dailyTips", &W::obj_dailyTips)
      .Field("txt_dailyTips", &W::txt_dailyTips)
      .Field("txt_diamondAmount", &W::txt_diamondAmount)
      .Field("btn_purchase", &W::btn_purchase)
      .Field("txt_purchaseText", &W::txt_purchaseText)
      .Field("btn_renew", &W::btn_renew)
      .Field("txt_continueText", &W::txt_continueText)
      .Field("obj_countdown", &W::obj_countdown)
      .Field("txt_countdown", &W::txt_countdown)
      .Field("txt_renewCountdown", &W::txt_renewCountdown)
      .Field("btn_getDiamond", &W::btn_getDiamond)
      .Field("obj_itemAnim1", &W::obj_itemAnim1)
      .Field("obj_itemAnim2", &W::obj_itemAnim2)
      .Field("obj_received", &W::obj_received)
      .Field("sg_title", &W::sg_title)
      .Field("btn_close", &W::btn_close)
      .Field("equityParent", &W::equityParent)
      .Field("equityItem", &W::equityItem);
}

void UIMonthCardWindow::Awake() {
  UIWindow::Awake();
  if (btn_getDiamond)
    btn_getDiamond->onClick.Add(engine::Bind<&UIMonthCardWindow::OnGetDiamondBtnClick>(this));
  if (btn_purchase) btn_purchase->onClick.Add(engine::Bind<&UIMonthCardWindow::OnPurchaseBtnClick>(this));
  // Buying and renewing share a handler, which tells them apart by the card's state at the click.
  if (btn_renew) btn_renew->onClick.Add(engine::Bind<&UIMonthCardWindow::OnPurchaseBtnClick>(this));
  if (btn_close) btn_close->onClick.Add(engine::Bind<&UIMonthCardWindow::OnCloseBtnClick>(this));
  CrewUi::SetActive(equityItem, false);
}

void UIMonthCardWindow::Show() {
  UIWindow::Show();
  // Passing true asks for the amount with the card even when the user has none, because the offer
  // text tells what buying would bring.
  const int32_t paid = GiftManager::MonthCardDailyDiamonds(true);
  CrewUi::SetText(txt_freeDiamond, Utility::Text::Format(kFreeDiamondText, paid));
  CrewUi::SetText(txt_dailyTips, Utility::Text::Format(kDailyTipsText, paid));
  RefreshNormalInfo();
  RefreshDiamondGetButton();
  RefreshEquityList();
  // The callback holds its own reference to the title instead of the window, and looks it up again
  // before starting the idle loop.
  const engine::Ref<engine::UiSkeleton> title = sg_title;
  DynamicEffectManager::PlaySkeletonAnimationCallBack(
      title.Get(), "appear", [title] { DynamicEffectManager::Play(title.Get(), "idle", true); });
}

void UIMonthCardWindow::Hide() {
  UIWindow::Hide();
  // The tick would otherwise go on behind a hidden window; the next Show starts it again through
  // RefreshState if the card is still active.
  CancelInvokes(kCountdownInvoke);
}

void UIMonthCardWindow::RefreshNormalInfo() {
  RefreshState();
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->infullList.GetInfullConfigById(PayManager::kMonthCardPayId) : nullptr;
  if (!row) Log::Error("月卡：充值表没有 " + std::to_string(PayManager::kMonthCardPayId));
  // Without the row the price is empty and the buttons show only their wording.
  const std::string price = row ? row->GetShowPrice() : "";
  CrewUi::SetText(txt_continueText, price + " 续卡");
  CrewUi::SetText(txt_purchaseText, price + " 激活");
}

// Switches between the two halves of the screen. It may be called repeatedly: with an active card
// each call restarts the countdown, so a renewal shows its new expiry time at once.
void UIMonthCardWindow::RefreshState() {
  const bool vip = IsVip();
  CrewUi::SetActive(txt_freeDiamond, !vip);
  CrewUi::SetActive(obj_dailyTips, vip);
  CrewUi::SetText(txt_diamondAmount, std::to_string(GiftManager::MonthCardDailyDiamonds(vip)));
  CrewUi::SetActive(btn_renew, vip);
  CrewUi::SetActive(btn_purchase, !vip);
  if (vip) {
    StartCountdown();
  } else {
    CancelInvokes(kCountdownInvoke);
    CrewUi::SetActive(obj_countdown, false);
  }
}

void UIMonthCardWindow::WriteCountdown() {
  const DataCenterUser* user = records::User();
  // Without a user the expiry time passed on is 0. Both labels share one string so that they
  // cannot differ.
  const std::string left = UtilString::GetRemainTimeStr(user ? user->m_monthCardExpireTime : 0, 1);
  CrewUi::SetText(txt_countdown, left);
  CrewUi::SetText(txt_renewCountdown, left);
}

void UIMonthCardWindow::StartCountdown() {
  // Cancelling first leaves a single repeating tick however often this is called. The text is then
  // written directly, since the first tick comes a second later.
  CancelInvokes(kCountdownInvoke);
  WriteCountdown();
  CrewUi::SetActive(obj_countdown, true);
  // Rebuilt only after the text is written and its panel active, so that the layout measures the
  // final content.
  RebuildLayout(txt_countdown);
  RebuildLayout(txt_renewCountdown);
  const engine::Ref<UIMonthCardWindow> self(this);
  InvokeRepeating(
      kCountdownInvoke,
      [self] {
        if (UIMonthCardWindow* window = self.Get()) window->RefreshCountdown();
      },
      1.0, 1.0);
}

// Each tick asks again whether the card is active, which is how an expiry is noticed while the
// window is open. The redraw then swaps the renew button for the purchase button and hides the
// countdown.
void UIMonthCardWindow::RefreshCountdown() {
  if (IsVip()) {
    WriteCountdown();
    return;
  }
  CancelInvokes(kCountdownInvoke);
  RefreshNormalInfo();
}

void UIMonthCardWindow::RefreshDiamondGetButton() {
  const DataCenterUser* user = records::User();
  // Without a user record the claim button is hidden and the received mark shown, just as when
  // nothing can be claimed.
  const bool canGet = user && user->MonthCardRewardCanGet();
  CrewUi::SetActive(btn_getDiamond, canGet);
  CrewUi::SetActive(obj_itemAnim1, canGet);
  CrewUi::SetActive(obj_itemAnim2, canGet);
  CrewUi::SetActive(obj_received, !canGet);
}

void UIMonthCardWindow::OnGetDiamondBtnClick() {
  // The claim goes before the refresh, which reads from the user's data whether a reward can still
  // be claimed.
  FrameworkEntry::GetModule<GiftManager>()->ClaimMonthCardReward();
  RefreshDiamondGetButton();
  if (RedDotComponent* redDots = RedDotComponent::instance)
    redDots->SetRedDotValue(GiftManager::kMonthCardRedDotPath, 0);
}

void UIMonthCardWindow::OnPurchaseBtnClick() {
  const engine::Ref<UIMonthCardWindow> self(this);
  // The card's state only chooses the question; both answers pay for the same id. Two waits
  // follow, the dialog and the payment, so the window is looked up again when the result arrives.
  // The payment itself starts even if the window has gone by then.
  UIAlertWindow::Open(
      IsVip() ? kRenewAsk : kBuyAsk,
      [self] {
        PayManager::StartPay(PayManager::kMonthCardPayId, [self](EPayResult result) {
          if (UIMonthCardWindow* window = self.Get()) window->OnPayResult(result);
        });
      },
      [] {});
}

void UIMonthCardWindow::OnPayResult(EPayResult result) {
  // Any other result leaves the screen as it was.
  if (result != EPayResult::Success) return;
  RefreshNormalInfo();
  RefreshDiamondGetButton();
}

void UIMonthCardWindow::RefreshEquityList() {
  const ConfigTables* tables = ConfigTables::Current();
  size_t shown = 0;
  if (tables)
    for (const auto& row : tables->monthCardEquityList.values()) {
      // Rows are reused by position and made from the template as needed. If none can be had the
      // list ends here, and the rows already filled stay visible.
      UIMonthCardEquityItem* item = UIEntryList::Take(equityItems, shown, equityItem, equityParent.Get());
      if (!item) break;
      item->RefreshShow(row);
      ++shown;
    }
  UIEntryList::HideFrom(equityItems, shown);
  // Comes after the surplus rows are hidden, so that they do not count in the parent's layout.
  if (equityParent)
    if (auto* rect = engine::RectTransform::Of(equityParent->GetObject())) engine::Layout::RebuildNow(*rect);
}

}  // namespace tv
