/*
 * Exercises a map that iterates in insertion order while still finding entries by key. Both views
 * must agree after replacing, erasing, copying and moving, so the tests compare the whole entry
 * sequence as well as single lookups.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/OrderedMap.h"

namespace {

using Map = tv::OrderedMap<std::string, int>;

// Copies the entries in iteration order, so comparing the result checks order as well as content.
std::vector<std::pair<std::string, int>> Entries(const Map& map) {
  return {map.begin(), map.end()};
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughReplaceAndErase) {
  Map map{{"c", 1}, {"a", 2}, {"b", 3}};
  map.insert_or_assign("a", 20);
  map["c"] = 10;
  EXPECT_EQ(Entries(map), (std::vector<std::pair<std::string, int>>{{"c", 10}, {"a", 20}, {"b", 3}}))
      << "a replaced value keeps its place";

  EXPECT_EQ(map.erase("a"), 1u);
  EXPECT_EQ(map.erase("a"), 0u);
  EXPECT_EQ(Entries(map), (std::vector<std::pair<std::string, int>>{{"c", 10}, {"b", 3}}));

  map["a"] = 4;
  map.try_emplace("d", 5);
  EXPECT_EQ(Entries(map), (std::vector<std::pair<std::string, int>>{{"c", 10}, {"b", 3}, {"a", 4}, {"d", 5}}))
      << "new keys go last, also one that was erased";
}

TEST(OrderedMapTest, LookupsAndNonOverwritingInserts) {
  Map map;
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(map.try_emplace("x", 1).second);
  EXPECT_FALSE(map.try_emplace("x", 2).second);
  EXPECT_FALSE(map.insert({"x", 3}).second);
  // Both refused inserts, with 2 and 3, must have left the first value in place.
  EXPECT_EQ(map.at("x"), 1);
  EXPECT_TRUE(map.contains("x"));
  EXPECT_EQ(map.count("y"), 0u);
  EXPECT_EQ(map.find("y"), map.end());
  EXPECT_THROW(map.at("y"), std::out_of_range);
  EXPECT_EQ(map["y"], 0) << "operator[] adds a default value";
  EXPECT_EQ(map.size(), 2u);

  map.try_emplace("z", 3);
  // The order is x, y, z, so erasing y returns an iterator to z.
  auto next = map.erase(map.find("y"));
  EXPECT_EQ(next->first, "z");
  EXPECT_FALSE(map.contains("y"));
  map.clear();
  EXPECT_EQ(map.size(), 0u);
  EXPECT_FALSE(map.contains("x"));
}

TEST(OrderedMapTest, CopiesAreIndependentAndMovesKeepTheIndex) {
  Map original{{"b", 1}, {"a", 2}};
  Map copy = original;
  // The copy goes from b=1, a=2 to a=5, c=6, while the original must keep both its entries.
  copy["a"] = 5;
  copy.erase("b");
  copy["c"] = 6;
  EXPECT_EQ(Entries(original), (std::vector<std::pair<std::string, int>>{{"b", 1}, {"a", 2}}));
  EXPECT_EQ(Entries(copy), (std::vector<std::pair<std::string, int>>{{"a", 5}, {"c", 6}}));

  Map moved = std::move(original);
  EXPECT_EQ(moved.at("a"), 2);
  // Erasing the first entry shifts a to the front, so later lookups in the moved map fail if its
  // index is stale.
  moved.erase("b");
  moved["d"] = 7;
  EXPECT_EQ(Entries(moved), (std::vector<std::pair<std::string, int>>{{"a", 2}, {"d", 7}}));

  // Assignment must discard the old a=5, c=6 and take over a=2, d=7.
  copy = moved;
  EXPECT_EQ(Entries(copy), Entries(moved));
  copy.erase("a");
  EXPECT_TRUE(moved.contains("a"));
}

}  // namespace
