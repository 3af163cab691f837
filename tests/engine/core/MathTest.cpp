/*
 * Checks the engine's math types against fixed numbers: scalar helpers, vectors, quaternions,
 * matrices, rectangles, colours and bounds. The conventions that callers depend on are pinned down
 * here, such as left-handed axes, rotation about z, then x, then y, column-major matrices, and
 * products that apply the right operand first. Edge cases such as NaN, overflow, zero length and
 * singular matrices must give defined results. Exact equality is used where the arithmetic is
 * exact or the result is prescribed, and a tolerance where rounding enters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  // A comparison with NaN is false, so a NaN component ends in the failure branch.
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Stops at the first element that is off and reports its index in the flat array along with the
// matrix.
testing::AssertionResult NearIdentity(const Matrix4x4& matrix, float tolerance) {
  const Matrix4x4 identity = Matrix4x4::Identity();
  for (size_t i = 0; i < 16; ++i) {
    if (std::fabs(matrix.m[i] - identity.m[i]) > tolerance) {
      return testing::AssertionFailure() << matrix << " differs from identity at m[" << i << "]";
    }
  }
  return testing::AssertionSuccess();
}

// Degrees apart on the circle, so 359.9999 and 0 count as equal.
float CircularDifference(float a, float b) {
  // std::remainder gives the nearest signed distance, from -180 to 180: 359.9999 against 0 becomes
  // about -0.0001 rather than 359.9999.
  return std::fabs(std::remainder(a - b, 360.0f));
}

// ---- Mathf ----

TEST(MathfTest, FloatToIntRoundsHalfToEvenAndSaturates) {
  struct Case {
    float value;
    int32_t round, floor, ceil, truncate;
  };
  // 0.49999997 is the float just below one half; rounding it by adding 0.5 in float and taking the
  // floor would give 1. 2147483648 is one past the largest int32_t and saturates, while its
  // negative is exactly the smallest. NaN becomes 0.
  const Case cases[] = {
      {0.5f, 0, 0, 1, 0},
      {1.5f, 2, 1, 2, 1},
      {2.5f, 2, 2, 3, 2},
      {-0.5f, 0, -1, 0, 0},
      {-1.5f, -2, -2, -1, -1},
      {-2.5f, -2, -3, -2, -2},
      {0.49999997f, 0, 0, 1, 0},
      {-3.7f, -4, -4, -3, -3},
      {1e10f, kIntMax, kIntMax, kIntMax, kIntMax},
      {-1e10f, kIntMin, kIntMin, kIntMin, kIntMin},
      {2147483648.0f, kIntMax, kIntMax, kIntMax, kIntMax},
      {-2147483648.0f, kIntMin, kIntMin, kIntMin, kIntMin},
      {kNaN, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    EXPECT_EQ(Mathf::TruncateToInt(c.value), c.truncate);
  }
}

TEST(MathfTest, ApproximatelyIsRelativeWithAFloorNearZero) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 5e-7f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 2e-6f));
  // A difference of 0.5 passes at a million but would fail near zero, because the tolerance grows
  // with the values. Near zero a fixed floor takes over, which lies between 5e-7 and 2e-6.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
}

TEST(MathfTest, WrappingAndStepping) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  // Negative input wraps into the range as well: -1 becomes 2, where std::fmod would give -1.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  // The value climbs to 3 and comes back, so 4 gives 2. A full cycle is 6 long, so 7 is the same
  // as 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(7.0f, 3.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  // An empty range gives 0 instead of dividing by zero.
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 10.0f), 1.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  // Only 2 are left to go, so the step of 3 stops at the target.
  EXPECT_EQ(Mathf::MoveTowards(0.0f, -2.0f, 3.0f), -2.0f);
}

// ---- Vectors ----

TEST(Vector3Test, NormalizedLeavesTinyVectorsAtZero) {
  EXPECT_TRUE(Near(Vector3{3, 4, 0}.Normalized(), {0.6f, 0.8f, 0}));
  // A length of 1e-6 counts as zero, which avoids blowing up rounding noise into a direction. The
  // 2e-5 case below is long enough to be normalised.
  EXPECT_EQ((Vector3{1e-6f, 0, 0}.Normalized()), Vector3::Zero());
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
  EXPECT_EQ((Vector2{0, 1e-6f}.Normalized()), Vector2::Zero());
  EXPECT_FLOAT_EQ((Vector2{0, 2e-5f}.Normalized().y), 1.0f);
}

TEST(Vector3Test, LerpClampsAndMoveTowardsNeverOvershoots) {
  const Vector3 a{0, 0, 0};
  const Vector3 b{2, 4, 0};
  EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), (Vector3{3, 6, 0}));
  EXPECT_EQ(Vector3::MoveTowards(a, b, 100.0f), b);
  // The step limits the distance travelled, not each component, and keeps the direction towards b.
  const Vector3 step = Vector3::MoveTowards(a, b, 1.0f);
  EXPECT_FLOAT_EQ(Vector3::Distance(a, step), 1.0f);
  EXPECT_TRUE(Near(step.Normalized(), b.Normalized()));
  // Start and target coincide, so there is no direction to divide out, and the target comes back.
  EXPECT_EQ(Vector3::MoveTowards(b, b, 1.0f), b);
}

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
}

TEST(Vector2IntTest, ArithmeticWrapsInsteadOfOverflowing) {
  // Signed overflow is undefined in C++, so the wrap has to be made on purpose. The largest value
  // plus 1 becomes the smallest.
  EXPECT_EQ((Vector2Int{kIntMax, 1} + Vector2Int{1, 2}), (Vector2Int{kIntMin, 3}));
  EXPECT_EQ((Vector2Int{kIntMin, 5} - Vector2Int{1, 7}), (Vector2Int{kIntMax, -2}));
  // The smallest int32_t has no positive counterpart, so negating it wraps back to itself.
  EXPECT_EQ((Vector3Int{kIntMin, 3, kIntMax} * -1), (Vector3Int{kIntMin, -3, kIntMin + 1}));
  EXPECT_EQ(ToVector3(Vector3Int{1, -2, 3}), (Vector3{1, -2, 3}));
}

// ---- Quaternion ----

TEST(QuaternionTest, EulerRotatesAboutZThenXThenY) {
  struct Case {
    Vector3 euler, input, expected;
  };
  const Vector3 down{0, -1, 0};
  // In {90, 90, 0}, x turns up into forward and y then turns forward into right. With y first, up
  // would stay put and x would leave it at forward.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
      {{90, 0, 0}, Vector3::Forward(), down},
      {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
      // Each of these would land elsewhere if the two rotations ran the other way round.
      {{90, 90, 0}, Vector3::Up(), Vector3::Right()},
      {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
      {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler" << c.euler << " * " << c.input);
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
  }
}

TEST(QuaternionTest, EulerAnglesRoundTrips) {
  struct Case {
    Vector3 euler;
    std::optional<Vector3> expected;  // absent where the decomposition is not unique to read off
  };
  // Angles come back in [0, 360), so -30 reads 330. An x beyond 90 is expressed by the other two:
  // 120 becomes 60 with y and z turned by 180. In the locked row {90, 30, 45}, y - z is -15, which
  // reads 345, and z is 0.
  const Case cases[] = {
      {{0, 0, 0}, Vector3{0, 0, 0}},
      {{30, 45, 60}, Vector3{30, 45, 60}},
      {{-30, -45, -60}, Vector3{330, 315, 300}},
      {{10, 370, -720}, Vector3{10, 10, 0}},
      {{120, 0, 0}, Vector3{60, 180, 180}},
      {{89.9f, 20, 10}, Vector3{89.9f, 20, 10}},
      // Gimbal lock: z folds into y (y - z looking down at +90, y + z at -90).
      {{90, 30, 0}, Vector3{90, 30, 0}},
      {{90, 30, 45}, Vector3{90, 345, 0}},
      {{-90, 30, 45}, Vector3{270, 75, 0}},
      {{89.99f, 20, 10}, std::nullopt},
      {{-89.999f, 200, -30}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler" << c.euler);
    const Quaternion q = Quaternion::Euler(c.euler);
    const Vector3 angles = q.EulerAngles();
    for (const float a : {angles.x, angles.y, angles.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
    // The real requirement is that the angles rebuild the same rotation. This also holds close to
    // the lock, where the single angles are not compared.
    EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(angles)), 0.005f) << angles;
    if (c.expected) {
      // Compared on the circle, as an expected 0 may come back as just under 360.
      EXPECT_LT(CircularDifference(angles.x, c.expected->x), 0.01f) << angles;
      EXPECT_LT(CircularDifference(angles.y, c.expected->y), 0.01f) << angles;
      EXPECT_LT(CircularDifference(angles.z, c.expected->z), 0.01f) << angles;
    }
  }
}

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
  const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
  const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
  // Pitch runs first and turns forward to down, which yaw about the up axis leaves alone. In the
  // other order, yaw turns forward to right, and pitch about that axis leaves it there.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), {0, -1, 0}));
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));

  const Quaternion a = Quaternion::Euler(10, 20, 30);
  const Quaternion b = Quaternion::Euler(-40, 50, 60);
  const Vector3 point{1, 2, 3};
  EXPECT_TRUE(Near((a * b) * point, a * (b * point)));
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(30, 45, 60);
  const Vector3 point{1, -2, 3};
  EXPECT_TRUE(Near(q.Inverse() * (q * point), point));
  EXPECT_LT(Quaternion::Angle(q * q.Inverse(), Quaternion::Identity()), 1e-3f);
  // Not only the conjugate: a non-unit quaternion inverts to its reciprocal.
  EXPECT_EQ((Quaternion{0, 0, 0, 2}.Inverse()), (Quaternion{0, 0, 0, 0.5f}));
  // The zero quaternion has no reciprocal and is returned as it is, without a division by its
  // squared length.
  EXPECT_EQ((Quaternion{0, 0, 0, 0}.Inverse()), (Quaternion{0, 0, 0, 0}));
}

TEST(QuaternionTest, AngleIsPreciseForSmallTurnsAndIgnoresSign) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  // Negating the four components gives the same rotation, so the angle between the two must be
  // zero.
  const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Up())), 90.0f,
              1e-4f);
  // The cosine of half this angle is only about 9.5e-8 below 1, less than two float steps, so an
  // arccosine of it in float could not meet the tolerance.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(0.05f, Vector3::Right())),
              0.05f, 1e-5f);
  EXPECT_NEAR(Quaternion::Angle(q, negated), 0.0f, 1e-4f);
  // A turn of 270 degrees is 90 the other way, and the shorter one is reported.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(270, Vector3::Up())), 90.0f,
              1e-4f);
}

TEST(QuaternionTest, DegenerateInputsGiveIdentity) {
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
  EXPECT_EQ((Quaternion{0, 0, 0, 0}.Normalized()), Quaternion::Identity());
}

// ---- Matrix4x4 ----

TEST(Matrix4x4Test, TrsIsColumnMajorAndScalesThenRotatesThenTranslates) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::AngleAxis(90, Vector3::Up()), {2, 2, 2});
  // The translation sits in elements 12 to 14, the fourth column. m(row, column) reads the same
  // storage, so m(1, 3) is element 1 + 3 * 4 = 13.
  EXPECT_EQ(m.m[12], 1.0f);
  EXPECT_EQ(m.m[13], 2.0f);
  EXPECT_EQ(m.m[14], 3.0f);
  EXPECT_EQ(m(1, 3), 2.0f);
  EXPECT_EQ(m.GetPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(m.Transpose()(3, 1), 2.0f);
  // Forward is scaled to (0, 0, 2), turned to (2, 0, 0), then moved to (3, 2, 3). As a vector it
  // skips the move and stays (2, 0, 0).
  EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::Forward()), {3, 2, 3}));
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::Forward()), {3, 2, 3}));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Forward()), {2, 0, 0}));
}

TEST(Matrix4x4Test, ProductAppliesTheRightOperandFirst) {
  const Matrix4x4 move = Matrix4x4::TRS({1, 0, 0}, Quaternion::Identity(), Vector3::One());
  const Matrix4x4 grow = Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), {2, 2, 2});
  // Growing first gives (2, 2, 2), then the move gives (3, 2, 2). Moving first gives (2, 1, 1),
  // which grows to (4, 2, 2).
  EXPECT_EQ((move * grow).MultiplyPoint(Vector3::One()), (Vector3{3, 2, 2}));
  EXPECT_EQ((grow * move).MultiplyPoint(Vector3::One()), (Vector3{4, 2, 2}));
}

TEST(Matrix4x4Test, InverseOfRotatedScaledTrsRestoresIdentity) {
  const Matrix4x4 m = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 3});
  const Matrix4x4 inverse = m.Inverse();
  // Checked from both sides, with a different scale on each axis, so that simply transposing the
  // rotation part would not pass.
  EXPECT_TRUE(NearIdentity(m * inverse, 1e-5f));
  EXPECT_TRUE(NearIdentity(inverse * m, 1e-5f));
  const Vector3 point{4, 5, -6};
  EXPECT_TRUE(Near(inverse.MultiplyPoint(m.MultiplyPoint(point)), point, 1e-4f));
}

TEST(Matrix4x4Test, SingularInverseIsAllZeros) {
  // A zero scale on y flattens space, so no inverse exists; the result is the all-zero matrix
  // rather than infinities or NaN.
  const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 45, 0), {1, 0, 1});
  EXPECT_EQ(flat.Inverse(), Matrix4x4{});
  EXPECT_EQ(Matrix4x4{}.Inverse(), Matrix4x4{});
  // No scale is zero here, but their product is 1e-40, below the smallest normal float of about
  // 1.2e-38, and the matrix counts as singular.
  const Matrix4x4 vanishing = Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), {1e-20f, 1e-20f, 1});
  EXPECT_EQ(vanishing.Inverse(), Matrix4x4{});
}

TEST(Matrix4x4Test, MultiplyPointDividesByWButTheOthersDoNot) {
  Matrix4x4 projection = Matrix4x4::Identity();
  projection(0, 3) = 2.0f;
  projection(3, 2) = 1.0f;  // w = z
  projection(3, 3) = 0.0f;
  // x becomes 2 + 2 = 4 and w takes z = 2, so (4, 4, 2) is divided to (2, 2, 1). The 3x4 form
  // stops before the division, and the vector form leaves out the translation as well.
  EXPECT_EQ(projection.MultiplyPoint({2, 4, 2}), (Vector3{2, 2, 1}));
  EXPECT_EQ(projection.MultiplyPoint3x4({2, 4, 2}), (Vector3{4, 4, 2}));
  EXPECT_EQ(projection.MultiplyVector({2, 4, 2}), (Vector3{2, 4, 2}));
}

// ---- Rect ----

TEST(RectTest, ContainsIncludesAllFourEdges) {
  // Given as two corners but stored as position and size: 4 - 1 = 3 wide and 6 - 2 = 4 high.
  const Rect rect = Rect::MinMaxRect(1, 2, 4, 6);
  EXPECT_EQ(rect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(rect.center(), (Vector2{2.5f, 4}));
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {
      {{1, 2}, true},      {{4, 6}, true},      {{4, 2}, true},      {{1, 6}, true},      {{2.5f, 4}, true},
      {{0.99f, 4}, false}, {{4.01f, 4}, false}, {{2, 1.99f}, false}, {{2, 6.01f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point);
    EXPECT_EQ(rect.Contains(c.point), c.inside);
  }
}

TEST(RectTest, OverlapsNeedsSharedArea) {
  const Rect rect{0, 0, 2, 2};
  EXPECT_TRUE(rect.Overlaps({1, 1, 2, 2}));
  EXPECT_TRUE(rect.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
  // The two share only the edge at x = 2, which has no area. Contains, by contrast, counts points
  // on the edge as inside.
  EXPECT_FALSE(rect.Overlaps({2, 0, 2, 2}));
  EXPECT_FALSE(rect.Overlaps({0, 3, 2, 2}));
}

// ---- Color ----

TEST(ColorTest, ToColor32ClampsAndRoundsHalfToEven) {
  struct Case {
    float channel;
    uint8_t byte;
  };
  // Ties go to the even byte: 127.5 to 128, 76.5 to 76 and 25.5 to 26. Values outside 0 to 1 are
  // clamped, and NaN becomes 0.
  const Case cases[] = {
      {0.5f, 128},  // 127.5
      {0.3f, 76},   // 76.5
      {0.1f, 26},   // 25.5
      {0.0f, 0},   {1.0f, 255}, {-0.2f, 0}, {1.7f, 255}, {kNaN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    EXPECT_EQ(ToColor32({c.channel, c.channel, c.channel, c.channel}),
              (Color32{c.byte, c.byte, c.byte, c.byte}));
  }
  EXPECT_EQ(ToColor32({1.0f, 0.5f, 0.0f, 0.3f}), (Color32{255, 128, 0, 76}));
}

TEST(ColorTest, EveryByteSurvivesTheRoundTrip) {
  // The counter is an int because a uint8_t never exceeds 255, and the loop would not end.
  for (int value = 0; value <= 255; ++value) {
    const auto byte = static_cast<uint8_t>(value);
    const Color32 color{byte, byte, byte, byte};
    EXPECT_EQ(ToColor32(ToColor(color)), color);
  }
}

TEST(ColorTest, ArithmeticCoversAlpha) {
  EXPECT_EQ(Color{}.a, 1.0f);
  // Alpha defaults to 1 and is scaled with the rest, hence 0.5. Likewise, white minus red has
  // alpha 1 - 1 = 0.
  EXPECT_EQ((Color{1, 0.5f, 0} * 0.5f), (Color{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_EQ(Color::White() - Color::Red(), (Color{0, 1, 1, 0}));
  EXPECT_EQ(Color::Lerp(Color::Clear(), Color::White(), 2.0f), Color::White());
}

// ---- Bounds ----

TEST(BoundsTest, EncapsulateGrowsOnlyWhereNeeded) {
  Bounds bounds = Bounds::FromMinMax({0, 0, 0}, {2, 2, 2});
  bounds.Encapsulate(Vector3{1, 1, 1});
  EXPECT_EQ(bounds, Bounds::FromMinMax({0, 0, 0}, {2, 2, 2}));
  // Only the sides that the point lies beyond move: x up to 3 and y down to -1, while z stays.
  bounds.Encapsulate(Vector3{3, -1, 1});
  EXPECT_EQ(bounds.Min(), (Vector3{0, -1, 0}));
  EXPECT_EQ(bounds.Max(), (Vector3{3, 2, 2}));
  // The braces give centre and half size, so this box covers z from 4 to 6 and x from -1 to 1. It
  // pushes the maximum z to 6 and the minimum x to -1.
  bounds.Encapsulate(Bounds{{0, 0, 5}, {1, 1, 1}});
  EXPECT_EQ(bounds.Min(), (Vector3{-1, -1, 0}));
  EXPECT_EQ(bounds.Max(), (Vector3{3, 2, 6}));
  EXPECT_EQ(bounds.Size(), (Vector3{4, 3, 6}));
}

TEST(BoundsTest, FacesCountForContainsAndIntersects) {
  const Bounds box = Bounds::FromMinMax({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(box.Contains({2, 0, 1}));
  EXPECT_FALSE(box.Contains({2.01f, 1, 1}));
  // Boxes that touch at a face intersect, unlike rectangles that share just an edge.
  EXPECT_TRUE(box.Intersects(Bounds::FromMinMax({2, 0, 0}, {3, 1, 1})));
  EXPECT_FALSE(box.Intersects(Bounds::FromMinMax({2.01f, 0, 0}, {3, 1, 1})));
}

}  // namespace
}  // namespace engine
