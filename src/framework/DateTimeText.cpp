/*
 * Reads a date and time from text with a small left-to-right scanner: Digits and Expect share one
 * position, and Read calls them field by field, giving up at the first mismatch. Only the shape is
 * checked here; whether the date exists is left to the DateTime constructor, whose exception is
 * turned into no result.
 */
#include "framework/DateTimeText.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/Log.h"

namespace tv {

namespace {

// Reads minDigits..maxDigits decimal digits at `at`, advancing it; none when fewer digits stand there.
std::optional<int32_t> Digits(std::string_view text, size_t& at, size_t minDigits, size_t maxDigits) {
  int32_t value = 0;
  size_t count = 0;
  // Stops at maxDigits even if more digits follow, so the surplus one fails the next Expect: in
  // "2024-123-01" the month reads as 12 and "3" is not the separator. At most four digits are
  // asked for, so the value cannot overflow.
  while (at < text.size() && count < maxDigits && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++count;
  }
  if (count < minDigits) return std::nullopt;
  return value;
}

// Moves the position only on a match.
bool Expect(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

std::optional<DateTime> Read(std::string_view text) {
  size_t at = 0;
  const std::optional<int32_t> year = Digits(text, at, 4, 4);
  if (!year || at >= text.size()) return std::nullopt;
  const char separator = text[at];
  if (separator != '-' && separator != '/') return std::nullopt;
  // The dashed form has fixed two-digit fields; the slashed one lets month, day and hour drop a zero.
  const size_t shortest = separator == '-' ? 2 : 1;
  ++at;
  const std::optional<int32_t> month = Digits(text, at, shortest, 2);
  // The second separator must equal the first, so "2024-03/05 07:08" is refused.
  if (!month || !Expect(text, at, separator)) return std::nullopt;
  const std::optional<int32_t> day = Digits(text, at, shortest, 2);
  if (!day || !Expect(text, at, ' ')) return std::nullopt;
  const std::optional<int32_t> hour = Digits(text, at, shortest, 2);
  if (!hour || !Expect(text, at, ':')) return std::nullopt;
  const std::optional<int32_t> minute = Digits(text, at, 2, 2);
  if (!minute) return std::nullopt;
  int32_t second = 0;
  // Text may end after the minute, leaving the seconds at 0. Otherwise exactly ":" and two digits
  // must finish it; trailing characters, even a space, give no match.
  if (at < text.size()) {
    if (!Expect(text, at, ':')) return std::nullopt;
    const std::optional<int32_t> read = Digits(text, at, 2, 2);
    if (!read || at != text.size()) return std::nullopt;
    second = *read;
  }
  try {
    return DateTime(*year, *month, *day, *hour, *minute, second, DateTimeKind::Utc);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<DateTime> ParseDateTimeText(std::string_view text) {
  std::optional<DateTime> read = Read(text);
  if (!read) Log::Error("Unreadable date and time: \"" + std::string(text) + "\"");
  return read;
}

}  // namespace tv
