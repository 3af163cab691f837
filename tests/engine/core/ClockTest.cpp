/*
 * Checks monotonic time, UTC time and time zones, first each clock by itself and then the three
 * bundled as a `Clocks` set. The manual clocks are moved by explicit calls and by frame deltas, so
 * their results are compared exactly; the system clocks are only checked for order, or bracketed
 * between two direct readings. Refused input must throw `EngineError` and leave the time as it
 * was. The system zone tests change the process-wide `TZ` variable, so their fixture saves and
 * restores it around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/EngineError.h"

namespace engine {
namespace {

constexpr int64_t kMicrosMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMicrosMin = std::numeric_limits<int64_t>::min();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(ManualMonotonicClockTest, MovesOnlyByHandAndByFrames) {
  ManualMonotonicClock clock(2.0);
  // These values are sums of powers of two, which a double holds exactly, so plain equality is
  // enough.
  EXPECT_EQ(clock.Seconds(), 2.0);
  clock.Advance(0.5);
  EXPECT_EQ(clock.Seconds(), 2.5);
  clock.OnFrame(0.25);
  clock.OnFrame(0.0);
  EXPECT_EQ(clock.Seconds(), 2.75);
  clock.Set(10.0);
  EXPECT_EQ(clock.Seconds(), 10.0);
  EXPECT_EQ(ManualMonotonicClock().Seconds(), 0.0);
}

TEST(ManualMonotonicClockTest, RefusesToGoBackwardsOrLeaveFiniteTime) {
  ManualMonotonicClock clock(5.0);
  EXPECT_THROW(clock.Advance(-0.001), EngineError);
  EXPECT_THROW(clock.OnFrame(-1.0), EngineError);
  EXPECT_THROW(clock.Advance(kNaN), EngineError);
  EXPECT_THROW(clock.Advance(kInf), EngineError);
  // A forward jump from 5.0 is allowed. Adding the largest double to half of itself then gives
  // infinity, which the next line expects to be refused.
  clock.Set(std::numeric_limits<double>::max() / 2);
  EXPECT_THROW(clock.Advance(std::numeric_limits<double>::max()), EngineError);  // the sum overflows
  EXPECT_THROW(clock.Set(4.0), EngineError);
  EXPECT_THROW(clock.Set(kNaN), EngineError);
  // None of the refused calls above may have moved the clock.
  EXPECT_EQ(clock.Seconds(), std::numeric_limits<double>::max() / 2);
  EXPECT_THROW(ManualMonotonicClock{kInf}, EngineError);
}

TEST(SystemMonotonicClockTest, NeverGoesBackwards) {
  SystemMonotonicClock clock;
  double previous = clock.Seconds();
  EXPECT_GE(previous, 0.0);
  for (int i = 0; i < 1000; ++i) {
    const double now = clock.Seconds();
    // ASSERT ends the test at the first step back instead of reporting up to a thousand failures.
    ASSERT_GE(now, previous);
    previous = now;
  }
}

TEST(ManualUtcClockTest, SecondsBecomeMicrosecondsRoundedHalfToEven) {
  struct Case {
    double seconds;
    int64_t micros;
  };
  // Exact halves go to the even neighbour: 1.5 and 2.5 microseconds both become 2, and 0.5 becomes
  // 0. The last row, 10^18 microseconds, still fits in an int64_t, whose limit is about 9.22 *
  // 10^18.
  const Case cases[] = {
      {0.5e-6, 0},    {1.5e-6, 2}, {2.5e-6, 2}, {-1.5e-6, -2},     {-2.5e-6, -2},
      {1.0, 1000000}, {0.4e-6, 0}, {0.6e-6, 1}, {-1.25, -1250000}, {1e12, 1000000000000000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s");
    ManualUtcClock advanced;
    advanced.Advance(c.seconds);
    EXPECT_EQ(advanced.UnixMicroseconds(), c.micros);
    // Starting at 123 shows that setting replaces the time; if it added, each result would be 123
    // too large.
    ManualUtcClock set(123);
    set.SetUnixSeconds(c.seconds);
    EXPECT_EQ(set.UnixMicroseconds(), c.micros);
  }
}

TEST(ManualUtcClockTest, MovesByHandByFramesAndBackwards) {
  ManualUtcClock clock(1'700'000'000'000'000);
  clock.OnFrame(0.016);
  clock.OnFrame(0.016);
  // Each 0.016 s frame adds 16,000 microseconds.
  EXPECT_EQ(clock.UnixMicroseconds(), 1'700'000'000'032'000);
  clock.Advance(-3600.0);  // the user set the device back an hour
  EXPECT_EQ(clock.UnixMicroseconds(), 1'699'996'400'032'000);
  clock.SetUnixMicroseconds(-5);
  EXPECT_EQ(clock.UnixMicroseconds(), -5);
}

TEST(ManualUtcClockTest, TimeOutsideSixtyFourBitMicrosecondsThrowsAndKeepsTheTime) {
  ManualUtcClock clock(kMicrosMax - 10);
  // 11 microseconds are asked for where only 10 are left before the maximum.
  EXPECT_THROW(clock.Advance(0.000011), EngineError);
  EXPECT_THROW(clock.OnFrame(1.0), EngineError);
  EXPECT_THROW(clock.Advance(kNaN), EngineError);
  EXPECT_THROW(clock.SetUnixSeconds(kInf), EngineError);
  EXPECT_THROW(clock.SetUnixSeconds(1e300), EngineError);
  // That is one more than the largest int64_t value.
  EXPECT_THROW(clock.SetUnixSeconds(9223372036854.775808), EngineError);  // 2^63 microseconds
  EXPECT_EQ(clock.UnixMicroseconds(), kMicrosMax - 10);
  // The limit itself can be reached. Doubles of this size are 1024 apart, so the exact result also
  // requires the sum to be made in integers.
  clock.Advance(0.00001);
  EXPECT_EQ(clock.UnixMicroseconds(), kMicrosMax);

  // The same check at the lower end, with 10 microseconds of room below.
  clock.SetUnixMicroseconds(kMicrosMin + 10);
  EXPECT_THROW(clock.Advance(-0.000011), EngineError);
  EXPECT_EQ(clock.UnixMicroseconds(), kMicrosMin + 10);
}

TEST(UtcClockTest, MillisecondsRoundDownAlsoBefore1970) {
  struct Case {
    int64_t micros;
    int64_t millis;
  };
  // Negative times separate rounding down from integer division, which cuts towards zero: -1
  // microsecond is millisecond -1, not 0, and -1001 is -2.
  const Case cases[] = {{0, 0},
                        {999, 0},
                        {1000, 1},
                        {1500, 1},
                        {-1, -1},
                        {-999, -1},
                        {-1000, -1},
                        {-1001, -2},
                        {kMicrosMax, 9223372036854775},
                        {kMicrosMin, -9223372036854776}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.micros << " us");
    EXPECT_EQ(ManualUtcClock(c.micros).UnixMilliseconds(), c.millis);
  }
  EXPECT_EQ(ManualUtcClock(-1'500'000).UnixSeconds(), -1.5);
  EXPECT_EQ(ManualUtcClock(1'700'000'000'250'000).UnixSeconds(), 1700000000.25);
}

TEST(SystemUtcClockTest, CountsMicrosecondsSinceTheUnixEpoch) {
  using std::chrono::microseconds;
  using std::chrono::system_clock;
  SystemUtcClock clock;
  // Rounding down to whole microseconds matches the unit of the clock. The comparisons allow
  // equality because the three readings can share one microsecond.
  const int64_t before = std::chrono::floor<microseconds>(system_clock::now().time_since_epoch()).count();
  const int64_t read = clock.UnixMicroseconds();
  const int64_t after = std::chrono::floor<microseconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_LE(before, read);
  EXPECT_LE(read, after);
}

TEST(FixedTimeZoneTest, SameOffsetAtEveryInstant) {
  const FixedTimeZone zone(-5 * 3600, "EST");
  EXPECT_EQ(zone.OffsetSeconds(0), -18000);
  EXPECT_EQ(zone.OffsetSeconds(1'720'000'000), -18000);
  EXPECT_EQ(zone.OffsetSeconds(-1'000'000'000), -18000);
  EXPECT_EQ(zone.Name(), "EST");
  EXPECT_EQ(FixedTimeZone(3600).Name(), "");
}

// Points the C library at a POSIX TZ rule for one test and restores the previous zone afterwards.
class SystemTimeZoneTest : public testing::Test {
 protected:
  void SetUp() override {
    // The text is copied because a later setenv may invalidate the pointer from getenv. An empty
    // optional records that TZ was unset, which differs from being set to an empty string.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // Makes the C library read the restored TZ again; otherwise it could keep the rule of the
    // test.
    tzset();
  }
  // The last argument lets setenv replace a value that is already there.
  static void UseZone(const char* rule) { setenv("TZ", rule, 1); }

 private:
  std::optional<std::string> saved_;
};

TEST_F(SystemTimeZoneTest, ReadsOffsetAndNameOfTheConfiguredZone) {
  // POSIX rules count hours west of UTC as positive, so -3 means three hours east and an offset of
  // +10800 seconds.
  UseZone("XST-3");
  const SystemTimeZone zone;
  EXPECT_EQ(zone.OffsetSeconds(0), 3 * 3600);
  EXPECT_EQ(zone.OffsetSeconds(-2'000'000'000), 3 * 3600);
  EXPECT_EQ(zone.Name(), "XST");
}

TEST_F(SystemTimeZoneTest, OffsetFollowsDaylightSavingAtTheInstant) {
  // AAA is one hour east of UTC. BBB names no offset, so it is one hour further, from the last
  // Sunday of March until the last Sunday of October at 03:00.
  UseZone("AAA-1BBB,M3.5.0,M10.5.0/3");
  const SystemTimeZone zone;
  EXPECT_EQ(zone.OffsetSeconds(1'610'000'000), 3600);  // 2021-01-07
  EXPECT_EQ(zone.OffsetSeconds(1'625'000'000), 7200);  // 2021-06-29
}

TEST_F(SystemTimeZoneTest, InstantBeyondTheCalendarHasOffsetZero) {
  UseZone("XST-3");
  const SystemTimeZone zone;
  // The year of such an instant does not fit the int in the C calendar struct. The result is 0
  // rather than the 10800 this zone gives elsewhere.
  EXPECT_EQ(zone.OffsetSeconds(std::numeric_limits<int64_t>::max()), 0);
  EXPECT_EQ(zone.OffsetSeconds(std::numeric_limits<int64_t>::min()), 0);
}

TEST(ClocksTest, ManualSetIsWiredAndDrivenByFrames) {
  const Clocks clocks = Clocks::Manual(1'000'000, 7200);
  // The cast shares ownership of the same clock, so the reads below see what the frame does to the
  // set.
  auto monotonic = std::dynamic_pointer_cast<ManualMonotonicClock>(clocks.monotonic);
  auto utc = std::dynamic_pointer_cast<ManualUtcClock>(clocks.utc);
  ASSERT_NE(monotonic, nullptr);
  ASSERT_NE(utc, nullptr);
  ASSERT_NE(std::dynamic_pointer_cast<FixedTimeZone>(clocks.zone), nullptr);
  EXPECT_EQ(monotonic->Seconds(), 0.0);
  EXPECT_EQ(utc->UnixMicroseconds(), 1'000'000);
  EXPECT_EQ(clocks.zone->OffsetSeconds(0), 7200);

  // One call moves both clocks: 0.5 s is 500,000 microseconds on top of the initial 1,000,000.
  clocks.OnFrame(0.5);
  EXPECT_EQ(monotonic->Seconds(), 0.5);
  EXPECT_EQ(utc->UnixMicroseconds(), 1'500'000);

  const Clocks defaults = Clocks::Manual();
  EXPECT_EQ(defaults.utc->UnixMicroseconds(), 0);
  EXPECT_EQ(defaults.zone->OffsetSeconds(0), 0);
}

TEST(ClocksTest, FrameSkipsAClockThatIsNotSet) {
  Clocks clocks = Clocks::Manual();
  // With no UTC clock the frame must still reach the monotonic one.
  clocks.utc = nullptr;
  clocks.OnFrame(0.25);
  EXPECT_EQ(clocks.monotonic->Seconds(), 0.25);
}

TEST(ClocksTest, SystemAndDefaultSetsUseTheSystemClocks) {
  // A default-constructed set already holds the system clocks, so a member is null only after
  // someone clears it.
  for (const Clocks& clocks : {Clocks::System(), Clocks{}}) {
    EXPECT_NE(std::dynamic_pointer_cast<SystemMonotonicClock>(clocks.monotonic), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SystemUtcClock>(clocks.utc), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SystemTimeZone>(clocks.zone), nullptr);
  }
}

}  // namespace
}  // namespace engine
