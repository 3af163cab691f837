/*
 * Tests points and rectangles against the clip's own rectangle, the latter in the clip's local
 * space.
 */
#include "engine/ui/RectClip.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectClip::ContainsScreenPoint(Vector2 screen, const Projector* projector) const {
  const RectTransform* own = RectTransform::Of(GetObject());
  return own && RectMath::ContainsScreenPoint(*own, screen, projector);
}

bool RectClip::Overlaps(const RectTransform& rect) const {
  const RectTransform* own = RectTransform::Of(GetObject());
  // Without a rectangle nothing is culled, though ContainsScreenPoint then accepts no point.
  if (!own) return true;
  const Matrix4x4 toClip = own->WorldToLocalMatrix();
  const auto corners = rect.GetWorldCorners();
  // Seeded from a real corner. The box is aligned to the clip's axes, so a rotated rectangle may
  // count as overlapping when only its box does.
  Vector3 min = toClip.MultiplyPoint3x4(corners[0]);
  Vector3 max = min;
  for (const Vector3& corner : corners) {
    const Vector3 p = toClip.MultiplyPoint3x4(corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y), 0.0f};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), 0.0f};
  }
  return own->GetRect().Overlaps(Rect::MinMaxRect(min.x, min.y, max.x, max.y));
}

}  // namespace engine
