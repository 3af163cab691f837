#pragma once
// The quick treasure hunt: collects the boxes of "quick_treasure_hunt_single_time" hours of production at
// once, at bet 1. It shows the bread needed (cycles × one cycle's cost) and the boxes (cycles × boxes a
// cycle), and its button, first match wins: free (a month-card use left), get bread (short of bread: jumps
// to the bakery), greyed with a countdown to the next UTC midnight (no paid use left), or the diamond
// price. A free use is taken before diamonds; a hunt of 0 cycles is refused with the tip and charges
// nothing.
//
// Template fields (besides UIWindow's): txt_tips, txt_breadAmount, txt_boxAmount, consumeNode,
// txt_btnContent, txt_consumeAmount, grayNode, txt_countdown, btnQuickGet, btnClose.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIQuickTreasureHuntWindow : public UIWindow {
 public:
  TV_CLASS(UIQuickTreasureHuntWindow, UIWindow);
  static engine::FieldList Fields();

  // The button's state, in the order the rules are tried.
  enum class EButtonState { Free, GetBread, UsedUp, Diamond };

  void Show() override;
  void Hide() override;
  void RefreshShow();
  void RefreshAmount();
  EButtonState RefreshBtnState();
  void OnQuickGetBtnClick();
  void OnCloseBtnClick();

  engine::Ref<engine::Text> txt_tips;
  engine::Ref<engine::Text> txt_breadAmount;
  engine::Ref<engine::Text> txt_boxAmount;
  engine::Ref<engine::Transform> consumeNode;
  engine::Ref<engine::Text> txt_btnContent;
  engine::Ref<engine::Text> txt_consumeAmount;
  engine::Ref<engine::Transform> grayNode;
  engine::Ref<engine::Text> txt_countdown;
  engine::Ref<engine::Button> btnQuickGet;
  engine::Ref<engine::Button> btnClose;

  int32_t mNextDayZeroTime = 0;
  int32_t mConsumeBreadAmount = 0;
  int32_t mMaxBoxAmount = 0;

 protected:
  void Awake() override;

 private:
  bool BreadShort() const;
  int32_t Price() const;
  void StartCountdown();
  void Countdown();
};

}  // namespace tv
