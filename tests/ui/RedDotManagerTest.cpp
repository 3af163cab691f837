/*
 * Exercises the red-dot manager directly, without the engine or the framework's module list. A
 * path such as Shop/box is split at each slash and walked down from the root, making the nodes
 * that are missing; only the node at the path's end is registered and can be found by GetNode. A
 * change at one node is added to its ancestors, and listeners are told from the bottom up.
 * Providers give their counts when CheckAll asks them. Listeners and providers write to lists of
 * strings, so a test can compare both the values and the order of the calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/RedDotCheckBase.h"
#include "ui/RedDotDefine.h"
#include "ui/RedDotManager.h"
#include "ui/RedDotNode.h"

namespace {

// Records "<name>=<count>" for every call, shared by several listeners to show the call order.
struct Listener {
  Listener(std::string name, std::vector<std::string>* calls) : name(std::move(name)), calls(calls) {}
  void OnCount(int32_t count) { calls->push_back(name + "=" + std::to_string(count)); }
  // Callbacks of the same listener compare equal and those of another listener do not, although
  // the method is the same; the removal test relies on both.
  tv::RedDotCallback Callback() { return engine::Bind<&Listener::OnCount>(this); }
  std::string name;
  std::vector<std::string>* calls;
};

class FixedCheck : public tv::RedDotCheckBase {
 public:
  FixedCheck(int32_t count, std::vector<std::string>* asked) : count(count), asked(asked) {}
  int32_t GetCount() override {
    // A null list turns recording off. mKey is the path the manager wrote in when it accepted the
    // provider.
    if (asked) asked->push_back(mKey);
    return count;
  }
  int32_t count;
  std::vector<std::string>* asked;
};

class RedDotManagerTest : public ::testing::Test {
 protected:
  // The root, reached from any node.
  static std::shared_ptr<tv::RedDotNode> RootOf(std::shared_ptr<tv::RedDotNode> node) {
    while (node->mParentNode) node = node->mParentNode;
    return node;
  }

  tv::RedDotManager manager;
  std::vector<std::string> calls;
};

TEST_F(RedDotManagerTest, SetValueRegistersOnlyTheLeafAndPassesOnlyRealChangesUp) {
  // Makes the chain root, Sailing, MonthCard and sets its end to 1, which raises both ancestors
  // from 0 to 1.
  manager.SetRedDotValue(tv::RedDotDefine::SailingMonthCard, 1);
  EXPECT_EQ(manager.GetNode(tv::RedDotDefine::Sailing), nullptr) << "only passed through";
  const auto leaf = manager.GetNode(tv::RedDotDefine::SailingMonthCard);
  ASSERT_NE(leaf, nullptr);
  const auto sailing = leaf->mParentNode;
  ASSERT_NE(sailing, nullptr);
  const auto root = sailing->mParentNode;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->mParentNode, nullptr);
  EXPECT_EQ(leaf->GetCount(), 1);
  EXPECT_EQ(sailing->GetCount(), 1);
  EXPECT_EQ(root->GetCount(), 1);

  Listener leafListener("leaf", &calls), sailingListener("Sailing", &calls), rootListener("root", &calls);
  leaf->mChangeCallback.Add(leafListener.Callback());
  EXPECT_EQ(manager.AddListen(tv::RedDotDefine::Sailing, sailingListener.Callback()), sailing);
  root->mChangeCallback.Add(rootListener.Callback());

  manager.SetRedDotValue(tv::RedDotDefine::SailingMonthCard, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"leaf=1"})) << "unchanged: the leaf is told, no ancestor";
  EXPECT_EQ(sailing->GetCount(), 1);

  calls.clear();
  // The difference of 0 - 1 = -1 goes to Sailing and then to the root, and each tells its
  // listeners after the node below it has.
  manager.SetRedDotValue(tv::RedDotDefine::SailingMonthCard, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"leaf=0", "Sailing=0", "root=0"}));
  EXPECT_EQ(root->GetCount(), 0);
}

TEST_F(RedDotManagerTest, ValueIncreaseHasNoLowerBoundAndZeroDoesNothing) {
  const auto leaf = manager.AddListen("Crew/CrewMainItem_10001");
  leaf->SetValue(1);
  const auto crew = leaf->mParentNode;
  Listener crewListener("Crew", &calls), leafListener("leaf", &calls);
  crew->mChangeCallback.Add(crewListener.Callback());
  // Both listeners are added after the value was set to 1, so the list is still empty and the zero
  // increase can be seen to tell nobody.
  leaf->mChangeCallback.Add(leafListener.Callback());

  leaf->ValueIncrease(0);
  EXPECT_TRUE(calls.empty());

  // The leaf goes to 1 - 2 = -1 and the same -2 moves Crew and the root, so the tree still agrees
  // when counts drop below zero.
  leaf->ValueIncrease(-2);
  EXPECT_EQ(leaf->GetCount(), -1);
  EXPECT_EQ(crew->GetCount(), -1);
  EXPECT_EQ(RootOf(leaf)->GetCount(), -1);
  EXPECT_EQ(calls, (std::vector<std::string>{"leaf=-1", "Crew=-1"}));
}

TEST_F(RedDotManagerTest, PathsWalkEverySegmentAndRegisterOnlyWhatWasPassed) {
  const auto item = manager.AddListen(std::string(tv::RedDotDefine::CrewCollectItem) + "501");
  EXPECT_EQ(manager.GetNode(tv::RedDotDefine::CrewCollect), nullptr);
  EXPECT_EQ(manager.GetNode(tv::RedDotDefine::Crew), nullptr);
  const auto collect = manager.AddListen(tv::RedDotDefine::CrewCollect);
  EXPECT_EQ(collect, item->mParentNode) << "the node that already existed is registered";
  EXPECT_EQ(manager.GetNode(tv::RedDotDefine::CrewCollect), collect);

  // No "/": a child of the root.
  const auto task = manager.AddListen(tv::RedDotDefine::RegularTask);
  EXPECT_EQ(task->mParentNode, RootOf(item));

  // Two "/" in a row: a child with an empty name; a trailing "/" ends in one too.
  const auto b = manager.AddListen("a//b");
  const auto empty = b->mParentNode;
  const auto a = empty->mParentNode;
  EXPECT_EQ(a->mParentNode, RootOf(item));
  ASSERT_TRUE(a->mNodes.contains(""));
  // Children are held weakly and parents strongly: lock() is needed to go down, while a held node
  // keeps its whole line of ancestors alive.
  EXPECT_EQ(a->mNodes.at("").lock(), empty);
  EXPECT_EQ(manager.AddListen("a/")->mParentNode, a);
  EXPECT_EQ(manager.AddListen("a//b"), b) << "the cached split reaches the same node";
  // The path a//b was asked for twice but is listed once, and a alone is missing because no call
  // ended on it.
  EXPECT_EQ(
      manager.RegisteredPaths(),
      (std::vector<std::string>{std::string(tv::RedDotDefine::CrewCollectItem) + "501",
                                tv::RedDotDefine::CrewCollect, tv::RedDotDefine::RegularTask, "a//b", "a/"}))
      << "registration order, passed-through nodes left out";
}

TEST_F(RedDotManagerTest, ListenersAreRemovedByEqualityOrAllTogether) {
  Listener one("one", &calls), other("other", &calls);
  const auto node = manager.AddListen("Shop/box", one.Callback());
  manager.AddListen("Shop/box", one.Callback());
  manager.AddListen("Shop/box", other.Callback());
  manager.AddListen("Shop/box");  // none adds nothing
  EXPECT_EQ(node->mChangeCallback.Count(), 3u);

  manager.RemoveListen("Shop/box", one.Callback());
  Listener stranger("stranger", &calls);
  manager.RemoveListen("Shop/box", stranger.Callback());
  // Shop exists only as the parent passed on the way to Shop/box, so these two removals leave the
  // child's listeners alone.
  manager.RemoveListen("Shop", other.Callback());  // not registered
  manager.RemoveListen("Shop");
  manager.SetRedDotValue("Shop/box", 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"one=2", "other=2"})) << "one occurrence went";

  manager.RemoveListen("Shop/box");
  calls.clear();
  manager.SetRedDotValue("Shop/box", 3);
  EXPECT_TRUE(calls.empty()) << "every screen's listener dropped";
}

TEST_F(RedDotManagerTest, TheFirstProviderOfAPathStays) {
  auto first = std::make_shared<FixedCheck>(2, &calls);
  auto second = std::make_shared<FixedCheck>(5, &calls);
  manager.AddCheck(tv::RedDotDefine::ShopBox, first);
  manager.AddCheck(tv::RedDotDefine::ShopBox, second);
  EXPECT_EQ(first->mKey, tv::RedDotDefine::ShopBox);
  EXPECT_EQ(second->mKey, "");
  ASSERT_NE(manager.GetNode(tv::RedDotDefine::ShopBox), nullptr);

  manager.CheckAll();
  // The count is 2, not 5 or 7: the refused provider neither replaces the first nor adds to it,
  // and the single recorded call shows it was not asked.
  EXPECT_EQ(manager.GetNode(tv::RedDotDefine::ShopBox)->GetCount(), 2);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(RedDotManagerTest, CheckAllAddsPositiveCountsInRegistrationOrderWithoutResetting) {
  manager.AddCheck("Crew/CrewMainItem_3", std::make_shared<FixedCheck>(3, &calls));
  manager.AddCheck("Crew/CrewMainItem_1", std::make_shared<FixedCheck>(0, &calls));
  manager.AddCheck("Crew/CrewMainItem_2", std::make_shared<FixedCheck>(-4, &calls));
  // An inner node can have a provider of its own, whose count is added to what came up from the
  // children.
  manager.AddCheck(tv::RedDotDefine::Crew, std::make_shared<FixedCheck>(1, &calls));
  std::vector<std::string> told;
  Listener crewListener("Crew", &told);
  manager.AddListen(tv::RedDotDefine::Crew, crewListener.Callback());

  manager.CheckAll();
  EXPECT_EQ(calls, (std::vector<std::string>{"Crew/CrewMainItem_3", "Crew/CrewMainItem_1",
                                             "Crew/CrewMainItem_2", "Crew"}));
  EXPECT_EQ(told, (std::vector<std::string>{"Crew=3", "Crew=4"})) << "zero and negative add nothing";
  EXPECT_EQ(manager.GetNode("Crew/CrewMainItem_2")->GetCount(), 0);
  EXPECT_EQ(RootOf(manager.GetNode(tv::RedDotDefine::Crew))->GetCount(), 4);

  // Counts pile up over repeated calls: the member goes to 3 + 3 = 6 and Crew to 4 + 3 + 1 = 8. A
  // caller that wants fresh counts must call ClearAll and register its providers again first.
  manager.CheckAll();
  EXPECT_EQ(manager.GetNode("Crew/CrewMainItem_3")->GetCount(), 6);
  EXPECT_EQ(manager.GetNode(tv::RedDotDefine::Crew)->GetCount(), 8);
}

TEST_F(RedDotManagerTest, ClearAllForgetsTheTreeWhileHeldNodesUpdateTheirDetachedOne) {
  auto check = std::make_shared<FixedCheck>(1, &calls);
  manager.AddCheck("Sailing/QuickGetBox", check);
  // Keeping this node also keeps its parents up to the old root, so the detached tree can still be
  // updated after the clear.
  const auto held = manager.GetNode("Sailing/QuickGetBox");
  const auto oldRoot = RootOf(held);

  manager.ClearAll();
  EXPECT_EQ(manager.GetNode("Sailing/QuickGetBox"), nullptr);
  EXPECT_TRUE(manager.RegisteredPaths().empty());
  manager.CheckAll();
  EXPECT_TRUE(calls.empty()) << "the provider is forgotten";

  // The old tree goes from 0 to 2, as its provider was not asked before the clear; the new tree
  // stays at 0 because the two share no node.
  held->ValueIncrease(2);
  EXPECT_EQ(oldRoot->GetCount(), 2);
  const auto fresh = manager.AddListen("Sailing/QuickGetBox");
  EXPECT_NE(fresh, held);
  EXPECT_EQ(fresh->GetCount(), 0);
  EXPECT_EQ(RootOf(fresh)->GetCount(), 0);
}

TEST(RedDotDefineTest, PathTexts) {
  // Paths ending in an underscore are prefixes: a caller appends an id, as in Crew/CrewMainItem_
  // plus 10001. The slashes decide where a node hangs, so a changed text would move its count
  // under another parent or name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {tv::RedDotDefine::Adventure, "Adventure"},
      {tv::RedDotDefine::AdventureHallItem, "Adventure/AdventureHallItem_"},
      {tv::RedDotDefine::AdventureTrials, "Adventure/AdventureTrials"},
      {tv::RedDotDefine::AdventureTrialsTimes, "Adventure/AdventureTrials/Times"},
      {tv::RedDotDefine::AdventureTrialsStarReward, "Adventure/AdventureTrials/StarReward"},
      {tv::RedDotDefine::Crew, "Crew"},
      {tv::RedDotDefine::CrewMainItem, "Crew/CrewMainItem_"},
      {tv::RedDotDefine::CrewCollect, "Crew/CrewCollect"},
      {tv::RedDotDefine::CrewCollectItem, "Crew/CrewCollect/Collect_"},
      {tv::RedDotDefine::Shop, "Shop"},
      {tv::RedDotDefine::ShopBox, "Shop/box"},
      {tv::RedDotDefine::Sailing, "Sailing"},
      {tv::RedDotDefine::SailingMonthCard, "Sailing/MonthCard"},
      {tv::RedDotDefine::SailingSevenCheckIn, "Sailing/SevenCheckIn"},
      {tv::RedDotDefine::SailingQuickGetBox, "Sailing/QuickGetBox"},
      {tv::RedDotDefine::RegularTask, "Regulartask"},
      {tv::RedDotDefine::BattlePass, "BattlePass"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(value, expected);
}

}  // namespace
