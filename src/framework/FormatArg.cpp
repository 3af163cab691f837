/*
 * Expands format strings such as "{0:D2}" and turns typed arguments into text. AppendFormatted
 * copies the literal parts and hands each item's specifier to FormatArg::AppendTo, which picks the
 * integer, floating-point or plain path by the argument's kind. Output is appended directly to the
 * caller's string, so text written before a FormatException stays there.
 */
#include "framework/FormatArg.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/FrameworkException.h"

namespace tv {
namespace {

// Above this a "Dk" precision is refused, so a format from outside cannot ask for a huge padding.
constexpr int kMaxPrecision = 99;

// The padding counts digits only and follows the sign: -5 with minDigits 3 gives "-005". A
// minDigits of -1 or 0 pads nothing.
void AppendUnsigned(std::string& out, uint64_t magnitude, bool negative, int minDigits) {
  // The largest 64-bit value has 20 digits, so the conversion cannot run out of room.
  std::array<char, 24> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
  const auto count = static_cast<int>(result.ptr - digits.data());
  if (negative) out.push_back('-');
  if (minDigits > count) out.append(static_cast<size_t>(minDigits - count), '0');
  out.append(digits.data(), result.ptr);
}

void AppendSigned(std::string& out, int64_t value, int minDigits) {
  // Negating through unsigned arithmetic keeps the most negative value defined.
  const bool negative = value < 0;
  // For -5 the complement is 4, and adding 1 gives 5.
  const uint64_t magnitude = negative ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
  AppendUnsigned(out, magnitude, negative, minDigits);
}

// The shortest text of value with at most `precision` significant digits, fixed-point while the
// decimal exponent lies in (-5, precision), otherwise "d.dddE+XX".
void AppendGeneral(std::string& out, double value, int precision) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  // Negative zero compares equal too, so it is written without a sign.
  if (value == 0) {
    out.push_back('0');
    return;
  }
  std::array<char, 64> buffer{};
  // One digit stands before the point, hence precision - 1 after it: 1234.5 at precision 7 gives
  // "1.234500e+03".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, precision - 1);
  const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
  const bool negative = text.front() == '-';
  const size_t ePos = text.find('e');
  // Collects the digits without point or trailing zeros, "12345" in that example.
  std::string digits;
  for (char c : text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0)))
    if (c != '.') digits.push_back(c);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  // from_chars accepts a minus sign but no plus, so a plus is stepped over: "e+03" reads as 3,
  // "e-05" as -5.
  std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);

  if (negative) out.push_back('-');
  // The exponent is taken after rounding. At precision 7, 1234567 (exponent 6) stays fixed-point,
  // while 9999999.9 rounds up to exponent 7 and becomes "1E+07".
  if (exponent > -5 && exponent < precision) {
    if (exponent < 0) {
      out += "0.";
      // 0.00123 has exponent -3, so two zeros go before "123".
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += digits;
      return;
    }
    // Exponent 3 means four digits before the point: "12345" splits into "1234.5", while 1200 has
    // only "12" and is filled up with two zeros.
    const auto intCount = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intCount) {
      out += digits;
      out.append(intCount - digits.size(), '0');
    } else {
      out.append(digits, 0, intCount);
      out.push_back('.');
      out.append(digits, intCount, std::string::npos);
    }
    return;
  }
  out.push_back(digits[0]);
  if (digits.size() > 1) {
    out.push_back('.');
    out.append(digits, 1, std::string::npos);
  }
  out.push_back('E');
  out.push_back(exponent < 0 ? '-' : '+');
  // The exponent gets at least two digits, as in "1.5E-07".
  AppendUnsigned(out, static_cast<uint64_t>(exponent < 0 ? -exponent : exponent), false, 2);
}

