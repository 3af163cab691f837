#pragma once
// One reward tile of a crew collection: the reward's icon (a crew fragment inside its crew member's
// fragment frame, a crew head at 0.85 scale), the count when it is 0 or more, and the background of the
// reward's quality brought into 1..4 (item qualities reach 5).
//
// Template fields: imgBg, imgIcon, objFragment, imgFragment, imgFragmentFrame, txtNum (paths).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIRoleCollectReward : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleCollectReward, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::array<const char*, 4> qualitySpName{"universal_img_role01", "universal_img_role02",
                                                            "universal_img_role03", "universal_img_role04"};

  // [id, count]; a missing count shows no number.
  void Refresh(const std::vector<int32_t>& reward);

  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Object> objFragment;
  engine::Ref<engine::Image> imgFragment;
  engine::Ref<engine::Image> imgFragmentFrame;
  engine::Ref<engine::Text> txtNum;
  int32_t itemId = 0;
  int32_t count = 0;
};

}  // namespace tv
