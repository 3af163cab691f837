/*
 * Converts points between world, viewport and screen space, with the viewport as the middle step:
 * the two world-screen methods only chain the others. Sizes are read afresh on each call, so a
 * changed screen or aspect shows at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

float Camera::Aspect() const {
  if (aspect_ != 0) return aspect_;
  const Vector2Int pixels = PixelSize();
  return pixels.y > 0 ? static_cast<float>(pixels.x) / static_cast<float>(pixels.y) : 1.0f;
}

Vector2Int Camera::PixelSize() const {
  return GetRuntime().ScreenSize();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& transform = GetTransform();
  // The inverse rotation undoes the camera's turn after its position is subtracted; scale never
  // enters, so ViewportToWorldPoint can mirror these steps exactly.
  const Vector3 local = transform.Rotation().Inverse() * (world - transform.Position());
  const float height = 2 * orthographicSize_;
  const float width = height * Aspect();
  // With size 5 and aspect 2 the view is 20 by 10, so local (5, -2.5) gives (0.75, 0.25).
  return {width != 0 ? local.x / width + 0.5f : 0.5f, height != 0 ? local.y / height + 0.5f : 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& transform = GetTransform();
  const float height = 2 * orthographicSize_;
  const float width = height * Aspect();
  const Vector3 local{(viewport.x - 0.5f) * width, (viewport.y - 0.5f) * height, viewport.z};
  return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Vector2 pixels = ToVector2(PixelSize());
  // A screen with no pixels on an axis gives 0 there instead of dividing by zero.
  return {pixels.x != 0 ? screen.x / pixels.x : 0.0f, pixels.y != 0 ? screen.y / pixels.y : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Vector2 pixels = ToVector2(PixelSize());
  return {viewport.x * pixels.x, viewport.y * pixels.y, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
