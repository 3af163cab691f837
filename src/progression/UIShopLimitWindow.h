#pragma once
// The detail of a limited pack: its name, its price with the struck-through price, and its rewards as
// tiles (reused between showings). Buying closes the window on a verified purchase.
//
// Template fields (besides UIWindow's): txtOriginPrice, txtPrice, txtTitle, rewardPanel,
// uIRewardItem_Simple (the tile template), btnBuy, btnClose (paths).
#include <memory>
#include <vector>

#include "data/ConfigShop.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIRewardItem_Simple.h"
#include "ui/UIWindow.h"

namespace tv {

class UIShopLimitWindow : public UIWindow {
 public:
  TV_CLASS(UIShopLimitWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr float kRewardScale = 0.9f;

  // Shows the pack; its day's counter is checked afresh from the shop module.
  void ShowWindow(std::shared_ptr<const ConfigShopLimit> row);
  void RefreshRewards();
  void OnClickBuy();
  void OnClickClose() { Hide(); }

  engine::Ref<engine::Text> txtOriginPrice;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Transform> rewardPanel;
  engine::Ref<UIRewardItem_Simple> uIRewardItem_Simple;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Button> btnClose;

  std::shared_ptr<const ConfigShopLimit> configShopLimit;
  std::vector<engine::Ref<UIRewardItem_Simple>> rewardItems;

 protected:
  void Awake() override;
};

}  // namespace tv
