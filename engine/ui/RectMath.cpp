/*
 * Casts a screen point as a ray onto a rectangle's plane, then converts the hit to local space for
 * the containment test; each step builds on the one before and passes its failure on. Bounds are
 * gathered separately, from world corners.
 */
#include "engine/ui/RectMath.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Projector.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectMath::ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screen, const Projector* projector,
                                       Vector3& world) {
  // Must come before the position and forward direction are read, since they define the plane.
  rect.PlaceRootCanvas();
  const Ray ray =
      projector ? projector->ScreenPointToRay(screen) : Ray{{screen.x, screen.y, 0.0f}, Vector3::Forward()};
  float distance = 0.0f;
  // On failure the output point is left unwritten, so callers must check the result first.
  if (!IntersectPlane(ray, rect.Position(), rect.Forward(), distance)) return false;
  // An overlay has no eye: everything on the screen counts as in front.
  if (projector && distance < 0.0f) return false;
  world = ray.At(distance);
  return true;
}

bool RectMath::ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen, const Projector* projector,
                                       Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPoint(rect, screen, projector, world)) return false;
  local = ToVector2(rect.WorldToLocal(world));
  return true;
}

bool RectMath::ContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Projector* projector) {
  Vector2 local;
  return ScreenPointToLocalPoint(rect, screen, projector, local) && rect.GetRect().Contains(local);
}

Vector2 RectMath::WorldToScreenPoint(const Projector* projector, Vector3 world) {
  // Overlay world space is already in pixels, so only z is dropped.
  if (!projector) return ToVector2(world);
  return ToVector2(projector->WorldToScreenPoint(world));
}

Bounds RectMath::RelativeBounds(const Transform& root, const Transform& child) {
  const auto rects = child.GetObject().FindComponentsBelow<RectTransform>(Inactive::Exclude);
  if (rects.empty()) return Bounds{};
  const Matrix4x4 toRoot = root.WorldToLocalMatrix();
  bool first = true;
  Vector3 min, max;
  for (const RectTransform* rect : rects) {
    for (const Vector3& corner : rect->GetWorldCorners()) {
      const Vector3 p = toRoot.MultiplyPoint3x4(corner);
      // The first corner seeds the box. Starting from zero instead would stretch corners spanning
      // x 50 to 80 into a box from 0 to 80.
      if (first) {
        min = max = p;
        first = false;
        continue;
      }
      min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
      max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
  }
  return Bounds::FromMinMax(min, max);
}

}  // namespace engine
