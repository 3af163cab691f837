/*
 * Hands conversion, length and validity checks straight to the engine's UTF-8 routines and adds a
 * white-space test and a trim. Trim decodes one code point at a time from each end until the
 * white-space test fails. Its result is a view into the caller's bytes, so it lives no longer than
 * they do.
 */
#include "framework/Utf16.h"

#include "engine/ui/Utf16.h"

namespace tv {

std::u16string Utf16::FromUtf8(std::string_view utf8) {
  return engine::ToUtf16(utf8);
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
  return engine::ToUtf8(utf16);
}

size_t Utf16::Length(std::string_view utf8) {
  return engine::Utf16Length(utf8);
}

bool Utf16::IsValidUtf8(std::string_view bytes) {
  return engine::IsValidUtf8(bytes);
}

std::string Utf16::Sanitize(std::string_view bytes) {
  return engine::ValidUtf8(bytes);
}

bool Utf16::IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view Utf16::Trim(std::string_view utf8) {
  size_t begin = 0;
  while (begin < utf8.size()) {
    size_t next = begin;
    if (!IsWhiteSpace(engine::DecodeUtf8(utf8, next).value)) break;
    begin = next;
  }
  // Walk back to each code point's lead byte: continuation bytes are 10xxxxxx.
  size_t end = utf8.size();
  while (end > begin) {
    size_t lead = end - 1;
    while (lead > begin && (static_cast<uint8_t>(utf8[lead]) & 0xC0) == 0x80 && end - lead < 4) --lead;
    size_t probe = lead;
    const char32_t cp = engine::DecodeUtf8(utf8, probe).value;
    // A decode that does not stop exactly at end means a malformed tail, which stays as text.
    if (probe != end || !IsWhiteSpace(cp)) break;
    end = lead;
  }
  return utf8.substr(begin, end - begin);
}

}  // namespace tv
