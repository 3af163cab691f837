#pragma once
// Small value types for positions, rotations, transforms, rectangles, bounds and colours, plus the
// scalar helpers in Mathf. Single-precision float throughout; equality is exact (bitwise-equal values
// compare equal, NaN never does), so compare computed results with a tolerance.
//
// Conventions:
//  - Space is left-handed with y up, x right and z forward. A positive rotation about an axis turns
//    clockwise when looking along the axis from the origin (+90 about y takes forward to right).
//  - Unary queries are members (v.Magnitude(), q.Inverse(), m.Transpose()); functions of two values
//    are static members (Vector3::Dot(a, b), Quaternion::Angle(a, b)).
//  - Angles are in degrees at every public boundary.
#include <array>
#include <cstdint>
#include <iosfwd>

namespace engine {

namespace Mathf {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The smallest positive float: the threshold for "strictly not zero", not a comparison tolerance.
inline constexpr float kEpsilon = 1.40129846e-45f;

// NaN passes through unchanged.
constexpr float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

// t is clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Equal within a relative tolerance of 1e-6, with a floor of 8 float epsilons near zero.
bool Approximately(float a, float b);

// Float to int conversions saturate at the int32 range and give 0 for NaN (the conversion the ARM
// devices perform), instead of the undefined behaviour of a plain cast.
int32_t RoundToInt(float value);  // halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2
int32_t FloorToInt(float value);
int32_t CeilToInt(float value);
int32_t TruncateToInt(float value);  // towards zero: 2.7 -> 2, -2.7 -> -2

// Wraps t into [0, length].
float Repeat(float t, float length);
// Moves t back and forth between 0 and length.
float PingPong(float t, float length);

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) {
  return value >= 0.0f ? 1.0f : -1.0f;
}

// Steps current towards target by at most maxDelta, landing exactly on target.
float MoveTowards(float current, float target, float maxDelta);

}  // namespace Mathf

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }

  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // The zero vector when the magnitude is below 1e-5.
  Vector2 Normalized() const;

  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);

  friend constexpr bool operator==(Vector2, Vector2) = default;
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
  friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }

  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // The zero vector when the magnitude is below 1e-5.
  Vector3 Normalized() const;

  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Right x Up = Forward in this left-handed space.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b);
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);

  friend constexpr bool operator==(Vector3, Vector3) = default;
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
  friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
};

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // The zero vector when the magnitude is below 1e-5.
  Vector4 Normalized() const;

  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b);
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);

  friend constexpr bool operator==(Vector4, Vector4) = default;
  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
  friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
  friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
  friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
};

namespace detail {
// Two's-complement wrap-around, as the original integer arithmetic did, without signed overflow.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
}  // namespace detail

// Integer grid coordinates. Arithmetic wraps around on overflow.
struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {detail::WrapAdd(a.x, b.x), detail::WrapAdd(a.y, b.y)};
  }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {detail::WrapSub(a.x, b.x), detail::WrapSub(a.y, b.y)};
  }
  friend constexpr Vector2Int operator*(Vector2Int v, int32_t s) {
    return {detail::WrapMul(v.x, s), detail::WrapMul(v.y, s)};
  }
  friend constexpr Vector2Int operator*(int32_t s, Vector2Int v) { return v * s; }
};

struct Vector3Int {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {detail::WrapAdd(a.x, b.x), detail::WrapAdd(a.y, b.y), detail::WrapAdd(a.z, b.z)};
  }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {detail::WrapSub(a.x, b.x), detail::WrapSub(a.y, b.y), detail::WrapSub(a.z, b.z)};
  }
  friend constexpr Vector3Int operator*(Vector3Int v, int32_t s) {
    return {detail::WrapMul(v.x, s), detail::WrapMul(v.y, s), detail::WrapMul(v.z, s)};
  }
  friend constexpr Vector3Int operator*(int32_t s, Vector3Int v) { return v * s; }
};

