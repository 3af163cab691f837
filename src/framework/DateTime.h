#pragma once
// A calendar date and wall-clock time: 100-nanosecond ticks since 0001-01-01 00:00:00 plus a kind. The kind
// only labels the value; arithmetic and comparisons use the wall-clock ticks alone.
#include <compare>
#include <cstdint>

namespace tv {

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Ticks outside 0..kMaxTicks throw std::out_of_range.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // An impossible date or time (month 13, February 30, hour 24) throws std::out_of_range.
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t Hour() const;
  int32_t Minute() const;
  int32_t Second() const;
  int32_t Millisecond() const;
  // Sunday 0 to Saturday 6.
  int32_t DayOfWeek() const;
  // 00:00:00 of the same day, same kind.
  DateTime Date() const;

  // Each keeps the kind; a result outside the supported years throws std::out_of_range.
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddSeconds(int64_t seconds) const;
  DateTime AddDays(int64_t days) const;
  // The day is clamped to the target month's length (January 31 + 1 month is February 28 or 29).
  DateTime AddMonths(int32_t months) const;
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  struct Civil {
    int32_t year, month, day;
  };
  Civil ToCivil() const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace tv
