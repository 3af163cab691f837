#pragma once
// An alternative tile of the earned-rewards popup (no window places it): quality frame, icon and amount
// in a canvas group that pops in.
//
// Template fields: content, imgQuality, imgIcon, txtAmount (paths).
#include <cstdint>
#include <functional>

#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIEarnRewardsItem : public engine::Behaviour {
 public:
  TV_CLASS(UIEarnRewardsItem, engine::Behaviour);
  static engine::FieldList Fields();

  // The item row of the id; missing: the error "从道具配置读取不到该id =" + id and the tile stays as it
  // was. Otherwise quality frame, icon, amount, and the content hidden (alpha 0, scale 0).
  void RefreshShow(const RewardEntry& reward, int32_t index);
  // The content fades to 1 in 0.2 s while it scales 1.2 (0.1 s), 0.95 (0.05 s), 1 (0.05 s), after a
  // 0.5 s pause for index 0 only; then the action.
  void PlayShowAnim(std::function<void()> action, int32_t index);

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtAmount;

 protected:
  void OnDestroy() override;

 private:
  engine::Sequence sequence_;
  engine::Tween fade_;
};

}  // namespace tv
