/*
 * Checks the game's clock and its calendar arithmetic. Server time is a synchronised stamp that
 * the monotonic clock carries forward, while device time comes from the UTC clock. The fixture
 * shares both manual clocks with its runtime, so the tests move time by hand. A test that needs a
 * certain server time calls SyncTo first, which stores the stamp in the state of that runtime.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "framework/UtilTime.h"

namespace {

using tv::DateTime;
using tv::DateTimeKind;
using tv::UtilTime;

constexpr int32_t kZone = 8 * 3600;  // UTC+8

// A runtime with manual clocks whose device clock reads 2026-01-01 00:00 UTC and whose zone is UTC+8.
class UtilTimeTest : public ::testing::Test {
 protected:
  UtilTimeTest() : runtime_(Options()) {}

  // Not static, because it hands over the fixture's own clocks. The runtime shares them, so moving
  // them later in a test changes the time it reads.
  engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.clocks = engine::Clocks{
        .monotonic = monotonic_, .utc = utc_, .zone = std::make_shared<engine::FixedTimeZone>(kZone)};
    return options;
  }

  // Server time = the stamp, from now on.
  void SyncTo(int64_t seconds) { UtilTime::JuageServerTimeOffset(seconds * 1000, runtime_); }

  // Both clocks must be declared before runtime_: members are initialised in this order, and
  // Options() reads the clocks while runtime_ is being constructed.
  std::shared_ptr<engine::ManualMonotonicClock> monotonic_ = std::make_shared<engine::ManualMonotonicClock>();
  std::shared_ptr<engine::ManualUtcClock> utc_ =
      std::make_shared<engine::ManualUtcClock>(1'767'225'600'000'000);
  engine::Runtime runtime_;
};

TEST_F(UtilTimeTest, BeforeSynchronisationTheClockCountsFromStart) {
  // Without a stamp the server time is just the monotonic reading: 2.5 seconds are 2500 ms, cut to
  // 2 whole seconds.
  monotonic_->Set(2.5);
  EXPECT_EQ(UtilTime::GetServerMSTime(runtime_), 2500);
  EXPECT_EQ(UtilTime::GetServerTime(runtime_), 2);
  EXPECT_EQ(UtilTime::ConvertToUtcDateTime(UtilTime::GetServerTime(runtime_)).Year(), 1970);
}

TEST_F(UtilTimeTest, MonotonicMillisecondsRoundHalfToEven) {
  // The readings are 2.5 and 3.5 ms. Both are needed, as rounding halves up would give 3 and 4
  // where rounding to even gives 2 and 4.
  monotonic_->Set(0.0025);
  EXPECT_EQ(UtilTime::GetServerMSTime(runtime_), 2);
  monotonic_->Set(0.0035);
  EXPECT_EQ(UtilTime::GetServerMSTime(runtime_), 4);
}

TEST_F(UtilTimeTest, AfterSynchronisationOnlyTheMonotonicClockMovesIt) {
  // The clock does not start at 0, which shows that only the time since synchronisation counts:
  // the 1.25 seconds that follow add 1250 ms.
  monotonic_->Set(10);
  const int64_t s = 1'780'000'000'123;
  UtilTime::JuageServerTimeOffset(s, runtime_);
  monotonic_->Advance(1.25);
  utc_->Advance(-86400 * 30);  // the player winds the device back a month
  EXPECT_EQ(UtilTime::GetServerMSTime(runtime_), s + 1250);
  EXPECT_EQ(UtilTime::GetServerTime(runtime_), 1'780'000'001);
  // A later init answer synchronises afresh.
  UtilTime::JuageServerTimeOffset(5000, runtime_);
  // The new stamp replaces the old one and the elapsed time starts again, so 5000 + 1000 gives
  // 6000.
  monotonic_->Advance(1);
  EXPECT_EQ(UtilTime::GetServerMSTime(runtime_), 6000);
}

TEST_F(UtilTimeTest, ClockStateBelongsToItsRuntime) {
  SyncTo(1'000'000);
  // A second runtime that is not synchronised keeps a stamp of 0, so the state is not shared
  // between runtimes.
  engine::Runtime other;
  EXPECT_EQ(UtilTime::State(other).serverTimeStamp, 0);
  EXPECT_EQ(UtilTime::State(runtime_).serverTimeStamp, 1'000'000'000);
}

TEST_F(UtilTimeTest, SecondStampsWrapAfterJanuary2038) {
  // The last second that fits into 32 bits. One second later the seconds wrap to INT32_MIN, while
  // the 64-bit milliseconds go on counting.
  SyncTo(int64_t{INT32_MAX});
  EXPECT_EQ(UtilTime::GetServerTime(runtime_), INT32_MAX);
  monotonic_->Advance(1);
  EXPECT_EQ(UtilTime::GetServerTime(runtime_), INT32_MIN);
  EXPECT_EQ(UtilTime::GetServerMSTime(runtime_), (int64_t{INT32_MAX} + 1) * 1000);
}

TEST_F(UtilTimeTest, DeviceClockIsRoundedHalfToEven) {
  // The clock is set in microseconds. 1.5 and 2.5 seconds both round to 2, 2500.5 ms to 2500 and
  // -1.5 ms to -2.
  utc_->SetUnixMicroseconds(1'500'000);
  EXPECT_EQ(UtilTime::GetLocalTime(runtime_), 2);
  utc_->SetUnixMicroseconds(2'500'000);
  EXPECT_EQ(UtilTime::GetLocalTime(runtime_), 2);
  utc_->SetUnixMicroseconds(2'500'500);
  EXPECT_EQ(UtilTime::GetLocalMSTime(runtime_), 2500);
  utc_->SetUnixMicroseconds(-1'500);
  EXPECT_EQ(UtilTime::GetLocalMSTime(runtime_), -2);
}

TEST_F(UtilTimeTest, ConversionsTruncateOrRoundAndIgnoreTheKind) {
  // Stamp 0 reads 08:00 in this zone. Converting that value back gives 28800 and not 0, so a round
  // trip through local time shifts a stamp by the zone offset.
  const DateTime local = UtilTime::ConvertToLocalDateTime(0, runtime_);
  EXPECT_EQ(local, DateTime(1970, 1, 1, 8, 0, 0));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(UtilTime::CovertDateTimeToInt(local), kZone);  // the wall-clock value, not the instant
  EXPECT_EQ(UtilTime::ConvertMilliSecondsToDateTime(1500, runtime_),
            DateTime(1970, 1, 1, 8, 0, 1).AddTicks(5'000'000));

  const auto at = [](int64_t tenthsOfSecond) {
    // A tick is 100 nanoseconds, so a tenth of a second is 1,000,000 ticks.
    return DateTime(DateTime::kUnixEpochTicks + tenthsOfSecond * 1'000'000);
  };
  // CovertDateTimeToInt cuts towards zero and ConvertToSeconds rounds halves to even: 1.5 gives 1
  // and 2, and -1.5 gives -1 and -2.
  EXPECT_EQ(UtilTime::CovertDateTimeToInt(at(15)), 1);
  EXPECT_EQ(UtilTime::ConvertToSeconds(at(15)), 2);
  EXPECT_EQ(UtilTime::ConvertToSeconds(at(25)), 2);
  EXPECT_EQ(UtilTime::CovertDateTimeToInt(at(-15)), -1);
  EXPECT_EQ(UtilTime::ConvertToSeconds(at(-15)), -2);
  EXPECT_EQ(UtilTime::GetUtcZeroTime(), DateTime(1970, 1, 1, 8, 0, 0));
  EXPECT_EQ(UtilTime::GetZeroTime().Kind(), DateTimeKind::Utc);
}

TEST_F(UtilTimeTest, DayBoundaries) {
  // Days are counted in UTC here, whatever the zone of the runtime: second 100000 is 03:46:40 on 2
  // January, and that day begins at 86400.
  EXPECT_EQ(UtilTime::GetDayZeroHourSecond(100000, runtime_), 86400);
  EXPECT_EQ(UtilTime::GetDayZeroHourSecond(86400, runtime_), 86400);
  SyncTo(100000);
  // An argument of 0 stands for the current server time, so SyncTo has to come first.
  EXPECT_EQ(UtilTime::GetDayZeroHourSecond(0, runtime_), 86400);
  EXPECT_EQ(UtilTime::GetNextDayZeroHourSecond(runtime_), 2 * 86400);
  EXPECT_EQ(UtilTime::GetNextDayZeroDateTime(runtime_), DateTime(1970, 1, 3));

  // Calendar dates are compared, not elapsed time, and the result is the first date minus the
  // second. Stamps one second apart can differ by a day, while 86400 and 172799 share one.
  const std::tuple<int32_t, int32_t, int32_t> days[] = {
      {86399, 86400, -1},                                   // 23:59:59 and the next 00:00:00
      {86400, 86399, 1},  {86400, 172799, 0}, {-1, 0, -1},  // before 1970 the date is floored
      {-86400, -1, 0},
  };
  for (const auto& [a, b, expected] : days) {
    EXPECT_EQ(UtilTime::GetDaysDifference(a, b), expected) << a << " " << b;
    EXPECT_EQ(UtilTime::GetAbsDaysDifference(a, b), std::abs(expected));
  }
}

TEST_F(UtilTimeTest, WeekAndMonthStarts) {
  const int32_t monday = UtilTime::CovertDateTimeToInt(DateTime(2025, 12, 29));
  // Weeks begin on Monday, so this Sunday still belongs to the week that began six days earlier,
  // in the previous year.
  SyncTo(UtilTime::CovertDateTimeToInt(DateTime(2026, 1, 4, 23, 59, 59)));  // a Sunday
  EXPECT_EQ(UtilTime::GetFirstDayOfWeek(runtime_), monday);
  SyncTo(monday + 10 * 3600);
  EXPECT_EQ(UtilTime::GetFirstDayOfWeek(runtime_), monday);
  SyncTo(UtilTime::CovertDateTimeToInt(DateTime(2026, 1, 10, 12, 0, 0)));  // Saturday
  EXPECT_EQ(UtilTime::GetFirstDayOfWeek(runtime_), UtilTime::CovertDateTimeToInt(DateTime(2026, 1, 5)));
  // Sunday is 0 on input and becomes 7, which puts it at the end of the week; 3 stays as it is.
  EXPECT_EQ(UtilTime::GetWeekEx(0), 7);
  EXPECT_EQ(UtilTime::GetWeekEx(3), 3);

  // December is chosen because the next month then falls in the following year.
  SyncTo(UtilTime::CovertDateTimeToInt(DateTime(2026, 12, 31, 23, 0, 0)));
  EXPECT_EQ(UtilTime::GetFirstDayOfMonth(runtime_), UtilTime::CovertDateTimeToInt(DateTime(2026, 12, 1)));
  EXPECT_EQ(UtilTime::GetNextFirstDayOfMonth(runtime_), UtilTime::CovertDateTimeToInt(DateTime(2027, 1, 1)));
}

TEST_F(UtilTimeTest, DeviceAndLocalReckonings) {
  // Device clock: 2026-01-01 00:00 UTC.
  EXPECT_EQ(UtilTime::GetTodayTargetTime(5, runtime_), 1'767'225'600 + 5 * 3600);
  SyncTo(1'000'000);
  // Whole days and the zone offset are added to the server time, without going back to midnight.
  EXPECT_EQ(UtilTime::GetDesignatedDaysSecondTime(2, runtime_), 1'000'000 + kZone + 2 * 86400);
  // The time of day is dropped, the added day runs over into February, and the result no longer
  // carries the Utc kind.
  EXPECT_EQ(UtilTime::getNextDaysByStartDate(DateTime(2026, 1, 31, 13, 0, 0, DateTimeKind::Utc), 1),
            DateTime(2026, 2, 1));
  EXPECT_EQ(UtilTime::getNextDaysByStartDate(DateTime(2026, 1, 31, 13, 0, 0, DateTimeKind::Utc), 1).Kind(),
            DateTimeKind::Unspecified);
}

TEST_F(UtilTimeTest, IsTimeInRangeIncludesBothEnds) {
  const DateTime start(2026, 1, 1);
  // The end is the last second of the day. With midnight instead, only the first second of 31
  // January would be in range.
  const DateTime end(2026, 1, 31, 23, 59, 59);
  const int32_t s = UtilTime::ConvertToSeconds(start);
  const int32_t e = UtilTime::ConvertToSeconds(end);
  EXPECT_TRUE(UtilTime::IsTimeInRange(s, start, end));
  EXPECT_TRUE(UtilTime::IsTimeInRange(e, start, end));
  EXPECT_FALSE(UtilTime::IsTimeInRange(s - 1, start, end));
  EXPECT_FALSE(UtilTime::IsTimeInRange(e + 1, start, end));
}

TEST_F(UtilTimeTest, CountDownTime) {
  // Future stamps are measured against server time and past ones against the device clock, so both
  // are set to the same instant.
  SyncTo(1'767'225'600);  // server and device agree: 2026-01-01 00:00 UTC
  EXPECT_EQ(UtilTime::GetCountDownTime(1'767'225'600 + 3725, runtime_), "01:02:05");
  EXPECT_EQ(UtilTime::GetCountDownTime(1'767'225'600 + 3 * 86400, runtime_), "3天");
  // Past stamps: the bare number of days, else hours, else minutes (at least 1), by the device clock.
  EXPECT_EQ(UtilTime::GetCountDownTime(1'767'225'600 - 2 * 86400 - 7200, runtime_), "2");
  // Remainders are cut: 18060 seconds are 5 hours and 125 seconds are 2 minutes. A single second
  // would give 0 minutes and is raised to 1.
  EXPECT_EQ(UtilTime::GetCountDownTime(1'767'225'600 - 5 * 3600 - 60, runtime_), "5");
  EXPECT_EQ(UtilTime::GetCountDownTime(1'767'225'600 - 125, runtime_), "2");
  EXPECT_EQ(UtilTime::GetCountDownTime(1'767'225'600 - 1, runtime_), "1");
}

}  // namespace
