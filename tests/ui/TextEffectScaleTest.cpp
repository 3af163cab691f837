/*
 * Checks two scale effects by stepping frames of chosen length and reading the object's scale. The
 * breathing effect begins in its start hook and repeats until its component or object is
 * destroyed. The pop runs once for each Play call. Both drive tweens, so the breathing tests also
 * check that none stays active afterwards.
 */
#include <gtest/gtest.h>

#include "RichTextTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "ui/BreathComponent.h"
#include "ui/UIEffect_OnceScale.h"

namespace {

using engine::Vector3;

class ScaleEffectTest : public richtext_tests::RichTextTest {
 protected:
  ScaleEffectTest() {
    object_ = runtime().CreateObject("Gift");
    // A scale other than 1 shows that the effects multiply the object's own scale instead of
    // setting a fixed one.
    object_->GetTransform().SetLocalScale({2, 2, 2});
  }
  float ScaleX() const { return object_->GetTransform().LocalScale().x; }

  engine::Object* object_;
};

TEST_F(ScaleEffectTest, BreathLoopsFromTheStartHookUntilDestroyed) {
  auto* breath = object_->AddComponent<tv::BreathComponent>();
  EXPECT_FALSE(breath->IsBreathing());  // nothing at creation
  Frames(1, 0.1);                       // start hook; the loop moves from the next frame
  EXPECT_FLOAT_EQ(ScaleX(), 2);
  ASSERT_TRUE(breath->IsBreathing());
  // 0.3 s up to 2 x 1.2, 0.1 s wait, 0.3 s back, 0.1 s wait, again
  const float expected[] = {2.4f, 2.4f, 2.4f, 2, 2, 2.4f};
  const double frames[] = {0.3, 0.05, 0.05, 0.3, 0.1, 0.3};
  for (int i = 0; i < 6; ++i) {
    Frames(1, frames[i]);
    EXPECT_NEAR(ScaleX(), expected[i], 1e-5) << i;
  }
  runtime().Destroy(object_);
  Frames(2);
  EXPECT_EQ(engine::TweenManager::Of(runtime()).ActiveCount(), 0u);
}

TEST_F(ScaleEffectTest, BreathStopsWithItsComponent) {
  auto* breath = object_->AddComponent<tv::BreathComponent>();
  Frames(1);
  // Halfway through the 0.3 s rise, so the component is removed while the scale is changing.
  Frames(1, 0.15);
  runtime().Destroy(breath);
  Frames(1, 0.1);  // the component goes at the end of this frame
  const float left = ScaleX();
  // Long enough for a loop that was still running to move the scale visibly.
  Frames(3, 0.3);
  EXPECT_FLOAT_EQ(ScaleX(), left);
  EXPECT_EQ(engine::TweenManager::Of(runtime()).ActiveCount(), 0u);
}

TEST_F(ScaleEffectTest, PopGoesUpAndBack) {
  auto* pop = object_->AddComponent<tv::UIEffect_OnceScale>();
  pop->Play();
  // The rise takes 0.266 s and the way back 0.064 s.
  Frames(1, 0.266);
  EXPECT_FLOAT_EQ(ScaleX(), 2 * 1.08f);
  Frames(1, 0.064);
  EXPECT_FLOAT_EQ(ScaleX(), 2);
}

TEST_F(ScaleEffectTest, SecondPopStartsFromTheEnlargedScale) {
  auto* pop = object_->AddComponent<tv::UIEffect_OnceScale>();
  pop->Play();
  Frames(1, 0.1);
  const float enlarged = ScaleX();
  ASSERT_GT(enlarged, 2);
  // The interrupted pop does not restore the scale of 2. The new one takes the current value as
  // its base, rises to 1.08 times that and returns to it.
  pop->Play();
  Frames(1, 0.266);
  EXPECT_FLOAT_EQ(ScaleX(), enlarged * 1.08f);
  Frames(1, 0.064);
  EXPECT_FLOAT_EQ(ScaleX(), enlarged);
}

}  // namespace
