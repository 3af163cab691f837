#pragma once
// A reward list of sailing as UIRewardItem tiles, five a line; nothing opens it. With more than 20 tiles
// the confirm button waits until the scrollbar has run from 1 to 0 over 1 s. Hiding resets the scrollbar
// and runs the callback.
//
// Template fields (besides UIWindow's): rewardItem, transItemFather, scrollbar, btnConfirm.
#include <functional>
#include <vector>

#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "framework/ClassName.h"
#include "ui/UIRewardItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UISailingRewardWindow : public UIWindow {
 public:
  TV_CLASS(UISailingRewardWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr size_t kScreenCount = 20;

  void ShowWindow(const std::vector<RewardEntry>& reward, std::function<void()> cb);
  void Hide() override;

  engine::Ref<UIRewardItem> rewardItem;
  engine::Ref<engine::Transform> transItemFather;
  engine::Ref<engine::Scrollbar> scrollbar;
  engine::Ref<engine::Button> btnConfirm;
  std::function<void()> closeCallBack;
  std::vector<engine::Ref<UIRewardItem>> listRewardItem;

 protected:
  void Awake() override;
};

}  // namespace tv
