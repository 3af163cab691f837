#pragma once
// The seven-day check-in window, opened from the lobby's side panel: one card per check-in row (the last
// row's large card under sevenParent, the others under trans_cardParent, made once and reused), the
// check-in button and the title's entrance. A check-in is recorded (count, time, profile saved, badge
// cleared) in the step that grants it, before the reward or crew window opens, so leaving before that
// window closes cannot claim the day twice; closing it only redraws the cards. The button claims only
// while the count names one of the rows.
//
// Template fields (besides UIWindow's): skeletonTitle, sevenParent, trans_cardParent, go_btnGrayBg,
// txt_checkinBtnText, cloneCheckInItem (the inactive card copied for every row), btn_checkin, btn_close.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/ConfigTask.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/UISevenCheckInItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UISevenCheckInWindow : public UIWindow, public UISevenCheckinFunc {
 public:
  TV_CLASS(UISevenCheckInWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr engine::Color btnGrayTextColor{77 / 255.0f, 77 / 255.0f, 77 / 255.0f, 1.0f};
  static constexpr engine::Color btnNormalTextColor{98 / 255.0f, 34 / 255.0f, 2 / 255.0f, 1.0f};
  static constexpr const char* kSignedText = "今日已签到";
  static constexpr const char* kCheckinText = "签到";

  // The cards and the button, then the title's entrance and idle loop.
  void Show() override;
  // Runs the pops the cards registered, once.
  void OnShowFinished() override;

  void OnClickCard(UISevenCheckInItem& card) override;
  std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view name) const override;
  void RegisterScaleEffectAction(std::function<void()> action) override;

  // Today's card, while a UTC day has passed since the last check-in and the count names a row.
  void OnCheckinBtnClick();
  void OnCloseBtnClick() { Hide(); }
  // Only the next day in line: grants the row's reward (a box's contents once, whatever its count) after
  // recording the check-in. A reward shorter than [id, count], or a box without its item row, is logged
  // and the day passes without it.
  void HandleGetCheckIn(const ConfigSevenCheckin& row);
  void RefreshList();
  void RefreshCheckinBtn();

  // --- template
  engine::Ref<engine::UiSkeleton> skeletonTitle;
  engine::Ref<engine::Transform> sevenParent;
  engine::Ref<engine::Transform> trans_cardParent;
  engine::Ref<engine::Object> go_btnGrayBg;
  engine::Ref<engine::Text> txt_checkinBtnText;
  engine::Ref<UISevenCheckInItem> cloneCheckInItem;
  engine::Ref<engine::Button> btn_checkin;
  engine::Ref<engine::Button> btn_close;
  // --- state
  std::vector<engine::Ref<UISevenCheckInItem>> cardList;
  std::vector<std::function<void()>> m_onShowFinishedAction;

 protected:
  void Awake() override;

 private:
  // The count, the time and the badge, saved; then the cards and the button redrawn.
  void HandleGetComplete();
  void RefreshShow();
};

}  // namespace tv
