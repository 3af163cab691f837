/*
 * Checks the rich-text line that shows a reward as a bracketed name in its quality colour,
 * followed by the count. The fixture fills an item table and a crew table, and the tests then
 * compare the complete string for an id and a count, along with the errors logged. The function is
 * given no table, so the rows reach it through the world that the fixture sets up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Util.h"
#include "tests/data/DataParts.h"

namespace {

using engine::LogLevel;
using tv::Util;

class UtilRewardWordTipTest : public testing_support::WorldTest {
 protected:
  // Initialised after the WorldTest base, so world exists by then, and before the constructor
  // body, which fills the tables.
  data_test::Tables& tables = data_test::AddTables(world);

  UtilRewardWordTipTest() {
    // Id 10001 is also a crew id below, with another name and quality, which shows which table
    // wins.
    world.Fill(tables.propList,
               data_test::Table({"propId\tpropName\tquality", "100\tPlain\t0", "101\tCommon\t1",
                                 "102\tRare\t2", "103\tEpic\t3", "104\tLegend\t4", "105\tMythic\t5",
                                 "106\tOdd\t-1", "107\t\t2", "10001\tShadowed\t1"}));
    world.Fill(tables.roleList,
               data_test::Table({"roleId\troleName\tquality", "10001\tCat\t3", "10002\tDog\t4"}));
    // Drops anything logged during the filling, so the tests can compare the entire log.
    log().Clear();
  }
};

TEST_F(UtilRewardWordTipTest, NameInBracketsColouredByQualityThenTheCount) {
  // Qualities 0 and 1 share a colour, which the count uses too whatever the colour of the name.
  // Qualities 5 and -1 give an empty text.
  const struct {
    int32_t id;
    int32_t count;
    const char* expected;
  } cases[] = {
      {100, 1, "<color=#F7B289FF>[Plain]</color> <color=#F7B289FF>x1</color>"},
      {101, 7, "<color=#F7B289FF>[Common]</color> <color=#F7B289FF>x7</color>"},
      {102, 10, "<color=#32A3CFFF>[Rare]</color> <color=#F7B289FF>x10</color>"},
      {103, 2, "<color=#C64ED8FF>[Epic]</color> <color=#F7B289FF>x2</color>"},
      {104, 3, "<color=#EBAF45FF>[Legend]</color> <color=#F7B289FF>x 3</color>"},
      {105, 1, ""},
      {106, 1, ""},
      // The item table comes first; crew rows answer for ids it does not hold.
      {10001, 5, "<color=#F7B289FF>[Shadowed]</color> <color=#F7B289FF>x5</color>"},
      {10002, -2, "<color=#EBAF45FF>[Dog]</color> <color=#F7B289FF>x -2</color>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Util::GetRewardWordTip(c.id, c.count), c.expected) << c.id;
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(UtilRewardWordTipTest, AMissingRowOrNameIsLoggedAndTheTextBuiltWithAnEmptyName) {
  // Id 999 has no row and so takes the colour of qualities 0 and 1.
  EXPECT_EQ(Util::GetRewardWordTip(999, 4), "<color=#F7B289FF>[]</color> <color=#F7B289FF>x4</color>");
  EXPECT_EQ(Util::GetRewardWordTip(107, 1), "<color=#32A3CFFF>[]</color> <color=#F7B289FF>x1</color>")
      << "a row without a name keeps its quality";
  EXPECT_EQ(log().Texts(LogLevel::Error),
            (std::vector<std::string>{"错误：未找到道具,id999", "错误：未找到道具,id107"}));
}

}  // namespace
