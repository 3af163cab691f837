/*
 * Pins down the text helpers of SubString: cutting around marks, reading integers, testing for
 * emptiness and building text through a callback. A cut that finds no match returns empty text,
 * while ToInt throws on text it cannot read.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkException.h"
#include "framework/SubString.h"

namespace {

using tv::SubString;

TEST(SubStringTest, KeyCuts) {
  // Both cuts use the last occurrence of the key, so the pair splits "a.b.c" into "a.b" and "c".
  EXPECT_EQ(SubString::GetAfterKeyData("a.b.c", "."), "c");
  EXPECT_EQ(SubString::GetBeforeKeyData("a.b.c", "."), "a.b");
  EXPECT_EQ(SubString::GetAfterKeyData("abc", "x"), "");
  EXPECT_EQ(SubString::GetBeforeKeyData("abc", "x"), "");

  EXPECT_EQ(SubString::GetLimitStr("x<a>y<b>z", "<", ">"), "b");
  EXPECT_EQ(SubString::GetLimitStr("[[v]]", "[[", "]]"), "v");
  EXPECT_EQ(SubString::GetLimitStr("a]b[c", "[", "]"), "");  // the end before the start
  EXPECT_EQ(SubString::GetLimitStr("a[]b", "[", "]"), "");
  EXPECT_EQ(SubString::GetLimitStr("a<<b", "<<", "<"), "");  // the start contains the end
  EXPECT_EQ(SubString::GetLimitStr("a[b", "[", "]"), "");
}

TEST(SubStringTest, ToIntNegatesTextWithAMinusAnywhere) {
  EXPECT_EQ(SubString::ToInt("12"), 12);
  EXPECT_EQ(SubString::ToInt("-12"), -12);
  // The minus is taken out, the remaining digits read as 12, and the result negated.
  EXPECT_EQ(SubString::ToInt("1-2"), -12);
  EXPECT_EQ(SubString::ToInt(" 7 "), 7);
  EXPECT_EQ(SubString::ToInt("-2147483647"), -2147483647);
  // The digits of the last text are one past 2147483647, the largest 32-bit int.
  for (const std::string_view bad : {"", "x", "-", "1.5", "--2147483648"})
    EXPECT_THROW(SubString::ToInt(bad), tv::FrameworkException) << bad;
}

TEST(SubStringTest, NullOrEmptyAndBuilder) {
  EXPECT_TRUE(SubString::IsNullOrEmpty(std::nullopt));
  EXPECT_TRUE(SubString::IsNullOrEmpty(""));
  EXPECT_FALSE(SubString::IsNullOrEmpty(std::string("a")));
  EXPECT_EQ(SubString::StrBuild("a", [](std::string& b) { b += "bc"; }), "abc");
  EXPECT_EQ(SubString::StrBuild("a", nullptr), "a");
}

}  // namespace
