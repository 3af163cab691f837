/*
 * Checks the conversion between calendar fields and a tick count that starts at 0 on 1 January of
 * year 1, along with weekday, month and day arithmetic. Values outside years 1 to 9999 throw
 * std::out_of_range.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/DateTime.h"

namespace {

using tv::DateTime;
using tv::DateTimeKind;

TEST(DateTimeTest, CivilFieldsRoundTrip) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
  // A second has 10,000,000 ticks, so the last second begins 9,999,999 ticks before the maximum.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::kMaxTicks - 9'999'999);
  const DateTime t(2024, 2, 29, 19, 30, 5, DateTimeKind::Local);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.Hour(), 19);
  EXPECT_EQ(t.Minute(), 30);
  EXPECT_EQ(t.Second(), 5);
  EXPECT_EQ(t.Kind(), DateTimeKind::Local);
  EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
  // 12,345,678 ticks are 1.2345678 seconds; the millisecond part is 234, cut and not rounded.
  EXPECT_EQ(DateTime(t.Ticks() + 12'345'678).Millisecond(), 234);
}

TEST(DateTimeTest, DayOfWeekAndMonthArithmetic) {
  EXPECT_EQ(DateTime(2026, 1, 4).DayOfWeek(), 0);  // Sunday
  EXPECT_EQ(DateTime(2026, 1, 5).DayOfWeek(), 1);
  // A Wednesday before the Unix epoch, so weekdays must not depend on counting from 1970.
  EXPECT_EQ(DateTime(1969, 12, 31).DayOfWeek(), 3);
  // February has no day 31, so the day is cut to the last one of the month, 29 in a leap year.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2026, 12, 1).AddMonths(1), DateTime(2027, 1, 1));
  EXPECT_EQ(DateTime(2026, 1, 15).AddMonths(-13), DateTime(2024, 12, 15));
  EXPECT_EQ(DateTime(2026, 3, 1).AddDays(-1), DateTime(2026, 2, 28));
}

TEST(DateTimeTest, ImpossibleValuesThrow) {
  EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2026, 1, 1, 24), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
  // Turning this many seconds into ticks would overflow 64 bits; the range has to be checked
  // without relying on the wrapped product.
  EXPECT_THROW(DateTime(1, 1, 1).AddSeconds(INT64_MIN), std::out_of_range);
}

}  // namespace
