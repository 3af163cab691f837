#pragma once
// The contents of a star-reward box not yet reached: the title starNum + "奖励" and one item per reward
// entry (icon, quality frame, count, name), at scale 0.9.
//
// Template fields (besides UIWindow's): txt_title, itemParent, cloneRewardItem, btn_close.
// UITrialsStarRewardItem: img_frame, img_icon, txt_amount, txt_name.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "adventure/UITrialsFunc.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class ConfigTrialsStarReward;

class UITrialsStarRewardItem : public engine::Behaviour {
 public:
  TV_CLASS(UITrialsStarRewardItem, engine::Behaviour);
  static engine::FieldList Fields();

  // The entry [id, count]; shorter entries show nothing.
  void RefreshShow(const std::vector<int32_t>& propInfo, const UITrialsStarFunc* owner);

  engine::Ref<engine::Image> img_frame;
  engine::Ref<engine::Image> img_icon;
  engine::Ref<engine::Text> txt_amount;
  engine::Ref<engine::Text> txt_name;
};

class UITrialsStarRewardPreviewWindow : public UIWindow, public UITrialsStarFunc {
 public:
  TV_CLASS(UITrialsStarRewardPreviewWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr float kItemScale = 0.9f;

  void ShowWindow(std::shared_ptr<const ConfigTrialsStarReward> config);
  std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view spriteName) const override;

  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Transform> itemParent;
  engine::Ref<UITrialsStarRewardItem> cloneRewardItem;
  engine::Ref<engine::Button> btn_close;
  std::vector<engine::Ref<UITrialsStarRewardItem>> mRewardItemList;
  std::shared_ptr<const ConfigTrialsStarReward> mConfig;

 protected:
  void Awake() override;
};

}  // namespace tv
