#pragma once
// An orthographic camera over the whole screen, and the interface's projector. It sees size units up and down
// from its position and size x aspect units left and right, looking along its transform's forward; its scale
// is ignored.
//
// Screen points are pixels from the screen's bottom-left corner with z the distance in front of the
// camera along its forward; viewport points run from (0, 0) to (1, 1) with the same z. The aspect is
// the screen's width / height unless set. The projection is always orthographic: the field of view is
// only kept for the code that reads it back. A camera of zero size or aspect puts every world point at
// the viewport's centre.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Projector.h"

namespace engine {

class Camera : public Behaviour, public Projector {
 public:
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  // The set aspect, or 0 while it follows the screen.
  float AspectOverride() const { return aspect_; }
  // Back to following the screen.
  void ResetAspect() { aspect_ = 0; }
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float FarClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  // Cameras draw in rising depth.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  // The screen's size in pixels.
  Vector2Int PixelSize() const override;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const override;
  Vector3 ScreenToWorldPoint(Vector3 screen) const override;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

 private:
  float orthographicSize_ = 5;
  float aspect_ = 0;  // 0: follow the screen
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  float depth_ = 0;
};

}  // namespace engine
