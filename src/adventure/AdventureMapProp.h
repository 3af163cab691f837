#pragma once
// One reward on the adventure map: a quality background and the item's icon, both from the common atlas.
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ClassName.h"
#include "framework/IntArray.h"

namespace tv {

class AdventureMapProp : public engine::Behaviour {
 public:
  TV_CLASS(AdventureMapProp, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::string_view kBackgroundPrefix = "universal_img_role_round";
  static constexpr float kFadeSeconds = 0.19f;

  // Reward entry [id, count, ...]; nothing for fewer than two numbers. The background is the prefix plus
  // the item's quality (1 without a row), the icon the item's reward icon.
  void SetProp(const std::vector<int32_t>& entry);
  // The background's alpha goes to 0 over 0.19 s.
  void FadeOut();

  engine::Ref<engine::SpriteRenderer> mBg;
  engine::Ref<engine::SpriteRenderer> mIcon;
};

}  // namespace tv
