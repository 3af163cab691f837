/*
 * Checks the parser for the two date forms used in tables, one with dashes and one with slashes. A
 * match gives a UTC DateTime, with seconds taken as 0 when left out; other text gives no value and
 * one error line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/DateTimeText.h"
#include "tests/framework/FrameworkTestFixture.h"

namespace {

using tv::DateTime;
using tv::DateTimeKind;

class DateTimeTextTest : public testing_support::WorldTest {
 protected:
  framework_test::FrameworkClasses& classes = framework_test::AddFrameworkClasses(world);
};

TEST_F(DateTimeTextTest, BothTableFormsReadAsUtcWithOptionalSeconds) {
  struct Case {
    std::string_view text;
    DateTime want;
  };
  // The dash form needs two digits for month, day and hour, while the slash form takes one or two.
  // The first element names Case so that the type of the list can be deduced.
  for (const Case c : {Case{"2024-01-01 00:00:00", DateTime(2024, 1, 1)},
                       {"2024-12-31 23:59:59", DateTime(2024, 12, 31, 23, 59, 59)},
                       {"2024-02-29 08:05", DateTime(2024, 2, 29, 8, 5)},
                       {"2024/3/1 0:00", DateTime(2024, 3, 1)},
                       {"2024/3/1 7:30:09", DateTime(2024, 3, 1, 7, 30, 9)},
                       {"2024/12/01 19:30", DateTime(2024, 12, 1, 19, 30)}}) {
    const std::optional<DateTime> read = tv::ParseDateTimeText(c.text);
    // Stops before the optional is read, as reading an empty one is undefined.
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(*read, c.want) << c.text;
    EXPECT_EQ(read->Kind(), DateTimeKind::Utc) << c.text;
  }
}

TEST_F(DateTimeTextTest, AnythingElseIsNoMatchWithOneLogLine) {
  // Some texts break the pattern, by a short month, a trailing blank or a double blank. Others fit
  // it but name no real moment, such as 30 February or hour 24.
  for (const std::string_view text :
       {"", "2024-1-01 00:00:00", "2024-01-01 0:00", "2024/1-1 0:00", "2024-01-01", "2024-01-01T00:00:00",
        "2024-01-01 00:00:00 ", "2024-01-01 00:00:0", "2024-02-30 00:00", "2024/13/1 0:00", "2024/1/1 24:00",
        "0000-01-01 00:00", "24/1/1 0:00", "2024/1/1  0:00"}) {
    // A new capture for each text keeps the count of one per text rather than a running total.
    engine::LogCapture log;
    EXPECT_FALSE(tv::ParseDateTimeText(text)) << text;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << text;
  }
}

}  // namespace
