/*
 * Turns bytes into Base64 text and back through a single alphabet string. Encoding indexes that
 * string directly, while decoding looks characters up in a reverse table built from it at compile
 * time, so the two directions agree. Decoding has two stages that fill the same output vector: a
 * fast loop over whole groups, then a character walk that starts where the loop stopped and deals
 * with white space, padding and errors.
 */
#include "framework/Base64.h"

#include <array>

namespace tv {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both markers are negative while real sextets are 0 to 63, so the sign alone tells a usable
// character from the rest.
constexpr int8_t kSkip = -2;
constexpr int8_t kBad = -1;

constexpr std::array<int8_t, 256> MakeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = kBad;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  for (char c : {' ', '\t', '\n', '\r'}) table[static_cast<uint8_t>(c)] = kSkip;
  return table;
}
constexpr std::array<int8_t, 256> kTable = MakeTable();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Three bytes form 24 bits, cut into four sextets from the high end: "Man" is 0x4D616E, which
  // gives 19, 22, 5, 46 and so "TWFu".
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
    out.push_back(kAlphabet[v & 63]);
  }
  // One or two bytes may remain; the absent ones count as zero bits and "=" fills the group, so
  // "M" becomes "TQ==" and "Ma" becomes "TWE=".
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    const uint32_t v = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::string Base64::Encode(std::string_view bytes) {
  return Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  // Sized for the most the fast loop can yield, so it can store by index; the resize after it cuts
  // the unused end before the walk appends.
  std::vector<uint8_t> out(text.size() / 4 * 3);
  // Whole groups of four alphabet characters, the usual text, go in one step; the first white space,
  // padding or bad character hands the rest to the character walk below.
  size_t read = 0;
  size_t written = 0;
  for (; read + 4 <= text.size(); read += 4) {
    const auto sextet = [&](size_t at) { return kTable[static_cast<uint8_t>(text[read + at])]; };
    const int8_t a = sextet(0), b = sextet(1), c = sextet(2), d = sextet(3);
    // One negative entry makes the whole OR negative, so a single test covers all four characters.
    if ((a | b | c | d) < 0) break;
    const uint32_t v = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
    out[written++] = static_cast<uint8_t>(v >> 16);
    out[written++] = static_cast<uint8_t>(v >> 8);
    out[written++] = static_cast<uint8_t>(v);
  }
  out.resize(written);
  uint32_t quad = 0;
  int filled = 0;   // sextets in the current group
  int padding = 0;  // "=" seen; only white space and more "=" may follow
  for (const char ch : text.substr(read)) {
    const uint8_t c = static_cast<uint8_t>(ch);
    if (kTable[c] == kSkip) continue;
    if (c == '=') {
      // Padding completes a group of two or three sextets, at most two of it.
      if (filled + padding < 2 || ++padding > 2) return std::nullopt;
      if (filled + padding == 4) {
        if (filled == 2) {
          // Two sextets hold 12 bits, of which the top 8 are the byte: "TQ==" leaves quad at 19 *
          // 64 + 16 = 1232, and 1232 >> 4 is 77, "M".
          out.push_back(static_cast<uint8_t>(quad >> 4));
        } else {
          out.push_back(static_cast<uint8_t>(quad >> 10));
          out.push_back(static_cast<uint8_t>(quad >> 2));
        }
        filled = 4;  // marks the group as closed
      }
      continue;
    }
    if (padding > 0 || kTable[c] == kBad) return std::nullopt;
    quad = (quad << 6) | static_cast<uint32_t>(kTable[c]);
    if (++filled == 4) {
      out.push_back(static_cast<uint8_t>(quad >> 16));
      out.push_back(static_cast<uint8_t>(quad >> 8));
      out.push_back(static_cast<uint8_t>(quad));
      quad = 0;
      filled = 0;
    }
  }
  // Padding must have closed its group, so "TQ=" gives nothing. Without padding no sextets may be
  // left over, so "TQ" gives nothing either, while empty text gives an empty vector.
  if (padding > 0) return filled == 4 ? std::optional(std::move(out)) : std::nullopt;
  if (filled != 0) return std::nullopt;
  return out;
}

}  // namespace tv
