#pragma once
// The reward pop-up of sailing: a grid of reward tiles (five a line) under a title and a tip, laid out by
// the number of lines (three layouts), used for the offline reward (map form) and for a box's special
// rewards (entry form). The buttons appear once the tiles have appeared (after the list scrolled to its
// end when it holds more than 15); with automatic closing a 3-second countdown of frame time closes it,
// else the confirm button does. Hiding resets the scrollbar and runs the callback.
//
// Template fields (besides UIWindow's): txtTitle, txtTip, rewardItem (the tile template), itemContent,
// rewardScrollRectTransform, winBg, scrollbar, btnConfirm, maskClose, txtAutoClose, bgGlow, objTitle.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/OrderedMap.h"
#include "ui/UIRewardItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UIOfflineRewardWindow : public UIWindow {
 public:
  TV_CLASS(UIOfflineRewardWindow, UIWindow);
  static engine::FieldList Fields();

  using HideCallback = std::function<void()>;  // empty: none

  static constexpr int32_t SCROLL_LINE_COUNT = 5;
  static constexpr int32_t SCROLL_SCREEN_COUNT = 15;

  // The row of the layout table for that many tiles: min(lines, 3) − 1, lines = ceil(count / 5).
  static size_t LayoutRow(size_t rewardCount);

  // The map's entries [id, count] in its order, then the entry form.
  void ShowWindow(const std::string& title, const OrderedMap<int32_t, int32_t>& dicReward,
                  HideCallback hideCallback, bool isAutoClose, const std::string& tips);
  void ShowWindow(const std::string& title, const std::vector<RewardEntry>& arrReward,
                  HideCallback hideCallback, bool isAutoClose, const std::string& tips);
  void Hide() override;
  void OnClickConfirm();

  // --- layout
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtTip;
  engine::Ref<UIRewardItem> rewardItem;
  engine::Ref<engine::Transform> itemContent;
  engine::Ref<engine::RectTransform> rewardScrollRectTransform;
  engine::Ref<engine::RectTransform> winBg;
  engine::Ref<engine::Scrollbar> scrollbar;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> maskClose;
  engine::Ref<engine::Text> txtAutoClose;
  engine::Ref<engine::RectTransform> bgGlow;
  engine::Ref<engine::RectTransform> objTitle;

  // --- state
  bool isAutoClose = false;
  bool isStartAutoClose = false;
  float autoCloseTime = 3;
  int32_t curCloseTime = 3;
  float i_time = 0;
  HideCallback m_hideCallback;
  std::vector<engine::Ref<UIRewardItem>> listRewardItem;
  // By layout row (1, 2, 3 or more lines).
  static constexpr std::array<float, 3> glowPosY{429, 511, 611};
  static constexpr std::array<float, 3> titlePosY{398, 480, 580};
  static constexpr std::array<float, 3> bgHeight{638, 796, 1039};
  static constexpr std::array<float, 3> bgPosY{82, 78, 57};
  static constexpr std::array<float, 3> txtTipPosY{321, 375, 478};
  static constexpr std::array<float, 3> scorllHeight{198, 432, 630};
  static constexpr std::array<float, 3> scorllPosY{50, 6, 6};
  static constexpr std::array<float, 3> autoClosePosY{-534, -534, -603};
  static constexpr std::array<float, 3> confirmPosY{-529.5f, -529.5f, -600};

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Layout(size_t rewardCount);
  void ShowRewards(const std::vector<RewardEntry>& rewards);
  // The tiles have appeared: the buttons (and the countdown) come.
  void ShowButtons(size_t rewardCount);
  void WriteAutoCloseText();
};

}  // namespace tv
