/*
 * Implements the heavier arithmetic of the vector, quaternion, matrix, colour and bounds types,
 * plus their text output. Helpers in the unnamed namespace settle NaN, ties, saturation and
 * near-zero lengths in one place, and the public functions build on them. Euler and EulerAngles
 * are a pair and must keep the same turn order: z first, then x, then y. Matrices act on column
 * vectors and are stored column by column. Nothing here keeps state between calls.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace engine {

namespace {

// A shorter vector or quaternion counts as having no direction, since dividing by so small a
// length would mostly magnify rounding error.
constexpr float kNormalizeMinMagnitude = 1e-5f;

// Within about 0.001 degrees of x = +-90 the y and z turns are one and the same; y then takes all of it.
constexpr float kGimbalLock = 1e-5f;

// Rounds a whole-valued or fractional float to the nearest integer value, halves to even, without
// depending on the floating-point environment's rounding mode.
float RoundHalfEven(float value) {
  // A tie goes to the even neighbour: 2.5 has below 2 and stays 2, 3.5 has below 3 and becomes 4,
  // -2.5 has below -3 and becomes -2. NaN and infinities fail both comparisons and come out
  // unchanged, which leaves them to SaturateToInt.
  const float below = std::floor(value);
  const float fraction = value - below;
  if (fraction > 0.5f) return below + 1.0f;
  if (fraction < 0.5f) return below;
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

// Float to int32 with saturation and NaN -> 0; the input must already be whole-valued.
int32_t SaturateToInt(float whole) {
  // NaN must be caught first: it fails both range tests and would reach the cast, which is
  // undefined for it.
  if (std::isnan(whole)) return 0;
  // 2^31 is exactly representable; anything at or above it does not fit.
  if (whole >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (whole <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(whole);
}

// 0.5 scales to 127.5, a tie above an odd number, so it becomes 128.
uint8_t ChannelToByte(float channel) {
  if (std::isnan(channel)) return 0;
  const float scaled = Mathf::Clamp01(channel) * 255.0f;
  return static_cast<uint8_t>(RoundHalfEven(scaled));
}

// Degrees into [0, 360); folds -0 and values that round up to 360 back to 0.
float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -450 gives -90 above and 270 here.
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f || d == 0.0f) d = 0.0f;
  return d;
}

template <typename V>
V NormalizedOrZero(V v) {
  const float magnitude = v.Magnitude();
  if (magnitude < kNormalizeMinMagnitude) return V::Zero();
  return v / magnitude;
}

template <typename V>
V MoveTowardsImpl(V current, V target, float maxDistanceDelta) {
  const V delta = target - current;
  const float distance = delta.Magnitude();
  // The zero test matters when maxDistanceDelta is negative: coinciding points would otherwise
  // reach the division by zero. From (0, 0) to (3, 4) with a step of 1, the distance is 5 and the
  // result (0.6, 0.8).
  if (distance == 0.0f || distance <= maxDistanceDelta) return target;
  return current + delta / distance * maxDistanceDelta;
}

// Argument order matters for NaN: std::min and std::max return their first argument when the
// comparison fails, so a NaN in b is ignored while one in a stays.
Vector3 ComponentMin(Vector3 a, Vector3 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 ComponentMax(Vector3 a, Vector3 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

void WriteFloat(std::ostream& os, float value) {
  char buffer[32];
  // to_chars gives the shortest text that reads back as the same float, whatever the locale or the
  // stream's precision. It adds no terminator, hence the explicit length.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  os.write(buffer, result.ptr - buffer);
}

template <typename... Floats>
std::ostream& WriteTuple(std::ostream& os, Floats... values) {
  os << '(';
  // Empty for the first value only; the fold below runs left to right and sets the comma after
  // each value.
  const char* separator = "";
  ((os << separator, WriteFloat(os, values), separator = ", "), ...);
  return os << ')';
}

}  // namespace

// ---- Mathf ----

namespace Mathf {

bool Approximately(float a, float b) {
  // Relative for large values, with a fixed floor near zero. At magnitude 100 the tolerance is
  // 0.0001; below about 0.95 the floor of roughly 9.5e-7 takes over. Two equal infinities do not
  // compare as close, because their difference is NaN.
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.0f);
  return std::fabs(b - a) < tolerance;
}

int32_t RoundToInt(float value) {
  return SaturateToInt(RoundHalfEven(value));
}
// Differs from TruncateToInt below zero: -1.5 floors to -2 but truncates to -1.
int32_t FloorToInt(float value) {
  return SaturateToInt(std::floor(value));
}
int32_t CeilToInt(float value) {
  return SaturateToInt(std::ceil(value));
}
int32_t TruncateToInt(float value) {
  return SaturateToInt(std::trunc(value));
}

float Repeat(float t, float length) {
  // floor, unlike truncation, also wraps negative input upwards: t = -1 with length 3 gives -1 + 3
  // = 2. The clamp catches results that rounding pushes just outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  // One there-and-back trip takes twice the length. For t = 5 and length 3, wrapped is 5, its
  // distance from 3 is 2, and the result is 1.
  const float wrapped = Repeat(t, length * 2.0f);
  return length - std::fabs(wrapped - length);
}

float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot and lands on it exactly. A negative maxDelta
  // never passes this test, so differing values move apart.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

}  // namespace Mathf

// ---- Vectors ----

float Vector2::Magnitude() const {
  return std::sqrt(SqrMagnitude());
}
Vector2 Vector2::Normalized() const {
  return NormalizedOrZero(*this);
}
float Vector2::Distance(Vector2 a, Vector2 b) {
  return (a - b).Magnitude();
}
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  return MoveTowardsImpl(current, target, maxDistanceDelta);
}

float Vector3::Magnitude() const {
  return std::sqrt(SqrMagnitude());
}
Vector3 Vector3::Normalized() const {
  return NormalizedOrZero(*this);
}
float Vector3::Distance(Vector3 a, Vector3 b) {
  return (a - b).Magnitude();
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  return MoveTowardsImpl(current, target, maxDistanceDelta);
}

float Vector4::Magnitude() const {
  return std::sqrt(SqrMagnitude());
}
Vector4 Vector4::Normalized() const {
  return NormalizedOrZero(*this);
}
float Vector4::Distance(Vector4 a, Vector4 b) {
  return (a - b).Magnitude();
}
Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  return MoveTowardsImpl(current, target, maxDistanceDelta);
}

// ---- Quaternion ----

Quaternion Quaternion::Normalized() const {
  const float magnitude = std::sqrt(Dot(*this, *this));
  // Falls back to the identity rather than zeros, so the result is still a usable rotation.
  if (magnitude < kNormalizeMinMagnitude) return Identity();
  return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

// The conjugate divided by the squared length, so it also inverts non-unit quaternions: w = 2
// alone has norm 4 and gives w = 0.5. A zero quaternion has no inverse and yields zeros.
Quaternion Quaternion::Inverse() const {
  const float norm = Dot(*this, *this);
  if (norm == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
  return {-x / norm, -y / norm, -z / norm, w / norm};
}

Vector3 Quaternion::EulerAngles() const {
  // With q = qY * qX * qZ and half angles hx, hy, hz:
  //   w + x = (cos hx + sin hx) cos(hy - hz)    y - z = (cos hx + sin hx) sin(hy - hz)
  //   w - x = (cos hx - sin hx) cos(hy + hz)    y + z = (cos hx - sin hx) sin(hy + hz)
  // Reading the angles off these pairs stays accurate right up to gimbal lock, where a rotation
  // matrix route loses most of its digits, and needs no normalisation.
  const float plus = std::sqrt((w + x) * (w + x) + (y - z) * (y - z));   // cos hx + sin hx
  const float minus = std::sqrt((w - x) * (w - x) + (y + z) * (y + z));  // cos hx - sin hx
  const float total = plus + minus;
  // An all-zero quaternion describes no rotation and would leave the ratios below undefined.
  if (total == 0.0f) return Vector3::Zero();

  // The difference is 2 sin hx and the total 2 cos hx, so their ratio is tan hx and any common
  // scale cancels. Neither root is negative, which keeps halfX within 45 degrees of zero and x
  // within 90.
  const float halfX = std::atan2(plus - minus, total);
  float sumHalf;   // hy + hz
  float diffHalf;  // hy - hz
  if (minus <= kGimbalLock * total) {
    // x at +90: only y - z is defined; z is 0.
    diffHalf = std::atan2(y - z, w + x);
    // Equal halves cancel in the z term of the result and give y the whole turn, 2 * diffHalf.
    sumHalf = diffHalf;
  } else if (plus <= kGimbalLock * total) {
    // x at -90: only y + z is defined; z is 0.
    sumHalf = std::atan2(y + z, w - x);
    diffHalf = sumHalf;
  } else {
    // Away from the poles both pairs are well defined. atan2 fixes each angle only up to a full
    // turn, which WrapDegrees removes at the end.
    sumHalf = std::atan2(y + z, w - x);
    diffHalf = std::atan2(y - z, w + x);
  }
  // Adding the halves gives 2 hy, the full y angle, and subtracting them gives 2 hz, so only halfX
  // needs doubling.
  return {WrapDegrees(2.0f * halfX * Mathf::kRad2Deg), WrapDegrees((sumHalf + diffHalf) * Mathf::kRad2Deg),
          WrapDegrees((sumHalf - diffHalf) * Mathf::kRad2Deg)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The relative rotation's half angle via atan2 stays precise for small angles, where acos of a dot
  // product near 1 would not, and does not need unit inputs.
  const Quaternion d = a.Inverse() * b;
  const float vectorPart = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // q and -q are the same rotation, so the sign of w is dropped. This keeps the result between 0
  // and 180; without it, b = -a would read as 360 instead of 0.
  return 2.0f * std::atan2(vectorPart, std::fabs(d.w)) * Mathf::kRad2Deg;
}

// The axis may have any length, but one too short to normalise gives the identity. 90 degrees
// about y uses a half angle of 45 and gives about (0, 0.707, 0, 0.707).
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  if (unit == Vector3::Zero()) return Identity();
  const float half = degrees * Mathf::kDeg2Rad * 0.5f;
  const float sinHalf = std::sin(half);
  return {unit.x * sinHalf, unit.y * sinHalf, unit.z * sinHalf, std::cos(half)};
}

// The rightmost factor acts first, so a point is turned about z, then x, then y. EulerAngles is
// derived for this very order; change both together.
Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
         AngleAxis(zDegrees, Vector3::Forward());
}

// Expects a unit quaternion, as nothing here divides by its length.
Vector3 operator*(Quaternion q, Vector3 point) {
  // v' = v + w t + u x t with u the vector part and t = 2 (u x v).
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::Cross(u, point) * 2.0f;
  // For 90 degrees about z and the point (1, 0, 0), t is (0, 1.414, 0), t * w adds (0, 1, 0) and u
  // x t adds (-1, 0, 0), giving (0, 1, 0).
  return point + t * q.w + Vector3::Cross(u, t);
}

// ---- Matrix4x4 ----

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Each of the first three columns is a rotated axis times its scale and the fourth is the
  // position, so a point is scaled, then rotated, then moved. The rotation must have unit length.
  const Quaternion& q = rotation;
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r;
  r(0, 0) = (1.0f - 2.0f * (yy + zz)) * scale.x;
  // With 90 degrees about z and scale.x = 2, wz is 0.5, so this entry is 2 and the one above it 0:
  // the x axis maps to (0, 2, 0).
  r(1, 0) = 2.0f * (xy + wz) * scale.x;
  r(2, 0) = 2.0f * (xz - wy) * scale.x;
  r(0, 1) = 2.0f * (xy - wz) * scale.y;
  r(1, 1) = (1.0f - 2.0f * (xx + zz)) * scale.y;
  r(2, 1) = 2.0f * (yz + wx) * scale.y;
  r(0, 2) = 2.0f * (xz + wy) * scale.z;
  r(1, 2) = 2.0f * (yz - wx) * scale.z;
  r(2, 2) = (1.0f - 2.0f * (xx + yy)) * scale.z;
  r(0, 3) = position.x;
  r(1, 3) = position.y;
  r(2, 3) = position.z;
  r(3, 3) = 1.0f;
  return r;
}

float& Matrix4x4::operator()(int32_t row, int32_t col) {
  assert(row >= 0 && row < 4 && col >= 0 && col < 4);
  // Column-major: row 1, column 2 is element 9, and the translation sits in elements 12 to 14. The
  // assert vanishes in NDEBUG builds, so callers must keep both indices within 0 to 3.
  return m[static_cast<size_t>(col * 4 + row)];
}

float Matrix4x4::operator()(int32_t row, int32_t col) const {
  assert(row >= 0 && row < 4 && col >= 0 && col < 4);
  return m[static_cast<size_t>(col * 4 + row)];
}

// The product applies b first, then a. It is built in a separate matrix, so assigning it back to
// either operand works.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int32_t row = 0; row < 4; ++row) {
    for (int32_t col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int32_t k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      r(row, col) = sum;
    }
  }
  return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 r;
  for (int32_t row = 0; row < 4; ++row) {
    for (int32_t col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  }
  return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion through the 2x2 sub-determinants of the top two and bottom two rows.
  const Matrix4x4& a = *this;
  // s0 to s5 take the column pairs 01, 02, 03, 12, 13 and 23 of the top rows; c0 to c5 take the
  // same pairs of the bottom rows. Thus each s pairs with the c of the two remaining columns, s0
  // with c5 and so on.
  const float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  const float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  const float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  const float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  const float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  const float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  const float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  const float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  const float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  const float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  const float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  const float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);

  // For a diagonal of 2, 3, 4, 1 only s0 = 6 and c5 = 4 are non-zero, so det is 24 and r(0, 0)
  // becomes 3 * 4 / 24 = 0.5.
  const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // A matrix without a usable inverse yields a default-constructed one instead of an error.
  if (det == 0.0f || !std::isfinite(det)) return Matrix4x4{};
  const float inv = 1.0f / det;
  // A determinant so small that its reciprocal overflows is as good as singular.
  if (!std::isfinite(inv)) return Matrix4x4{};

  Matrix4x4 r;
  // These are the cofactors, already transposed, over the determinant. The left two columns draw
  // on the c terms and the right two on the s terms; a wrong sign or index spoils just some
  // entries, so test with a full matrix, not a diagonal one.
  r(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * inv;
  r(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * inv;
  r(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * inv;
  r(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * inv;
  r(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * inv;
  r(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * inv;
  r(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * inv;
  r(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * inv;
  r(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * inv;
  r(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * inv;
  r(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * inv;
  r(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * inv;
  r(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * inv;
  r(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * inv;
  r(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * inv;
  r(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * inv;
  return r;
}

// Divides by w for projective matrices. A point with w = 0 gives infinities or NaN. When the
// bottom row is 0, 0, 0, 1, w is 1 and MultiplyPoint3x4 gives the same result for less work.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Matrix4x4& a = *this;
  const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
  return MultiplyPoint3x4(p) / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out the fourth column, so translation does not affect directions; rotation and scale
// still do.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

// ---- Colours ----

Color32 ToColor32(Color color) {
  return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)};
}

// Dividing by 255, not 256, makes a full byte exactly 1, and ToColor32 turns each result back into
// the same byte.
Color ToColor(Color32 color) {
  return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// ---- Bounds ----

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
  // Stores the middle and half the size: corners (0, 0, 0) and (2, 4, 6) give (1, 2, 3) for both.
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(Vector3 p) const {
  const Vector3 lo = Min();
  const Vector3 hi = Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// The present box stays part of the union, so to enclose a set of points, start from a box around
// one of them.
void Bounds::Encapsulate(Vector3 point) {
  *this = FromMinMax(ComponentMin(Min(), point), ComponentMax(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(ComponentMin(Min(), other.Min()), ComponentMax(Max(), other.Max()));
}

// Boxes overlap only if their spans meet on all three axes. Touching counts: x spans 0 to 1 and 1
// to 2 meet.
bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 lo = Min();
  const Vector3 hi = Max();
  const Vector3 otherLo = other.Min();
  const Vector3 otherHi = other.Max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
         lo.z <= otherHi.z && hi.z >= otherLo.z;
}

// ---- Printing ----

std::ostream& operator<<(std::ostream& os, Vector2 v) {
  return WriteTuple(os, v.x, v.y);
}
std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return WriteTuple(os, v.x, v.y, v.z);
}
std::ostream& operator<<(std::ostream& os, Vector4 v) {
  return WriteTuple(os, v.x, v.y, v.z, v.w);
}
std::ostream& operator<<(std::ostream& os, Vector2Int v) {
  return os << '(' << v.x << ", " << v.y << ')';
}
std::ostream& operator<<(std::ostream& os, Vector3Int v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return WriteTuple(os, q.x, q.y, q.z, q.w);
}

// Prints row by row, although storage runs by column.
std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix) {
  os << '[';
  for (int32_t row = 0; row < 4; ++row) {
    if (row > 0) os << "; ";
    WriteTuple(os, matrix(row, 0), matrix(row, 1), matrix(row, 2), matrix(row, 3));
  }
  return os << ']';
}

std::ostream& operator<<(std::ostream& os, Rect rect) {
  os << "(x:";
  WriteFloat(os, rect.x);
  os << ", y:";
  WriteFloat(os, rect.y);
  os << ", width:";
  WriteFloat(os, rect.width);
  os << ", height:";
  WriteFloat(os, rect.height);
  return os << ')';
}

std::ostream& operator<<(std::ostream& os, Color color) {
  os << "RGBA";
  return WriteTuple(os, color.r, color.g, color.b, color.a);
}

std::ostream& operator<<(std::ostream& os, Color32 color) {
  // The channels are widened to int because a stream would print uint8_t as a character.
  return os << "RGBA(" << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << ", " << int{color.a}
            << ')';
}

std::ostream& operator<<(std::ostream& os, const Bounds& bounds) {
  return os << "Center: " << bounds.center << ", Extents: " << bounds.extents;
}

}  // namespace engine
