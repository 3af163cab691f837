/*
 * Builds a ray from two points at different depths, and meets rays with planes.
 */
#include "engine/ui/Projector.h"

#include <cmath>

namespace engine {

Ray Projector::ScreenPointToRay(Vector2 screen) const {
  const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
  return {nearPoint, (farPoint - nearPoint).Normalized()};
}

bool IntersectPlane(const Ray& ray, Vector3 point, Vector3 normal, float& distance) {
  const float denominator = Vector3::Dot(ray.direction, normal);
  // Avoids dividing by almost zero. A negative distance still succeeds, so callers must reject
  // planes behind the origin themselves.
  if (std::fabs(denominator) < 1e-6f) return false;
  distance = Vector3::Dot(point - ray.origin, normal) / denominator;
  return std::isfinite(distance);
}

}  // namespace engine
