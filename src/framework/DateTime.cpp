/*
 * Converts between calendar fields and a single count of 100-nanosecond ticks, and does date
 * arithmetic on that count. Construction from fields validates them and goes through a day number;
 * reading year, month or day goes back through ToCivil, while the time of day comes straight from
 * division and remainder. The Add methods end in a range-checked constructor or throw earlier, so
 * a value outside the supported years is never returned.
 */
#include "framework/DateTime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tv {
namespace {

bool IsLeap(int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1 to 12, since it indexes the table unchecked; callers test it first.
int32_t DaysInMonth(int64_t year, int32_t month) {
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 (proleptic Gregorian), after H. Hinnant's days_from_civil.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, which puts the leap day at the end: January and February belong
  // to the year before. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe 135'080,
  // so the sum 584'388 + 135'080 - 719'468 is 0 and the result is 719'162.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  constexpr int64_t kUnixToYearOne = 719'162;  // days from 0001-01-01 to 1970-01-01
  return era * 146'097 + doe - 719'468 + kUnixToYearOne;
}

[[noreturn]] void OutOfRange(const std::string& what) {
  throw std::out_of_range("DateTime: " + what + " is outside 0001-01-01 .. 9999-12-31");
}

// Returns its argument so that the constructor can check the ticks inside its initializer list.
int64_t CheckedTicks(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::kMaxTicks) OutOfRange(std::to_string(ticks) + " ticks");
  return ticks;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : kind_(kind) {
  // The order matters: the month range is tested before DaysInMonth uses the month as an index,
  // and short-circuiting keeps a bad month away from the table.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw std::out_of_range("DateTime: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                            std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) +
                            ":" + std::to_string(second) + " is not a valid date and time");
  }
  ticks_ =
      DaysFromCivil(year, month, day) * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateTime::Civil DateTime::ToCivil() const {
  // Hinnant's civil_from_days, counted from 1970-01-01.
  const int64_t z = ticks_ / kTicksPerDay - 719'162 + 719'468;
  // An era is 400 years or 146'097 days, after which the calendar repeats. The divisions in yoe
  // take out the leap days so that dividing by 365 is exact, and mp counts months from March as 0.
  // Tick 0 gives z 306, doy 306, mp 10, and so day 1, month 1, year 1.
  const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const int64_t doe = z - era * 146'097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146'096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2);
  return {static_cast<int32_t>(y), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

int32_t DateTime::Year() const {
  return ToCivil().year;
}
int32_t DateTime::Month() const {
  return ToCivil().month;
}
int32_t DateTime::Day() const {
  return ToCivil().day;
}
int32_t DateTime::Hour() const {
  return static_cast<int32_t>(ticks_ / (3600 * kTicksPerSecond) % 24);
}
int32_t DateTime::Minute() const {
  return static_cast<int32_t>(ticks_ / (60 * kTicksPerSecond) % 60);
}
int32_t DateTime::Second() const {
  return static_cast<int32_t>(ticks_ / kTicksPerSecond % 60);
}
int32_t DateTime::Millisecond() const {
  return static_cast<int32_t>(ticks_ / 10'000 % 1000);
}
// Day 719'162 (1970-01-01) gives 719'163 % 7 = 4, a Thursday.
int32_t DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int32_t>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  int64_t sum = 0;
  // The overflow test has to come before the range check, because a wrapped sum could land inside
  // the valid range.
  if (__builtin_add_overflow(ticks_, ticks, &sum))
    OutOfRange("the sum of " + std::to_string(ticks) + " ticks");
  return DateTime(CheckedTicks(sum), kind_);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
  int64_t ticks = 0;
  // The product can overflow 64 bits long before the addition does, so it is checked on its own;
  // AddTicks then checks the resulting date.
  if (__builtin_mul_overflow(seconds, kTicksPerSecond, &ticks))
    OutOfRange(std::to_string(seconds) + " seconds");
  return AddTicks(ticks);
}

DateTime DateTime::AddDays(int64_t days) const {
  int64_t ticks = 0;
  if (__builtin_mul_overflow(days, kTicksPerDay, &ticks)) OutOfRange(std::to_string(days) + " days");
  return AddTicks(ticks);
}

DateTime DateTime::AddMonths(int32_t months) const {
  const Civil civil = ToCivil();
  // Months are numbered continuously from year 0, so carrying into another year is one division.
  // 2023-01-31 plus 1 month has index 24'277, which gives year 2023, month 2, and the day is cut
  // from 31 to 28.
  const int64_t index = int64_t{civil.year} * 12 + (civil.month - 1) + months;
  // Rounds down for negative indexes too, keeping the month within 1 to 12: index -1 is year -1,
  // month 12, which the year check then refuses.
  const int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
  const int32_t month = static_cast<int32_t>(index - year * 12) + 1;
  if (year < 1 || year > 9999) OutOfRange("year " + std::to_string(year));
  const int32_t day = std::min(civil.day, DaysInMonth(year, month));
  // The remainder carries the time of day over unchanged.
  return DateTime(DaysFromCivil(year, month, day) * kTicksPerDay + ticks_ % kTicksPerDay, kind_);
}

}  // namespace tv
