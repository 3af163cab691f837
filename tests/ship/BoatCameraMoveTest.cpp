// Touches on the ship view: the pan's damping and limits, the pinch and the formation view's lock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/PointerEvent.h"
#include "tests/ship/ShipSceneSupport.h"

namespace ship_scene_test {
namespace {

class BoatCameraMoveTest : public ship_test::ShipTest {
 protected:
  ShipScene& scene = AddShipScene(world);
};

TEST_F(BoatCameraMoveTest, TheDampingRisesFromTheLobbyScaleToTheMaximumAndStaysInItsRange) {
  OwnAndLoad({});
  tv::BoatManager& view = scene.SetUpView();
  tv::Boat& model = *view.boat;
  tv::BoatCameraMove& input = *view.boatCameraMove;
  struct Case {
    float maxScale;
    float scale;
    float damp;
  };
  // A template whose maximum lies at or below the lobby scale, with the formation preset's 1.7 applied
  // whatever the limit, would divide by zero or by a negative span.
  for (const Case c : {Case{2, 1.3f, 1.3f}, Case{2, 1.0f, 1.3f}, Case{2, 2, 1.7f}, Case{1.7f, 1.7f, 1.7f},
                       Case{1.3f, 1.7f, tv::BoatCameraMove::kMaxMoveDamp},
                       Case{1.2f, 1.7f, tv::BoatCameraMove::kMinMoveDamp}}) {
    model.maxScale = c.maxScale;
    model.boatScale->SetLocalScale({c.scale, c.scale, c.scale});
    engine::PointerEvent begin;
    input.OnBeginDrag(begin);
    EXPECT_NEAR(input.MoveDamp, c.damp, 1e-5f) << c.maxScale << " " << c.scale;
    EXPECT_TRUE(std::isfinite(input.MoveDamp));
  }
}

TEST_F(BoatCameraMoveTest, APanStaysInsideTheLimitsOfTheShipsScaleAndTheFormationViewLocksIt) {
  OwnAndLoad({});
  tv::BoatManager& view = scene.SetUpView();
  tv::BoatCameraMove& input = *view.boatCameraMove;
  engine::Transform& shipCamera = view.boatCamera->cameraBoat->GetTransform();
  engine::Transform& sceneCamera = view.boatCamera->cameraScene->GetTransform();
  // Limits at 1.3: |3 + (1.3 − 0.8) × 10| = 8 either side, nothing vertically.
  const auto limits = view.boat->GetMoveRestriction(0);
  EXPECT_FLOAT_EQ(limits[0], -8);
  EXPECT_FLOAT_EQ(limits[1], 8);
  EXPECT_FLOAT_EQ(limits[2], 0);
  EXPECT_FLOAT_EQ(limits[3], 0);

  engine::PointerEvent drag;
  input.OnBeginDrag(drag);
  input.lastPoint = {5000, 300, 0};  // a long swipe to the left: the camera would pan beyond the limit
  input.OnDrag(drag);
  EXPECT_NEAR(shipCamera.LocalPosition().x, 8, 1e-5f);
  EXPECT_FLOAT_EQ(shipCamera.LocalPosition().y, 0) << "never vertically";
  EXPECT_NEAR(sceneCamera.LocalPosition().x, 8, 1e-5f) << "both cameras move";
  input.OnEndDrag(drag);

  tv::EventComponent::instance->FireNow(nullptr,
                                        tv::RoleFormationEventArgs::Create(1, tv::EFormationType::main));
  input.OnBeginDrag(drag);
  input.lastPoint = {-5000, 0, 0};
  input.OnDrag(drag);
  EXPECT_NEAR(shipCamera.LocalPosition().x, 8, 1e-5f) << "locked in the formation view";
  tv::EventComponent::instance->FireNow(nullptr,
                                        tv::RoleFormationEventArgs::Create(3, tv::EFormationType::main));
  EXPECT_FALSE(input.enableOperation) << "another state changes nothing";
}

TEST_F(BoatCameraMoveTest, AZoomWithTheLimitPullsBothCamerasInByTheOverhangAtTheTargetScale) {
  OwnAndLoad({});
  tv::BoatManager& view = scene.SetUpView();
  engine::Transform& shipCamera = view.boatCamera->cameraBoat->GetTransform();
  engine::Transform& sceneCamera = view.boatCamera->cameraScene->GetTransform();
  shipCamera.SetLocalPosition({8, 0, shipCamera.LocalPosition().z});
  sceneCamera.SetLocalPosition({8, 0, sceneCamera.LocalPosition().z});
  view.BoatScaleChange(-0.3f, true, 0.5f);  // to 1.0: limits ±5
  Frames(6);
  EXPECT_NEAR(view.GetBoatScale(), 1.0f, 1e-5f);
  EXPECT_NEAR(shipCamera.LocalPosition().x, 5, 1e-4f);
  EXPECT_NEAR(sceneCamera.LocalPosition().x, 5, 1e-4f);
}

}  // namespace
}  // namespace ship_scene_test
