/*
 * Fits the map camera to the screen and then moves it by script or by finger, with both kinds of
 * movement passing through the same two clamping methods. Adaptation sets startPos, the lower
 * limit of the view, and SetBorder supplies the map and view sizes for the upper limit, so both
 * should run before Follow or a drag is relied on. Follow moves at once or through the single
 * tween mMove, and Update handles the drag frame by frame.
 */
#include "adventure/AdventureCameraControl.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList AdventureCameraControl::Fields() {
  using C = AdventureCameraControl;
  return engine::FieldsOf<C>()
      .Field("mapCamera", &C::mapCamera)
      .Field("startPos", &C::startPos)
      .Field("mMinX", &C::mMinX)
      .Field("mMaxX", &C::mMaxX)
      .Field("mMinY", &C::mMinY)
      .Field("mMaxY", &C::mMaxY)
      .Field("mShowWidth", &C::mShowWidth)
      .Field("mShowHeight", &C::mShowHeight);
}

void AdventureCameraControl::Adaptation() {
  float width = 0;
  float height = 0;
  // The window manager's size is used only when its height is positive; otherwise the runtime's
  // screen size stands in.
  if (UI::instance && UI::instance->screenHeight > 0) {
    width = UI::instance->screenWidth;
    height = UI::instance->screenHeight;
  } else {
    width = static_cast<float>(GetRuntime().ScreenSize().x);
    height = static_cast<float>(GetRuntime().ScreenSize().y);
  }
  // Orthographic size is half the visible height. A 1280 by 720 screen gives 720 / 80 * 0.5 = 4.5
  // and an x of 8, which puts the lower left corner of the view at the world origin.
  const float size = height / kPixelsPerUnit * 0.5f;
  if (engine::Camera* camera = mapCamera.Get()) camera->SetOrthographicSize(size);
  engine::Transform& transform = GetObject().GetTransform();
  engine::Vector3 position = transform.Position();
  position.x = width / kPixelsPerUnit * 0.5f;
  position.y = size;
  transform.SetPosition(position);
  // Both clamps measure from this position, so it must be stored after the fit.
  startPos = position;
}

void AdventureCameraControl::SetBorder(float /*minX*/, float /*minY*/, float maxX, float maxY, float width,
                                       float height) {
  mMaxX = maxX;
  mMaxY = maxY;
  mShowWidth = width;
  mShowHeight = height;
}

float AdventureCameraControl::HandleXPosition(float x) const {
  if (x < startPos.x) x = startPos.x;
  // With startPos.x 8, mMaxX 40 and mShowWidth 16 the limit is 32. With mMaxX 10 it falls to 2,
  // and the camera goes there even though that is below startPos.x.
  if (x > startPos.x + mMaxX - mShowWidth) x = startPos.x + mMaxX - mShowWidth;
  return x;
}

float AdventureCameraControl::HandleYPosition(float y) const {
  if (y < startPos.y) y = startPos.y;
  if (y > startPos.y + mMaxY - mShowHeight) y = startPos.y + mMaxY - mShowHeight;
  return y;
}

void AdventureCameraControl::Follow(engine::Vector3 position, std::function<void()> callback,
                                    FollowMode mode) {
  engine::Transform& transform = GetObject().GetTransform();
  const engine::Vector3 target{HandleXPosition(position.x), HandleYPosition(position.y),
                               transform.Position().z};
  // Stops an earlier follow in either mode, so a second call replaces the first and the first
  // one's callback does not run.
  mMove.Kill();
  if (mode == FollowMode::Jump) {
    transform.SetPosition(target);
    // In Jump mode the callback runs before Follow returns, so the caller must be ready for it
    // already.
    if (callback) callback();
    return;
  }
  mMove = engine::TransformTween::Move(transform, target, kFollowSeconds).OnComplete(std::move(callback));
}

void AdventureCameraControl::StopMove() {
  mMove.Kill();
}

void AdventureCameraControl::Update() {
  engine::Runtime& runtime = GetRuntime();
  const engine::Input& input = runtime.Service<engine::Input>();
  if (input.TouchCount() < 1) return;
  const engine::Touch touch = input.GetTouch(0);
  // Decided only when the touch begins and kept until the next one, so a finger that lands on the
  // interface does not drag the map even after sliding off it.
  if (touch.phase == engine::TouchPhase::Began)
    mCanMove = !runtime.Service<engine::EventSystem>().IsOverInterface(touch.fingerId);
  if (!mCanMove) return;
  engine::Transform& transform = GetObject().GetTransform();
  const float timeScale = runtime.TimeScale();
  // The movement is subtracted so that the map appears to follow the finger. A time scale of 0
  // makes the drag stand still.
  engine::Vector3 position = transform.Position() -
                             transform.Right() * (input.GetAxis("Mouse X") * timeScale) -
                             transform.Up() * (input.GetAxis("Mouse Y") * timeScale);
  position.x = HandleXPosition(position.x);
  position.y = HandleYPosition(position.y);
  transform.SetPosition(position);
}

}  // namespace tv
