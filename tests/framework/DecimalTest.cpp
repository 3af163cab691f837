/*
 * Checks a decimal number built from an integer and a count of decimals, so Decimal(125, 2) is
 * 1.25. Equality goes by value, but the text shows the stored decimals, which is why many checks
 * compare strings.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Decimal.h"

namespace {

using tv::Decimal;

TEST(DecimalTest, DivisionByPowersOfTenKeepsOnlyTheDecimalsItNeeds) {
  EXPECT_EQ(Decimal(1234).DivideByPowerOfTen(3).ToString(), "1.234");
  // 1500 over 1000 would be 1.500; the zeros that are not needed are dropped.
  EXPECT_EQ(Decimal(1500).DivideByPowerOfTen(3).ToString(), "1.5");
  EXPECT_EQ(Decimal(1000).DivideByPowerOfTen(3).ToString(), "1");
  EXPECT_EQ(Decimal(-5).DivideByPowerOfTen(2).ToString(), "-0.05");
  EXPECT_EQ(Decimal(INT64_MAX).DivideByPowerOfTen(12).ToString(), "9223372.036854775807");
  // Beyond 28 decimals the quotient is rounded, halves to even.
  EXPECT_EQ(Decimal(25, 28).DivideByPowerOfTen(1).ToString(), "0.0000000000000000000000000002");
}

TEST(DecimalTest, RoundingAndCutting) {
  struct Case {
    Decimal value;
    int32_t decimals;
    std::string rounded, truncated, padded;
  };
  // Rounding and cutting do not add decimals, so 1 stays "1", and padding does not remove them, so
  // 1.25 padded to one decimal stays "1.25". In the third row the carry runs through all the
  // nines, giving 1000.0.
  const Case cases[] = {
      {Decimal(125, 2), 1, "1.2", "1.2", "1.25"},
      {Decimal(135, 2), 1, "1.4", "1.3", "1.35"},
      {Decimal(999999, 3), 1, "1000.0", "999.9", "999.999"},
      {Decimal(15, 1), 1, "1.5", "1.5", "1.5"},
      {Decimal(15, 1), 2, "1.5", "1.5", "1.50"},
      {Decimal(1), 1, "1", "1", "1.0"},
      {Decimal(-125, 2), 1, "-1.2", "-1.2", "-1.25"},
      {Decimal(-4, 2), 1, "0.0", "0.0", "-0.04"},  // zero carries no sign
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.RoundHalfEven(c.decimals).ToString(), c.rounded) << c.value.ToString();
    EXPECT_EQ(c.value.Truncate(c.decimals).ToString(), c.truncated) << c.value.ToString();
    EXPECT_EQ(c.value.PadScale(c.decimals).ToString(), c.padded) << c.value.ToString();
  }
}

TEST(DecimalTest, EqualityIsByValueWhileTheTextKeepsTheScale) {
  EXPECT_EQ(Decimal(15, 1), Decimal(150, 2));
  EXPECT_NE(Decimal(15, 1), Decimal(151, 2));
  EXPECT_NE(Decimal(15, 1), Decimal(-15, 1));
  EXPECT_EQ(Decimal(150, 2).ToString(), "1.50");
  // With nine zeros added the integer no longer fits in 64 bits, so both padding and comparison
  // need a wider type.
  EXPECT_EQ(Decimal(INT64_MAX, 0), Decimal(INT64_MAX, 0).PadScale(9));
}

TEST(DecimalTest, OutOfRangeRequestsThrow) {
  EXPECT_THROW(Decimal(1, 29), std::out_of_range);
  EXPECT_THROW(Decimal(1).RoundHalfEven(-1), std::out_of_range);
  // About 9.2e18 times 10 to the 28th is near 9.2e46, more than even 128 bits can hold.
  EXPECT_THROW(Decimal(INT64_MAX).PadScale(28), std::overflow_error);
}

}  // namespace
