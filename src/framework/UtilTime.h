#pragma once
// The server clock behind every timer, reset and cool-down, and the calendar boundaries resets use.
//
// The clock is set from the server's millisecond stamp once per start-up chain and then advances with the
// runtime's monotonic clock, so changing the device's date or time moves neither it nor anything derived
// from it. Before the first synchronisation it counts from 0 at start, so derived dates lie in January 1970.
//
// Second stamps are signed 32-bit counts since 1970-01-01 00:00:00 UTC, as the saves and the wire carry
// them: they wrap after 2038-01-19 03:14:07 UTC (the narrowing is modular, never undefined). Millisecond
// stamps are 64-bit. The clock fields live per runtime (State), so each runtime — each test world —
// starts unsynchronised. Main loop only.
#include <cstdint>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/DateTime.h"

namespace tv {

class UtilTime {
 public:
  static constexpr int32_t DAY_SECOND = 86400;
  static constexpr int32_t HOUR_SECOND = 3600;
  static constexpr int32_t MINUTE_SECOND = 60;

  struct ClockState {
    // 0 until synchronised; then minus the monotonic milliseconds at the synchronisation.
    int64_t serverTimeOffset = 0;
    // 0 until synchronised; then the server's millisecond stamp.
    int64_t serverTimeStamp = 0;
  };
  static ClockState& State(engine::Runtime& runtime = engine::Runtime::Current());

  // --- clock
  static int64_t GetServerMSTime(engine::Runtime& runtime = engine::Runtime::Current());
  // GetServerMSTime / 1000, truncated, narrowed to 32 bits.
  static int32_t GetServerTime(engine::Runtime& runtime = engine::Runtime::Current());
  static void JuageServerTimeOffset(int64_t serverMilliseconds,
                                    engine::Runtime& runtime = engine::Runtime::Current());
  // The device's own UTC clock, rounded half to even (seconds narrowed to 32 bits).
  static int32_t GetLocalTime(engine::Runtime& runtime = engine::Runtime::Current());
  static int64_t GetLocalMSTime(engine::Runtime& runtime = engine::Runtime::Current());

  // --- conversions. Out-of-range dates throw std::out_of_range.
  static DateTime ConvertToUtcDateTime(int32_t seconds);
  static DateTime ConvertToLocalDateTime(int32_t seconds,
                                         engine::Runtime& runtime = engine::Runtime::Current());
  static DateTime ConvertMilliSecondsToDateTime(int64_t milliseconds,
                                                engine::Runtime& runtime = engine::Runtime::Current());
  // Seconds from 1970-01-01 to the wall-clock value, whatever its kind: truncated toward zero ...
  static int32_t CovertDateTimeToInt(DateTime dateTime);
  // ... or rounded half to even.
  static int32_t ConvertToSeconds(DateTime dateTime);
  static DateTime GetZeroTime();     // 1970-01-01 00:00:00 UTC
  static DateTime GetUtcZeroTime();  // 1970-01-01 08:00:00 without zone, as the original has it

  // --- calendar (UTC days)
  // t / 86400 × 86400 (integer division); 0 means the current server time.
  static int32_t GetDayZeroHourSecond(int32_t seconds, engine::Runtime& runtime = engine::Runtime::Current());
  static int32_t GetNextDayZeroHourSecond(engine::Runtime& runtime = engine::Runtime::Current());
  static DateTime GetNextDayZeroDateTime(engine::Runtime& runtime = engine::Runtime::Current());
  // Calendar days from stamp2's date to stamp1's date (floored before 1970).
  static int32_t GetDaysDifference(int32_t stamp1, int32_t stamp2);
  static int32_t GetAbsDaysDifference(int32_t stamp1, int32_t stamp2);
  // Monday 00:00 UTC of the server time's week; Sunday belongs to the week that began six days earlier.
  static int32_t GetFirstDayOfWeek(engine::Runtime& runtime = engine::Runtime::Current());
  // 7 for Sunday (0), otherwise unchanged.
  static int32_t GetWeekEx(int32_t dayOfWeek);
  static int32_t GetFirstDayOfMonth(engine::Runtime& runtime = engine::Runtime::Current());
  static int32_t GetNextFirstDayOfMonth(engine::Runtime& runtime = engine::Runtime::Current());
  // 00:00 UTC of the device clock's day plus the hours.
  static int32_t GetTodayTargetTime(int32_t hours, engine::Runtime& runtime = engine::Runtime::Current());
  // The server time in local wall-clock reckoning plus the days, as seconds from 1970-01-01.
  static int32_t GetDesignatedDaysSecondTime(int32_t days,
                                             engine::Runtime& runtime = engine::Runtime::Current());
  // ConvertToSeconds (start) <= now <= ConvertToSeconds (end).
  static bool IsTimeInRange(int32_t now, DateTime start, DateTime end);
  // The date part (without zone) plus the days.
  static DateTime getNextDaysByStartDate(DateTime dateTime, int32_t days);
  // GetRemainTimeStr (stamp, 1) for a stamp not yet passed; otherwise the bare number of whole days,
  // else hours, else minutes (at least 1) since the stamp by the device's local clock.
  static std::string GetCountDownTime(int32_t stamp, engine::Runtime& runtime = engine::Runtime::Current());
  // The device clock's wall-clock time in the device's zone (kind Local).
  static DateTime DeviceLocalNow(engine::Runtime& runtime);

 private:
  static int64_t MonotonicMilliseconds(engine::Runtime& runtime);
};

}  // namespace tv
