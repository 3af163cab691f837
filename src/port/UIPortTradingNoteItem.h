#pragma once
// One quality row of the trading post's note: the quality's block at both levels and its chances, in the
// quality's colour.
//
// Template fields: imgBeforeQuality, imgAfterQuality, txtBeforeRate, txtAfterRate.
#include <array>
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIPortTradingNoteWindow;

class UIPortTradingNoteItem : public engine::Behaviour {
 public:
  TV_CLASS(UIPortTradingNoteItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Indexed by quality − 1: #44B97E, #32A3CF, #C64ED8, #EBAF45, #E23E4E.
  static constexpr std::array<engine::Color, 5> qualityColors = {{
      {0x44 / 255.0f, 0xB9 / 255.0f, 0x7E / 255.0f, 1.0f},
      {0x32 / 255.0f, 0xA3 / 255.0f, 0xCF / 255.0f, 1.0f},
      {0xC6 / 255.0f, 0x4E / 255.0f, 0xD8 / 255.0f, 1.0f},
      {0xEB / 255.0f, 0xAF / 255.0f, 0x45 / 255.0f, 1.0f},
      {0xE2 / 255.0f, 0x3E / 255.0f, 0x4E / 255.0f, 1.0f},
  }};

  // A next chance of −1 means there is no next level: "-".
  void Init(const UIPortTradingNoteWindow& window, int32_t quality, float beforePer, float afterPer);

  engine::Ref<engine::Image> imgBeforeQuality;
  engine::Ref<engine::Image> imgAfterQuality;
  engine::Ref<engine::Text> txtBeforeRate;
  engine::Ref<engine::Text> txtAfterRate;
};

}  // namespace tv
