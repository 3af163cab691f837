/*
 * Covers the splitting of text into a StringList and the reading of single parts as numbers or
 * vectors. Text that cannot be read gives zero instead of an error.
 */
#include <gtest/gtest.h>

#include "framework/StringList.h"

namespace {

using tv::StringList;
using tv::StringVariable;

TEST(StringListTest, ParseSplitsOnAnyMarkAndDropsEmptyParts) {
  StringList list;
  // The empty parts between the two semicolons and after the last bar are dropped, leaving a, b, c
  // and d.
  list.Parse("a|b;;c=d|");
  ASSERT_EQ(list.variables.size(), 4u);
  EXPECT_EQ(list.variables[0].strValue(), "a");
  EXPECT_EQ(list.variables[3].strValue(), "d");
  list.Parse("e");  // appends
  EXPECT_EQ(list.variables.size(), 5u);
  StringList numbers;
  numbers.Parse("3|x|-4");
  EXPECT_TRUE(numbers.IsExists(-4));
  EXPECT_TRUE(numbers.IsExists(0));  // "x" reads as 0
  EXPECT_FALSE(numbers.IsExists(5));
}

TEST(StringListTest, VariableViews) {
  EXPECT_EQ(StringVariable("1.5").intValue(), 0);
  EXPECT_EQ(StringVariable("1.5").floatValue(), 1.5f);
  EXPECT_EQ(StringVariable(" 12 ").intValue(), 12);
  EXPECT_EQ(StringVariable("abc").floatValue(), 0.0f);
  EXPECT_EQ(StringVariable("1,2,3").vectorValue(), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(StringVariable("1,x,3").vectorValue(), (engine::Vector3{1, 0, 3}));
  // A wrong number of parts zeroes the whole vector, whereas one unreadable part above zeroes only
  // itself.
  EXPECT_EQ(StringVariable("1,2").vectorValue(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(StringVariable("").vectorValue(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
