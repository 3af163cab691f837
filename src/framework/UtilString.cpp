/*
 * Turns delimited configuration text into numbers, strings and nested rows, joins such rows back
 * into text, and holds string helpers for compression, hexadecimal, comparison and brace matching.
 * Most parsers build on Split, which returns views into its input, and copy or convert the pieces
 * before returning. The row and block parsers that take a pattern go through RegexSplit instead.
 * Empty text gives none rather than an empty list in the optional-returning parsers. The brace
 * helpers count positions in UTF-16 code units, so their indices fit one another but are not byte
 * offsets.
 */
#include "framework/UtilString.h"

#include <algorithm>
#include <regex>

#include "engine/core/Log.h"
#include "framework/Base64.h"
#include "framework/Gzip.h"
#include "framework/Util.h"

namespace tv {
namespace {

// A view, not a copy: the text has to outlive the span.
std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A part that does not parse becomes 0 instead of being dropped, so the numbers after it keep
// their positions.
std::vector<int32_t> ToInts(const std::vector<std::string_view>& parts) {
  std::vector<int32_t> values;
  values.reserve(parts.size());
  for (const std::string_view part : parts) values.push_back(LenientNumber::ParseInt32(part).value_or(0));
  return values;
}

// The platform's regex split: the pieces between matches, each followed by the text of the groups the
// match captured.
std::vector<std::string> RegexSplit(std::string_view text, std::string_view pattern) {
  std::regex regex;
  try {
    // The pattern is compiled on each call, and a malformed one surfaces as FrameworkException
    // rather than std::regex_error.
    regex.assign(pattern.begin(), pattern.end(), std::regex::ECMAScript);
  } catch (const std::regex_error& error) {
    throw FrameworkException("Invalid pattern '" + std::string(pattern) + "': " + error.what());
  }
  std::vector<std::string> parts;
  auto last = text.begin();
  // Match positions count from the start of the text, not from the previous match, hence the
  // additions to text.begin(). "1;2" split by ";" gives "1" and "2"; split by "(;)" it gives "1",
  // ";" and "2".
  for (std::cregex_iterator it(text.data(), text.data() + text.size(), regex), end; it != end; ++it) {
    const std::cmatch& match = *it;
    parts.emplace_back(last, text.begin() + match.position(0));
    for (size_t group = 1; group < match.size(); ++group)
      if (match[group].matched) parts.emplace_back(match[group].str());
    last = text.begin() + match.position(0) + match.length(0);
  }
  // The rest after the last match is added even when empty; without a match this is the whole
  // text.
  parts.emplace_back(last, text.end());
  return parts;
}

void AppendHex(std::string& out, uint8_t byte) {
  out.push_back(UtilString::HEX_TABLES[byte >> 4]);
  out.push_back(UtilString::HEX_TABLES[byte & 0x0F]);
}

char32_t AsciiLower(char32_t c) {
  return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

}  // namespace

// The parts point into text, so it has to stay alive and unchanged while they are used. Empty
// parts are kept: "a,,b," split by "," gives "a", "", "b" and "".
std::vector<std::string_view> UtilString::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  // An empty separator would be found at the same place for ever, so the text is returned as a
  // single part.
  if (separator.empty()) {
    parts.push_back(text);
    return parts;
  }
  size_t start = 0;
  for (size_t found; (found = text.find(separator, start)) != std::string_view::npos;
       start = found + separator.size()) {
    parts.push_back(text.substr(start, found - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

IntArray UtilString::SplitToInt(std::string_view text, std::string_view separator) {
  if (text.empty()) return std::nullopt;
  return ToInts(Split(text, separator));
}

IntArray UtilString::SplitToListInt(std::string_view text, std::string_view separator) {
  return SplitToInt(text, separator);
}

std::optional<std::vector<float>> UtilString::SplitToFloat(std::string_view text,
                                                           std::string_view separator) {
  if (text.empty()) return std::nullopt;
  std::vector<float> values;
  for (const std::string_view part : Split(text, separator))
    values.push_back(LenientNumber::ParseFloat(part).value_or(0.0f));
  return values;
}

// The parts are copied, so unlike the views from Split they may outlive the text.
std::optional<std::vector<std::string>> UtilString::SplitStr2Arr(std::string_view text,
                                                                 std::string_view separator) {
  if (text.empty()) return std::nullopt;
  std::vector<std::string> parts;
  for (const std::string_view part : Split(text, separator)) parts.emplace_back(part);
  return parts;
}

// An empty row becomes a none row and keeps its place: "1,2||3,4" split by "|" and "," gives three
// rows, the middle one none.
IntRows UtilString::SplitStrToIntArr2(std::string_view text, std::string_view rowSeparator,
                                      std::string_view numberSeparator) {
  if (text.empty()) return std::nullopt;
  std::vector<IntArray> rows;
  for (const std::string_view row : Split(text, rowSeparator))
    rows.push_back(SplitToInt(row, numberSeparator));
  return rows;
}

// Empty rows are dropped here, so "1,2||3,4" gives two rows, and a row's index may differ from its
// place in the text.
std::optional<std::vector<std::vector<int32_t>>> UtilString::SplitStrToIntList(
    std::string_view text, std::string_view rowSeparator, std::string_view numberSeparator) {
  if (text.empty()) return std::nullopt;
  std::vector<std::vector<int32_t>> rows;
  for (const std::string_view row : Split(text, rowSeparator))
    if (!row.empty()) rows.push_back(ToInts(Split(row, numberSeparator)));
  return rows;
}

std::optional<std::vector<std::vector<int32_t>>> UtilString::SplitStrToIntList2(
    std::string_view text, std::string_view rowSeparator, std::string_view numberSeparator) {
  return SplitStrToIntList(text, rowSeparator, numberSeparator);
}

// Rows are split by a regular expression but the parts by plain text, so a special character such
// as a bar has to be escaped in rowPattern alone. Text captured by a group in the pattern becomes
// a row of its own.
std::optional<std::vector<std::vector<std::string>>> UtilString::SplitStrToArr2(std::string_view text,
                                                                                std::string_view rowPattern,
                                                                                std::string_view separator) {
  if (text.empty()) return std::nullopt;
  std::vector<std::vector<std::string>> rows;
  for (const std::string& row : RegexSplit(text, rowPattern)) {
    std::vector<std::string> parts;
    for (const std::string_view part : Split(row, separator)) parts.emplace_back(part);
    rows.push_back(std::move(parts));
  }
  return rows;
}

// Blocks are split by a regular expression, rows and numbers by plain text. With ";", "|" and ",",
// the text "1,2|3,4;5,6" gives the blocks [[1,2],[3,4]] and [[5,6]]. An empty block stays in the
// list as none.
std::optional<std::vector<IntRows>> UtilString::SplitStrToIntArr3(std::string_view text,
                                                                  std::string_view blockPattern,
                                                                  std::string_view rowSeparator,
                                                                  std::string_view numberSeparator) {
  if (text.empty()) return std::nullopt;
  std::vector<IntRows> blocks;
  for (const std::string& block : RegexSplit(text, blockPattern))
    blocks.push_back(SplitStrToIntArr2(block, rowSeparator, numberSeparator));
  return blocks;
}

engine::Vector2 UtilString::ConverToVector2(std::string_view text, std::string_view separator) {
  const auto values = SplitToFloat(text, separator);
  // Fewer than two numbers give the zero vector; numbers after the second are ignored.
  if (!values || values->size() < 2) return {0.0f, 0.0f};
  return {(*values)[0], (*values)[1]};
}

std::string UtilString::IntArrToStr(std::span<const int32_t> values, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out.append(separator);
    out += std::to_string(values[i]);
  }
  return out;
}

std::string UtilString::StrArrToStr(std::span<const std::string> values, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out.append(separator);
    out += values[i];
  }
  return out;
}

std::string UtilString::Int2ArrConvertAwardStr(const IntRows& rows) {
  std::string out;
  if (!rows) return out;
  // A flag rather than the row's index decides on the separator, because none rows are skipped and
  // a skipped first row would otherwise leave a leading semicolon.
  bool first = true;
  for (const IntArray& row : *rows) {
    if (!row) continue;
    if (!first) out.push_back(';');
    first = false;
    out += IntArrToStr(*row, ",");
  }
  return out;
}

// Rows are read with "|" between them and written with ";": "1,5|2,3" plus "1,2" gives "1,7;2,3".
std::string UtilString::combAwardStr(std::string_view rewards, std::string_view rewardsToAdd) {
  return Int2ArrConvertAwardStr(
      Util::combAwardArray(SplitStrToIntArr2(rewards, "|", ","), SplitStrToIntArr2(rewardsToAdd, "|", ",")));
}

// Text that does not parse gives the same 0 as a real zero; the log entry is what tells them
// apart.
int32_t UtilString::StrToInt(std::string_view text) {
  if (const auto value = LenientNumber::ParseInt32(text)) return *value;
  engine::Log::Error("StrToInt 转换失败，str = " + std::string(text));
  return 0;
}

float UtilString::StrToFloat(std::string_view text) {
  if (const auto value = LenientNumber::ParseFloat(text)) return *value;
  engine::Log::Error("StrToInt 转换失败，str = " + std::string(text));
  return 0.0f;
}

// Compresses the bytes first and then encodes them as Base64, so the result is plain text. Empty
// text comes back empty, and GZipUncompress mirrors that.
std::string UtilString::GZipCompress(std::string_view text) {
  if (text.empty()) return std::string(text);
  try {
    return Base64::Encode(Gzip::Compress(AsBytes(text)));
  } catch (const std::exception& error) {
    // Logs the length, not the text itself.
    engine::Log::Error("压缩字符串失败，str = " + std::to_string(text.size()) + " bytes");
    throw FrameworkException(std::string("GZipCompress: ") + error.what());
  }
}

std::string UtilString::GZipUncompress(std::string_view text) {
  if (text.empty()) return std::string(text);
  // Logs and builds the exception but leaves the throw to the caller, so both failing stages
  // report in the same way.
  const auto fail = [&](const char* why) {
    engine::Log::Error("解压字符串失败，str = " + std::to_string(text.size()) + " bytes");
    return FrameworkException(std::string("GZipUncompress: ") + why);
  };
  const auto packed = Base64::Decode(text);
  if (!packed) throw fail("the text is not Base64");
  const auto bytes = Gzip::Decompress(*packed);
  if (!bytes) throw fail("the data is not a gzip stream");
  // The bytes are treated as text: ill-formed UTF-8 is replaced, so arbitrary binary data does not
  // survive the round trip.
  return Utf16::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// Targets are removed one after another, each from what the previous one left. One target makes a
// single pass without looking again at joined text: removing "ab" from "aabb" leaves "ab".
std::string UtilString::RemoveString(std::string_view text, std::span<const std::string> targets) {
  std::string out(text);
  for (const std::string& target : targets) {
    // An empty target would match without moving forward, and the loop below would not end.
    if (target.empty()) continue;
    std::string kept;
    kept.reserve(out.size());
    size_t start = 0;
    for (size_t found; (found = out.find(target, start)) != std::string::npos; start = found + target.size())
      kept.append(out, start, found - start);
    kept.append(out, start, std::string::npos);
    out = std::move(kept);
  }
  return out;
}

std::string UtilString::str2HexStr(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) AppendHex(out, static_cast<uint8_t>(c));
  return out;
}

// Counts a display-style width, not the UTF-8 size: code units below 128 count 1, others 2. "a中"
// gives 3, and a character stored as a surrogate pair counts 4.
int32_t UtilString::GetByteLength(std::string_view text) {
  int32_t length = 0;
  for (const char16_t unit : Utf16::FromUtf8(text)) length += unit < 128 ? 1 : 2;
  return length;
}

std::optional<std::string> UtilString::GetUTF8String(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  // A leading byte order mark is dropped when something follows it; the three bytes alone stay as
  // text.
  if (bytes.size() > 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) bytes = bytes.subspan(3);
  return Utf16::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Ignores outer white space and the case of A to Z, so " Gold " equals "gold", while accented
// letters differing in case stay different.
bool UtilString::CompareIgnoreCase(std::string_view a, std::string_view b) {
  const std::u16string left = Utf16::FromUtf8(Utf16::Trim(a));
  const std::u16string right = Utf16::FromUtf8(Utf16::Trim(b));
  if (left.size() != right.size()) return false;
  for (size_t i = 0; i < left.size(); ++i)
    if (AsciiLower(left[i]) != AsciiLower(right[i])) return false;
  return true;
}

namespace {

// Skips spaces but not tabs or line breaks. A returned space means that nothing else follows. The
// 64-bit index keeps index + 1 from overflowing, and a negative index starts at the beginning.
char16_t NextToken(std::u16string_view text, int64_t index) {
  for (int64_t i = std::max<int64_t>(index + 1, 0); i < static_cast<int64_t>(text.size()); ++i)
    if (text[static_cast<size_t>(i)] != u' ') return text[static_cast<size_t>(i)];
  return u' ';
}

}  // namespace

char16_t UtilString::GetNextToken(std::string_view text, int32_t index) {
  return NextToken(Utf16::FromUtf8(text), index);
}

// In "{ a}{b" the token b gives 4: the brace at 0 is followed by a once the space is skipped. The
// result can go straight into GetRightIndex, which turns -1 into -1.
int32_t UtilString::FindNextBraceWithToken(std::string_view text, char16_t token) {
  const std::u16string units = Utf16::FromUtf8(text);
  for (size_t i = 0; i < units.size(); ++i)
    if (units[i] == u'{' && NextToken(units, static_cast<int64_t>(i)) == token)
      return static_cast<int32_t>(i);
  return -1;
}

int32_t UtilString::GetRightIndex(std::string_view text, int32_t braceIndex) {
  const std::u16string units = Utf16::FromUtf8(text);
  if (braceIndex < 0) return -1;
  // Depth starts at 1 for the brace at braceIndex, which is taken on trust and not checked. In
  // "{a{b}c}" index 0 gives 6 and index 2 gives 4; a brace that is not closed gives -1.
  int32_t depth = 1;
  for (size_t i = static_cast<size_t>(braceIndex) + 1; i < units.size(); ++i) {
    if (units[i] == u'{') ++depth;
    if (units[i] == u'}' && --depth == 0) return static_cast<int32_t>(i);
  }
  return -1;
}

// Each piece between start signs is a block whose first line is the key and whose other lines are
// its values. With start sign "#", "#A\nx\ny\n#B\nz" gives A with x and y, and B with z. Text
// before the first start sign is treated as a block too.
OrderedMap<std::string, std::vector<std::string>> UtilString::GetContent(std::string_view text,
                                                                         bool hasEndSign,
                                                                         std::string_view endSign,
                                                                         std::string_view startSign) {
  OrderedMap<std::string, std::vector<std::string>> content;
  for (const std::string_view rawPiece : Split(text, startSign)) {
    if (rawPiece.empty()) continue;
    const std::string_view piece = Utf16::Trim(rawPiece);
    std::vector<std::string_view> lines;
    for (const std::string_view line : Split(piece, "\n"))
      if (!line.empty()) lines.push_back(line);
    // A block with a key line alone is dropped before the duplicate check, so repeating such a key
    // does not throw.
    if (lines.size() <= 1) continue;
    const std::string key(Utf16::Trim(lines[0]));
    if (content.contains(key))
      throw FrameworkException("An item with the same key has already been added. Key: " + key);
    std::vector<std::string> values;
    for (size_t i = 1; i < lines.size(); ++i) {
      // Trimming also removes the carriage return that Windows line ends leave after the split at
      // "\n".
      const std::string_view line = Utf16::Trim(lines[i]);
      // When hasEndSign is false, lines beginning with endSign are left out; when it is true they
      // are kept as values.
      if (!line.empty() && (hasEndSign || !line.starts_with(endSign))) values.emplace_back(line);
    }
    content.try_emplace(key, std::move(values));
  }
  return content;
}

}  // namespace tv
