/*
 * Tests a doubly linked list that keeps its removed nodes in a cache for reuse, and a range type
 * that views part of such a list. Contents are copied into vectors, forwards by iteration and
 * backwards over the nodes' links, so that order and linking can be compared at once. Other checks
 * follow node addresses and the cache count to see which node is reused, and compare the messages
 * raised on misuse or on changes during enumeration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkException.h"
#include "framework/FrameworkLinkedList.h"
#include "framework/FrameworkLinkedListRange.h"

namespace {

using List = tv::FrameworkLinkedList<int>;
using Node = List::Node;

std::vector<int> Values(const List& list) {
  std::vector<int> out;
  for (int value : list) out.push_back(value);
  return out;
}

// Follows the Previous links, which forward iteration does not touch, so a wrong back link shows
// here.
std::vector<int> Backwards(const List& list) {
  std::vector<int> out;
  for (const Node* node = list.Last(); node; node = node->Previous()) out.push_back(node->Value());
  return out;
}

// Gives the message of the framework's exception or a fixed text when none comes; exceptions of
// other types escape and fail the test.
template <class F>
std::string MessageOf(F&& action) {
  try {
    action();
  } catch (const tv::FrameworkException& e) {
    return e.what();
  }
  return "<no exception>";
}

TEST(FrameworkLinkedListTest, AddsLinkInPlaceAndSearchesFromEitherEnd) {
  List list;
  Node* two = list.AddLast(2);
  list.AddFirst(1);
  Node* four = list.AddLast(4);
  list.AddBefore(four, 3);
  // Puts a second 2 into the list, so that Find and FindLast have different nodes to return.
  list.AddAfter(four, 2);
  list.Add(5);
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4, 2, 5}));
  EXPECT_EQ(Backwards(list), (std::vector<int>{5, 2, 4, 3, 2, 1}));
  EXPECT_EQ(list.Count(), 6u);
  EXPECT_EQ(list.First()->Value(), 1);
  EXPECT_EQ(list.Last()->Value(), 5);
  EXPECT_EQ(list.First()->Previous(), nullptr);
  EXPECT_EQ(list.Last()->Next(), nullptr);
  EXPECT_FALSE(list.IsReadOnly());

  EXPECT_EQ(list.Find(2), two);
  EXPECT_EQ(list.FindLast(2), four->Next());
  EXPECT_EQ(list.Find(9), nullptr);
  EXPECT_TRUE(list.Contains(3));
  EXPECT_FALSE(list.Contains(9));

  // Six values from index 1 fill slots 1 to 6 and leave both ends at 0. From index 3 they would
  // need nine slots and there are eight, so the copy is refused.
  std::vector<int> array(8, 0);
  list.CopyTo(array, 1);
  EXPECT_EQ(array, (std::vector<int>{0, 1, 2, 3, 4, 2, 5, 0}));
  EXPECT_EQ(MessageOf([&] { list.CopyTo(array, 3); }), "Array is invalid.");
}

TEST(FrameworkLinkedListTest, RemovedNodesAreResetAndReusedOldestFirst) {
  tv::FrameworkLinkedList<std::shared_ptr<int>> list;
  auto shared = std::make_shared<int>(7);
  auto* first = list.AddLast(shared);
  auto* second = list.AddLast(std::make_shared<int>(8));
  list.AddLast(std::make_shared<int>(9));
  // One owner is the local variable, the other the node's copy.
  ASSERT_EQ(shared.use_count(), 2);

  // Removes by value, which for shared_ptr means the same pointer, not an equal number. A value
  // that is not found gives false instead of an exception.
  EXPECT_TRUE(list.Remove(shared));
  EXPECT_FALSE(list.Remove(shared));
  EXPECT_EQ(shared.use_count(), 1) << "a released node lets go of its value";
  // The removed node may still be read because it waits in the list's cache; it no longer belongs
  // to a list.
  EXPECT_EQ(first->List(), nullptr);
  list.Remove(second);
  EXPECT_EQ(list.CachedNodeCount(), 2u);

  EXPECT_EQ(list.AddFirst(std::make_shared<int>(1)), first) << "the oldest cached node comes back first";
  EXPECT_EQ(list.AddLast(std::make_shared<int>(2)), second);
  EXPECT_EQ(list.CachedNodeCount(), 0u);
  EXPECT_EQ(*first->Value(), 1);
  EXPECT_EQ(first->List(), &list);
}

TEST(FrameworkLinkedListTest, ClearReleasesEveryNodeAndEndsAreChecked) {
  List list;
  // Holds 0 to 3. Removing both ends caches two nodes and Clear adds the other two, which gives
  // the four counted below.
  for (int i = 0; i < 4; ++i) list.AddLast(i);
  list.RemoveFirst();
  list.RemoveLast();
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
  EXPECT_EQ(list.CachedNodeCount(), 2u);

  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(list.CachedNodeCount(), 4u);
  list.ClearCachedNodes();
  EXPECT_EQ(list.CachedNodeCount(), 0u);

  EXPECT_EQ(MessageOf([&] { list.RemoveFirst(); }), "First is invalid.");
  EXPECT_EQ(MessageOf([&] { list.RemoveLast(); }), "Last is invalid.");
}

TEST(FrameworkLinkedListTest, CallerMadeNodesBypassTheCacheAndForeignNodesAreRefused) {
  List list;
  list.AddLast(1);
  // Leaves one node in the cache, so that any use of it by the calls below would change the count.
  list.Remove(1);
  ASSERT_EQ(list.CachedNodeCount(), 1u);

  // The list takes ownership of the given node and returns a plain pointer, which can then serve
  // as a position.
  Node* made = list.AddLast(std::make_unique<Node>(5));
  Node* front = list.AddFirst(std::make_unique<Node>(4));
  list.AddAfter(front, std::make_unique<Node>(6));
  list.AddBefore(made, std::make_unique<Node>(7));
  EXPECT_EQ(Values(list), (std::vector<int>{4, 6, 7, 5}));
  EXPECT_EQ(list.CachedNodeCount(), 1u) << "linking a given node leaves the cache alone";

  List other;
  // A valid node, but of another list; accepting it would tie the two lists together.
  Node* foreign = other.AddLast(9);
  EXPECT_EQ(MessageOf([&] { list.AddBefore(foreign, 1); }), "Node is invalid.");
  EXPECT_EQ(MessageOf([&] { list.AddAfter(nullptr, 1); }), "Node is invalid.");
  EXPECT_EQ(MessageOf([&] { list.Remove(foreign); }), "Node is invalid.");
  EXPECT_EQ(MessageOf([&] { list.AddLast(std::unique_ptr<Node>()); }), "Node is invalid.");
  EXPECT_EQ(other.Count(), 1u);
}

TEST(FrameworkLinkedListTest, EnumeratorRaisesOnItsNextStepAfterAChange) {
  List list;
  for (int i = 1; i <= 3; ++i) list.AddLast(i);
  auto enumerator = list.GetEnumerator();
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.Current(), 1);
  // The next node is removed and at once recycled for a new value at the back.
  list.Remove(list.First()->Next());
  // The enumerator stood before node 2, which is now the last node and holds 4. Following it
  // blindly would skip 3, so the next step has to raise.
  list.AddLast(4);
  EXPECT_EQ(enumerator.Current(), 1) << "the current value was copied out";
  EXPECT_EQ(MessageOf([&] { enumerator.MoveNext(); }), "Collection was modified during enumeration.");

  // Returns to the start and accepts the list as it is now, after which enumeration works again.
  enumerator.Reset();
  std::vector<int> seen;
  while (enumerator.MoveNext()) seen.push_back(enumerator.Current());
  EXPECT_EQ(seen, (std::vector<int>{1, 3, 4}));
  EXPECT_FALSE(enumerator.MoveNext());

  // A range-based for is checked in the same way: the insertion at 3 is noticed on the step
  // towards 4.
  EXPECT_EQ(MessageOf([&] {
              for (int value : list)
                if (value == 3) list.AddFirst(0);
            }),
            "Collection was modified during enumeration.");
  EXPECT_EQ(MessageOf([] { List::Enumerator missing(nullptr); }), "Linked list is invalid.");
}

TEST(FrameworkLinkedListRangeTest, CountsAndSearchesUpToTheTerminal) {
  tv::FrameworkLinkedList<std::string> list;
  auto* a = list.AddLast("a");
  list.AddLast("b");
  auto* c = list.AddLast("c");
  list.AddLast("d");

  // The terminal lies just outside the range, so this one covers "a" and "b" but not "c".
  const tv::FrameworkLinkedListRange<std::string> range(a, c);
  EXPECT_TRUE(range.IsValid());
  EXPECT_EQ(range.Count(), 2u);
  EXPECT_TRUE(range.Contains("b"));
  EXPECT_FALSE(range.Contains("c"));
  std::vector<std::string> seen;
  for (const std::string& value : range) seen.push_back(value);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));

  auto enumerator = range.GetEnumerator();
  ASSERT_TRUE(enumerator.MoveNext());
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.Current(), "b");
  EXPECT_FALSE(enumerator.MoveNext());
  enumerator.Reset();
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.Current(), "a");

  // A terminal that never comes: the walk stops at the list's end.
  const tv::FrameworkLinkedListRange<std::string> backwards(c, a);
  // Starting at "c", the walk does not meet "a" ahead of it, so it counts "c" and "d" and ends
  // with the list.
  EXPECT_EQ(backwards.Count(), 2u);
  EXPECT_TRUE(backwards.Contains("d"));
}

TEST(FrameworkLinkedListRangeTest, MissingOrEqualNodesAreInvalid) {
  tv::FrameworkLinkedList<int> list;
  auto* node = list.AddLast(1);
  // The terminal is excluded, so equal nodes would describe an empty range; the constructor
  // refuses that as it does a missing node.
  EXPECT_EQ(MessageOf([&] { tv::FrameworkLinkedListRange<int>(node, node); }), "Range is invalid.");
  EXPECT_EQ(MessageOf([&] { tv::FrameworkLinkedListRange<int>(nullptr, node); }), "Range is invalid.");
  EXPECT_EQ(MessageOf([&] { tv::FrameworkLinkedListRange<int>(node, nullptr); }), "Range is invalid.");

  // A default-constructed range is allowed and answers as if empty; only asking it for an
  // enumerator raises.
  const tv::FrameworkLinkedListRange<int> empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_EQ(empty.Count(), 0u);
  EXPECT_FALSE(empty.Contains(0));
  EXPECT_EQ(MessageOf([&] { empty.GetEnumerator(); }), "Range is invalid.");
}

}  // namespace
