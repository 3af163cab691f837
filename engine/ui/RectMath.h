#pragma once
// Conversions between screen points and rectangles. A null projector stands for an overlay canvas,
// whose world space is the screen in pixels.
#include "engine/core/Math.h"

namespace engine {

class Projector;
class RectTransform;
class Transform;

class RectMath {
 public:
  // Where the screen point's ray meets the rectangle's plane, in world space. False when the ray runs
  // parallel to the plane or meets it behind the projector.
  static bool ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screen, const Projector* projector,
                                      Vector3& world);
  // The same point in the rectangle's local space (origin at its pivot).
  static bool ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen, const Projector* projector,
                                      Vector2& local);
  // Whether the screen point falls inside the rectangle; points on its edges are inside.
  static bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Projector* projector);
  static Vector2 WorldToScreenPoint(const Projector* projector, Vector3 world);

  // The box around the rectangle of `child` and every active rectangle below it, in `root`'s space.
  // Empty (all zero) when there is no active rectangle.
  static Bounds RelativeBounds(const Transform& root, const Transform& child);
  static Bounds RelativeBounds(const Transform& transform) { return RelativeBounds(transform, transform); }
};

}  // namespace engine
