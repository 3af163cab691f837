#pragma once
// What the interface needs of a camera: conversions between screen pixels and world space, and the
// size of its view in pixels. The render camera implements it; a camera canvas stands before one and
// the event system turns pointer positions into rays through it.
//
// Projectors are components, so canvases and pointer events hold them by Ref and let go when the
// camera is destroyed.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length

  // The point `distance` along the ray.
  Vector3 At(float distance) const { return origin + direction * distance; }
};

class Projector {
 public:
  virtual ~Projector() = default;

  // A screen point (x, y in pixels from the lower-left corner, z = distance in front of the
  // projector) as a world position.
  virtual Vector3 ScreenToWorldPoint(Vector3 screen) const = 0;
  // A world position as screen pixels, with z = its distance in front of the projector.
  virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
  // The size of the view in pixels.
  virtual Vector2Int PixelSize() const = 0;

  // The ray from the near side of the view through a screen point. The default goes through the
  // points at distances 0 and 1.
  virtual Ray ScreenPointToRay(Vector2 screen) const;
};

// Where the ray meets the plane through `point` with normal `normal`: the distance along the ray, or
// false when the ray runs parallel to the plane.
bool IntersectPlane(const Ray& ray, Vector3 point, Vector3 normal, float& distance);

}  // namespace engine
