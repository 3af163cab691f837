/*
 * Checks the tweens that move, jump, punch, scale and rotate a transform by stepping a runtime and
 * comparing the pose partway and at the end. The transform hangs under a displaced parent, so
 * mixing up world and local space gives a wrong number. Most tweens last two frames of 0.05 s and
 * are linear, which makes the first frame the midpoint. End poses are mostly compared exactly,
 * midpoints with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "TweenFixture.h"
#include "engine/tween/TransformTween.h"

namespace tween_test {
namespace {

using namespace engine;

// The parent at x = 10 puts world x ten above local x. The child is the fixture's own transform
// under another name.
class TransformTweenTest : public TweenFixture {
 protected:
  TransformTweenTest() {
    parent_->GetTransform().SetPosition(Vector3{10, 0, 0});
    child_.SetParent(&parent_->GetTransform(), KeepWorld::No);
  }
  Object* parent_ = runtime().CreateObject("parent");
  Transform& child_ = transform_;
};

TEST_F(TransformTweenTest, MovesReachTheirEndInWorldOrLocalSpaceAndAxisMovesKeepTheOtherAxes) {
  struct Case {
    const char* name;
    std::function<Tween(Transform&)> make;
    // Expected end in world space, also for the local moves: local {1, 2, 3} is world {11, 2, 3}.
    Vector3 world;
  };
  const Case cases[] = {
      {"Move",
       [](Transform& t) {
         return TransformTween::Move(t, Vector3{12, 1, 0}, 0.1f);
       },
       {12, 1, 0}},
      {"LocalMove",
       [](Transform& t) {
         return TransformTween::LocalMove(t, Vector3{1, 2, 3}, 0.1f);
       },
       {11, 2, 3}},
      {"MoveX", [](Transform& t) { return TransformTween::MoveX(t, 7.0f, 0.1f); }, {7, 5, 6}},
      {"MoveY", [](Transform& t) { return TransformTween::MoveY(t, 7.0f, 0.1f); }, {14, 7, 6}},
      {"LocalMoveX", [](Transform& t) { return TransformTween::LocalMoveX(t, -1.0f, 0.1f); }, {9, 5, 6}},
      {"LocalMoveY", [](Transform& t) { return TransformTween::LocalMoveY(t, -1.0f, 0.1f); }, {14, -1, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back for each case, so every move starts from world {14, 5, 6}.
    child_.SetLocalPosition(Vector3{4, 5, 6});
    c.make(child_).SetEase(Ease::Linear);
    runtime().Step(kFrame);
    const Vector3 half = child_.Position();
    runtime().Step(kFrame);
    EXPECT_EQ(child_.Position(), c.world);
    // For Move to x = 12 this is (14 + 12) / 2 = 13. An axis the tween leaves alone has equal
    // ends, so its midpoint is the start.
    EXPECT_NEAR(half.x, (14 + c.world.x) / 2, 1e-5f);
    EXPECT_NEAR(half.y, (5 + c.world.y) / 2, 1e-5f);
  }
}

TEST_F(TransformTweenTest, JumpHopsAbovePowerAtEachHopsMiddleAndLandsExactly) {
  child_.SetLocalPosition(Vector3::Zero());
  // Two hops in 0.2 s take two frames each. The first peak comes after one frame, a quarter of the
  // way along: x = 1, y = 2.
  TransformTween::LocalJump(child_, Vector3{4, 0, 0}, 2.0f, 2, 0.2f).SetEase(Ease::Linear);
  runtime().Step(kFrame);  // the top of the first hop
  EXPECT_NEAR(child_.LocalPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(child_.LocalPosition().y, 2.0f, 1e-5f);
  runtime().Step(kFrame);  // between the hops
  EXPECT_NEAR(child_.LocalPosition().y, 0.0f, 1e-5f);
  Frames(2, kFrame);
  EXPECT_EQ(child_.LocalPosition(), (Vector3{4, 0, 0}));

  child_.SetPosition(Vector3{0, 1, 0});
  TransformTween::Jump(child_, Vector3{2, 1, 0}, 1.0f, 0, 0.1f).SetEase(Ease::Linear);  // 0 jumps: one
  runtime().Step(kFrame);
  // The height adds to the path's own y: 1 + 1 = 2.
  EXPECT_NEAR(child_.Position().y, 2.0f, 1e-5f);
  runtime().Step(kFrame);
  EXPECT_EQ(child_.Position(), (Vector3{2, 1, 0}));
}

TEST_F(TransformTweenTest, PunchSwingsAlongTheAmountAndEndsWhereItBegan) {
  // Elasticity 1 lets the punch swing back past the start; at 0 it stays on the side of the
  // amount.
  for (float elasticity : {1.0f, 0.0f}) {
    SCOPED_TRACE(elasticity);
    const Vector3 start{1, 2, 3};
    child_.SetLocalPosition(start);
    TransformTween::PunchPosition(child_, Vector3{0.4f, 0, 0}, 0.2f, 3, elasticity).SetEase(Ease::Linear);
    // Both begin beyond the reach of a 0.4 punch, so the first sample replaces them.
    float highest = -1.0f;
    float lowest = 1.0f;
    for (int i = 0; i < 40; ++i) {
      // Forty small steps fill the 0.2 s exactly and are fine enough to catch the peaks of the
      // swings.
      runtime().Step(0.005);
      const float offset = child_.LocalPosition().x - start.x;
      highest = std::fmax(highest, offset);
      lowest = std::fmin(lowest, offset);
      EXPECT_EQ(child_.LocalPosition().y, start.y);
    }
    EXPECT_EQ(child_.LocalPosition(), start);
    EXPECT_GT(highest, 0.3f);
    if (elasticity == 0.0f)
      EXPECT_EQ(lowest, 0.0f);
    else
      EXPECT_LT(lowest, -0.2f);
  }
}

TEST_F(TransformTweenTest, ScaleGoesToAVectorOrAUniformValue) {
  TransformTween::Scale(child_, Vector3{2, 3, 4}, 0.1f);
  Frames(2, kFrame);
  EXPECT_EQ(child_.LocalScale(), (Vector3{2, 3, 4}));
  TransformTween::Scale(child_, 0.5f, 0.1f);
  Frames(2, kFrame);
  EXPECT_EQ(child_.LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TransformTweenTest, LocalRotationTurnsTheShortWayRound) {
  child_.SetLocalEulerAngles(Vector3{0, 0, 350});
  TransformTween::LocalRotateZ(child_, 10.0f, 0.1f).SetEase(Ease::Linear);
  runtime().Step(kFrame);
  const float z = child_.LocalEulerAngles().z;
  // Halfway from 350 to 10 is 0, which rounding may report as just under 360, so both sides are
  // accepted.
  EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;  // through 0, not through 180
  runtime().Step(kFrame);
  EXPECT_NEAR(child_.LocalEulerAngles().z, 10.0f, 1e-3f);

  child_.SetLocalEulerAngles(Vector3::Zero());
  TransformTween::LocalRotate(child_, Vector3{0, 90, -90}, 0.1f).SetEase(Ease::Linear);
  runtime().Step(kFrame);
  // Each angle is halved by itself. Blending the two rotations directly would give a different
  // pose at this point.
  const Quaternion half = Quaternion::Euler(0, 45, -45);
  EXPECT_NEAR(Quaternion::Angle(child_.LocalRotation(), half), 0.0f, 0.05f);
  runtime().Step(kFrame);
  // 270 and -90 are the same turn. Measuring the angle between rotations avoids depending on which
  // form is reported.
  EXPECT_NEAR(Quaternion::Angle(child_.LocalRotation(), Quaternion::Euler(0, 90, 270)), 0.0f, 0.05f);
}

}  // namespace
}  // namespace tween_test
