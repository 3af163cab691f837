/*
 * Checks how tab-separated text becomes rows and typed values, how a table is written back to
 * disk, and how key-value text is parsed. Many of these tests wrap one raw cell with OneCell and
 * read it through GetRowValue, where the type of the output variable picks the parsing rules.
 * Outputs often start with a value that cannot be the expected one, so a getter that leaves its
 * output untouched is noticed. Bad or absent input is expected to end in a fixed result such as 0,
 * empty text or none, not in a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/CSV.h"
#include "data/KeyValueList.h"
#include "engine/core/Log.h"
#include "framework/RegisterTypes.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tv::CSV;

// A table with the cell under "v" and a second column behind it, so the cell is never the line's last.
CSV OneCell(const std::string& cell) {
  // The header is two columns wide, so the empty line after the final LF has the wrong width and
  // is dropped. Row 0 is therefore the only row, even when the cell is empty.
  return CSV("v\tend\n" + cell + "\tx\n", '\t');
}

TEST(CSVTest, SplitsOnLineFeedOnlyAndKeepsOnlyLinesOfTheHeaderWidth) {
  const CSV csv(" id \t\tname\r\n5\t\tfoo\r\n1\t2\t3\t4\nx\r\ry\t\tz\n6\t \t\"bar\"\r\n", '\t');
  EXPECT_THAT(csv.HeadNames(), ElementsAre("id", "", "name")) << "names trimmed of space, TAB, CR, LF";
  ASSERT_EQ(csv.GetRowNum(), 3) << "the wide line and the empty last line are skipped";
  int32_t id = 0;
  csv.GetRowValue(0, "id", id, 0);
  EXPECT_EQ(id, 5);
  EXPECT_EQ(csv.GetRowValue(0, "name"), "foo\r") << "cells are never trimmed";
  std::string name;
  csv.GetRowValue(0, "name", name);
  EXPECT_EQ(name, "foo");
  EXPECT_EQ(csv.GetRowValue(1, "id"), "x\r\ry") << "CR does not end a line";
  EXPECT_EQ(csv.GetRowValue(2, "id"), "6") << "rows are numbered without the skipped line";
  // The middle header is empty, and an empty name finds it like any other name.
  EXPECT_EQ(csv.GetRowValue(2, ""), " ");
  // The raw cell is "bar" in quotes plus a CR. The opening quote goes, the closing one is shielded
  // by the CR, and only then is the CR removed.
  csv.GetRowValue(2, "name", name);
  EXPECT_EQ(name, "bar\"") << "quotes go before the CR, so the closing quote stays";
}

TEST(CSVTest, EveryEmptyLineOfAOneColumnTableIsARow) {
  // An empty line splits into one empty cell, which is exactly the width of a one-column header.
  // The same line would be dropped from a wider table.
  const CSV csv("a\n\nx\n", '\t');
  ASSERT_EQ(csv.GetRowNum(), 3);
  EXPECT_EQ(csv.GetRowValue(0, "a"), "");
  EXPECT_EQ(csv.GetRowValue(1, "a"), "x");
  EXPECT_EQ(csv.GetRowValue(2, "a"), "") << "the line after the final LF too";
}

TEST(CSVTest, NameIndexIsExactAndFirst) {
  const CSV csv("a\tb\ta\n", '\t');
  EXPECT_EQ(csv.GetNameIndex("a"), 0);
  EXPECT_EQ(csv.GetNameIndex("b"), 1);
  EXPECT_EQ(csv.GetNameIndex("A"), -1);
  EXPECT_EQ(csv.GetNameIndex("c"), -1);
}

// Getters remember each row's lookups to skip header searches on the next row; any order of names, a
// repeated name and a repeated column must still find the first column of that name.
TEST(CSVTest, ColumnsAreFoundWhateverOrderTheRowsAreReadIn) {
  const CSV csv("a\tb\ta\n1\t2\t3\n4\t5\t6\n", '\t');
  const auto read = [&](int32_t row, std::string_view name) {
    return std::string(csv.GetRowValue(row, name));
  };
  EXPECT_EQ(read(0, "a"), "1");
  EXPECT_EQ(read(0, "b"), "2");
  EXPECT_EQ(read(0, "c"), "");
  EXPECT_EQ(read(1, "b"), "5") << "the names of the previous row in another order";
  EXPECT_EQ(read(1, "a"), "4");
  EXPECT_EQ(read(1, "a"), "4");
  EXPECT_EQ(read(0, "c"), "");
  EXPECT_EQ(read(0, "b"), "2");
  // One string object is reused on purpose. A lookup remembered by the address of the text would
  // still point at column "a" after the change and give "1" instead of "2" for row 0.
  std::string name = "a";
  EXPECT_EQ(read(1, name), "4");
  name = "b";  // the same text object holding another name
  EXPECT_EQ(read(0, name), "2");
  name = "a";
  EXPECT_EQ(read(1, name), "4");
}

TEST(CSVTest, ConvertedTextReplacesBackslashNThenQuotesThenCarriageReturns) {
  // The order of the steps shows in the cases: for \n" the backslash pair becomes a line feed
  // first, then the quote after it is stripped. Whole runs of outer quotes go, but CRs go only at
  // the end, so a leading CR stays and protects the quote behind it. In a\\nb just the second
  // backslash pairs with the n.
  const struct {
    const char* raw;
    const char* text;
  } cases[] = {
      {"foo\r", "foo"}, {"\"foo\"\r", "foo\""}, {"a\\nb", "a\nb"},    {"\"\"a\"\"", "a"},    {"\\n\"", "\n"},
      {"x\r\r", "x"},   {"\"\"", ""},           {"\r\"x\"", "\r\"x"}, {"a\\\\nb", "a\\\nb"}, {"", ""},
  };
  for (const auto& c : cases) {
    std::string text = "unchanged";
    OneCell(c.raw).GetRowValue(0, "v", text);
    EXPECT_EQ(text, c.text) << "raw: " << c.raw;
  }
}

TEST(CSVTest, IntegerReadsTheDefaultOnlyForAnAbsentOrEmptyCell) {
  // Text that is present but is no valid number gives 0, not the default. 2147483648 is one above
  // the int32_t maximum and gives 0 too, with no wrapping or clamping. The minimum is spelled as a
  // subtraction because 2147483648 alone does not fit a 32-bit int.
  const struct {
    const char* raw;
    int32_t value;
  } cases[] = {
      {"", 7},
      {"x", 0},
      {" 12 ", 12},
      {"12\r", 12},
      {"-3", -3},
      {"+4", 4},
      {"1.5", 0},
      {"1,000", 0},
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"-2147483648", -2147483647 - 1},
  };
  for (const auto& c : cases) {
    int32_t value = -99;
    OneCell(c.raw).GetRowValue(0, "v", value, 7);
    EXPECT_EQ(value, c.value) << "raw: '" << c.raw << "'";
  }
  int32_t value = -99;
  OneCell("1").GetRowValue(0, "missing", value, 7);
  EXPECT_EQ(value, 7);
  // Rows past the end and negative rows count as absent. The default changes from call to call, so
  // a value left over from the call before would fail.
  OneCell("1").GetRowValue(1, "v", value, 8);
  EXPECT_EQ(value, 8);
  OneCell("1").GetRowValue(-1, "v", value, 9);
  EXPECT_EQ(value, 9);
}

TEST(CSVTest, FloatAndUnsignedAreInvariantAndZeroWhenUnparsable) {
  // This getter is called without a default, so empty and bad cells both give 0. 1e40 is beyond
  // the range of float and must not come back as infinity. The expected fractions are exact in
  // binary, which allows EXPECT_EQ.
  const struct {
    const char* raw;
    float value;
  } floats[] = {{"1.5", 1.5f}, {" -2.25\r", -2.25f}, {"1e3", 1000.0f}, {"", 0.0f},
                {"x", 0.0f},   {"1,5", 0.0f},        {"nan", 0.0f},    {"1e40", 0.0f}};
  for (const auto& c : floats) {
    float value = -99;
    OneCell(c.raw).GetRowValue(0, "v", value);
    EXPECT_EQ(value, c.value) << "raw: '" << c.raw << "'";
  }
  // "-1" must give 0; a wrapping conversion would give 4294967295.
  const struct {
    const char* raw;
    uint32_t value;
  } unsigneds[] = {{"4294967295", 4294967295u}, {"4294967296", 0}, {"-1", 0}, {" 7 ", 7}, {"", 0}, {"x", 0}};
  for (const auto& c : unsigneds) {
    uint32_t value = 99;
    OneCell(c.raw).GetRowValue(0, "v", value);
    EXPECT_EQ(value, c.value) << "raw: '" << c.raw << "'";
  }
  float missing = -1;
  OneCell("1").GetRowValue(0, "missing", missing);
  EXPECT_EQ(missing, 0.0f);
}

TEST(CSVTest, FlagIsTrueWhenTheCellContainsTrueOrOne) {
  // The test is for a substring, not for a number or a whole word: "10" contains 1 and "untrue"
  // contains true.
  const struct {
    const char* raw;
    bool value;
  } cases[] = {{"TRUE", true}, {"1", true},    {"10", true}, {"untrue", true},
               {"0", false},   {"yes", false}, {"", false},  {"false", false}};
  for (const auto& c : cases) {
    bool value = !c.value;
    OneCell(c.raw).GetRowValue(0, "v", value);
    EXPECT_EQ(value, c.value) << "raw: '" << c.raw << "'";
  }
  bool missing = true;
  OneCell("1").GetRowValue(0, "missing", missing);
  EXPECT_FALSE(missing);
}

TEST(CSVTest, ListsSkipEmptyPartsAndStrictListsSkipBadOnes) {
  std::vector<int32_t> ints{9};
  // Integer lists split on all four separators at once, and the 9 already in the vector is
  // replaced, not appended to.
  OneCell("1|2;x=3,,4").GetRowValue(0, "v", ints);
  EXPECT_THAT(ints, ElementsAre(1, 2, 3, 4));
  OneCell("0").GetRowValue(0, "v", ints);
  EXPECT_THAT(ints, ElementsAre(0)) << "unlike the arrays, a list of \"0\" is [0]";
  OneCell("5,99999999999, 6 ").GetRowValue(0, "v", ints);
  EXPECT_THAT(ints, ElementsAre(5, 6)) << "a value beyond 32 bits is skipped";

  std::vector<float> floats{9};
  OneCell("1.5|x;2=,").GetRowValue(0, "v", floats);
  EXPECT_THAT(floats, ElementsAre(1.5f, 2.0f));

  std::vector<std::string> texts{"old"};
  // The outer quote and the final CR are removed before the split, as for a single text. The space
  // in " e" survives.
  OneCell("\"a,b|c;;d= e\r").GetRowValue(0, "v", texts);
  EXPECT_THAT(texts, ElementsAre("a,b", "c", "d", " e")) << "never split on \",\"; parts kept as they are";

  tv::StringList list;
  list.variables.emplace_back("old");
  OneCell("a|b;;c").GetRowValue(0, "v", list);
  ASSERT_EQ(list.variables.size(), 3u) << "a new list";
  EXPECT_EQ(list.variables[2].strValue(), "c");

  // The three lists still hold values from the reads above, so an absent column or row has to
  // clear them.
  OneCell("1").GetRowValue(0, "missing", ints);
  OneCell("1").GetRowValue(0, "missing", texts);
  OneCell("1").GetRowValue(5, "v", floats);
  EXPECT_THAT(ints, IsEmpty());
  EXPECT_THAT(texts, IsEmpty());
  EXPECT_THAT(floats, IsEmpty());
}

TEST(CSVTest, ArraysKeepEmptyPartsAndReadZeroOrEmptyAsNone) {
  tv::IntArray ints;
  // Arrays split on commas, and a part that is empty or no number becomes 0 instead of being
  // dropped. That keeps later values at their index: 4 stays at index 3.
  OneCell("1,,x,4").GetRowValue(0, "v", ints);
  EXPECT_EQ(ints, (std::vector<int32_t>{1, 0, 0, 4}));
  OneCell(" 12\r,3").GetRowValue(0, "v", ints);
  EXPECT_EQ(ints, (std::vector<int32_t>{12, 3}));
  for (const char* none : {"0", "", "\"0\""}) {
    // Refilled on each pass, so that a none result has to come from this read. The quoted "0"
    // shows that quotes are stripped before the check for none.
    ints = std::vector<int32_t>{1};
    OneCell(none).GetRowValue(0, "v", ints);
    EXPECT_FALSE(ints.has_value()) << "raw: '" << none << "'";
  }
  ints = std::vector<int32_t>{1};
  OneCell("1").GetRowValue(0, "missing", ints);
  EXPECT_FALSE(ints.has_value());

  std::optional<std::vector<float>> floats;
  OneCell("1.5,,x").GetRowValue(0, "v", floats);
  EXPECT_EQ(floats, (std::vector<float>{1.5f, 0.0f, 0.0f}));
  OneCell("0").GetRowValue(0, "v", floats);
  EXPECT_FALSE(floats.has_value());

  tv::IntRows rows;
  // Semicolons separate the rows and commas the numbers inside a row.
  OneCell("1,2;;3").GetRowValue(0, "v", rows);
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0], (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE((*rows)[1].has_value()) << "an empty entry stays as a none entry";
  EXPECT_EQ((*rows)[2], (std::vector<int32_t>{3}));
  // Only a cell that is "0" as a whole means none. As one entry among several, "0" is a row
  // holding the number 0.
  OneCell("0;1,x").GetRowValue(0, "v", rows);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[0], (std::vector<int32_t>{0}));
  EXPECT_EQ((*rows)[1], (std::vector<int32_t>{1, 0}));
  for (const char* none : {"0", ""}) {
    OneCell(none).GetRowValue(0, "v", rows);
    EXPECT_FALSE(rows.has_value()) << "raw: '" << none << "'";
  }
}

TEST(CSVTest, PositionGettersStripOnlyQuotesAndParseUnsignedStrictly) {
  // Getters that take a column position do not remove the CR, unlike the text getter that takes a
  // name, so the first cell keeps both its closing quote and its CR.
  const CSV csv("a\tb\n\"x\"\r\t12\n\"\"q\"\"\tx\n", '\t');
  std::string text;
  csv.GetRowValue(0, 0, text);
  EXPECT_EQ(text, "x\"\r") << "the CR keeps the closing quote from being an outer quote";
  csv.GetRowValue(1, 0, text);
  EXPECT_EQ(text, "q");
  uint32_t value = 99;
  csv.GetRowValue(0, 1, value);
  EXPECT_EQ(value, 12u);
  csv.GetRowValue(1, 1, value);
  EXPECT_EQ(value, 0u);
  // Column 2 and row 2 are both one past the end. The text must change from "q" to empty.
  csv.GetRowValue(0, 2, text);
  csv.GetRowValue(2, 0, value);
  EXPECT_EQ(text, "");
  EXPECT_EQ(value, 0u);
}

TEST(CSVTest, WriterRefusesWrongWidthAndSavesTabsAndLineFeeds) {
  tv::framework::RegisterTypes();
  // The capture spans the whole test, so the error counts below add up: one for the refused row,
  // then a second for the failed save.
  engine::LogCapture log;
  CSV csv;
  csv.PushHead({"id", "name"});
  csv.PushData({"1", "小明"});
  csv.PushData({"2"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CSV PushData not equal"));
  ASSERT_EQ(csv.GetRowNum(), 1);
  EXPECT_EQ(csv.GetRow(0).ToString(), "[line]1,小明,");

  // The process id keeps test processes running at the same time from sharing a file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("csv_writer_" + std::to_string(::getpid()) + ".txt");
  csv.Save(path);
  // Binary mode stops the stream from translating line ends, which could hide a CR written before
  // the LF.
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_EQ(content.str(), "id\tname\n1\t小明\n");
  std::filesystem::remove(path);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

  csv.Save(path / "no" / "such" / "folder.txt");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << "a failed write is logged";
}

TEST(KeyValueListTest, ParsesTwoPartEntriesOnly) {
  tv::KeyValueList list;
  // Both ; and | end an entry, and both - and = split it. "d=-4" therefore gives d, an empty part
  // and 4, and is dropped, as is "e" with its single part.
  list.Parse("a-1;b=2|c-3;d=-4;e");
  ASSERT_EQ(list.values.size(), 3u);
  EXPECT_EQ(list.GetValue("a")->intValue(), 1);
  EXPECT_EQ(list.GetValue("b")->intValue(), 2);
  EXPECT_EQ(list.GetValue("c")->intValue(), 3);
  EXPECT_EQ(list.GetValue("d"), nullptr) << "d=-4 has three parts: no negative value";
  EXPECT_EQ(list.GetValue("e"), nullptr);

  tv::KeyValueList repeated;
  repeated.Parse("5=x;k= v ;5=y;;");
  ASSERT_EQ(repeated.values.size(), 2u);
  EXPECT_EQ(repeated.values.begin()->first, "5") << "a later entry replaces the value in its place";
  // Keys are stored as text, and the integer 5 finds the key "5".
  EXPECT_EQ(repeated.GetValue(5)->strValue(), "y");
  EXPECT_EQ(repeated.GetValue(" k"), nullptr);
  EXPECT_EQ(repeated.GetValue("k")->strValue(), " v ") << "keys and values are not trimmed";
}

}  // namespace
