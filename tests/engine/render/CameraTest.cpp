/*
 * Checks an orthographic camera's conversions between world, viewport and screen space, and its
 * use by a canvas. The fixture puts the camera at (4.5, 8, -10) with size 8 on a 720 x 1280
 * screen, so the view spans world x 0 to 9 and y 0 to 16, at 80 pixels a unit. The z of a screen
 * or viewport point is the distance in front of the camera, so world z 0 gives 10.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << actual;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << actual;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << actual;
}

class CameraTest : public testing_support::EngineTest {
 protected:
  CameraTest() {
    runtime().SetScreenSize({720, 1280});
    Object* object = runtime().CreateObject("MapCamera");
    object->GetTransform().SetPosition({4.5f, 8, -10});
    camera_ = object->AddComponent<Camera>();
    camera_->SetOrthographicSize(8);
  }
  Camera* camera_;
};

TEST_F(CameraTest, MapsWorldToScreenPixelsAndBack) {
  EXPECT_FLOAT_EQ(camera_->Aspect(), 0.5625f);
  ExpectNear(camera_->WorldToScreenPoint({0, 0, 0}), {0, 0, 10});
  ExpectNear(camera_->WorldToScreenPoint({4.5f, 8, 0}), {360, 640, 10});
  ExpectNear(camera_->WorldToScreenPoint({9, 16, 2}), {720, 1280, 12});
  ExpectNear(camera_->ScreenToWorldPoint({360, 640, 10}), {4.5f, 8, 0});
  // Depth 0 lies on the camera's own plane, hence world z -10.
  ExpectNear(camera_->ScreenToWorldPoint({0, 1280, 0}), {0, 16, -10});
  ExpectNear(camera_->WorldToViewportPoint({4.5f, 16, 0}), {0.5f, 1, 10});
  ExpectNear(camera_->ViewportToWorldPoint({1, 0, 10}), {9, 0, 0});
  EXPECT_EQ(camera_->PixelSize(), (Vector2Int{720, 1280}));
}

TEST_F(CameraTest, FollowsItsTransformAndASetAspect) {
  camera_->GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));  // the screen's top follows its up
  const Vector3 up = camera_->GetTransform().Up();
  EXPECT_NEAR(up.y, 0, 1e-6f);
  // Up is now (-1, 0, 0), so the world point is (-3.5, 8, 0), yet it still lands at the top
  // centre.
  ExpectNear(camera_->WorldToScreenPoint(Vector3{4.5f, 8, 0} + up * 8), {360, 1280, 10});
  camera_->GetTransform().SetRotation(Quaternion::Identity());
  camera_->GetTransform().SetLocalScale({3, 3, 3});  // ignored
  camera_->SetAspect(1);
  // Aspect 1 makes the half width 8 units, so 8 to the right of the centre is the right edge.
  ExpectNear(camera_->WorldToScreenPoint({4.5f + 8, 8, 0}), {720, 640, 10});
  camera_->ResetAspect();
  runtime().SetScreenSize({1280, 720});
  EXPECT_FLOAT_EQ(camera_->Aspect(), 1280.0f / 720.0f);
}

TEST_F(CameraTest, ServesAsTheProjectorOfACameraCanvas) {
  Object* object = runtime().CreateObject("UI");
  RectTransform::AddTo(*object);
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::Camera);
  canvas->SetWorldCamera(camera_);
  EXPECT_EQ(canvas->WorldCamera(), camera_);
  const Ray ray = camera_->ScreenPointToRay({360, 640});
  ExpectNear(ray.origin, {4.5f, 8, -10});
  ExpectNear(ray.direction, {0, 0, 1});
  // The canvas must read null afterwards rather than keep a dangling pointer.
  runtime().DestroyNow(&camera_->GetObject());
  EXPECT_EQ(canvas->WorldCamera(), nullptr);
}

TEST_F(CameraTest, DegenerateViewsGiveFiniteResults) {
  camera_->SetOrthographicSize(0);
  // Size 0 leaves no extent to divide by, so the point falls to the viewport's centre and keeps
  // its depth.
  ExpectNear(camera_->WorldToViewportPoint({100, -5, 0}), {0.5f, 0.5f, 10});
  runtime().SetScreenSize({0, 0});
  camera_->SetOrthographicSize(8);
  EXPECT_FLOAT_EQ(camera_->Aspect(), 1);
  ExpectNear(camera_->ScreenToViewportPoint({10, 10, 1}), {0, 0, 1});
}

}  // namespace
}  // namespace engine
