/*
 * Drives tv::QueueActions with lambdas that append letters to a local vector, so the vector shows
 * which actions ran and in what order. Adding an action runs nothing; Start runs the first one and
 * Complete moves on to the next. Complete may come from the test or from inside the running
 * action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/QueueActions.h"

namespace {

using tv::QueueActions;

TEST(QueueActionsTest, EachCompleteRunsTheNextAction) {
  QueueActions queue;
  std::vector<std::string> ran;
  for (const char* name : {"X", "Y", "Z"}) queue.Add([&ran, name] { ran.push_back(name); }, name);
  EXPECT_TRUE(ran.empty());
  queue.Start();
  EXPECT_EQ(ran, std::vector<std::string>{"X"});
  queue.Complete();
  queue.Complete();
  EXPECT_EQ(ran, (std::vector<std::string>{"X", "Y", "Z"}));
  queue.Complete();
  EXPECT_EQ(ran.size(), 3u);
}

// Start runs A, whose Complete runs B, whose Complete reaches the gap. Nothing there calls
// Complete, so C waits for the outer call.
TEST(QueueActionsTest, ReentrantCompletesChainAndAnEmptyActionStopsTheChain) {
  QueueActions queue;
  std::vector<std::string> ran;
  queue.Add([&] {
    ran.push_back("A");
    queue.Complete();
  });
  queue.Add([&] {
    ran.push_back("B");
    queue.Complete();
  });
  queue.Add(nullptr, "gap");
  queue.Add([&] { ran.push_back("C"); });
  queue.Start();
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
  queue.Complete();
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(QueueActionsTest, ClearInsideARunningActionDropsOnlyWhatIsQueued) {
  QueueActions queue;
  std::vector<std::string> ran;
  queue.Add([&] {
    queue.Clear();
    ran.push_back("A");
  });
  queue.Add([&] { ran.push_back("B"); });
  queue.Start();
  queue.Complete();
  EXPECT_EQ(ran, std::vector<std::string>{"A"});
}

}  // namespace
