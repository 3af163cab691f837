#pragma once
// An exact decimal number: sign, a 96-bit unsigned integer and a scale of 0 to 28 decimals. The scale is
// part of the value's text (1.50 stays "1.50"), which the abbreviated amounts on screen rely on.
#include <cstdint>
#include <string>

namespace tv {

class Decimal {
 public:
  static constexpr int32_t kMaxScale = 28;

  constexpr Decimal() = default;
  explicit Decimal(int64_t value);
  // unscaled × 10^−scale, e.g. Decimal (125, 2) is 1.25. A scale outside 0..28 throws std::out_of_range.
  Decimal(int64_t unscaled, int32_t scale);

  bool IsNegative() const { return negative_; }
  int32_t Scale() const { return scale_; }
  bool IsZero() const { return magnitude_ == 0; }

  // The exact quotient by 10^power (0..28), keeping only the decimals it needs: 1500 / 10^3 is 1.5,
  // 1000 / 10^3 is 1. Digits beyond 28 decimals are rounded half to even.
  Decimal DivideByPowerOfTen(int32_t power) const;
  // Rounded to at most `decimals` decimals, halves to even; a value with fewer decimals is unchanged.
  Decimal RoundHalfEven(int32_t decimals) const;
  // Cut toward zero to at most `decimals` decimals; a value with fewer decimals is unchanged.
  Decimal Truncate(int32_t decimals) const;
  // The same value written with at least `decimals` decimals (1.5 → 1.50). Throws std::overflow_error when
  // the digits no longer fit 96 bits.
  Decimal PadScale(int32_t decimals) const;

  // Plain decimal text with exactly Scale () decimals and "." as the point; zero has no sign.
  std::string ToString() const;

  // By value: 1.5 equals 1.50.
  friend bool operator==(const Decimal& a, const Decimal& b);

 private:
  using Magnitude = unsigned __int128;
  Decimal(bool negative, Magnitude magnitude, int32_t scale);
  static int32_t CheckedScale(int32_t scale, const char* operation);

  Magnitude magnitude_ = 0;  // always below 2^96
  bool negative_ = false;    // never set for zero
  uint8_t scale_ = 0;
};

}  // namespace tv
