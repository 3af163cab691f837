/*
 * Loads the world parameter table from its own path for each test and checks reading by name. The
 * type of the default passed to GetParamValue decides how the stored text is converted. The
 * default itself comes back for a missing name, not for a value that is empty or fails to convert.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigWorldParamDic.h"
#include "data/WorldParamName.h"
#include "tests/data/DataParts.h"

namespace {

class ConfigWorldParamTest : public testing_support::WorldTest {
 protected:
  data_test::DataClasses& classes = data_test::AddDataClasses(world);

  // params_ is declared below but is still built before this body runs, as is classes, so the data
  // classes are added to world before Load.
  ConfigWorldParamTest() { params_.Load(tv::ConfigWorldParamDic::kDataPath.filePath, false, runtime()); }
  tv::ConfigWorldParamDic params_;
};

TEST_F(ConfigWorldParamTest, RowsTakeNameAndValueFromKeyAndValue) {
  const auto row = params_.Find(tv::ConfigKey(std::string("quoted_text")));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name, "quoted_text");
  EXPECT_EQ(row->value.strValue(), "a\nb") << "converted text";
  EXPECT_EQ(row->id, 0);
  EXPECT_TRUE(
      log().Contains(engine::LogLevel::Error,
                     "TConfigDictionary.LoadContent 有重复的KEY：duplicate Path：Config/world_param.txt"));
  EXPECT_EQ(params_.GetParamValue("duplicate", "default"), "first");
}

TEST_F(ConfigWorldParamTest, DefaultComesBackOnlyForAnAbsentName) {
  using namespace tv::WorldParamName;
  EXPECT_EQ(params_.GetParamValue(trials_daily_limit, 0), 5);
  // Two names differ just in the case of the first letter and hold 5 and 9; the all-capitals
  // spelling matches neither and falls back to 3.
  EXPECT_EQ(params_.GetParamValue("Trials_daily_limit", 0), 9) << "names are compared exactly";
  EXPECT_EQ(params_.GetParamValue("TRIALS_DAILY_LIMIT", 3), 3);
  // Asking twice with different defaults shows the name is absent, since a stored value would come
  // back the same both times.
  EXPECT_EQ(params_.GetParamValue(month_card_paid_diamond, 5), 5);
  EXPECT_EQ(params_.GetParamValue(month_card_paid_diamond, 100), 100);
  EXPECT_EQ(params_.GetParamValue(formation_guide_roleids, "0"), "0");
  EXPECT_EQ(params_.GetParamValue(tv::WorldParamName::MonthCardDungeonTimes(3), 1), 1);
  EXPECT_EQ(tv::WorldParamName::MonthCardDungeonTimes(3), "month_card_dungeon_3_times");

  EXPECT_EQ(params_.GetParamValue("empty_value", 7), 0) << "an empty value reads 0, not the default";
  EXPECT_EQ(params_.GetParamValue("empty_value", "x"), "");
  EXPECT_FALSE(params_.GetParamValue("empty_value", tv::IntArray(std::vector<int32_t>{1})).has_value());
  EXPECT_EQ(params_.GetParamValue("vector_two", 7), 0) << "unparsable reads 0";
  EXPECT_EQ(params_.GetParamValue("float_value", 2.0f), 1.5f);
  EXPECT_EQ(params_.GetParamValue("absent", 2.0f), 2.0f);
  EXPECT_EQ(params_.GetParamValue("int_array", tv::IntArray()), (std::vector<int32_t>{1, 0, 0}));

  // The name exists, so the zero vector comes back instead of the default of nines.
  EXPECT_EQ(params_.GetParamValue("vector_two", engine::Vector3{9, 9, 9}), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(params_.GetParamValue("vector_three", engine::Vector3{}), (engine::Vector3{1, 2.5f, 0}));
  EXPECT_EQ(params_.GetParamValue("absent", engine::Vector3{9, 9, 9}), (engine::Vector3{9, 9, 9}));
}

}  // namespace
