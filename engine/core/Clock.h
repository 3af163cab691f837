#pragma once
// Injectable time sources: a monotonic clock for durations, the device's UTC time, and its time zone.
// The runtime holds one Clocks set; tests swap in the manual ones and drive them frame by frame.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Monotonic seconds since an arbitrary start; never goes backwards.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual double Seconds() const = 0;
  // Called once per frame with the frame's unscaled duration.
  virtual void OnFrame(double /*unscaledSeconds*/) {}
};

// steady_clock, counted from construction.
class SystemMonotonicClock final : public MonotonicClock {
 public:
  SystemMonotonicClock();
  double Seconds() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

// Moves only when told to. Going backwards (negative or non-finite steps, Set to an earlier time) throws
// EngineError, since readers rely on it never doing so.
class ManualMonotonicClock final : public MonotonicClock {
 public:
  explicit ManualMonotonicClock(double start = 0);
  double Seconds() const override;
  void Advance(double seconds);
  void Set(double seconds);
  void OnFrame(double unscaledSeconds) override;  // advances by the frame

 private:
  double seconds_;
};

// The device's UTC time in whole microseconds since the Unix epoch. It may jump either way (the user can
// change the device time).
class UtcClock {
 public:
  virtual ~UtcClock() = default;
  virtual int64_t UnixMicroseconds() const = 0;
  double UnixSeconds() const;
  int64_t UnixMilliseconds() const;  // rounded down, also before 1970
  // Called once per frame with the frame's unscaled duration.
  virtual void OnFrame(double /*unscaledSeconds*/) {}
};

class SystemUtcClock final : public UtcClock {
 public:
  int64_t UnixMicroseconds() const override;
};

// Seconds given to it become whole microseconds, halves rounded to even. A time that does not fit 64-bit
// microseconds (or is not finite) throws EngineError.
class ManualUtcClock final : public UtcClock {
 public:
  explicit ManualUtcClock(int64_t unixMicros = 0);
  int64_t UnixMicroseconds() const override;
  void SetUnixMicroseconds(int64_t unixMicros);
  void SetUnixSeconds(double unixSeconds);
  void Advance(double seconds);                   // negative steps go back
  void OnFrame(double unscaledSeconds) override;  // advances by the frame

 private:
  int64_t micros_;
};

// The local time zone: offset from UTC at a UTC instant (it changes with daylight saving time).
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  virtual int32_t OffsetSeconds(int64_t utcUnixSeconds) const = 0;
  virtual std::string Name() const = 0;
};

// The zone the C library reports (TZ, else the system setting), read when constructed. An instant the C
// library cannot convert has offset 0.
class SystemTimeZone final : public TimeZone {
 public:
  SystemTimeZone();
  int32_t OffsetSeconds(int64_t utcUnixSeconds) const override;
  std::string Name() const override;  // abbreviation in effect now, e.g. "CET"
};

class FixedTimeZone final : public TimeZone {
 public:
  explicit FixedTimeZone(int32_t offsetSeconds, std::string name = "");
  int32_t OffsetSeconds(int64_t utcUnixSeconds) const override;
  std::string Name() const override;

 private:
  int32_t offsetSeconds_;
  std::string name_;
};

// The set the runtime holds; a default-constructed set is the system one.
struct Clocks {
  std::shared_ptr<MonotonicClock> monotonic = std::make_shared<SystemMonotonicClock>();
  std::shared_ptr<UtcClock> utc = std::make_shared<SystemUtcClock>();
  std::shared_ptr<TimeZone> zone = std::make_shared<SystemTimeZone>();

  static Clocks System();
  // Manual monotonic clock from 0, manual UTC clock and a fixed zone.
  static Clocks Manual(int64_t utcUnixMicros = 0, int32_t zoneOffsetSeconds = 0);

  // Forwards the frame to both clocks (an unset one is skipped).
  void OnFrame(double unscaledSeconds) const;
};

}  // namespace engine
