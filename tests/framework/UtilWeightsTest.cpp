/*
 * Checks weighted random picks, both from a table parsed out of "id,weight;id,weight" text and
 * from ranges handed to the static helpers. Tests that depend on the draw force the runtime's
 * random numbers first, so the expected id follows by hand: weights are subtracted from the draw
 * in order, and the entry that turns it negative wins.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineError.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilWeights.h"
#include "framework/WeightsLibrary.h"
#include "support/TestWorld.h"

namespace {

using tv::UtilWeights;
using tv::WeightsLibrary;
using tv::WeightsObject;

class UtilWeightsTest : public testing_support::WorldTest {
 protected:
  // The framework log reaches the engine log through its default helper, found by name.
  void SetUp() override { tv::framework::RegisterTypes(); }
};

TEST_F(UtilWeightsTest, PicksTheEntryThatTurnsTheDrawNegative) {
  const WeightsLibrary library("7,1;8,3", "Shop", 12);
  ASSERT_EQ(library.mRandoms.size(), 2u);
  // The weights 1 and 3 total 4. Draw 0 minus 1 is negative at once and gives 7; draw 1 is only 0
  // after entry 7, so entry 8 takes it, as it does 2 and 3.
  runtime().GetRandom().Force({0, 1, 2, 3});
  EXPECT_EQ(library.Random(runtime()), 7);
  EXPECT_EQ(library.Random(runtime()), 8);
  EXPECT_EQ(library.Random(runtime()), 8);
  EXPECT_EQ(library.Random(runtime()), 8);
  // The draw is from [0, 4): 4 itself is refused.
  runtime().GetRandom().Force({4});
  EXPECT_THROW(library.Random(runtime()), engine::EngineError);
  EXPECT_TRUE(library.Contains(8));
  EXPECT_FALSE(library.Contains(1));
}

TEST_F(UtilWeightsTest, TablesWithNothingToPick) {
  // With a total of 0 no entry can win, and the answer is 0 without an error. The empty table
  // below also answers 0 but logs its name and number.
  EXPECT_EQ(WeightsLibrary("7,0;8,0", "Shop", 1).Random(runtime()), 0);
  EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());

  const WeightsLibrary empty("", "Shop", 12);
  EXPECT_TRUE(empty.mRandoms.empty());
  EXPECT_EQ(empty.Random(runtime()), 0);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error),
            std::vector<std::string>{"权重随机配置格式错误  功能名:Shop  编号:12"});
}

TEST_F(UtilWeightsTest, NoneAndShortRowsAreSkipped) {
  // The empty rows and "9", which has no weight, are dropped. "8,2,5" has a field too many and is
  // still kept, with id 8 and weight 2.
  const WeightsLibrary library("7,1;;9;8,2,5;", "Dungeon", 3);
  ASSERT_EQ(library.mRandoms.size(), 2u);
  EXPECT_EQ(library.mRandoms[0]->GetId(), 7);
  EXPECT_EQ(library.mRandoms[1]->GetId(), 8);
  EXPECT_EQ(library.mRandoms[1]->GetWeights(), 2);
}

TEST_F(UtilWeightsTest, AnyRangeOfEntriesOrPointers) {
  const std::vector<WeightsObject> values{{5, 0}, {6, 2}};
  std::vector<std::unique_ptr<tv::IWeights>> owned;
  owned.push_back(std::make_unique<WeightsObject>(5, 0));
  owned.push_back(std::make_unique<WeightsObject>(6, 2));
  // One draw for each of the next two calls. Draw 1 minus weight 0 stays 1, minus 2 is -1, so
  // index 1 wins, which is id 6.
  runtime().GetRandom().Force({1, 1});
  EXPECT_EQ(UtilWeights::GetRandomIndex(values, "", 0, runtime()), 1);
  EXPECT_EQ(UtilWeights::GetRandom(owned, "", 0, runtime()), 6);
  // With no entries the index form answers -1, because 0 is a valid index, while the id form
  // answers 0.
  EXPECT_EQ(UtilWeights::GetRandomIndex(std::vector<WeightsObject>{}, "", 0, runtime()), -1);
  EXPECT_EQ(UtilWeights::GetRandom(std::vector<WeightsObject>{}, "", 0, runtime()), 0);
}

TEST_F(UtilWeightsTest, SumsBeyond32BitsWrapLikeTheOriginalWithoutOverflowing) {
  // The narrowed total is negative, so the draw is 0 and the first weighted entry wins.
  const std::vector<WeightsObject> huge{{1, INT32_MAX}, {2, INT32_MAX}};
  // INT32_MAX twice is 4294967294, which narrows to -2 in 32 bits.
  EXPECT_EQ(UtilWeights::GetRandom(huge, "", 0, runtime()), 1);
}

}  // namespace
