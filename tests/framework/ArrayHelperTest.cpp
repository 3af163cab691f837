/*
 * Checks adding to and deleting from an optional vector, where none and empty are different
 * states. Adding turns none into an array, and a bad index leaves the array alone and logs a
 * warning.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/ArrayHelper.h"

namespace {

using tv::ArrayHelper;

TEST(ArrayHelperTest, AddGrowsAndMakesNoneAnArray) {
  std::optional<std::vector<int>> array;
  EXPECT_EQ(ArrayHelper::AddArrayElement(array, 4), 4);
  EXPECT_EQ(array, std::vector<int>{4});
  // Without a value the new element is value-initialised, which is 0 for int.
  EXPECT_EQ(ArrayHelper::AddArrayElement(array), 0);
  EXPECT_EQ(array, (std::vector<int>{4, 0}));
}

TEST(ArrayHelperTest, DeleteKeepsOrderAndWarnsAboutBadIndices) {
  engine::LogCapture log;
  std::optional<std::vector<int>> array = std::vector<int>{1, 2, 3};
  // 3 equals the size, so it is the first index past the end.
  ArrayHelper::DeleteArrayElement(array, 3);
  ArrayHelper::DeleteArrayElement(array, -1);
  EXPECT_EQ(array, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"invalid index in DeleteArrayElement: 3",
                                      "invalid index in DeleteArrayElement: -1"}));
  ArrayHelper::DeleteArrayElement(array, 1);
  EXPECT_EQ(array, (std::vector<int>{1, 3}));
  std::optional<std::vector<int>> single = std::vector<int>{7};
  ArrayHelper::DeleteArrayElement(single, 0);
  // Deleting the last element leaves an empty array, not none.
  EXPECT_EQ(single, std::vector<int>{});
}

}  // namespace
