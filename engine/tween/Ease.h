#pragma once
// Easing curves: each maps a tween's linear progress t in [0, 1] to the eased progress, giving exactly 0 at
// 0 and exactly 1 at 1 (OutBack and OutElastic leave [0, 1] in between). Input outside [0, 1] is clamped
// and NaN reads as 0.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InQuad,      // t^2
  OutQuad,     // 1 - (1 - t)^2; the default of every tween that names no ease
  InOutQuad,   // 2t^2 below one half, 1 - (2 - 2t)^2 / 2 above
  InCubic,     // t^3
  OutCubic,    // 1 - (1 - t)^3
  InOutSine,   // (1 - cos(pi t)) / 2
  OutBack,     // 1 + 2.70158 (t - 1)^3 + 1.70158 (t - 1)^2: overshoots by about 10 % before settling
  OutExpo,     // 1 - 2^(-10 t), with 1 at t = 1
  OutElastic,  // 1 + 2^(-10 t) sin((10 t - 0.75) 2 pi / 3): a spring that rings about the end
  // Blinks: 1 - (1 - t) |cos(3 pi t)|. It touches the end value three times (t = 1/6, 1/2, 5/6) and
  // falls back to the linear progress between the blinks (t = 1/3, 2/3), so a fade flickers as it goes.
  Flash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseAt(Ease ease, float t);

}  // namespace engine