// Conversions between the vector kinds are explicit so a dropped z is always visible at the call site.
constexpr Vector3 ToVector3(Vector2 v) {
  return {v.x, v.y, 0.0f};
}
constexpr Vector2 ToVector2(Vector3 v) {
  return {v.x, v.y};
}
constexpr Vector2 ToVector2(Vector2Int v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
constexpr Vector3 ToVector3(Vector3Int v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// A rotation. Operations that rotate (operator* with a vector, EulerAngles) expect a unit quaternion;
// Normalized() gives one.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Identity when the magnitude is below 1e-5.
  Quaternion Normalized() const;
  // The zero quaternion has no inverse and gives the zero quaternion.
  Quaternion Inverse() const;
  // Each angle in [0, 360), such that Euler(EulerAngles()) is this rotation. x is taken in [-90, 90]
  // (reported as [270, 360) or [0, 90]); in gimbal lock (x at +-90) z is 0 and y carries the turn.
  Vector3 EulerAngles() const;

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The angle in degrees of the rotation that takes a to b, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  // A rotation by degrees about axis (normalised here); identity for a zero axis.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Rotates about z, then x, then y: Euler(v) == AngleAxis(v.y, Up) * AngleAxis(v.x, Right) *
  // AngleAxis(v.z, Forward).
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

  friend constexpr bool operator==(Quaternion, Quaternion) = default;
  // a * b rotates by b first, then by a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vector3 operator*(Quaternion q, Vector3 point);
};

// A 4x4 matrix stored column-major: m[col * 4 + row], so m[12..14] hold the translation.
// (row, col) reads and writes an element. The default value is all zeros.
struct Matrix4x4 {
  std::array<float, 16> m{};

  static constexpr Matrix4x4 Identity() {
    return {{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}};
  }
  // Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

  float& operator()(int32_t row, int32_t col);
  float operator()(int32_t row, int32_t col) const;

  // The general inverse. A singular matrix gives all zeros, as does one whose determinant is too
  // small for its reciprocal to be a float.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  // Full transform with the perspective divide by the resulting w (a w of 0 gives infinities).
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform: ignores the bottom row, no divide.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Direction transform: the upper 3x3 only, no translation.
  Vector3 MultiplyVector(Vector3 vector) const;

  friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

// An axis-aligned rectangle from its minimum corner (x, y) with a width and height.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Points on any of the four edges are inside. A negative width or height contains nothing.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= xMin() && point.x <= xMax() && point.y >= yMin() && point.y <= yMax();
  }
  // True when the interiors share area; rectangles that only touch along an edge do not overlap.
  constexpr bool Overlaps(Rect other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }

  friend constexpr bool operator==(Rect, Rect) = default;
};

// A linear colour with channels nominally in [0, 1]. Alpha defaults to 1, so Color{r, g, b} is opaque
// (and Color{} is opaque black, not Clear()).
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // The warm yellow the game's art was tuned against (235/255 green, 4/255 blue), not pure (1, 1, 0).
  static constexpr Color Yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

  // t is clamped to [0, 1]; alpha is interpolated too.
  static constexpr Color Lerp(Color a, Color b, float t) {
    const float c = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * c, a.g + (b.g - a.g) * c, a.b + (b.b - a.b) * c, a.a + (b.a - a.a) * c};
  }

  friend constexpr bool operator==(Color, Color) = default;
  // All four channels, alpha included; results are not clamped.
  friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  friend constexpr Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
  friend constexpr Color operator*(float s, Color p) { return p * s; }
};

// A colour as four bytes. Alpha defaults to 255, matching Color.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  friend constexpr bool operator==(Color32, Color32) = default;
};

// Each channel clamped to [0, 1] (NaN counts as 0), scaled by 255 in float, halves rounded to even.
Color32 ToColor32(Color color);
// Each channel divided by 255.
Color ToColor(Color32 color);

// An axis-aligned box around center reaching extents (half the size) along each axis.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  static Bounds FromMinMax(Vector3 min, Vector3 max);

  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr Vector3 Size() const { return extents * 2.0f; }

  // Points on the faces are inside.
  bool Contains(Vector3 point) const;
  // Grows the box just enough to hold the point (or the other box).
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  // Boxes that touch on a face intersect.
  bool Intersects(const Bounds& other) const;

  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// Readable forms for test failure messages, with each float printed in its shortest exact form.
std::ostream& operator<<(std::ostream& os, Vector2 v);
std::ostream& operator<<(std::ostream& os, Vector3 v);
std::ostream& operator<<(std::ostream& os, Vector4 v);
std::ostream& operator<<(std::ostream& os, Vector2Int v);
std::ostream& operator<<(std::ostream& os, Vector3Int v);
std::ostream& operator<<(std::ostream& os, Quaternion q);
std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix);
std::ostream& operator<<(std::ostream& os, Rect rect);
std::ostream& operator<<(std::ostream& os, Color color);
std::ostream& operator<<(std::ostream& os, Color32 color);
std::ostream& operator<<(std::ostream& os, const Bounds& bounds);

}  // namespace engine
