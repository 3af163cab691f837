#pragma once
// One rising "+N" label with the reward's icon. After PlayShowAnim(k) it stays transparent for
// k × 0.25 s, fades in over 0.2 s, plays the reward's cue (gold "ui_box_gold", experience
// "ui_box_exp"), rises to local y 150 in 1 s, waits 0.2 s, fades out in 0.3 s and hides, which returns
// it to its window's pool.
//
// Template fields: imgProp, txtPropNum (paths).
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIFlyRewardsItem : public engine::Behaviour {
 public:
  TV_CLASS(UIFlyRewardsItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float kStagger = 0.25f;
  static constexpr float kFadeInSeconds = 0.2f;
  static constexpr float kRiseToY = 150.0f;
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kHoldSeconds = 0.2f;
  static constexpr float kFadeOutSeconds = 0.3f;
  // Where a label starts when no start point is given ((0, 0)).
  static constexpr engine::Vector2 kDefaultStart{0.0f, -150.0f};

  void PlayShowAnim(int32_t id, int32_t count, int32_t index, engine::Vector2 startPoint);
  // Hides the label.
  void OnAnimFinish();

  engine::Ref<engine::Image> imgProp;
  engine::Ref<engine::Text> txtPropNum;

 protected:
  void OnDestroy() override { sequence_.Kill(); }

 private:
  engine::Sequence sequence_;
};

}  // namespace tv
