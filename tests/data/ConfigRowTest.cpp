#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/ConfigRow.h"
#include "data/DataCenter.h"
#include "data/TConfigList.h"
#include "engine/core/Math.h"
#include "framework/UtilString.h"
#include "tests/data/DataParts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One field of each kind, a "_note", a custom field taken over and one that nothing takes.
class TestRow : public tv::ConfigRowAuto<TestRow> {
 public:
  // The order of this list is part of what is tested, since parsing asks for the columns in the
  // same order. A Custom entry names a column without a member, so its value has to come from
  // CustomSetField.
  static tv::ConfigFieldList<TestRow> Fields() {
    return tv::ConfigFieldsOf<TestRow>()
        .Field("count", &TestRow::count)
        .Field("title", &TestRow::title)
        .Field("rate", &TestRow::rate)
        .Field("on", &TestRow::on)
        .Field("parts", &TestRow::parts)
        .Field("pairs", &TestRow::pairs)
        .Field("ids", &TestRow::ids)
        .Field("names", &TestRow::names)
        .Field("weights", &TestRow::weights)
        .Field("rewards", &TestRow::rewards)
        .Field("cells", &TestRow::cells)
        .Field("scales", &TestRow::scales)
        .Field("_note", &TestRow::_note)
        .Custom("click")
        .Custom("shape");
  }

  // Returning true tells the parser that the column is dealt with; false leaves it to the default
  // handling. Plain fields are therefore still filled after a false, while a false for "shape"
  // ends in a logged error.
  bool CustomSetField(const tv::CSV& csv, int32_t line, std::string_view column) override {
    columnsAsked.emplace_back(column);
    if (column != "click") return false;
    click = tv::UtilString::SplitStr2Arr(csv.GetRowValue(line, "click"), ".");
    return true;
  }

  // Initial values that a missing column must replace.
  int32_t count = 42;
  std::string title = "initial";
  float rate = 4.5f;
  bool on = true;
  tv::StringList parts;
  tv::KeyValueList pairs;
  std::vector<int32_t> ids{9};
  std::vector<std::string> names{"x"};
  std::vector<float> weights{9.0f};
  tv::IntRows rewards = std::vector<tv::IntArray>{std::vector<int32_t>{9}};
  tv::IntArray cells = std::vector<int32_t>{9};
  std::optional<std::vector<float>> scales = std::vector<float>{9.0f};
  std::string _note = "initial";
  std::optional<std::vector<std::string>> click;
  engine::Vector3 shape{1, 2, 3};
  std::vector<std::string> columnsAsked;
};

class ConfigRowTest : public testing_support::WorldTest {
 protected:
  data_test::DataClasses& classes = data_test::AddDataClasses(world);

  static TestRow ParseLine(const std::string& text, int32_t line) {
    const tv::CSV csv(text, '\t');
    TestRow row;
    row.Parse(csv, line);
    return row;
  }
};

TEST_F(ConfigRowTest, FillsEveryFieldFromItsColumnInListOrder) {
  const std::string text =
      "id\tcount\ttitle\trate\ton\tparts\tpairs\tids\tnames\tweights\trewards\tcells\tscales\tnote\tclick\t"
      "shape\tindex\r\n"
      "skip\r\n"
      "7\t12\t\"Deck\\nHand\"\t1.5\tTRUE\ta|b\tk-1;j=2\t1|2;x\ta;b\t0.5|x\t1,2;;3\t1,,4\t0.5,x\tfrom "
      "note\t1..2\t"
      "9,9,9\t99\r\n";
  TestRow row = ParseLine(text, 0);
  EXPECT_EQ(row.id, 7);
  EXPECT_EQ(row.count, 12);
  // The cell's outer quotes are removed, and its backslash followed by n becomes a real line feed.
  EXPECT_EQ(row.title, "Deck\nHand");
  EXPECT_EQ(row.rate, 1.5f);
  EXPECT_TRUE(row.on);
  ASSERT_EQ(row.parts.variables.size(), 2u);
  EXPECT_EQ(row.pairs.GetValue("j")->intValue(), 2);
  // In the plain vectors a part that is not a number is left out: "1|2;x" gives 1 and 2, and
  // "0.5|x" gives only 0.5.
  EXPECT_THAT(row.ids, ElementsAre(1, 2));
  EXPECT_THAT(row.names, ElementsAre("a", "b"));
  EXPECT_THAT(row.weights, ElementsAre(0.5f));
  ASSERT_TRUE(row.rewards.has_value());
  EXPECT_EQ(row.rewards->size(), 3u);
  // Comma lists keep their positions instead: the empty middle of "1,,4" becomes 0, and the x in
  // "0.5,x" becomes 0.0.
  EXPECT_EQ(row.cells, (std::vector<int32_t>{1, 0, 4}));
  EXPECT_EQ(row.scales, (std::vector<float>{0.5f, 0.0f}));
  EXPECT_EQ(row._note, "from note") << "one leading \"_\" is dropped from the column name";
  EXPECT_EQ(row.click, (std::vector<std::string>{"1", "", "2"}));
  EXPECT_EQ(row.index, 0) << "the line number replaces the column \"index\"";
  EXPECT_THAT(row.columnsAsked,
              ElementsAre("count", "title", "rate", "on", "parts", "pairs", "ids", "names", "weights",
                          "rewards", "cells", "scales", "note", "click", "shape", "index", "id"))
      << "own fields, then index, then id";
}

