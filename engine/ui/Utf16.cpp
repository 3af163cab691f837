/*
 * Converts text between UTF-8 and UTF-16, and measures or cuts UTF-8 by UTF-16 units. All reading
 * of UTF-8 goes through DecodeUtf8, which moves the caller's position forward by at least one
 * byte, so the loops in the other functions end on every input and agree on where a replacement
 * falls. Code points are turned back into bytes by AppendUtf8. Nothing is kept between calls.
 */
#include "engine/ui/Utf16.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

size_t Utf16Units(char32_t codePoint) {
  return codePoint >= 0x10000 ? 2 : 1;
}

}  // namespace

Utf8CodePoint DecodeUtf8(std::string_view utf8, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(utf8[i]); };
  // The lead is consumed before it is checked, so even a rejected byte moves pos on; loops that
  // run until pos reaches the end depend on it.
  const uint8_t lead = byte(pos++);
  if (lead < 0x80) return {lead, true};
  int needed = 0;
  char32_t cp = 0;
  uint8_t low = 0x80;  // the allowed range of the second byte
  uint8_t high = 0xBF;
  // Two-byte leads begin at 0xC2 because 0xC0 and 0xC1 could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return {kReplacement, false};  // a continuation byte, or a lead no valid sequence starts with
  }
  for (int i = 0; i < needed; ++i) {
    if (pos >= utf8.size()) return {kReplacement, false};
    const uint8_t next = byte(pos);
    // The offending byte is not consumed, so it is read afresh as the next lead: E2 82 41 gives
    // one U+FFFD and then 'A'.
    if (next < (i == 0 ? low : 0x80) || next > (i == 0 ? high : 0xBF)) return {kReplacement, false};
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (next & 0x3F);
    ++pos;
  }
  return {cp, true};
}

void AppendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();)
    if (!DecodeUtf8(bytes, pos).valid) return false;
  return true;
}

std::string ValidUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t pos = 0; pos < bytes.size();) {
    const size_t start = pos;
    // The flag is tested rather than the value, since a well-formed U+FFFD decodes to the same
    // value as an error.
    if (DecodeUtf8(bytes, pos).valid)
      out.append(bytes.substr(start, pos - start));
    else
      AppendUtf8(out, kReplacement);
  }
  return out;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // One unit per byte is enough: four bytes make at most two units, and an ill-formed part of one
  // or more bytes makes one.
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodeUtf8(utf8, i).value;
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600 after the subtraction; its top bits 0x3D give D83D and its low ten
      // bits 0x200 give DE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    char32_t cp = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
           (static_cast<char32_t>(utf16[i + 1]) - 0xDC00);
      ++i;
    }
    AppendUtf8(out, cp);  // a lone surrogate becomes U+FFFD there
  }
  return out;
}

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (size_t i = 0; i < utf8.size();) units += Utf16Units(DecodeUtf8(utf8, i).value);
  return units;
}

std::string TruncateUtf16(std::string_view utf8, size_t units) {
  size_t taken = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t next = i;
    const size_t width = Utf16Units(DecodeUtf8(utf8, next).value);
    // With units at 2, 'a' followed by U+1F600 stops here because 1 + 2 exceeds 2, and only 'a' is
    // returned.
    if (taken + width > units) break;
    taken += width;
    i = next;
  }
  // The original bytes are copied, so ill-formed parts are counted as one unit each but not
  // replaced.
  return std::string(utf8.substr(0, i));
}

}  // namespace engine
