#pragma once
// The month-card window: the daily diamond claim (the free amount without the card, the paid one with
// it), the card's purchase or renewal, the time the card has left, and the list of its privileges. The
// sailing window's quick opening, the trading post's note and the lobby's side panel open it.
//
// The countdown repeats every second from one second after it starts while the window is shown and the
// card is active; hiding the window or the card's expiry stops it.
//
// Template fields (besides UIWindow's): txt_freeDiamond, obj_dailyTips, txt_dailyTips, txt_diamondAmount,
// btn_purchase, txt_purchaseText, btn_renew, txt_continueText, obj_countdown, txt_countdown,
// txt_renewCountdown, btn_getDiamond, obj_itemAnim1, obj_itemAnim2, obj_received, sg_title, btn_close,
// equityParent, equityItem (the template row, kept hidden).
#include <string>
#include <vector>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "platform/PayManager.h"
#include "progression/UIMonthCardEquityItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UIMonthCardWindow : public UIWindow {
 public:
  TV_CLASS(UIMonthCardWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* kFreeDiamondText = "激活月卡后,30日内每日可领取{0}钻石";
  static constexpr const char* kDailyTipsText = "每日可领取{0}钻石，剩余";
  static constexpr const char* kRenewAsk = "是否购买月卡，延长30日特权";
  static constexpr const char* kBuyAsk = "是否购买月卡，激活30日特权";
  static constexpr const char* kCountdownInvoke = "RefreshCountdown";

  void ShowWindow() { Show(); }
  void Show() override;
  // The base hide, and the countdown stops.
  void Hide() override;

  void RefreshNormalInfo();
  void RefreshState();
  void StartCountdown();
  void RefreshCountdown();
  void RefreshDiamondGetButton();
  void RefreshEquityList();

  void OnGetDiamondBtnClick();
  void OnPurchaseBtnClick();
  void OnPayResult(EPayResult result);
  void OnCloseBtnClick() { Hide(); }

  // --- template
  engine::Ref<engine::Text> txt_freeDiamond;
  engine::Ref<engine::Object> obj_dailyTips;
  engine::Ref<engine::Text> txt_dailyTips;
  engine::Ref<engine::Text> txt_diamondAmount;
  engine::Ref<engine::Button> btn_purchase;
  engine::Ref<engine::Text> txt_purchaseText;
  engine::Ref<engine::Button> btn_renew;
  engine::Ref<engine::Text> txt_continueText;
  engine::Ref<engine::Object> obj_countdown;
  engine::Ref<engine::Text> txt_countdown;
  engine::Ref<engine::Text> txt_renewCountdown;
  engine::Ref<engine::Button> btn_getDiamond;
  engine::Ref<engine::Object> obj_itemAnim1;
  engine::Ref<engine::Object> obj_itemAnim2;
  engine::Ref<engine::Object> obj_received;
  engine::Ref<engine::UiSkeleton> sg_title;
  engine::Ref<engine::Button> btn_close;
  engine::Ref<engine::Transform> equityParent;
  engine::Ref<UIMonthCardEquityItem> equityItem;
  // --- state: the rows made from equityItem, in list order
  std::vector<engine::Ref<UIMonthCardEquityItem>> equityItems;

 protected:
  void Awake() override;

 private:
  void WriteCountdown();
};

}  // namespace tv
