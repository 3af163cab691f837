/*
 * Turns linear progress into eased progress with one formula per curve, worked out in double and
 * returned as float. Both ends are settled before the switch, so the formulas see just values
 * strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBackOvershoot = 1.70158;
constexpr double kFlashBlinks = 3.0;
}  // namespace

float EaseAt(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // NaN too
  // OutExpo relies on this: its formula at 1 gives 1 - 2^-10, about 0.999, and would stop short of
  // the end.
  if (t >= 1.0f) return 1.0f;
  const double x = t;
  double y = x;
  switch (ease) {
    case Ease::Linear:
      y = x;
      break;
    case Ease::InQuad:
      y = x * x;
      break;
    case Ease::OutQuad:
      y = 1.0 - (1.0 - x) * (1.0 - x);
      break;
    case Ease::InOutQuad:
      y = x < 0.5 ? 2.0 * x * x : 1.0 - (2.0 - 2.0 * x) * (2.0 - 2.0 * x) / 2.0;
      break;
    case Ease::InCubic:
      y = x * x * x;
      break;
    case Ease::OutCubic:
      y = 1.0 - (1.0 - x) * (1.0 - x) * (1.0 - x);
      break;
    case Ease::InOutSine:
      y = (1.0 - std::cos(kPi * x)) / 2.0;
      break;
    case Ease::OutBack: {
      // u runs from -1 to 0; at x = 0.5 the result is 1 - 0.338 + 0.425, about 1.088, already past
      // the end.
      const double u = x - 1.0;
      y = 1.0 + (kBackOvershoot + 1.0) * u * u * u + kBackOvershoot * u * u;
      break;
    }
    case Ease::OutExpo:
      y = 1.0 - std::pow(2.0, -10.0 * x);
      break;
    case Ease::OutElastic:
      y = 1.0 + std::pow(2.0, -10.0 * x) * std::sin((10.0 * x - 0.75) * (2.0 * kPi / 3.0));
      break;
    case Ease::Flash:
      y = 1.0 - (1.0 - x) * std::fabs(std::cos(kFlashBlinks * kPi * x));
      break;
  }
  return static_cast<float>(y);
}

}  // namespace engine
