/*
 * Keeps a server clock for each runtime and turns its stamps into dates, day counts and day, week
 * and month boundaries. JuageServerTimeOffset stores a server stamp with the negated monotonic
 * reading, and GetServerMSTime adds the current monotonic reading to both, so its result advances
 * from that stamp. Dates are built from 100-nanosecond ticks through FromUnixTicks and measured
 * back through UnixTicks. GetLocalTime, GetLocalMSTime, GetTodayTargetTime and DeviceLocalNow read
 * the device's UTC clock instead and ignore the synchronisation. GetCountDownTime uses both clocks
 * and borrows its text for stamps still ahead from UtilString, whose remaining-time texts in turn
 * call GetServerTime.
 */
#include "framework/UtilTime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/UtilString.h"

namespace tv {
namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr int64_t kTicksPerHour = 3600 * DateTime::kTicksPerSecond;

// Two's-complement narrowing, as the original's unchecked casts do.
int32_t Narrow(int64_t value) {
  return static_cast<int32_t>(value);
}

int64_t WrappingAdd(int64_t a, int64_t b) {
  // Unsigned addition wraps by definition, while overflow in signed addition would be undefined.
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

int64_t FloorDiv(int64_t value, int64_t divisor) {
  // Division truncates toward zero and the remainder takes the sign of value, so a negative
  // remainder means the quotient is one too high: -1 / 86400 gives 0, corrected to -1. The divisor
  // must be positive.
  const int64_t q = value / divisor;
  return value % divisor < 0 ? q - 1 : q;
}

// value / divisor to the nearest integer, halves to even.
int64_t RoundDiv(int64_t value, int64_t divisor) {
  const int64_t q = FloorDiv(value, divisor);
  const int64_t r = value - q * divisor;  // 0 <= r < divisor
  // With divisor 1000, 2500 stays at 2 and 3500 goes up to 4. The floored quotient makes negatives
  // work the same way: -1500 has q = -2 and r = 500, and stays at -2.
  if (2 * r > divisor || (2 * r == divisor && (q & 1) != 0)) return q + 1;
  return q;
}

DateTime FromUnixTicks(int64_t unixTicks, DateTimeKind kind) {
  int64_t ticks = 0;
  // The sum is checked before a DateTime is built, since signed overflow would be undefined.
  if (__builtin_add_overflow(DateTime::kUnixEpochTicks, unixTicks, &ticks))
    throw std::out_of_range("UtilTime: a date beyond the supported years");
  return DateTime(ticks, kind);
}

int64_t UnixTicks(DateTime dateTime) {
  // The kind is ignored: a local date-time gives its wall-clock reading, not the UTC instant.
  return dateTime.Ticks() - DateTime::kUnixEpochTicks;
}

}  // namespace

UtilTime::ClockState& UtilTime::State(engine::Runtime& runtime) {
  return runtime.Service<ClockState>();
}

int64_t UtilTime::MonotonicMilliseconds(engine::Runtime& runtime) {
  // nearbyint rounds halves to even in the default rounding mode; the clamp keeps the cast defined.
  const double millis = std::nearbyint(runtime.GetClocks().monotonic->Seconds() * 1000.0);
  // The upper bound lies just under the int64_t maximum of about 9.22e18.
  return static_cast<int64_t>(std::clamp(millis, 0.0, 9.0e18));
}

int64_t UtilTime::GetServerMSTime(engine::Runtime& runtime) {
  const ClockState& state = State(runtime);
  // Synchronised at monotonic 5000 with stamp S, the offset is -5000; at monotonic 7000 the sum is
  // S + 2000.
  return WrappingAdd(WrappingAdd(MonotonicMilliseconds(runtime), state.serverTimeStamp),
                     state.serverTimeOffset);
}

int32_t UtilTime::GetServerTime(engine::Runtime& runtime) {
  return Narrow(GetServerMSTime(runtime) / 1000);
}

void UtilTime::JuageServerTimeOffset(int64_t serverMilliseconds, engine::Runtime& runtime) {
  ClockState& state = State(runtime);
  // Both fields are replaced together, so repeated synchronisation starts afresh and does not
  // accumulate. Changing just one would make the clock jump.
  state.serverTimeStamp = serverMilliseconds;
  state.serverTimeOffset = -MonotonicMilliseconds(runtime);
}

int32_t UtilTime::GetLocalTime(engine::Runtime& runtime) {
  return Narrow(RoundDiv(runtime.GetClocks().utc->UnixMicroseconds(), 1'000'000));
}

int64_t UtilTime::GetLocalMSTime(engine::Runtime& runtime) {
  return RoundDiv(runtime.GetClocks().utc->UnixMicroseconds(), 1000);
}

DateTime UtilTime::ConvertToUtcDateTime(int32_t seconds) {
  return FromUnixTicks(int64_t{seconds} * DateTime::kTicksPerSecond, DateTimeKind::Utc);
}

DateTime UtilTime::ConvertToLocalDateTime(int32_t seconds, engine::Runtime& runtime) {
  // The offset is asked for the stamp itself, not for now, so a date on the other side of a
  // daylight-saving change gets its own offset.
  const int64_t offset = runtime.GetClocks().zone->OffsetSeconds(seconds);
  return FromUnixTicks((int64_t{seconds} + offset) * DateTime::kTicksPerSecond, DateTimeKind::Local);
}

DateTime UtilTime::ConvertMilliSecondsToDateTime(int64_t milliseconds, engine::Runtime& runtime) {
  // The tick product overflows long before DateTime's range ends; refuse such stamps the same way.
  constexpr int64_t kLimit = DateTime::kMaxTicks / kTicksPerMillisecond;
  if (milliseconds > kLimit || milliseconds < -kLimit)
    throw std::out_of_range("ConvertMilliSecondsToDateTime: " + std::to_string(milliseconds) +
                            " ms is out of range");
  // Floored so that a stamp just before 1970 looks up the second it lies in: -1 ms belongs to
  // second -1, not 0.
  const int64_t offset = runtime.GetClocks().zone->OffsetSeconds(FloorDiv(milliseconds, 1000));
  return FromUnixTicks(milliseconds * kTicksPerMillisecond + offset * DateTime::kTicksPerSecond,
                       DateTimeKind::Local);
}

int32_t UtilTime::CovertDateTimeToInt(DateTime dateTime) {
  return Narrow(UnixTicks(dateTime) / DateTime::kTicksPerSecond);
}

int32_t UtilTime::ConvertToSeconds(DateTime dateTime) {
  return Narrow(RoundDiv(UnixTicks(dateTime), DateTime::kTicksPerSecond));
}

DateTime UtilTime::GetZeroTime() {
  return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

DateTime UtilTime::GetUtcZeroTime() {
  return DateTime(1970, 1, 1, 8, 0, 0, DateTimeKind::Unspecified);
}

int32_t UtilTime::GetDayZeroHourSecond(int32_t seconds, engine::Runtime& runtime) {
  // Because 0 stands for now, the stamp 0 itself cannot be asked for.
  if (seconds == 0) seconds = GetServerTime(runtime);
  return seconds / DAY_SECOND * DAY_SECOND;
}

int32_t UtilTime::GetNextDayZeroHourSecond(engine::Runtime& runtime) {
  return Narrow(int64_t{GetDayZeroHourSecond(0, runtime)} + DAY_SECOND);
}

DateTime UtilTime::GetNextDayZeroDateTime(engine::Runtime& runtime) {
  return ConvertToUtcDateTime(GetNextDayZeroHourSecond(runtime));
}

int32_t UtilTime::GetDaysDifference(int32_t stamp1, int32_t stamp2) {
  // Each stamp is reduced to its day number before subtracting, so 86400 and 86399 are one day
  // apart although one second separates them.
  return Narrow(FloorDiv(stamp1, DAY_SECOND) - FloorDiv(stamp2, DAY_SECOND));
}

int32_t UtilTime::GetAbsDaysDifference(int32_t stamp1, int32_t stamp2) {
  return std::abs(GetDaysDifference(stamp1, stamp2));
}

int32_t UtilTime::GetFirstDayOfWeek(engine::Runtime& runtime) {
  const DateTime today = ConvertToUtcDateTime(GetServerTime(runtime)).Date();
  const int32_t dayOfWeek = today.DayOfWeek();
  // DayOfWeek counts from Sunday as 0, so Wednesday (3) moves back 2 days, Monday (1) stays, and
  // Sunday goes back 6.
  return CovertDateTimeToInt(today.AddDays(dayOfWeek == 0 ? -6 : 1 - dayOfWeek));
}

int32_t UtilTime::GetWeekEx(int32_t dayOfWeek) {
  return dayOfWeek == 0 ? 7 : dayOfWeek;
}

int32_t UtilTime::GetFirstDayOfMonth(engine::Runtime& runtime) {
  const DateTime now = ConvertToUtcDateTime(GetServerTime(runtime));
  return CovertDateTimeToInt(DateTime(now.Year(), now.Month(), 1, 0, 0, 0, DateTimeKind::Utc));
}

int32_t UtilTime::GetNextFirstDayOfMonth(engine::Runtime& runtime) {
  const DateTime now = ConvertToUtcDateTime(GetServerTime(runtime));
  // AddMonths carries December into January of the next year, which adding 1 to the month number
  // would not.
  return CovertDateTimeToInt(DateTime(now.Year(), now.Month(), 1, 0, 0, 0, DateTimeKind::Utc).AddMonths(1));
}

int32_t UtilTime::GetTodayTargetTime(int32_t hours, engine::Runtime& runtime) {
  const int64_t micros = runtime.GetClocks().utc->UnixMicroseconds();
  const DateTime today =
      FromUnixTicks(FloorDiv(micros, 1'000'000) * DateTime::kTicksPerSecond, DateTimeKind::Utc).Date();
  // Added in 64 bits and then narrowed; hours may go past the day, so 24 gives the next midnight.
  return Narrow(int64_t{CovertDateTimeToInt(today)} + int64_t{hours} * HOUR_SECOND);
}

int32_t UtilTime::GetDesignatedDaysSecondTime(int32_t days, engine::Runtime& runtime) {
  // The days are added to the wall-clock value, using the zone offset of the current server time
  // and not that of the target day. The result is therefore no UTC stamp wherever the offset is
  // not zero.
  const DateTime target = ConvertToLocalDateTime(GetServerTime(runtime), runtime).AddDays(days);
  return Narrow(UnixTicks(target) / kTicksPerMillisecond / 1000);
}

bool UtilTime::IsTimeInRange(int32_t now, DateTime start, DateTime end) {
  // Both bounds ignore their kind, so they must be in the same reckoning as now.
  return ConvertToSeconds(start) <= now && now <= ConvertToSeconds(end);
}

DateTime UtilTime::getNextDaysByStartDate(DateTime dateTime, int32_t days) {
  return dateTime.Date().WithKind(DateTimeKind::Unspecified).AddDays(days);
}

DateTime UtilTime::DeviceLocalNow(engine::Runtime& runtime) {
  const engine::Clocks& clocks = runtime.GetClocks();
  const int64_t micros = clocks.utc->UnixMicroseconds();
  const int64_t offset = clocks.zone->OffsetSeconds(FloorDiv(micros, 1'000'000));
  int64_t ticks = 0;
  // Ten ticks make a microsecond.
  if (__builtin_mul_overflow(micros, int64_t{10}, &ticks))
    throw std::out_of_range("the device clock reads beyond the supported dates");
  return FromUnixTicks(ticks + offset * DateTime::kTicksPerSecond, DateTimeKind::Local);
}

std::string UtilTime::GetCountDownTime(int32_t stamp, engine::Runtime& runtime) {
  if (stamp >= GetServerTime(runtime)) return UtilString::GetRemainTimeStr(stamp, 1, runtime);
  // The branch was chosen by the server clock, but the age is measured with the device clock. If
  // the device runs behind, the span may be zero or negative, and the minimum below then gives
  // "1".
  const int64_t span = DeviceLocalNow(runtime).Ticks() - ConvertToLocalDateTime(stamp, runtime).Ticks();
  // Units are tried from the largest down and only the first that reaches 1 is written: 2 hours 30
  // minutes give "2", and 30 seconds give "1".
  if (const int64_t days = span / DateTime::kTicksPerDay; days >= 1) return std::to_string(days);
  if (const int64_t hours = span / kTicksPerHour % 24; hours >= 1) return std::to_string(hours);
  return std::to_string(std::max<int64_t>(span / kTicksPerMinute % 60, 1));
}

}  // namespace tv
