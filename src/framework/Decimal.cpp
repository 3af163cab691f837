/*
 * Holds a decimal as sign, unsigned integer and count of decimals, and does all its work in
 * 128-bit integer arithmetic, so no binary fraction is involved. Operations that drop digits
 * divide by a power of ten, with or without rounding, and those that add decimals multiply. Each
 * builds a new value through the private constructor, which expects a magnitude and scale already
 * in range.
 */
#include "framework/Decimal.h"

#include <algorithm>
#include <stdexcept>

namespace tv {
namespace {

using Magnitude = unsigned __int128;
constexpr Magnitude kLimit = Magnitude{1} << 96;

Magnitude PowerOfTen(int32_t power) {
  Magnitude value = 1;
  for (int32_t i = 0; i < power; ++i) value *= 10;
  return value;
}

// Needs dropDigits of at least 1, which the callers ensure: the divisor is then even and half is
// exact. With 0, remainder and half would both be 0 and odd values would go up by one. Dropping
// one digit turns 25 into 2 and 35 into 4.
Magnitude RoundedQuotient(Magnitude value, int32_t dropDigits) {
  const Magnitude divisor = PowerOfTen(dropDigits);
  Magnitude quotient = value / divisor;
  const Magnitude remainder = value % divisor;
  const Magnitude half = divisor / 2;
  if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
  return quotient;
}

}  // namespace

Decimal::Decimal(int64_t value) : Decimal(value, 0) {}

// The negation happens in unsigned 128-bit arithmetic, so even the smallest int64_t, which has no
// positive counterpart in 64 bits, gets its right magnitude.
Decimal::Decimal(int64_t unscaled, int32_t scale)
    : Decimal(unscaled < 0,
              unscaled < 0 ? Magnitude(0) - static_cast<Magnitude>(static_cast<__int128>(unscaled))
                           : static_cast<Magnitude>(unscaled),
              CheckedScale(scale, "Decimal")) {}

// Clears the sign of zero here, so -0.4 rounded to no decimals becomes plain 0 and equality can
// compare signs first.
Decimal::Decimal(bool negative, Magnitude magnitude, int32_t scale)
    : magnitude_(magnitude), negative_(negative && magnitude != 0), scale_(static_cast<uint8_t>(scale)) {}

int32_t Decimal::CheckedScale(int32_t scale, const char* operation) {
  if (scale < 0 || scale > kMaxScale) {
    throw std::out_of_range(std::string(operation) + ": scale " + std::to_string(scale) + " is outside 0.." +
                            std::to_string(kMaxScale));
  }
  return scale;
}

Decimal Decimal::DivideByPowerOfTen(int32_t power) const {
  CheckedScale(power, "Decimal::DivideByPowerOfTen");
  int32_t scale = scale_ + power;
  Magnitude magnitude = magnitude_;
  // Dividing only raises the scale; digits are lost solely when it passes 28.
  if (scale > kMaxScale) {
    magnitude = RoundedQuotient(magnitude, scale - kMaxScale);
    scale = kMaxScale;
  }
  // Drops trailing zeros, including those the value had before: 1.50 divided by 10^0 becomes 1.5.
  // Zero ends at scale 0.
  while (scale > 0 && magnitude % 10 == 0) {
    magnitude /= 10;
    --scale;
  }
  return Decimal(negative_, magnitude, scale);
}

Decimal Decimal::RoundHalfEven(int32_t decimals) const {
  CheckedScale(decimals, "Decimal::RoundHalfEven");
  if (scale_ <= decimals) return *this;
  return Decimal(negative_, RoundedQuotient(magnitude_, scale_ - decimals), decimals);
}

Decimal Decimal::Truncate(int32_t decimals) const {
  CheckedScale(decimals, "Decimal::Truncate");
  if (scale_ <= decimals) return *this;
  // The magnitude carries no sign, so integer division cuts toward zero: -1.29 to one decimal is
  // 129 / 10 = 12, or -1.2.
  return Decimal(negative_, magnitude_ / PowerOfTen(scale_ - decimals), decimals);
}

Decimal Decimal::PadScale(int32_t decimals) const {
  CheckedScale(decimals, "Decimal::PadScale");
  if (scale_ >= decimals) return *this;
  const Magnitude factor = PowerOfTen(decimals - scale_);
  // magnitude_ < 2^96 and factor <= 10^28 < 2^94, so the product fits 128 bits before the check.
  if (magnitude_ != 0 && magnitude_ >= (kLimit + factor - 1) / factor) {
    throw std::overflow_error("Decimal::PadScale: " + ToString() + " with " + std::to_string(decimals) +
                              " decimals does not fit 96 bits");
  }
  return Decimal(negative_, magnitude_ * factor, decimals);
}

std::string Decimal::ToString() const {
  std::string digits;
  Magnitude rest = magnitude_;
  // Digits come out lowest first, and the loop body runs once even for zero. Zeros are then added
  // until one digit stands before the point: 5 with scale 2 becomes "500", reversed "005", then
  // "0.05".
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(rest % 10)));
    rest /= 10;
  } while (rest != 0);
  while (digits.size() <= scale_) digits.push_back('0');
  std::reverse(digits.begin(), digits.end());
  if (scale_ > 0) digits.insert(digits.end() - scale_, '.');
  return negative_ ? "-" + digits : digits;
}

bool operator==(const Decimal& a, const Decimal& b) {
  if (a.negative_ != b.negative_) return false;
  // Bring the finer one down rather than the coarser one up: scaling up could pass 128 bits.
  const Decimal& fine = a.scale_ >= b.scale_ ? a : b;
  const Decimal& coarse = a.scale_ >= b.scale_ ? b : a;
  const Decimal::Magnitude factor = PowerOfTen(fine.scale_ - coarse.scale_);
  // 1.50 against 1.5 has factor 10: 150 divides evenly and 150 / 10 equals 15. A remainder means
  // the finer value has digits the coarser one lacks.
  return fine.magnitude_ % factor == 0 && fine.magnitude_ / factor == coarse.magnitude_;
}

}  // namespace tv
