/*
 * Checks number shortening, decimal cutting, colour parsing, weighted draws, shuffling,
 * percentages and the merging of award rows. Helpers that need no chance are called directly.
 * Those that draw take a runtime, and the tests first queue the values to be drawn with Force, so
 * each result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EngineError.h"
#include "framework/Util.h"
#include "support/TestWorld.h"

namespace {

using tv::Decimal;
using tv::IntArray;
using tv::IntRows;
using tv::Util;

// Turns a braced list into a real vector, so that it can stand beside std::nullopt in an IntRows
// list.
std::vector<int32_t> V(std::initializer_list<int32_t> values) {
  return values;
}

TEST(UtilTest, GetShowNum) {
  // The columns are the number, whether to round or cut, the decimals, and the text. The unit is
  // chosen before rounding, so 999999 becomes 1000.0k and not 1.0M. Rounding does not pad an exact
  // quotient, hence 1k, while cutting does, hence 1.0k. Negative numbers are not shortened, and
  // beyond T the figure simply grows.
  const std::tuple<int64_t, bool, int32_t, std::string> cases[] = {
      {999, false, 1, "999"},
      {-5000, false, 1, "-5000"},
      {1000, true, 1, "1k"},
      {1000, false, 1, "1.0k"},
      {1234, false, 1, "1.2k"},
      {1500, true, 1, "1.5k"},
      {999999, true, 1, "1000.0k"},
      {999999, false, 1, "999.9k"},
      {1'000'000, false, 1, "1.0M"},
      {1'250'000, false, 1, "1.2M"},
      {1'250'000, true, 1, "1.2M"},  // halves to even
      {1'350'000, true, 1, "1.4M"},
      {1'234'567, true, 0, "1M"},
      {1'999'999, false, 3, "1.999M"},
      {999'999'999'999, false, 1, "999.9B"},
      {1'000'000'000'000, false, 1, "1.0T"},
      {INT64_MAX, false, 2, "9223372.03T"},
  };
  for (const auto& [number, round, n, expected] : cases)
    EXPECT_EQ(Util::GetShowNum(number, round, n), expected) << number << " " << round << " " << n;
}

TEST(UtilTest, CutDecimalWithNAlwaysCarriesNDecimals) {
  EXPECT_EQ(Util::CutDecimalWithN(Decimal(1), 1).ToString(), "1.0");
  // The second constructor argument is the number of decimals: Decimal(15, 1) is 1.5 and
  // Decimal(159, 2) is 1.59. Surplus digits are cut, not rounded, so 1.59 gives 1.5, and missing
  // ones are filled with zeros.
  EXPECT_EQ(Util::CutDecimalWithN(Decimal(15, 1), 2).ToString(), "1.50");
  EXPECT_EQ(Util::CutDecimalWithN(Decimal(159, 2), 1).ToString(), "1.5");
  EXPECT_EQ(Util::CutDecimalWithN(Decimal(159, 2), 0).ToString(), "1");
  EXPECT_EQ(Util::CutDecimalWithN(Decimal(7), 0).ToString(), "7");
}

TEST(UtilTest, DoubleToIntRoundsHalvesAwayFromZero) {
  // Converting a double that is NaN or out of range to an integer is undefined in C++, so these
  // inputs need results of their own: NaN gives 0 and the others the nearest limit.
  const std::pair<double, int32_t> cases[] = {
      {0.5, 1},   {-0.5, -1}, {1.49, 1},         {2.5, 3},           {-2.5, -3},
      {-1.2, -1}, {NAN, 0},   {1e10, INT32_MAX}, {-1e10, INT32_MIN}, {INFINITY, INT32_MAX},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(Util::DoubleToInt(value), expected) << value;
}

TEST(UtilTest, HexToColor) {
  const auto channels = [](engine::Color c) { return std::vector<float>{c.r, c.g, c.b, c.a}; };
  // Digits are read in pairs after an optional "#". A missing colour pair counts as 0 but a
  // missing alpha as 1, so "abc" gives AB for red, nothing for green and blue, and full opacity.
  const std::pair<std::string_view, std::vector<float>> cases[] = {
      {"#FF0000", {1, 0, 0, 1}},
      {"ff202099", {1, 0x20 / 255.0f, 0x20 / 255.0f, 0x99 / 255.0f}},
      {"", {0, 0, 0, 1}},
      {"#", {0, 0, 0, 1}},
      {"DFB556D", {0xDF / 255.0f, 0xB5 / 255.0f, 0x56 / 255.0f, 1}},  // odd last digit ignored
      {"abc", {0xAB / 255.0f, 0, 0, 1}},
      {"zz00ffgg", {0, 0, 1, 0}},  // a pair that is not hexadecimal is 0, alpha too
      {"#\xE4\xB8\xAD"
       "00",
       {0, 0, 0, 1}},
  };
  for (const auto& [hex, expected] : cases) EXPECT_EQ(channels(Util::HexToColor(hex)), expected) << hex;
}

class UtilRandomTest : public testing_support::WorldTest {};

TEST_F(UtilRandomTest, GetRandomIndexFromRatesWalksRunningSums) {
  // The running sums of the rates are 0, 5 and 10, and the first sum above the draw decides. Draws
  // 0 and 4 give index 1, draws 5 and 9 give index 2, and a rate of 0 cannot be hit.
  runtime().GetRandom().Force({0, 4, 5, 9});
  const std::vector<int32_t> rates{0, 5, 5};
  EXPECT_EQ(Util::GetRandomIndexFromRates(rates, 0, runtime()), 1);
  EXPECT_EQ(Util::GetRandomIndexFromRates(rates, 0, runtime()), 1);
  EXPECT_EQ(Util::GetRandomIndexFromRates(rates, 0, runtime()), 2);
  EXPECT_EQ(Util::GetRandomIndexFromRates(rates, 0, runtime()), 2);
  // A total above the sum leaves draws from 4 to 9 unreached.
  for (int r = 4; r < 10; ++r) {
    // One value is queued per call, since each call uses up one draw.
    runtime().GetRandom().Force({static_cast<double>(r)});
    EXPECT_EQ(Util::GetRandomIndexFromRates(V({2, 2}), 10, runtime()), -1) << r;
  }
  runtime().GetRandom().Force({3});
  EXPECT_EQ(Util::GetRandomIndexFromRates(V({2, 2}), 10, runtime()), 1);
  // With nothing but zero rates no index can be chosen, so the result is -1.
  EXPECT_EQ(Util::GetRandomIndexFromRates(V({0, 0}), 0, runtime()), -1);
  // The draw comes from [0, sum): a forced 10 is outside it and refused.
  runtime().GetRandom().Force({10});
  EXPECT_THROW(Util::GetRandomIndexFromRates(V({4, 6}), 0, runtime()), engine::EngineError);
}

TEST_F(UtilRandomTest, RandomCalculateAndShuffle) {
  // A draw below 50 succeeds and 50 itself does not, so 50 of the 100 possible values succeed.
  runtime().GetRandom().Force({49, 50});
  EXPECT_TRUE(Util::RandomCalculate(0, 100, 50, runtime()));
  EXPECT_FALSE(Util::RandomCalculate(0, 100, 50, runtime()));

  // i = 3, 2, 1, 0 draw j from [0, 4), [0, 3), [0, 2), [0, 1).
  runtime().GetRandom().Force({1, 0, 1, 0});
  // With these draws a b c d becomes a d c b at i = 3 and c d a b at i = 2. The last two steps
  // swap an element with itself.
  std::vector<std::string> list{"a", "b", "c", "d"};
  Util::Shuffle(list, runtime());
  EXPECT_EQ(list, (std::vector<std::string>{"c", "d", "a", "b"}));
  // The last draw can only be 0 but is still made, so all four queued values are used up.
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
  std::vector<int> empty;
  Util::Shuffle(empty, runtime());
  EXPECT_TRUE(empty.empty());
}

TEST_F(UtilRandomTest, GetUniqueIdNumberJoinsTheDeviceSecondsAndADraw) {
  runtime().GetRandom().Force({12345678});
  // The two numbers are joined as text, not added: 1767225600 seconds, then the draw 12345678.
  EXPECT_EQ(Util::GetUniqueIdNumber(runtime()), "176722560012345678");
}

TEST(UtilTest, RatesToPer) {
  // Each share is rounded by itself to two decimals, so three equal rates add up to 99.99. A half
  // goes to the even digit, and a sum of 0 gives zeros instead of a division by zero.
  EXPECT_EQ(Util::RatesToPer(V({1, 2})), (std::vector<float>{33.33f, 66.67f}));
  EXPECT_EQ(Util::RatesToPer(V({1, 1, 1})), (std::vector<float>{33.33f, 33.33f, 33.33f}));
  EXPECT_EQ(Util::RatesToPer(V({97, 703})), (std::vector<float>{12.12f, 87.88f}));  // 12.125 → 12.12
  EXPECT_EQ(Util::RatesToPer(V({0, 0})), (std::vector<float>{0.0f, 0.0f}));
  EXPECT_EQ(Util::RatesToPer({}), std::vector<float>{});
}

TEST(UtilTest, CombAwardArrayMergesIntoNewRows) {
  struct Case {
    IntRows rows;
    IntArray row;
    IntRows expected;
  };
  // A row holds an id, a count and perhaps a third value. Rows merge only if the id and the third
  // value agree: 24 and 48 stay apart, while 24 and 24 give 100 + 50 = 150.
  const Case cases[] = {
      {IntRows({V({1, 100})}), V({1, 50}), IntRows({V({1, 150})})},
      {IntRows({V({1, 100, 24})}), V({1, 50, 48}), IntRows({V({1, 100, 24}), V({1, 50, 48})})},
      {IntRows({V({1, 100, 24})}), V({1, 50, 24}), IntRows({V({1, 150, 24})})},
      {std::nullopt, V({2, 5}), IntRows({V({2, 5})})},
      // None and short rows never match and are never added.
      {IntRows({std::nullopt, V({1}), V({1, 1})}), V({1, 2}), IntRows({std::nullopt, V({1}), V({1, 3})})},
      {IntRows({V({1, 100})}), std::nullopt, IntRows({V({1, 100})})},
      {IntRows({V({1, 100})}), V({1}), IntRows({V({1, 100})})},
      {IntRows({V({1, INT32_MAX})}), V({1, 1}), IntRows({V({1, INT32_MIN})})},  // the original's wrap
  };
  for (const Case& c : cases) {
    // Copies taken beforehand show that the call leaves its arguments unchanged.
    const IntRows before = c.rows;
    const IntArray row = c.row;
    EXPECT_EQ(Util::combAwardArray(c.rows, c.row), c.expected);
    EXPECT_EQ(c.rows, before);
    EXPECT_EQ(c.row, row);
  }
  const IntRows rows({V({1, 100}), V({2, 5})});
  // Every added row is merged in turn: id 2 becomes 5 + 1, the nullopt row is skipped, id 3 is
  // appended and id 1 becomes 100 + 1.
  EXPECT_EQ(Util::combAwardArray(rows, IntRows({V({2, 1}), std::nullopt, V({3, 3}), V({1, 1})})),
            IntRows({V({1, 101}), V({2, 6}), V({3, 3})}));
  EXPECT_EQ(Util::combAwardArray(rows, IntRows(std::nullopt)), rows);
  // Here a row with one value is added, which combAwardArray would leave out.
  EXPECT_EQ(Util::addToIntArr2(std::nullopt, V({9})), IntRows({V({9})}));
}

}  // namespace
