#pragma once
// The one place where UTF-8 text meets the UTF-16 code units the game counts in: lengths, indices and key
// sizes that the original measured in characters use these helpers, so every subsystem agrees on them.
// Decoding, the validity check and the replacement of ill-formed parts are the engine's (engine/ui/Utf16.h),
// so the game, the interface's text metric and its input fields read bytes alike; the white-space set and
// Trim are the game's own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

class Utf16 {
 public:
  // Invalid UTF-8 (stray continuation bytes, overlong forms, surrogates, truncated sequences) becomes one
  // U+FFFD per maximal invalid subsequence, the way the platform's lenient decoder reads it.
  static std::u16string FromUtf8(std::string_view utf8);
  // An unpaired surrogate becomes U+FFFD.
  static std::string ToUtf8(std::u16string_view utf16);

  // Number of UTF-16 code units the text decodes to (invalid bytes counted as their U+FFFD).
  static size_t Length(std::string_view utf8);
  static bool IsValidUtf8(std::string_view bytes);
  // The bytes as valid UTF-8: already valid text comes back unchanged, invalid parts become U+FFFD.
  static std::string Sanitize(std::string_view bytes);

  // The platform's white-space set (ASCII tab to carriage return, space, U+0085, U+00A0, U+1680,
  // U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
  static bool IsWhiteSpace(char32_t codePoint);
  // The text without leading and trailing white space.
  static std::string_view Trim(std::string_view utf8);
};

}  // namespace tv
