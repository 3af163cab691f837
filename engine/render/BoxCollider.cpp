/*
 * Compares each axis with half the size's magnitude, so width 2 reaches x = 1.00001 with the
 * allowance.
 */
#include "engine/render/BoxCollider.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kEdgeAllowance = 1e-5f;
}

bool BoxCollider::ContainsLocal(Vector2 point) const {
  return std::fabs(point.x) <= std::fabs(size_.x) * 0.5f + kEdgeAllowance &&
         std::fabs(point.y) <= std::fabs(size_.y) * 0.5f + kEdgeAllowance;
}

}  // namespace engine
