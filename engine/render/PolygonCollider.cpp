/*
 * Tests the edges first and the interior second, because counting crossings alone can put a point
 * lying on an edge on either side.
 */
#include "engine/render/PolygonCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kEdgeAllowance = 1e-5f;

bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float lengthSquared = ab.SqrMagnitude();
  // Two equal corners, or a single corner joined to itself, make a segment of no length; this
  // avoids dividing by zero below.
  if (lengthSquared == 0) return (p - a).SqrMagnitude() <= kEdgeAllowance * kEdgeAllowance;
  const float t = std::clamp(Vector2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
  const Vector2 nearest = a + ab * t;
  return (p - nearest).SqrMagnitude() <= kEdgeAllowance * kEdgeAllowance;
}

}  // namespace

bool PolygonCollider::ContainsLocal(Vector2 point) const {
  const size_t count = points_.size();
  if (count == 0) return false;
  for (size_t i = 0; i < count; ++i)
    if (OnSegment(point, points_[i], points_[(i + 1) % count])) return true;
  if (count < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = count - 1; i < count; j = i++) {
    const Vector2 a = points_[i];
    const Vector2 b = points_[j];
    // The strict comparison counts a shared corner once and skips level edges, so b.y - a.y is
    // never zero.
    if ((a.y > point.y) != (b.y > point.y)) {
      const float crossX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (point.x < crossX) inside = !inside;
    }
  }
  return inside;
}

}  // namespace engine
