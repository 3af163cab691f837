/*
 * Runs tables of text and expected result through the three number parsers, where nullopt stands
 * for text that is refused. Surrounding white space and a leading sign are accepted, while values
 * out of range, separators, hexadecimal and stray characters are not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/LenientNumber.h"

namespace {

using tv::LenientNumber;

TEST(LenientNumberTest, Int32) {
  // The limits are tested from both sides: 2147483647 parses and 2147483648 is refused, neither
  // clamped nor wrapped. White space counts only around the number, so "1 2" fails.
  const std::pair<std::string_view, std::optional<int32_t>> cases[] = {
      {"42", 42},
      {"  -7\t", -7},
      {"+5", 5},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"1.5", std::nullopt},
      {"1,000", std::nullopt},
      {"0x10", std::nullopt},
      {"+-1", std::nullopt},
      {"1 2", std::nullopt},
      {"\xE3\x80\x80"
       "1",
       std::nullopt},  // U+3000 is not white space to the number parser
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(LenientNumber::ParseInt32(text), expected) << text;
}

TEST(LenientNumberTest, Int64) {
  const std::pair<std::string_view, std::optional<int64_t>> cases[] = {
      {"1700000000123", 1700000000123},
      {" -42 ", -42},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"18446744073709551626", std::nullopt},  // wraps to 10 in 64 unsigned bits
      {"abc", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(LenientNumber::ParseInt64(text), expected) << text;
}

TEST(LenientNumberTest, Float) {
  // Range errors are uneven: 1e-60 is too small for a float and becomes 0, while 1e39 exceeds the
  // largest float and gives nullopt.
  const std::pair<std::string_view, std::optional<float>> cases[] = {
      {"1.5", 1.5f},         {" -2.25 ", -2.25f},    {".5", 0.5f},
      {"5.", 5.0f},          {"1e3", 1000.0f},       {"+1E-2", 0.01f},
      {"1e-60", 0.0f},       {"1e39", std::nullopt}, {"", std::nullopt},
      {".", std::nullopt},   {"inf", std::nullopt},  {"NaN", std::nullopt},
      {"1,5", std::nullopt}, {"1e", std::nullopt},   {"0x1p3", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(LenientNumber::ParseFloat(text), expected) << text;
  // Minus zero compares equal to zero, so the table could not catch a lost sign; only the sign bit
  // shows it.
  EXPECT_TRUE(std::signbit(*LenientNumber::ParseFloat("-0")));
}

}  // namespace
