// The time texts of UtilString: count-downs, durations and dates.
#include <algorithm>

#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "framework/UtilityText.h"

namespace tv {
namespace {

// FormatDateTime indexes this with the month minus 1, and GetTimeFormatStr keeps the first three
// letters, which every name has.
constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

// The "Dk" number format: at least k digits, zeros in front, the minus sign before them.
std::string Digits(int64_t value, int32_t minimum) {
  // The sign is removed in unsigned arithmetic because negating the lowest int64_t as a signed
  // value would overflow.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  // Longer numbers are never cut: with a minimum of 2, 7 gives "07", -7 gives "-07" and 123 stays
  // "123". The size is compared as signed so that a negative minimum adds nothing.
  if (static_cast<int64_t>(digits.size()) < minimum)
    digits.insert(0, static_cast<size_t>(minimum) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// Steps shared by both h:mm:ss texts once the three parts are known.
std::string HourText(int64_t h, int64_t m, int64_t s, int32_t hourFormat) {
  hourFormat = std::max(hourFormat, 0);
  if (h > 0) return Digits(h, hourFormat) + ":" + Digits(m, 2) + ":" + Digits(s, 2);
  // Only a positive hourFormat shows hours that are zero: 65 seconds give "00:01:05" with 2 and
  // "01:05" with 0.
  const std::string prefix = hourFormat > 0 ? Digits(0, hourFormat) + ":" : "";
  if (m > 0) return prefix + Digits(m, 2) + ":" + Digits(s, 2);
  // Integer division truncates toward zero, so a negative span has no positive part and ends here.
  if (m <= 0 && s <= 0) return prefix + "00:00";
  return prefix + "00:" + Digits(s, 2);
}

int64_t RemainingSeconds(int32_t endStamp, engine::Runtime& runtime) {
  // Widened first, so the difference of two 32-bit stamps cannot overflow.
  return int64_t{endStamp} - UtilTime::GetServerTime(runtime);
}

std::string FormatDateTime(DateTime time, std::string_view format) {
  std::string out;
  // substr clips at the end of the format, so a token cut short there simply fails to match.
  const auto token = [&](size_t i, std::string_view name) { return format.substr(i, name.size()) == name; };
  for (size_t i = 0; i < format.size();) {
    // Midnight and noon both read 12 on the 12-hour clock; 13 becomes 1.
    const int32_t hour12 = time.Hour() % 12 == 0 ? 12 : time.Hour() % 12;
    // The order matters for the month: MMMM has to be tried before MM, or a full month name would
    // come out as the month number twice.
    if (token(i, "yyyy")) {
      out += Digits(time.Year(), 4);
      i += 4;
    } else if (token(i, "MMMM")) {
      out += kMonthNames[time.Month() - 1];
      i += 4;
    } else if (token(i, "MM")) {
      out += Digits(time.Month(), 2);
      i += 2;
    } else if (token(i, "dd")) {
      out += Digits(time.Day(), 2);
      i += 2;
    } else if (token(i, "HH")) {
      out += Digits(time.Hour(), 2);
      i += 2;
    } else if (token(i, "hh")) {
      out += Digits(hour12, 2);
      i += 2;
    } else if (token(i, "mm")) {
      out += Digits(time.Minute(), 2);
      i += 2;
    } else if (token(i, "ss")) {
      out += Digits(time.Second(), 2);
      i += 2;
    } else if (token(i, "tt")) {
      out += time.Hour() < 12 ? "AM" : "PM";
      i += 2;
    } else {
      // Copies one byte, so multi-byte UTF-8 characters pass through unchanged, as does a lone
      // letter such as a single "d".
      out.push_back(format[i++]);
    }
  }
  return out;
}

}  // namespace

std::string UtilString::ConvertSeconds2(int64_t seconds, int32_t hourFormat) {
  return HourText(seconds / 3600, seconds % 3600 / 60, seconds % 60, hourFormat);
}

std::string UtilString::ConvertSeconds(int64_t seconds, int32_t hourFormat) {
  // Hours wrap at 24: with hourFormat 2, 90000 seconds give "01:00:00" here but "25:00:00" from
  // ConvertSeconds2.
  return HourText(seconds / 3600 % 24, seconds / 60 % 60, seconds % 60, hourFormat);
}

std::string UtilString::GetRemainTimeStr(int32_t endStamp, int32_t remainDay, engine::Runtime& runtime) {
  const int64_t left = RemainingSeconds(endStamp, runtime);
  // The comparison is strict: with remainDay 1, exactly 86400 seconds left still read "24:00:00",
  // and 86401 read "1天". The product is taken in 64 bits so a large remainDay cannot overflow.
  if (left > int64_t{remainDay} * UtilTime::DAY_SECOND)
    return std::to_string(left / UtilTime::DAY_SECOND) + "天";
  return ConvertSeconds2(left, 2);
}

std::string UtilString::GetRemainTimeStr2(int32_t endStamp, int32_t remainDay, engine::Runtime& runtime) {
  const int64_t left = RemainingSeconds(endStamp, runtime);
  // Same threshold as GetRemainTimeStr, but the hours left over from the whole days are shown too:
  // 90000 seconds with remainDay 1 give "1d 1h".
  if (left > int64_t{remainDay} * UtilTime::DAY_SECOND) {
    return std::to_string(left / UtilTime::DAY_SECOND) + "d " +
           std::to_string(left % UtilTime::DAY_SECOND / UtilTime::HOUR_SECOND) + "h";
  }
  return ConvertSeconds2(left, 2);
}

std::string UtilString::ConvertTime2Str(int64_t seconds) {
  const int64_t h = seconds / 3600;
  const int64_t m = seconds % 3600 / 60;
  const int64_t s = seconds % 60;
  // Whole hours are compared, so the clock form lasts through 48:59:59; 49 hours give "2Day", with
  // the remainder dropped.
  if (h > 48) return std::to_string(h / 24) + "Day";
  if (h > 0) return Digits(h, 2) + ":" + Digits(m, 2) + "m:" + Digits(s, 2) + "s";
  if (m > 0) return "00:" + Digits(m, 2) + "m:" + Digits(s, 2) + "s";
  if (m <= 0 && s <= 0) return "00:00m:00s";
  return "00:00m:" + Digits(s, 2) + "s";
}

std::string UtilString::ConvertTime4Str(int64_t seconds, std::string_view separator) {
  // Zero and negative spans stop here, so the format below sees positive seconds only. Its hours
  // wrap within the day: 90061 seconds with ":" give "01:01:01".
  if (seconds <= 0) return "00" + std::string(separator) + "00" + std::string(separator) + "00";
  return Utility::Text::Format("{0:D2}{1}{2:D2}{3}{4:D2}", seconds / 3600 % 24, separator,
                               seconds % 3600 / 60, separator, seconds % 60);
}

std::string UtilString::GetTimeFormat(int32_t stamp, std::string_view format, engine::Runtime& runtime) {
  return FormatDateTime(UtilTime::ConvertToLocalDateTime(stamp, runtime), format);
}

std::string UtilString::GetTimeFormatStr(int32_t stamp, engine::Runtime& runtime) {
  const DateTime time = UtilTime::ConvertToLocalDateTime(stamp, runtime);
  // The short month is cut from MMMM because the formatter has no three-letter token: "MMM" would
  // be read as MM followed by a plain "M".
  return FormatDateTime(time, "MMMM").substr(0, 3) + FormatDateTime(time, " dd yyyy ") + "at" +
         FormatDateTime(time, " hh:mmtt");
}

}  // namespace tv
