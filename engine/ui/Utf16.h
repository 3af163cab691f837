#pragma once
// UTF-8 texts counted and cut in UTF-16 units, as the interface counts characters. Ill-formed UTF-8
// reads as one U+FFFD per maximal subpart of an ill-formed sequence (a stray continuation byte, an
// invalid lead, an overlong form, an encoded surrogate, a value above U+10FFFF, or the valid start of a
// sequence that is cut short), the way the platform's lenient decoder reads it; lone surrogates in
// UTF-16 read as U+FFFD. This is the one decoder of the code base: the game's text helpers forward to it.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// One code point read from a UTF-8 text.
struct Utf8CodePoint {
  char32_t value = 0;  // U+FFFD for ill-formed input
  bool valid = false;  // whether the bytes were well formed (a genuine U+FFFD is valid)
};

// Reads the code point at `pos` and advances `pos` past it, or past the maximal ill-formed subpart (at
// least one byte). `pos` must be below utf8.size().
Utf8CodePoint DecodeUtf8(std::string_view utf8, size_t& pos);
// Appends the UTF-8 form of a code point (a surrogate or a value above U+10FFFF as U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);
// Whether every byte belongs to a well-formed sequence.
bool IsValidUtf8(std::string_view bytes);
// The bytes with every ill-formed subpart replaced by U+FFFD; well-formed text comes back unchanged.
std::string ValidUtf8(std::string_view bytes);

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
size_t Utf16Length(std::string_view utf8);
// The first `units` UTF-16 units; a surrogate pair the cut would split is left out whole.
std::string TruncateUtf16(std::string_view utf8, size_t units);

}  // namespace engine
