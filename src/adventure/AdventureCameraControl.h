#pragma once
// The adventure map's camera: fitted to the screen once, kept inside the map's bounds, dragged by a finger
// that lands outside the interface, and moved by the map to where something happens. Sits on the map
// camera's object; the camera moves with it. The drag reads the pointer axes of the primary finger.
#include <functional>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/ClassName.h"

namespace tv {

enum class FollowMode { Jump, Animated };

class AdventureCameraControl : public engine::Behaviour {
 public:
  TV_CLASS(AdventureCameraControl, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float kPixelsPerUnit = 80.0f;
  static constexpr float kFollowSeconds = 1.0f;

  // Orthographic size H / 80 × 0.5, x W / 80 × 0.5, y the size (W, H: the window manager's screen, else
  // the runtime's); startPos becomes the object's position.
  void Adaptation();
  // Stores the maximums and the shown size; the minimums are not used.
  void SetBorder(float minX, float minY, float maxX, float maxY, float width, float height);
  // To the position with x and y clamped and the object's own z: over 1 s, calling back when the move
  // completes, or at once.
  void Follow(engine::Vector3 position, std::function<void()> callback, FollowMode mode);
  // Raised to startPos, then lowered to the upper bound; the upper bound wins when the two cross.
  float HandleXPosition(float x) const;
  float HandleYPosition(float y) const;
  // Ends a running follow without its callback.
  void StopMove();

  engine::Ref<engine::Camera> mapCamera;
  engine::Vector3 startPos;
  engine::Vector3 mScreenPos;
  engine::Vector3 mDragPos;
  float mMinX = 0;
  float mMaxX = 0;
  float mMinY = 0;
  float mMaxY = 0;
  float mShowWidth = 0;
  float mShowHeight = 0;
  bool mPressIsAdventureMap = false;
  bool mCanMove = false;

 protected:
  void Update() override;

 private:
  engine::Tween mMove;
};

}  // namespace tv