TEST_F(ConfigRowTest, CustomFieldWithoutOverrideIsLoggedAndKept) {
  TestRow row = ParseLine("id\tshape\n1\t4,5,6\n", 0);
  EXPECT_EQ(row.shape, (engine::Vector3{1, 2, 3}));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "无法解析的类型:shape"));
  // Only "shape" is logged: the text has no "click" column either, but CustomSetField returns true
  // for it all the same.
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
}

TEST_F(ConfigRowTest, MissingColumnsGiveEachKindsAbsentValue) {
  TestRow row = ParseLine("other\n\n", 0);
  EXPECT_EQ(row.id, 0);
  EXPECT_EQ(row.count, 0);
  EXPECT_EQ(row.title, "");
  EXPECT_EQ(row.rate, 0.0f);
  EXPECT_FALSE(row.on);
  EXPECT_THAT(row.parts.variables, IsEmpty());
  EXPECT_TRUE(row.pairs.values.empty());
  EXPECT_THAT(row.ids, IsEmpty());
  EXPECT_THAT(row.names, IsEmpty());
  EXPECT_THAT(row.weights, IsEmpty());
  // Kinds held in an optional end up without a value, unlike the plain vectors, which become empty
  // lists.
  EXPECT_FALSE(row.rewards.has_value());
  EXPECT_FALSE(row.cells.has_value());
  EXPECT_FALSE(row.scales.has_value());
  EXPECT_EQ(row._note, "");
  EXPECT_FALSE(row.click.has_value());
}

TEST_F(ConfigRowTest, FilterComparesVersionsAndPlatform) {
  using engine::PlatformKind;
  const struct {
    const char* columns;  // minVersion, maxVersion, platform
    int32_t mainVersion;  // -1: no data centre
    PlatformKind platform;
    bool kept;
  } cases[] = {
      {"0\t0\t0", -1, PlatformKind::LinuxPlayer, true},
      {"1\t0\t0", -1, PlatformKind::LinuxPlayer, false},  // main version 0 before the server's version
      {"105\t0\t0", 104, PlatformKind::LinuxPlayer, false},
      {"104\t0\t0", 104, PlatformKind::LinuxPlayer, true},
      {"0\t103\t0", 104, PlatformKind::LinuxPlayer, false},
      {"0\t104\t0", 104, PlatformKind::LinuxPlayer, true},
      {"0\t0\t0", 104, PlatformKind::LinuxPlayer, true},  // maxVersion 0 never drops
      {"\t\t", 104, PlatformKind::LinuxPlayer, true},
      {"0\t0\t1", -1, PlatformKind::Android, true},
      {"0\t0\t1", -1, PlatformKind::WindowsEditor, true},
      {"0\t0\t1", -1, PlatformKind::LinuxPlayer, true},  // a desktop run counts as the Windows editor
      {"0\t0\t1", -1, PlatformKind::IPhone, false},
      {"0\t0\t2", -1, PlatformKind::IPhone, true},
      {"0\t0\t2", -1, PlatformKind::Android, false},
      {"0\t0\t2", -1, PlatformKind::LinuxPlayer, false},
      {"0\t0\t3", -1, PlatformKind::IPhone, true},
  };
  for (const auto& c : cases) {
    tv::DataCenter* center = nullptr;
    // With -1 no data centre is made, and the filter then works with main version 0.
    if (c.mainVersion >= 0) {
      center = world.Make<tv::DataCenter>("DataCenter");
      center->m_intMainVersion = c.mainVersion;
    }
    runtime().SetPlatform(c.platform);
    const tv::CSV csv(std::string("minVersion\tmaxVersion\tplatform\n") + c.columns + "\n", '\t');
    TestRow row;
    EXPECT_EQ(row.IsValidData(csv, 0, runtime()), c.kept)
        << c.columns << " main " << c.mainVersion << " platform " << static_cast<int>(c.platform);
    // The data centre must be gone before the next case, because cases with -1 follow those with
    // 104 and would otherwise still find it.
    if (center) runtime().DestroyNow(&center->GetObject());
  }
}

TEST_F(ConfigRowTest, IndexCountsDataRowsBeforeTheFilter) {
  tv::TConfigList<TestRow> list;
  // No data centre exists here, so the main version counts as 0 and minVersion 5 drops the row
  // with id 2.
  list.LoadContent("id\tminVersion\n1\t0\n2\t5\n3\t0\n", runtime());
  ASSERT_EQ(list.values().size(), 2u);
  EXPECT_EQ(list.values()[0]->index, 0);
  EXPECT_EQ(list.values()[1]->id, 3);
  EXPECT_EQ(list.values()[1]->index, 2) << "the dropped row used up number 1";
}

}  // namespace
