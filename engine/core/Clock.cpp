/*
 * Implements the time sources: monotonic clocks, UTC clocks and time zones, each in a system form
 * and a form set by hand. Clocks bundles one of each and passes the frame time on to the two
 * clocks. The manual clocks check a new time before storing it, so a refused call throws
 * EngineError and leaves the clock as it was.
 */
#include "engine/core/Clock.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/EngineError.h"

namespace engine {
namespace {

// Shortest text that reads back as the same double, independent of locale.
std::string NumberText(double value) {
  char buffer[64];
  // The shortest form of a double takes far fewer than 64 characters, so the call cannot run out
  // of room and its error code is not looked at.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

// Whole microseconds, halves to even (the default rounding mode), refusing what int64 cannot hold:
// converting such a double would be undefined.
int64_t ToMicroseconds(double seconds, const char* operation) {
  const double micros = std::nearbyint(seconds * 1e6);
  // 2^63 is exact in double; every double below it converts safely.
  constexpr double kLimit = 9223372036854775808.0;
  // Negated so that NaN is refused as well. The lower limit is included because -2^63 fits int64,
  // while 2^63 itself does not.
  if (!(micros >= -kLimit && micros < kLimit)) {
    throw EngineError(std::string("ManualUtcClock::") + operation + ": " + NumberText(seconds) +
                      " seconds do not fit 64-bit microseconds");
  }
  return static_cast<int64_t>(micros);
}

}  // namespace

SystemMonotonicClock::SystemMonotonicClock() : start_(std::chrono::steady_clock::now()) {}

double SystemMonotonicClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

ManualMonotonicClock::ManualMonotonicClock(double start) : seconds_(start) {
  if (!std::isfinite(start))
    throw EngineError("ManualMonotonicClock: start " + NumberText(start) + " must be finite");
}

double ManualMonotonicClock::Seconds() const {
  return seconds_;
}

void ManualMonotonicClock::Advance(double seconds) {
  // The sum is tested too, because two finite numbers can add up to infinity. A step of 0 is
  // allowed; a negative one would make the clock run backwards.
  const double next = seconds_ + seconds;
  if (!(seconds >= 0) || !std::isfinite(next)) {
    throw EngineError("ManualMonotonicClock::Advance: step " + NumberText(seconds) + " from " +
                      NumberText(seconds_) + " must be finite and not negative");
  }
  seconds_ = next;
}

void ManualMonotonicClock::Set(double seconds) {
  // Setting the current time again is accepted, only an earlier one is refused.
  if (!std::isfinite(seconds) || seconds < seconds_) {
    throw EngineError("ManualMonotonicClock::Set: " + NumberText(seconds) +
                      " must be finite and not before " + NumberText(seconds_));
  }
  seconds_ = seconds;
}

void ManualMonotonicClock::OnFrame(double unscaledSeconds) {
  Advance(unscaledSeconds);
}

double UtcClock::UnixSeconds() const {
  return static_cast<double>(UnixMicroseconds()) / 1e6;
}

int64_t UtcClock::UnixMilliseconds() const {
  const int64_t micros = UnixMicroseconds();
  // Division truncates toward zero; before 1970 that would round up.
  const int64_t millis = micros / 1000;
  // For -1500 microseconds the division gives -1 with remainder -500, so the result is lowered to
  // -2, the floor of -1.5.
  return micros % 1000 < 0 ? millis - 1 : millis;
}

int64_t SystemUtcClock::UnixMicroseconds() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // floor rounds down before 1970 too, where duration_cast would round toward zero.
  return std::chrono::floor<std::chrono::microseconds>(sinceEpoch).count();
}

ManualUtcClock::ManualUtcClock(int64_t unixMicros) : micros_(unixMicros) {}

int64_t ManualUtcClock::UnixMicroseconds() const {
  return micros_;
}

void ManualUtcClock::SetUnixMicroseconds(int64_t unixMicros) {
  micros_ = unixMicros;
}

void ManualUtcClock::SetUnixSeconds(double unixSeconds) {
  micros_ = ToMicroseconds(unixSeconds, "SetUnixSeconds");
}

// Unlike the monotonic clock this one accepts negative steps. Each step is rounded to whole
// microseconds by itself, so 1/60 second adds 16667.
void ManualUtcClock::Advance(double seconds) {
  const int64_t step = ToMicroseconds(seconds, "Advance");
  int64_t sum = 0;
  // Signed overflow is undefined in C++, so the sum is checked while it is formed and micros_
  // changes only if it fits.
  if (__builtin_add_overflow(micros_, step, &sum)) {
    throw EngineError("ManualUtcClock::Advance: " + NumberText(seconds) + " seconds from " +
                      std::to_string(micros_) + " microseconds overflow 64-bit microseconds");
  }
  micros_ = sum;
}

void ManualUtcClock::OnFrame(double unscaledSeconds) {
  Advance(unscaledSeconds);
}

SystemTimeZone::SystemTimeZone() {
  // localtime_r need not read TZ itself; without this a changed TZ would be ignored.
  tzset();
}

int32_t SystemTimeZone::OffsetSeconds(int64_t utcUnixSeconds) const {
  // Matters where time_t is narrower than 64 bits: the cast below would change the instant. Such
  // times, and those localtime_r cannot convert, count as offset 0.
  if (utcUnixSeconds < std::numeric_limits<std::time_t>::min() ||
      utcUnixSeconds > std::numeric_limits<std::time_t>::max()) {
    return 0;
  }
  const std::time_t instant = static_cast<std::time_t>(utcUnixSeconds);
  std::tm local{};
  if (localtime_r(&instant, &local) == nullptr) return 0;
  // Seconds east of UTC at that instant, daylight saving included, so the result can differ
  // between summer and winter.
  return static_cast<int32_t>(local.tm_gmtoff);
}

std::string SystemTimeZone::Name() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The abbreviation in force now, which can change with daylight saving; empty when the system
  // gives none.
  if (localtime_r(&now, &local) == nullptr || local.tm_zone == nullptr) return "";
  return local.tm_zone;
}

FixedTimeZone::FixedTimeZone(int32_t offsetSeconds, std::string name)
    : offsetSeconds_(offsetSeconds), name_(std::move(name)) {}

int32_t FixedTimeZone::OffsetSeconds(int64_t /*utcUnixSeconds*/) const {
  return offsetSeconds_;
}

std::string FixedTimeZone::Name() const {
  return name_;
}

Clocks Clocks::System() {
  return Clocks{};
}

// The monotonic clock starts at 0 whatever the UTC time given, and both then move by the same
// frame times.
Clocks Clocks::Manual(int64_t utcUnixMicros, int32_t zoneOffsetSeconds) {
  return Clocks{.monotonic = std::make_shared<ManualMonotonicClock>(0.0),
                .utc = std::make_shared<ManualUtcClock>(utcUnixMicros),
                .zone = std::make_shared<FixedTimeZone>(zoneOffsetSeconds)};
}

void Clocks::OnFrame(double unscaledSeconds) const {
  // Either pointer may be null and is then skipped. The zone has no part in this, as it holds no
  // running time.
  if (monotonic) monotonic->OnFrame(unscaledSeconds);
  if (utc) utc->OnFrame(unscaledSeconds);
}

}  // namespace engine
