#include "engine/core/Random.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/EngineError.h"

namespace engine {
namespace {

// xoshiro128** for the draws, seeded through splitmix64 so that nearby seeds give unrelated streams.
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint32_t RotateLeft(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

// Shortest text that reads back as the same double, independent of locale.
std::string NumberText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

std::string NumberText(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

// A forced double is judged as the float it would be returned as, so a script may write 0.1 for 0.1f.
// Values beyond the float range are refused before converting, where conversion would be undefined.
std::optional<float> ToFloat(double value) {
  const double largest = std::numeric_limits<float>::max();
  if (!(value >= -largest && value <= largest)) return std::nullopt;
  return static_cast<float>(value);
}

[[noreturn]] void ThrowOutOfRange(double value, const std::string& call, const std::string& rule) {
  throw EngineError("Random: forced value " + NumberText(value) + " does not fit " + call + ": " + rule);
}

}  // namespace

Random::Random(uint64_t seed) {
  Seed(seed);
}

void Random::Seed(uint64_t seed) {
  // splitmix64 is a bijection of its counter, so two consecutive outputs are never both zero and the
  // xoshiro state can never be the all-zero state it cannot leave.
  const uint64_t first = SplitMix64(seed);
  const uint64_t second = SplitMix64(seed);
  state_ = {static_cast<uint32_t>(first), static_cast<uint32_t>(first >> 32), static_cast<uint32_t>(second),
            static_cast<uint32_t>(second >> 32)};
}

uint32_t Random::NextUInt() {
  const uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
  const uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 11);
  return result;
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
  if (maxExclusive <= min) return min;
  if (!forced_.empty()) {
    const double value = forced_.front();
    const bool fits =
        std::isfinite(value) && value == std::floor(value) && value >= min && value < maxExclusive;
    if (!fits) {
      ThrowOutOfRange(
          value, "Range(" + std::to_string(min) + ", " + std::to_string(maxExclusive) + ")",
          "must be an integer in [" + std::to_string(min) + ", " + std::to_string(maxExclusive) + ")");
    }
    forced_.pop_front();
    return static_cast<int32_t>(value);
  }
  // The span needs 64 bits: INT32_MIN..INT32_MAX holds 2^32 - 1 values. Multiply-shift keeps the bias
  // below span / 2^32 without rejection loops, so each call takes exactly one draw.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(min));
  const uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::Range(float a, float b) {
  if (!forced_.empty()) {
    const double value = forced_.front();
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    const std::optional<float> single = ToFloat(value);
    if (!single || *single < low || *single > high) {
      ThrowOutOfRange(value, "Range(" + NumberText(a) + ", " + NumberText(b) + ")",
                      "must be within [" + NumberText(low) + ", " + NumberText(high) + "]");
    }
    forced_.pop_front();
    return *single;
  }
  const float t = UnitFromDraw();
  // Weighted sum in double: each product of two floats is exact there and cannot overflow, so t = 0 gives
  // a, t = 1 gives b, and rounding the convex combination can never leave [min(a, b), max(a, b)].
  const double mixed = (1.0 - static_cast<double>(t)) * a + static_cast<double>(t) * b;
  return static_cast<float>(mixed);
}

float Random::Value01() {
  if (!forced_.empty()) {
    const double value = forced_.front();
    const std::optional<float> single = ToFloat(value);
    if (!single || *single < 0.0f || *single > 1.0f)
      ThrowOutOfRange(value, "Value01()", "must be within [0, 1]");
    forced_.pop_front();
    return *single;
  }
  return UnitFromDraw();
}

float Random::UnitFromDraw() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

void Random::Force(std::initializer_list<double> values) {
  forced_.insert(forced_.end(), values);
}

void Random::ClearForced() {
  forced_.clear();
}

size_t Random::ForcedCount() const {
  return forced_.size();
}

}  // namespace engine
