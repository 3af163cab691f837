#include "framework/Utf16.h"

namespace tv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at pos and advances pos. Invalid input yields kReplacement and skips the maximal
// subpart of an ill-formed sequence (at least one byte), as Unicode's "best practice" decoding does.
char32_t DecodeOne(std::string_view s, size_t& pos, bool* valid = nullptr) {
  if (valid) *valid = false;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  const uint8_t lead = byte(pos++);
  if (lead < 0x80) {
    if (valid) *valid = true;
    return lead;
  }
  int needed = 0;
  char32_t cp = 0;
  uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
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
    return kReplacement;
  }
  for (int i = 0; i < needed; ++i) {
    if (pos >= s.size()) return kReplacement;
    const uint8_t next = byte(pos);
    const uint8_t min = i == 0 ? low : 0x80;
    const uint8_t max = i == 0 ? high : 0xBF;
    if (next < min || next > max) return kReplacement;
    cp = (cp << 6) | (next & 0x3F);
    ++pos;
  }
  if (valid) *valid = true;
  return cp;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) AppendUtf16(out, DecodeOne(utf8, pos));
  return out;
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

size_t Utf16::Length(std::string_view utf8) {
  size_t units = 0;
  for (size_t pos = 0; pos < utf8.size();) units += DecodeOne(utf8, pos) >= 0x10000 ? 2 : 1;
  return units;
}

bool Utf16::IsValidUtf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    bool valid = false;
    DecodeOne(bytes, pos, &valid);
    if (!valid) return false;
  }
  return true;
}

std::string Utf16::Sanitize(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  for (size_t pos = 0; pos < bytes.size();) AppendUtf8(out, DecodeOne(bytes, pos));
  return out;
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
    if (!IsWhiteSpace(DecodeOne(utf8, next))) break;
    begin = next;
  }
  // Walk back to each code point's lead byte: continuation bytes are 10xxxxxx.
  size_t end = utf8.size();
  while (end > begin) {
    size_t lead = end - 1;
    while (lead > begin && (static_cast<uint8_t>(utf8[lead]) & 0xC0) == 0x80 && end - lead < 4) --lead;
    size_t probe = lead;
    const char32_t cp = DecodeOne(utf8, probe);
    if (probe != end || !IsWhiteSpace(cp)) break;
    end = lead;
  }
  return utf8.substr(begin, end - begin);
}

}  // namespace tv
