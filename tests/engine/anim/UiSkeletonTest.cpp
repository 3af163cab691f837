/*
 * Checks that a UI skeleton sits on its canvas, shares one colour with the graphic it is, and
 * plays in scaled time.
 */
#include <gtest/gtest.h>

#include "engine/anim/UiSkeleton.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "tests/engine/anim/MotionFixtures.h"

namespace engine {
namespace {

class UiSkeletonTest : public testing_support::EngineTest {};

TEST_F(UiSkeletonTest, IsAGraphicWhoseColourTintsTheSkeletonAndPlaysInScaledTime) {
  Object* canvas = runtime().CreateObject("Canvas");
  RectTransform::AddTo(*canvas);
  canvas->AddComponent<Canvas>();
  Object* figure = runtime().CreateObject("figure", canvas);
  RectTransform::AddTo(*figure);
  // The data and starting animation are set while inactive, so they are in place when activation
  // builds the state.
  figure->SetActive(false);
  auto* skeleton = figure->AddComponent<UiSkeleton>();
  skeleton->SetData(motion_test::Hero());
  skeleton->SetStartingAnimation("attack");
  figure->SetActive(true);

  ASSERT_TRUE(skeleton->State());
  EXPECT_EQ(skeleton->GetCanvas(), canvas->GetComponent<Canvas>());
  skeleton->SetSkeletonColor({1, 1, 1, 0.25f});
  EXPECT_EQ(skeleton->GetColor().a, 0.25f);
  skeleton->SetColor(Color::Red());
  EXPECT_EQ(skeleton->SkeletonColor(), Color::Red());

  int completions = 0;
  skeleton->State()->OnComplete().Add([&](TrackEntry&) { ++completions; });
  runtime().SetTimeScale(2);
  // At time scale 2 a 0.1 s frame advances 0.2 s, so four frames reach 0.8 s and the fifth
  // completes the 1 s animation.
  Frames(4);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