// The minimum digit count of a "D"/"Dk" specifier; -1 for an empty specifier.
int ParseSpecifier(std::string_view specifier) {
  // Kept apart from the 0 of a bare "D": integers treat both as no padding, but floating-point
  // arguments refuse the second.
  if (specifier.empty()) return -1;
  if (specifier[0] != 'D' && specifier[0] != 'd') throw FormatException("Format specifier is invalid.");
  int precision = 0;
  for (char c : specifier.substr(1)) {
    if (c < '0' || c > '9') throw FormatException("Format specifier is invalid.");
    precision = precision * 10 + (c - '0');
    // Tested after every digit, so the value never passes 999 and cannot overflow, however long
    // the specifier is.
    if (precision > kMaxPrecision) throw FormatException("Format specifier is invalid.");
  }
  return precision;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view specifier) const {
  // Parsed before the kind is looked at, so a malformed specifier raises even for kinds that
  // ignore it, such as Bool and Text.
  const int minDigits = ParseSpecifier(specifier);
  switch (kind_) {
    case Kind::None:
      return;
    case Kind::Bool:
      out += int_ ? "True" : "False";
      return;
    case Kind::Int:
      AppendSigned(out, int_, minDigits);
      return;
    case Kind::UInt:
      AppendUnsigned(out, uint_, false, minDigits);
      return;
    case Kind::Float:
    case Kind::Double:
      if (minDigits >= 0) throw FormatException("Format specifier is invalid.");
      // Seven digits hide the noise of widening a float: 0.1f becomes about 0.1000000015 as a
      // double and is still written "0.1".
      if (kind_ == Kind::Float)
        AppendGeneral(out, static_cast<double>(float_), 7);
      else
        AppendGeneral(out, double_, 15);
      return;
    case Kind::Text:
      out += Text();
      return;
  }
}

std::string FormatArg::ToString() const {
  std::string out;
  AppendTo(out);
  return out;
}

void AppendFormatted(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  const size_t size = format.size();
  size_t i = 0;
  while (i < size) {
    const size_t brace = format.find_first_of("{}", i);
    if (brace == std::string_view::npos) {
      out.append(format, i, std::string_view::npos);
      return;
    }
    out.append(format, i, brace - i);
    i = brace;
    // Pairs are matched from the left, so "{{{0}" writes one "{" and then argument 0.
    const bool doubled = i + 1 < size && format[i + 1] == format[i];
    if (format[i] == '}') {
      if (!doubled) throw FormatException("Format has a '}' without its '{'.");
      out.push_back('}');
      i += 2;
      continue;
    }
    if (doubled) {
      out.push_back('{');
      i += 2;
      continue;
    }
    size_t at = i + 1;
    size_t index = 0;
    const size_t digitsStart = at;
    while (at < size && format[at] >= '0' && format[at] <= '9') {
      // Any index past the arguments fails below, so saturating here loses nothing.
      if (index <= args.size()) index = index * 10 + static_cast<size_t>(format[at] - '0');
      ++at;
    }
    // A format that ends right after the brace is left to the missing-brace error below.
    if (at == digitsStart && at < size) throw FormatException("Format item is invalid.");
    while (at < size && format[at] == ' ') ++at;  // spaces may follow the index ("{0 }", "{1 :D2}")
    if (at == size) throw FormatException("Format has a '{' without its '}'.");
    std::string_view specifier;
    if (format[at] == ':') {
      // The specifier runs to the first closing brace and is not trimmed, so "{0:D2 }" raises in
      // ParseSpecifier.
      const size_t close = format.find('}', at + 1);
      if (close == std::string_view::npos) throw FormatException("Format has a '{' without its '}'.");
      specifier = format.substr(at + 1, close - at - 1);
      at = close;
    } else if (format[at] != '}') {
      throw FormatException("Format item is invalid.");
    }
    if (index >= args.size()) throw FormatException("Format item index is beyond the arguments.");
    args[index].AppendTo(out, specifier);
    i = at + 1;
  }
}

}  // namespace tv
