/*
 * Pins down the random generator's contract: which raw draws a seed gives, how draws become ints
 * and floats, and how a queue of forced values stands in for them. Most cases run two generators
 * from one seed, a reference that draws plainly and a subject under test, and compare the next raw
 * draw to learn how many draws the subject used. Int ranges exclude their upper bound and may be
 * empty; float ranges include both ends and may be given in either order. Seeds are fixed, so a
 * statistical check gives the same result on each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr float kFloatMax = std::numeric_limits<float>::max();

// Seeds whose first draw has its top 24 bits all ones / all zeros, i.e. the two ends of the float mapping.
constexpr uint64_t kSeedTopDraw = 19333426;
constexpr uint64_t kSeedBottomDraw = 3054910;

// Advances the caller's generator, so a second call on the same object continues the sequence
// instead of repeating it.
std::vector<uint32_t> FirstDraws(Random& random, int count) {
  std::vector<uint32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.NextUInt());
  return draws;
}

TEST(RandomTest, Seed12345GivesTheGoldenSequence) {
  // Saved games and replays depend on these; a change of algorithm or seeding must fail here.
  Random random(12345);
  EXPECT_EQ(FirstDraws(random, 5),
            (std::vector<uint32_t>{2314518269u, 2498321016u, 2055377852u, 4042509560u, 1267802836u}));
}

TEST(RandomTest, SameSeedRepeatsAndReseedingRestarts) {
  Random first(777);
  Random second(777);
  const std::vector<uint32_t> expected = FirstDraws(first, 20);
  EXPECT_EQ(FirstDraws(second, 20), expected);

  // The generator already stands 20 draws into its sequence here, so a match shows that Seed
  // discards the old position.
  second.Seed(777);
  EXPECT_EQ(FirstDraws(second, 20), expected);

  Random neighbour(778);
  EXPECT_NE(FirstDraws(neighbour, 20), expected);

  Random defaulted;
  Random zero(0);
  EXPECT_EQ(FirstDraws(defaulted, 5), FirstDraws(zero, 5));
}

// One call, one draw keeps a replay aligned whatever bounds are passed. Three ranged calls use up
// draws[0] to draws[2], so the next raw draw must be draws[3].
TEST(RandomTest, EveryRangedCallTakesExactlyOneDraw) {
  Random reference(99);
  const std::vector<uint32_t> draws = FirstDraws(reference, 4);

  Random random(99);
  random.Range(0, 10);
  random.Range(-1.0f, 1.0f);
  random.Value01();
  EXPECT_EQ(random.NextUInt(), draws[3]);
}

TEST(RandomTest, SmallIntRangesReachBothEndsAndNeverMax) {
  struct Case {
    int32_t min, max;
  };
  // The last two cases touch the limits of int32, where careless arithmetic on the bounds would
  // overflow. The widest case has 7 values, so 2000 tries leave practically no chance of missing
  // one.
  const Case cases[] = {
      {0, 2}, {-3, 3}, {5, 6}, {-1, 0}, {10, 17}, {kIntMin, kIntMin + 3}, {kIntMax - 3, kIntMax}};
  Random random(2024);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
      const int32_t value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    // The set must hold each allowed value once: Range(-3, 3) gives -3 to 2, so 3 - (-3) = 6. The
    // subtraction is done in 64 bits, so a wide case added later can't overflow.
    EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<int64_t>(c.max) - c.min));
  }
}

// The width, kIntMax - kIntMin = 2^32 - 1, doesn't fit in int32. About half of the values are
// negative, so 5000 are expected, with a standard deviation near 50; the limits lie ten deviations
// away.
TEST(RandomTest, WidestIntRangeStaysInBoundsAndSpreads) {
  Random random(5);
  int negatives = 0;
  for (int i = 0; i < 10000; ++i) {
    const int32_t value = random.Range(kIntMin, kIntMax);
    ASSERT_LT(value, kIntMax);
    if (value < 0) ++negatives;
  }
  EXPECT_GT(negatives, 4500);
  EXPECT_LT(negatives, 5500);
}

// Bounds that are equal or reversed make an int range empty, and the first argument comes back.
// The queued 0.5 fits no int range, so a call that consulted the queue would throw; the unchanged
// count and the matching raw draw show that neither source was touched.
TEST(RandomTest, EmptyIntRangeReturnsMinAndConsumesNothing) {
  Random reference(31);
  const uint32_t firstDraw = reference.NextUInt();

  Random random(31);
  random.Force({0.5});
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 4), 5);
  EXPECT_EQ(random.Range(kIntMax, kIntMin), kIntMax);
  EXPECT_EQ(random.ForcedCount(), 1u);
  EXPECT_EQ(random.NextUInt(), firstDraw);
}

TEST(RandomTest, FloatRangeStaysBetweenBoundsInEitherOrder) {
  struct Case {
    float a, b;
  };
  // The span from -kFloatMax to kFloatMax overflows a float, so computing b - a in float would
  // give infinity. With equal bounds the checks leave 3 as the single legal result.
  const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 7.0f},           {7.0f, -2.5f},
                        {3.0f, 3.0f}, {-kFloatMax, kFloatMax}, {1e30f, 1e-30f}};
  Random random(8);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    for (int i = 0; i < 2000; ++i) {
      const float value = random.Range(c.a, c.b);
      ASSERT_GE(value, std::min(c.a, c.b));
      ASSERT_LE(value, std::max(c.a, c.b));
    }
  }
}

TEST(RandomTest, ExtremeDrawsMapExactlyOntoBothEnds) {
  struct Case {
    uint64_t seed;
    float a, b, expected;
  };
  // The top draw lands on the second argument, not on the larger one: Range(7, -2.5) gives -2.5.
  // For 1e30 to 1e-30, a + (b - a) * 1 in float would round to 0, below the lower bound, so the
  // end must be hit exactly.
  const Case cases[] = {
      {kSeedTopDraw, 0.0f, 1.0f, 1.0f},
      {kSeedBottomDraw, 0.0f, 1.0f, 0.0f},
      {kSeedTopDraw, -2.5f, 7.0f, 7.0f},
      {kSeedBottomDraw, -2.5f, 7.0f, -2.5f},
      {kSeedTopDraw, 7.0f, -2.5f, -2.5f},
      {kSeedTopDraw, 1e30f, 1e-30f, 1e-30f},
      {kSeedTopDraw, -kFloatMax, kFloatMax, kFloatMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " Range(" << c.a << ", " << c.b << ")");
    Random random(c.seed);
    EXPECT_EQ(random.Range(c.a, c.b), c.expected);
  }
  Random top(kSeedTopDraw);
  EXPECT_EQ(top.Value01(), 1.0f);
  Random bottom(kSeedBottomDraw);
  EXPECT_EQ(bottom.Value01(), 0.0f);
}

// Force appends to a first-in, first-out queue that ranged calls empty before they draw.
TEST(RandomTest, ForcedValuesAreReturnedInOrderWithoutDrawing) {
  Random reference(4);
  const uint32_t firstDraw = reference.NextUInt();

  Random random(4);
  random.Force({3, 0.0, 1.0});
  random.Force({-1.5, 0.1});
  EXPECT_EQ(random.ForcedCount(), 5u);
  EXPECT_EQ(random.NextUInt(), firstDraw);  // raw draws never take a forced value
  EXPECT_EQ(random.ForcedCount(), 5u);

  // Rewinds the sequence after the raw draw above but leaves the queue alone. The last NextUInt
  // then equals firstDraw, which proves that the five forced results used no draws.
  random.Seed(4);
  EXPECT_EQ(random.Range(0, 10), 3);
  EXPECT_EQ(random.Value01(), 0.0f);
  EXPECT_EQ(random.Value01(), 1.0f);
  EXPECT_EQ(random.Range(2.0f, -2.0f), -1.5f);
  EXPECT_EQ(random.Range(0.1f, 1.0f), 0.1f);  // the double 0.1 is judged as the float it becomes
  EXPECT_EQ(random.ForcedCount(), 0u);
  EXPECT_EQ(random.NextUInt(), firstDraw);

  random.Force({0.2, 0.3});
  random.ClearForced();
  EXPECT_EQ(random.ForcedCount(), 0u);
}

TEST(RandomTest, ForcedRangeEndsAreAccepted) {
  Random random;
  // Forced values are held as doubles, which represent each int32 exactly, so kIntMax - 1 survives
  // the round trip. It is the largest value accepted, as the upper bound is excluded.
  random.Force({kIntMin, kIntMax - 1.0, -kFloatMax, 2.0, 1.0});
  EXPECT_EQ(random.Range(kIntMin, kIntMax), kIntMin);
  EXPECT_EQ(random.Range(kIntMin, kIntMax), kIntMax - 1);
  EXPECT_EQ(random.Range(-kFloatMax, 0.0f), -kFloatMax);
  EXPECT_EQ(random.Range(2.0f, -2.0f), 2.0f);
  EXPECT_EQ(random.Value01(), 1.0f);
}

// A rejected value stays at the head of the queue, and the 0.0 behind it isn't tried in its place,
// so the count remains 2 after the throw.
TEST(RandomTest, ForcedValueOutsideTheRangeThrowsAndStaysQueued) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  enum class Call { Int, Float, Unit };
  struct Case {
    Call call;
    double value;
    std::string message;
  };
  // Messages repeat the arguments in call order but sort the allowed interval: Range(1, 0.5)
  // becomes [0.5, 1]. NaN needs its own cases because each ordered comparison with it is false, so
  // a test for "below min or above max" would let it through.
  const Case cases[] = {
      {Call::Int, 5, "Random: forced value 5 does not fit Range(0, 5): must be an integer in [0, 5)"},
      {Call::Int, -1, "Random: forced value -1 does not fit Range(0, 5): must be an integer in [0, 5)"},
      {Call::Int, 1.5, "Random: forced value 1.5 does not fit Range(0, 5): must be an integer in [0, 5)"},
      {Call::Int, nan, "Random: forced value nan does not fit Range(0, 5): must be an integer in [0, 5)"},
      {Call::Float, 0.4, "Random: forced value 0.4 does not fit Range(1, 0.5): must be within [0.5, 1]"},
      {Call::Float, 1.01, "Random: forced value 1.01 does not fit Range(1, 0.5): must be within [0.5, 1]"},
      {Call::Float, 1e300, "Random: forced value 1e+300 does not fit Range(1, 0.5): must be within [0.5, 1]"},
      {Call::Unit, -0.01, "Random: forced value -0.01 does not fit Value01(): must be within [0, 1]"},
      {Call::Unit, 1.5, "Random: forced value 1.5 does not fit Value01(): must be within [0, 1]"},
      {Call::Unit, nan, "Random: forced value nan does not fit Value01(): must be within [0, 1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Random random;
    random.Force({c.value, 0.0});
    try {
      switch (c.call) {
        case Call::Int:
          random.Range(0, 5);
          break;
        case Call::Float:
          random.Range(1.0f, 0.5f);
          break;
        case Call::Unit:
          random.Value01();
          break;
      }
      // Reached when the call didn't throw. ADD_FAILURE records this without leaving the test, so
      // the queue check and the remaining cases still run.
      ADD_FAILURE() << "no EngineError";
    } catch (const EngineError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_EQ(random.ForcedCount(), 2u);
  }
}

}  // namespace
}  // namespace engine
