#pragma once
// The trial screens' shared sprites and text colours (static).
#include "engine/core/Math.h"

namespace tv {

class TrialsConstant {
 public:
  TrialsConstant() = delete;

  static constexpr const char* STAR_LIGHT_NAME = "adventure_img_star01";
  static constexpr const char* STAR_DARK_NAME = "adventure_img_star02";
  // Texts of satisfied and of unsatisfied star conditions.
  static constexpr engine::Color STAR_TEXT_LIGHT_COLOR{237.0f / 255.0f, 175.0f / 255.0f, 70.0f / 255.0f,
                                                       1.0f};
  static constexpr engine::Color STAR_TEXT_DARK_COLOR{169.0f / 255.0f, 116.0f / 255.0f, 64.0f / 255.0f, 1.0f};
};

}  // namespace tv
