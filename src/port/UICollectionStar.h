#pragma once
// The star row of an antique: maxLevel stars from the star template under content, the first
// currentLevel of them lit ("universal_img_role_star"), the rest dark ("universal_img_role_star_bottom");
// stars made for a longer row earlier are hidden, never destroyed.
//
// Template fields: imgStar (the star template), content (paths).
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"

namespace tv {

class UICollectionStar : public engine::Behaviour {
 public:
  TV_CLASS(UICollectionStar, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kLitStar = "universal_img_role_star";
  static constexpr const char* kDarkStar = "universal_img_role_star_bottom";

  void RefreshShow(int32_t maxLevel, int32_t currentLevel);

  engine::Ref<engine::Image> imgStar;
  engine::Ref<engine::Transform> content;
  std::vector<engine::Ref<engine::Image>> stars;
};

}  // namespace tv
