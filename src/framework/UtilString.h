#pragma once
// Static text helpers: the splitters under every table cell and reward text, joining, lenient number and
// enumeration reading, the gzip + Base64 envelope of the server link, small text scans, and the
// count-down, duration and date texts players see. Stateless; main loop or any thread alike, except the
// time texts, which read the runtime's clocks.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "framework/EnumNames.h"
#include "framework/FrameworkException.h"
#include "framework/IntArray.h"
#include "framework/LenientNumber.h"
#include "framework/OrderedMap.h"
#include "framework/Utf16.h"

namespace tv {

class UtilString {
 public:
  static constexpr std::string_view HEX_TABLES = "0123456789ABCDEF";

  // --- splitting. Every split keeps empty parts unless said otherwise; empty input gives none, never an
  // empty collection. An empty separator leaves the text whole. Unparsable numbers read as 0.
  static IntArray SplitToInt(std::string_view text, std::string_view separator);
  static IntArray SplitToListInt(std::string_view text, std::string_view separator);
  static std::optional<std::vector<float>> SplitToFloat(std::string_view text, std::string_view separator);
  static std::optional<std::vector<std::string>> SplitStr2Arr(std::string_view text,
                                                              std::string_view separator);
  // One row per row part; an empty row part leaves that row none.
  static IntRows SplitStrToIntArr2(std::string_view text, std::string_view rowSeparator,
                                   std::string_view numberSeparator);
  // Empty row parts are skipped.
  static std::optional<std::vector<std::vector<int32_t>>> SplitStrToIntList(std::string_view text,
                                                                            std::string_view rowSeparator,
                                                                            std::string_view numberSeparator);
  static std::optional<std::vector<std::vector<int32_t>>> SplitStrToIntList2(
      std::string_view text, std::string_view rowSeparator, std::string_view numberSeparator);
  // Rows split by a regular expression (ECMAScript; captured groups are kept as parts, as the platform's
  // regex split does). A malformed pattern raises FrameworkException.
  static std::optional<std::vector<std::vector<std::string>>> SplitStrToArr2(std::string_view text,
                                                                             std::string_view rowPattern,
                                                                             std::string_view separator);
  static std::optional<std::vector<IntRows>> SplitStrToIntArr3(std::string_view text,
                                                               std::string_view blockPattern,
                                                               std::string_view rowSeparator,
                                                               std::string_view numberSeparator);
  // The first two numbers; (0, 0) with fewer than two parts.
  static engine::Vector2 ConverToVector2(std::string_view text, std::string_view separator);

  // --- joining and parsing
  static std::string IntArrToStr(std::span<const int32_t> values, std::string_view separator);
  static std::string StrArrToStr(std::span<const std::string> values, std::string_view separator);
  // Rows joined by ";", numbers by ","; none rows are left out (there is nothing to write for them).
  static std::string Int2ArrConvertAwardStr(const IntRows& rows);
  // Both texts read with rows "|" and numbers ",", merged with Util::combAwardArray, written with ";".
  static std::string combAwardStr(std::string_view rewards, std::string_view rewardsToAdd);
  // Unparsable text writes the engine error "StrToInt 转换失败，str = " + text and gives 0.
  static int32_t StrToInt(std::string_view text);
  static float StrToFloat(std::string_view text);
  // A member name of E (case-sensitive, surrounding white space ignored) or a decimal number that fits
  // E's underlying type; anything else raises FrameworkException.
  template <NamedEnum E>
  static E ToEnum(std::string_view text);

  // --- gzip + Base64 envelope. Empty text comes back unchanged. Failures write the engine error
  // "压缩字符串失败，str = " or "解压字符串失败，str = " followed by the input's byte length (the input
  // itself may carry the login token) and raise FrameworkException. Uncompressed bytes that are not
  // valid UTF-8 come back as replacement characters (U+FFFD), as Utf16::Sanitize writes them.
  static std::string GZipCompress(std::string_view text);
  static std::string GZipUncompress(std::string_view text);

  // --- other text operations. Indices and lengths count UTF-16 code units.
  // Every occurrence of each target removed, targets in order; empty targets are ignored.
  static std::string RemoveString(std::string_view text, std::span<const std::string> targets);
  static std::string str2HexStr(std::string_view text);
  // 1 for each unit below 128, 2 for every other UTF-16 unit.
  static int32_t GetByteLength(std::string_view text);
  // None for no bytes; a leading UTF-8 byte-order mark is dropped when more bytes follow; invalid UTF-8
  // becomes U+FFFD.
  static std::optional<std::string> GetUTF8String(std::span<const uint8_t> bytes);
  // Trimmed, equal ignoring ASCII case.
  static bool CompareIgnoreCase(std::string_view a, std::string_view b);
  // The first unit after index that is not a space; a space when there is none.
  static char16_t GetNextToken(std::string_view text, int32_t index);
  static int32_t FindNextBraceWithToken(std::string_view text, char16_t token);
  static int32_t GetRightIndex(std::string_view text, int32_t braceIndex);
  // Blocks after each start sign: the first line is the key, later non-empty lines its values. A repeated
  // key raises FrameworkException.
  static OrderedMap<std::string, std::vector<std::string>> GetContent(std::string_view text, bool hasEndSign,
                                                                      std::string_view endSign,
                                                                      std::string_view startSign);

  // --- time texts (hourFormat below 0 counts as 0)
  // h:mm:ss with all hours counted; "00:00" after the prefix for zero and negative spans.
  static std::string ConvertSeconds2(int64_t seconds, int32_t hourFormat);
  // The same with the hours taken within the day.
  static std::string ConvertSeconds(int64_t seconds, int32_t hourFormat);
  // Whole days + "天" while more than remainDay days are left, else ConvertSeconds2 (left, 2).
  static std::string GetRemainTimeStr(int32_t endStamp, int32_t remainDay,
                                      engine::Runtime& runtime = engine::Runtime::Current());
  static std::string GetRemainTimeStr2(int32_t endStamp, int32_t remainDay,
                                       engine::Runtime& runtime = engine::Runtime::Current());
  static std::string ConvertTime2Str(int64_t seconds);
  static std::string ConvertTime4Str(int64_t seconds, std::string_view separator);
  // The stamp's local date-time written with the tokens yyyy, MMMM (English month), MM, dd, HH, hh, mm, ss
  // and tt; every other character is copied.
  static std::string GetTimeFormat(int32_t stamp, std::string_view format,
                                   engine::Runtime& runtime = engine::Runtime::Current());
  // "Dec 05 2026 at 07:30PM".
  static std::string GetTimeFormatStr(int32_t stamp, engine::Runtime& runtime = engine::Runtime::Current());

 private:
  static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
};

template <NamedEnum E>
E UtilString::ToEnum(std::string_view text) {
  const std::string_view name = Utf16::Trim(text);
  for (const auto& member : EnumNames<E>::members)
    if (member.name == name) return member.value;
  using Underlying = std::underlying_type_t<E>;
  if (const std::optional<int32_t> number = LenientNumber::ParseInt32(name)) {
    if (std::in_range<Underlying>(*number)) return static_cast<E>(static_cast<Underlying>(*number));
  }
  throw FrameworkException("Requested value '" + std::string(text) + "' was not found.");
}

}  // namespace tv
