/*
 * Exercises a dictionary that maps each key to a run of values, where the runs lie one after
 * another in one shared linked list and a sentinel node closes each run. The fixture loads two
 * values under one key and one under another, and the tests compare ranges, raw node chains and
 * counts after additions and removals. Ranges point into the live list, so some tests take one
 * before a change and check what it reaches afterwards. Enumeration comes last, including its
 * refusal to continue after a change.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/FrameworkException.h"
#include "framework/FrameworkMultiDictionary.h"

namespace {

using Dictionary = tv::FrameworkMultiDictionary<int, std::string>;
using Range = Dictionary::Range;
using Node = tv::FrameworkLinkedListNode<std::string>;

constexpr int k = 1;
constexpr int j = 2;

// An invalid range gives an empty vector and is never iterated.
std::vector<std::string> ValuesOf(const Range& range) {
  std::vector<std::string> out;
  if (range.IsValid())
    for (const std::string& value : range) out.push_back(value);
  return out;
}

// The shared list from a node on, sentinels shown as "|".
std::vector<std::string> ChainFrom(const Node* node) {
  std::vector<std::string> out;
  // A sentinel is recognised by its empty value, so test values must be non-empty to be told apart
  // from it.
  for (; node; node = node->Next()) out.push_back(node->Value().empty() ? "|" : node->Value());
  return out;
}

class FrameworkMultiDictionaryTest : public ::testing::Test {
 protected:
  // Leaves the shared list as a, b, |, c, | with two keys.
  void SetUp() override {
    dictionary.Add(k, "a");
    dictionary.Add(k, "b");
    dictionary.Add(j, "c");
  }
  Dictionary dictionary;
};

TEST_F(FrameworkMultiDictionaryTest, RunsAreContiguousAndClosedBySentinels) {
  const Range rangeK = dictionary[k];
  EXPECT_EQ(ChainFrom(rangeK.First()), (std::vector<std::string>{"a", "b", "|", "c", "|"}));
  // The terminal is the sentinel itself, an exclusive end: two steps from "a" for a run of two
  // values.
  EXPECT_EQ(rangeK.Terminal(), rangeK.First()->Next()->Next());
  EXPECT_EQ(dictionary[j].First(), rangeK.Terminal()->Next());
  EXPECT_EQ(ValuesOf(rangeK), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(rangeK.Count(), 2u);
  // The dictionary counts keys, here 2, while a range counts its values.
  EXPECT_EQ(dictionary.Count(), 2u);

  // The new value goes in before k's sentinel, not at the end of the list, so j's run stays intact
  // behind it.
  dictionary.Add(k, "b2");
  EXPECT_EQ(dictionary[k].First(), rangeK.First()) << "appending keeps the first node first";
  EXPECT_EQ(ChainFrom(rangeK.First()), (std::vector<std::string>{"a", "b", "b2", "|", "c", "|"}));

  EXPECT_TRUE(dictionary.Contains(k));
  EXPECT_TRUE(dictionary.Contains(k, "b2"));
  // "c" is in the shared list but in j's run, so the search has to stop at k's terminal.
  EXPECT_FALSE(dictionary.Contains(k, "c"));
  EXPECT_FALSE(dictionary.Contains(7, "a"));
  Range found;
  EXPECT_TRUE(dictionary.TryGetValue(j, found));
  EXPECT_EQ(ValuesOf(found), (std::vector<std::string>{"c"}));
  EXPECT_FALSE(dictionary.TryGetValue(7, found));
}

TEST_F(FrameworkMultiDictionaryTest, RemovingTheFirstValuePromotesTheNextAndTheLastDropsTheKey) {
  EXPECT_TRUE(dictionary.Remove(k, "a"));
  // The key's stored range must move to the next node, since its old first node is gone.
  EXPECT_EQ(dictionary[k].First()->Value(), "b");
  EXPECT_EQ(ValuesOf(dictionary[k]), (std::vector<std::string>{"b"}));

  EXPECT_FALSE(dictionary.Remove(k, "zz"));
  EXPECT_FALSE(dictionary.Remove(7, "a"));

  EXPECT_TRUE(dictionary.Remove(k, "b"));
  EXPECT_FALSE(dictionary.Contains(k));
  EXPECT_EQ(dictionary.Count(), 1u);
  EXPECT_EQ(ChainFrom(dictionary[j].First()), (std::vector<std::string>{"c", "|"}));
  EXPECT_EQ(dictionary[j].First()->Previous(), nullptr) << "k's sentinel went with its last value";
}

TEST_F(FrameworkMultiDictionaryTest, RemovingAMiddleValueKeepsTheRange) {
  dictionary.Add(k, "x");
  const Range before = dictionary[k];
  EXPECT_TRUE(dictionary.Remove(k, "b"));
  // Both ends of the run are untouched, so a range taken earlier still equals the current one.
  EXPECT_EQ(dictionary[k], before);
  EXPECT_EQ(ValuesOf(dictionary[k]), (std::vector<std::string>{"a", "x"}));
}

TEST_F(FrameworkMultiDictionaryTest, RemoveAllTakesValuesAndSentinelOnce) {
  EXPECT_TRUE(dictionary.RemoveAll(j));
  EXPECT_FALSE(dictionary.RemoveAll(j));
  EXPECT_EQ(ChainFrom(dictionary[k].First()), (std::vector<std::string>{"a", "b", "|"}));

  // Looking up an absent key gives an invalid range with null ends instead of throwing.
  const Range absent = dictionary[j];
  EXPECT_FALSE(absent.IsValid());
  EXPECT_EQ(absent.Count(), 0u);
  EXPECT_EQ(absent.First(), nullptr);
  EXPECT_EQ(absent.Terminal(), nullptr);

  dictionary.Clear();
  EXPECT_EQ(dictionary.Count(), 0u);
  EXPECT_FALSE(dictionary[k].IsValid());
}

TEST_F(FrameworkMultiDictionaryTest, EnumeratesKeysInInsertionOrderAndNoticesChanges) {
  dictionary.Add(7, "d");
  std::vector<std::pair<int, std::vector<std::string>>> seen;
  auto enumerator = dictionary.GetEnumerator();
  while (enumerator.MoveNext())
    seen.emplace_back(enumerator.Current().first, ValuesOf(enumerator.Current().second));
  const std::vector<std::pair<int, std::vector<std::string>>> expected = {
      {k, {"a", "b"}}, {j, {"c"}}, {7, {"d"}}};
  EXPECT_EQ(seen, expected);

  // After a reset the enumerator stands before the first key again, so MoveNext has to come before
  // Current.
  enumerator.Reset();
  ASSERT_TRUE(enumerator.MoveNext());
  // The removed key is not the one the enumerator stands on; a change to any other key stops it
  // too.
  dictionary.RemoveAll(j);
  EXPECT_THROW(enumerator.MoveNext(), tv::FrameworkException);

  try {
    Dictionary::Enumerator missing(nullptr, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const tv::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Dictionary is invalid.");
  }
}

}  // namespace
