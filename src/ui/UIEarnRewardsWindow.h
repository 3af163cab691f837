#pragma once
// The rewards-earned popup: the title animation, the merged rewards as animated tiles in rows of five,
// a frame that grows with the number of rows (three layouts), and a countdown that closes it three
// seconds after it finished opening. Closing, by the close control or the countdown, hides it and then
// runs the stored action once.
//
// ShowWindow runs Show before it stores the action and hides the countdown text (the opening animation
// makes the order harmless). A second ShowWindow while open replaces the stored action. An empty list
// (nothing left after merging) shows nothing: the popup closes at once as OnClickClose does, hiding
// only when visible, so the action still runs exactly once.
//
// Template fields (besides UIWindow's): bgGlow, winBg, objTitleSkeleton, rewardScrollRect,
// transItemFather, itemPrefab, itemRewardPrefab (the inactive tile copied for every tile), txt_countdown,
// btnClose (paths).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/RewardEntry.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "ui/UIEarnRewardsItem.h"
#include "ui/UIRewardItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UIEarnRewardsWindow : public UIWindow {
 public:
  TV_CLASS(UIEarnRewardsWindow, UIWindow);
  static engine::FieldList Fields();

  using CloseAction = std::function<void()>;  // empty: none

  static constexpr int32_t SCROLL_LINE_COUNT = 5;
  static constexpr const char* kCountdownFormat = "<color=#FF1E2E>{0}</color>秒后自动关闭";

  // 1. Show; action, source and canClose = false stored; rewards merged by id (Util::MergeSameProp).
  // 2. Title "appear_win" once, then "idle_win" looping; the countdown text hides.
  // 3. RefreshBaseShow. 4. RefreshRewardList.
  void ShowWindow(const std::vector<RewardEntry>& rewards, PropSource source, CloseAction call);
  void OnShowFinished() override;
  // Restarts the countdown from maxCount: text shown, Countdown every second, the first after one.
  void StartCountdown();
  // One second: the number drops and shows; at 0 or below the popup closes (OnClickClose).
  void Countdown();
  // Stops the countdown, countdown = maxCount, Hide, then the stored action (taken out, so it runs once
  // per show even when the close is triggered again during the hide).
  void OnClickClose();

  // --- template
  engine::Ref<engine::Transform> bgGlow;
  engine::Ref<engine::RectTransform> winBg;
  engine::Ref<engine::UiSkeleton> objTitleSkeleton;
  engine::Ref<engine::RectTransform> rewardScrollRect;
  engine::Ref<engine::Transform> transItemFather;
  engine::Ref<UIEarnRewardsItem> itemPrefab;  // not used by this window
  engine::Ref<UIRewardItem> itemRewardPrefab;
  engine::Ref<engine::Text> txt_countdown;
  engine::Ref<engine::Button> btnClose;
  // --- state
  std::vector<RewardEntry> m_rewards;
  std::vector<engine::Ref<UIRewardItem>> mItemList;
  // Layout by row count (index min(rows, 3) − 1).
  const std::array<float, 3> mBgPosY{0, 0, 52};
  const std::array<float, 3> mBgHeight{580, 768, 1000};
  const std::array<float, 3> mGlowPosY{365, 434, 540};
  const std::array<float, 3> mTitlePosY{268, 357, 473};
  const std::array<float, 3> mScrollRectPosY{12, -7, -7};
  const std::array<float, 3> mScrollHeight{198, 414, 650};
  const std::array<float, 3> mCloseTipsPosY{-534, -534, -607};
  bool canClose = false;
  const int32_t maxCount = 3;
  int32_t countdown = 3;
  CloseAction mCall;
  PropSource mSource = PropSource::None;

 protected:
  void Awake() override;

 private:
  void RefreshBaseShow();
  void RefreshRewardList();
  void ShowCountdownText();
  // The stopped countdown, then the action; Hide only when asked.
  void Close(bool hideOnlyWhenVisible);
};

}  // namespace tv
