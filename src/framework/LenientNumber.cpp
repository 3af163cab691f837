#include "framework/LenientNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tv {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsAsciiWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Strips the white space and the sign; false when nothing is left.
bool SplitSign(std::string_view& text, bool& negative) {
  while (!text.empty() && IsAsciiWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiWhiteSpace(text.back())) text.remove_suffix(1);
  negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  return !text.empty();
}

}  // namespace

std::optional<int32_t> LenientNumber::ParseInt32(std::string_view text) {
  const std::optional<int64_t> wide = ParseInt64(text);
  if (!wide || *wide < std::numeric_limits<int32_t>::min() || *wide > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(*wide);
}

std::optional<int64_t> LenientNumber::ParseInt64(std::string_view text) {
  bool negative = false;
  if (!SplitSign(text, negative)) return std::nullopt;
  // The magnitude may reach 2^63, the size of the most negative value.
  constexpr uint64_t kLimit = uint64_t{1} << 63;
  uint64_t magnitude = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    const auto digit = static_cast<uint64_t>(c - '0');
    if (magnitude > (kLimit - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  if (negative)
    return magnitude == kLimit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
  if (magnitude == kLimit) return std::nullopt;
  return static_cast<int64_t>(magnitude);
}

std::optional<float> LenientNumber::ParseFloat(std::string_view text) {
  bool negative = false;
  if (!SplitSign(text, negative)) return std::nullopt;
  // from_chars would also take "inf", "nan" and a second sign; only digits or "." may start the number.
  if (!IsDigit(text.front()) && text.front() != '.') return std::nullopt;
  if (text.front() == '.' && (text.size() < 2 || !IsDigit(text[1]))) return std::nullopt;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  float value = 0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (end != last) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    double wide = 0;
    const auto [wideEnd, wideError] = std::from_chars(first, last, wide, std::chars_format::general);
    // Below the float range the value rounds to zero; above it there is no finite reading.
    if (wideEnd != last || (wideError == std::errc() && std::fabs(wide) >= 1.0)) return std::nullopt;
    if (wideError == std::errc::result_out_of_range) {
      // Beyond double as well: decide by the exponent's sign.
      const auto e = text.find_first_of("eE");
      if (e == std::string_view::npos || e + 1 >= text.size() || text[e + 1] != '-') return std::nullopt;
    }
    value = 0;
  } else if (error != std::errc()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace tv
