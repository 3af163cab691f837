// The time texts of UtilString.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "framework/DateTime.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"

namespace {

using tv::UtilString;
using tv::UtilTime;

// Format 2 shows the hours with two digits, 0 leaves them out when they are zero, and 1 shows them
// unpadded: 125 seconds give 00:02:05, 02:05 and 0:02:05. Hours run on past a day, and negative
// input counts as 0.
TEST(UtilStringTimeTest, ConvertSeconds2) {
  const std::tuple<int64_t, int32_t, std::string> cases[] = {
      {3725, 2, "01:02:05"},  {3725, 1, "1:02:05"},     {3725, 0, "1:02:05"},   {125, 2, "00:02:05"},
      {125, 0, "02:05"},      {125, 1, "0:02:05"},      {0, 2, "00:00:00"},     {0, 0, "00:00"},
      {59, 2, "00:00:59"},    {59, 0, "00:59"},         {3600, 2, "01:00:00"},  {-5, 2, "00:00:00"},
      {-3725, 2, "00:00:00"}, {360000, 2, "100:00:00"}, {90000, 2, "25:00:00"}, {3725, -3, "1:02:05"},
  };
  for (const auto& [seconds, format, expected] : cases)
    EXPECT_EQ(UtilString::ConvertSeconds2(seconds, format), expected) << seconds << " " << format;
}

TEST(UtilStringTimeTest, ConvertSecondsDropsWholeDays) {
  // 90000 - 86400 leaves 3600 seconds, so this gives 01:00:00 where ConvertSeconds2 gives
  // 25:00:00.
  EXPECT_EQ(UtilString::ConvertSeconds(90000, 2), "01:00:00");
  EXPECT_EQ(UtilString::ConvertSeconds(86400, 2), "00:00:00");
  EXPECT_EQ(UtilString::ConvertSeconds(86400 + 125, 0), "02:05");
}

TEST(UtilStringTimeTest, ConvertTime2StrAndConvertTime4Str) {
  // The form changes at 49 hours. Below that the hours run past 24, as in 36:00m:00s; from there
  // on only whole days are shown, so 49 hours give 2 and 73 give 3.
  const std::pair<int64_t, std::string> durations[] = {
      {49 * 3600 - 1, "48:59m:59s"},
      {49 * 3600, "2Day"},
      {73 * 3600, "3Day"},
      {5 * 3600 + 189, "05:03m:09s"},
      {36 * 3600, "36:00m:00s"},
      {189, "00:03m:09s"},
      {9, "00:00m:09s"},
      {0, "00:00m:00s"},
      {-9, "00:00m:00s"},
  };
  for (const auto& [seconds, expected] : durations) EXPECT_EQ(UtilString::ConvertTime2Str(seconds), expected);

  EXPECT_EQ(UtilString::ConvertTime4Str(3725, ":"), "01:02:05");
  // 90061 seconds are one day, one hour, one minute and one second, and the day is not shown.
  EXPECT_EQ(UtilString::ConvertTime4Str(90000 + 61, " - "), "01 - 01 - 01");  // hours within the day
  EXPECT_EQ(UtilString::ConvertTime4Str(0, ":"), "00:00:00");
  EXPECT_EQ(UtilString::ConvertTime4Str(-1, "/"), "00/00/00");
}

class UtilStringClockTest : public ::testing::Test {
 protected:
  UtilStringClockTest() : runtime_(Options()) {}
  // Static, because it runs while runtime_ is still being constructed.
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    // Manual clocks stand still unless moved, so the remaining times below come out exact.
    options.clocks = engine::Clocks::Manual(0, 8 * 3600);
    return options;
  }
  // The synchronisation takes milliseconds, hence the factor of 1000.
  void SyncTo(int64_t seconds) { UtilTime::JuageServerTimeOffset(seconds * 1000, runtime_); }
  engine::Runtime runtime_;
};

TEST_F(UtilStringClockTest, GetRemainTimeStr) {
  SyncTo(1'000'000);
  // Exactly one day is still shown as a clock time. Above 86400 seconds only whole days appear, so
  // two days and five hours read as two days.
  const std::pair<int64_t, std::string> cases[] = {
      {86400, "24:00:00"}, {86401, "1天"},  {2 * 86400, "2天"}, {2 * 86400 + 5 * 3600, "2天"},
      {3725, "01:02:05"},  {0, "00:00:00"}, {-50, "00:00:00"},
  };
  for (const auto& [left, expected] : cases)
    EXPECT_EQ(UtilString::GetRemainTimeStr(static_cast<int32_t>(1'000'000 + left), 1, runtime_), expected)
        << left;
  EXPECT_EQ(UtilString::GetRemainTimeStr(1'000'000 + 3 * 86400, 0, runtime_), "3天");
  // This variant adds the hours to the days and drops the 59 seconds.
  EXPECT_EQ(UtilString::GetRemainTimeStr2(1'000'000 + 2 * 86400 + 5 * 3600 + 59, 1, runtime_), "2d 5h");
  EXPECT_EQ(UtilString::GetRemainTimeStr2(1'000'000 + 59, 1, runtime_), "00:00:59");
}

TEST_F(UtilStringClockTest, GetRemainTimeStrComparesIn64Bits) {
  // The widest distance two stamps can have: 4294967295 / 86400 is about 49710.3, cut to 49710
  // days.
  SyncTo(INT32_MIN);
  // 2^32 − 1 seconds left: a 32-bit difference would wrap to −1 and show 00:00:00.
  EXPECT_EQ(UtilString::GetRemainTimeStr(INT32_MAX, 1, runtime_), "49710天");
}

TEST_F(UtilStringClockTest, DateTextsUseTheDeviceZone) {
  // 2026-12-05 11:30:09 UTC is 19:30:09 at UTC+8.
  const int32_t stamp = UtilTime::CovertDateTimeToInt(tv::DateTime(2026, 12, 5, 11, 30, 9));
  EXPECT_EQ(UtilString::GetTimeFormat(stamp, "yyyy.MM.dd", runtime_), "2026.12.05");
  // A single d or M is copied as it stands, while MMMM, HH, hh and tt are replaced.
  EXPECT_EQ(UtilString::GetTimeFormat(stamp, "MMMM d, HH:mm:ss (hh tt) M", runtime_),
            "December d, 19:30:09 (07 PM) M");
  EXPECT_EQ(UtilString::GetTimeFormatStr(stamp, runtime_), "Dec 05 2026 at 07:30PM");
  const int32_t midnight = UtilTime::CovertDateTimeToInt(tv::DateTime(2026, 1, 1, 16, 5, 0));  // 00:05 local
  // Hour 0 is written as 12 on the twelve-hour clock.
  EXPECT_EQ(UtilString::GetTimeFormat(midnight, "hh:mm tt", runtime_), "12:05 AM");
}

}  // namespace
