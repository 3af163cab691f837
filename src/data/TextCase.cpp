/*
 * Changes case by turning UTF-8 into UTF-16, mapping each unit by itself and converting back.
 * ToUpper and ToLower mirror each other and share one range table, so a letter pair added to one
 * needs its counterpart in the other.
 */
#include "data/TextCase.h"

#include "framework/Utf16.h"

namespace tv {
namespace {

// Ranges where upper- and lower-case letters alternate: upper on even code points when upperEven.
struct AlternatingRange {
  char16_t first;
  char16_t last;
  bool upperEven;
};

// Both ends are inclusive. The gaps, such as 0x0130, 0x0131, 0x0138 and 0x0178, hold characters
// whose other case is not the neighbouring code point.
constexpr AlternatingRange kAlternating[] = {
    {0x0100, 0x012F, true}, {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true}, {0x0179, 0x017E, false}, {0x0460, 0x0481, true},
    {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},
};

char16_t ToUpper(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
  // 0x00F7 is the division sign, which sits among the letters but has no case.
  if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return static_cast<char16_t>(c - 0x20);
  // The capital lies outside Latin-1, so no fixed offset reaches it.
  if (c == 0x00FF) return 0x0178;
  if (c >= 0x0430 && c <= 0x044F) return static_cast<char16_t>(c - 0x20);
  if (c >= 0x0450 && c <= 0x045F) return static_cast<char16_t>(c - 0x50);
  if (c == 0x04CF) return 0x04C0;
  for (const AlternatingRange& range : kAlternating) {
    if (c < range.first || c > range.last) continue;
    // In 0x0139 to 0x0148 capitals are odd: 0x013A is even, hence lower case, and becomes 0x0139.
    const bool isUpper = ((c % 2) == 0) == range.upperEven;
    return isUpper ? c : static_cast<char16_t>(c - 1);
  }
  return c;
}

char16_t ToLower(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
  if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return static_cast<char16_t>(c + 0x20);
  if (c == 0x0178) return 0x00FF;
  if (c >= 0x0410 && c <= 0x042F) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x0400 && c <= 0x040F) return static_cast<char16_t>(c + 0x50);
  if (c == 0x04C0) return 0x04CF;
  for (const AlternatingRange& range : kAlternating) {
    if (c < range.first || c > range.last) continue;
    const bool isUpper = ((c % 2) == 0) == range.upperEven;
    // 0x0100 is even in an upperEven range, so it becomes 0x0101.
    return isUpper ? static_cast<char16_t>(c + 1) : c;
  }
  return c;
}

template <class F>
std::string MapUnits(std::string_view text, F map) {
  std::u16string units = Utf16::FromUtf8(text);
  for (char16_t& unit : units) unit = map(unit);
  return Utf16::ToUtf8(units);
}

// Byte length of the UTF-8 sequence that starts the text (1 for a stray or invalid byte).
size_t FirstSequenceLength(std::string_view text) {
  // Needs a non-empty text; FirstUpper returns early for an empty one.
  const auto lead = static_cast<unsigned char>(text[0]);
  size_t length = 1;
  if (lead >= 0xF0)
    length = 4;
  else if (lead >= 0xE0)
    length = 3;
  else if (lead >= 0xC0)
    length = 2;
  // A sequence cut off by the end counts as one byte, which also keeps the loop below in bounds.
  if (length > text.size()) return 1;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  return length;
}

}  // namespace

std::string TextCase::Upper(std::string_view text) {
  return MapUnits(text, ToUpper);
}

std::string TextCase::Lower(std::string_view text) {
  return MapUnits(text, ToLower);
}

std::string TextCase::FirstUpper(std::string_view text) {
  if (text.empty()) return {};
  const size_t length = FirstSequenceLength(text);
  // Only the head passes through UTF-16, so invalid bytes further on are not replaced.
  return Upper(text.substr(0, length)) + std::string(text.substr(length));
}

}  // namespace tv
