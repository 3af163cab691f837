/*
 * Checks the easing curves as plain functions from progress to value. One test holds all listed
 * curves to the same end points and clamping, and others compare chosen points, the height of the
 * overshoot and the default.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Kept by hand: a new curve is covered by the shared test only once it is added here.
constexpr Ease kAll[] = {Ease::Linear,  Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad,
                         Ease::InCubic, Ease::OutCubic,   Ease::InOutSine, Ease::OutBack,
                         Ease::OutExpo, Ease::OutElastic, Ease::Flash};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
  for (Ease ease : kAll) {
    SCOPED_TRACE(static_cast<int>(ease));
    // Compared exactly, since a tween should rest on its end value and not merely near it.
    EXPECT_EQ(EaseAt(ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseAt(ease, 1.0f), 1.0f);
    // Outside [0, 1] and NaN are clamped, so a stray progress never extrapolates.
    EXPECT_EQ(EaseAt(ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseAt(ease, 1.5f), 1.0f);
    EXPECT_EQ(EaseAt(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  }
}

TEST(EaseTest, CurvesHaveTheirDocumentedValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutExpo at 0.5 is 1 - 2^-5 = 0.96875. Flash
  // reaches 1 at 1/6 and 1/2, and between them drops back to t itself.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::Flash, 1.0f / 6.0f, 1.0f},
      {Ease::Flash, 0.5f, 1.0f},
      {Ease::Flash, 1.0f / 3.0f, 1.0f / 3.0f},
      {Ease::Flash, 2.0f / 3.0f, 2.0f / 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EaseAt(c.ease, c.t), c.expected, 1e-5f) << "t = " << c.t;
  }
}

TEST(EaseTest, OutBackOvershootsByAboutTenPercent) {
  float peak = 0.0f;
  // Samples 1001 points, close enough together for the tolerance below.
  for (int i = 0; i <= 1000; ++i) peak = std::fmax(peak, EaseAt(Ease::OutBack, i / 1000.0f));
  EXPECT_NEAR(peak, 1.1, 0.005);
}

TEST(EaseTest, DefaultIsOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
