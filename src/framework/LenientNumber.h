#pragma once
// The one lenient number reader behind every table cell, split part and typed text: surrounding white
// space (ASCII tab to carriage return and space, as the platform's number parser has it) and a sign are
// accepted, nothing else. Culture never matters ("." is the decimal point).
#include <cstdint>
#include <optional>
#include <string_view>

namespace tv {

class LenientNumber {
 public:
  // Optional white space, an optional "+" or "-", decimal digits, optional white space; the value must fit
  // 32 bits. Anything else (empty text, "1.5", "0x10", "1,000", overflow) gives nothing.
  [[nodiscard]] static std::optional<int32_t> ParseInt32(std::string_view text);
  // The same for 64 bits.
  [[nodiscard]] static std::optional<int64_t> ParseInt64(std::string_view text);

  // Optional white space and sign, digits with an optional "." part (".5" and "5." count), an optional
  // exponent, optional white space. Values beyond the float range give nothing; ones too small for it
  // read as zero. "Infinity", "NaN", hexadecimal and thousands separators give nothing.
  [[nodiscard]] static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace tv
