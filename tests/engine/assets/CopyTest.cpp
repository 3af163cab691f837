/*
 * Checks what Instantiate does when its source is a live object and not a template. The fixture
 * builds one tree whose references point inward, to a twin-named child and to an object outside;
 * the tests copy it and compare both trees. They cover field values, remapped references, hook
 * order, local and world placement, a pending destroy, a copy placed inside its own source and a
 * component that cannot be copied.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Texture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;
using asset_tests::AssetTest;
using asset_tests::TestCellView;
using asset_tests::TestPanelView;
using Calls = std::vector<std::string>;

// Neither a component kind nor in the type registry: a copy cannot make it.
class Unlisted : public Component {};

class CopyTest : public AssetTest {
 protected:
  // Tree
  //   Item (TestCellView, m_icon -> Tree)
  //   Item (TestCellView, disabled, m_icon -> Tree) <- m_title and m_secondCell point here
  //   Hidden (inactive)
  // with a TestPanelView on Tree whose m_firstIcon points outside the tree.
  CopyTest() {
    outside = runtime().CreateObject("Outside");
    tree = runtime().CreateObject("Tree");
    // Both children are called "Item", so a copy that looked up references by name would land on
    // the first one. The references below use the second.
    for (const char* name : {"Item", "Item"}) {
      Object* item = runtime().CreateObject(name, tree);
      auto* cell = item->AddComponent<TestCellView>();
      cell->m_icon = tree;
      cell->m_label = "cell";
      // Differs from the default of 0, so a copy that took this member would show 9.
      cell->undeclared = 9;
    }
    // Leaves the second Item's behaviour disabled while its object stays active; the copy must
    // wake it without enabling it.
    tree->Children()[1]->GetComponent<TestCellView>()->SetEnabled(false);
    runtime().CreateObject("Hidden", tree)->SetActive(false);
    auto* view = tree->AddComponent<TestPanelView>();
    view->m_title = tree->Children()[1];
    view->m_secondCell = tree->Children()[1]->GetComponent<TestCellView>();
    view->m_firstIcon = &outside->GetTransform();
    view->m_boat = Sprite::Cut(std::make_shared<Texture>("t", 2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
    view->m_count = 3;
    tree->GetTransform().SetLocalPosition({1, 1, 1});
  }

  Object* outside;
  Object* tree;
};

TEST_F(CopyTest, CopiesDeclaredFieldsAndMovesInnerReferencesByPosition) {
  // Drops the hooks recorded while the fixture built the original, leaving only those of the copy.
  hooks_.Clear();
  Object* copy = Instantiate(*tree);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, tree);
  EXPECT_EQ(copy->Name(), "Tree");
  ASSERT_EQ(copy->Children().size(), 3u);
  Object* secondItem = copy->Children()[1];
  EXPECT_EQ(secondItem->Name(), "Item");

  auto* view = copy->GetComponent<TestPanelView>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->m_title.Get(), secondItem);  // the same position, not the first "Item"
  EXPECT_EQ(view->m_secondCell.Get(), secondItem->GetComponent<TestCellView>());
  EXPECT_EQ(view->m_firstIcon.Get(), &outside->GetTransform());  // outside the copy: unchanged
  EXPECT_EQ(view->m_boat, tree->GetComponent<TestPanelView>()->m_boat);
  EXPECT_EQ(view->m_count, 3);
  auto* cell = copy->Children()[0]->GetComponent<TestCellView>();
  EXPECT_EQ(cell->m_icon.Get(), copy);
  EXPECT_EQ(cell->m_label, "cell");
  EXPECT_EQ(cell->undeclared, 0);
  EXPECT_EQ(cell->labelAtAwake, "cell");  // Awake ran inside the call, after the values

  EXPECT_FALSE(secondItem->GetComponent<TestCellView>()->IsEnabled());
  EXPECT_FALSE(copy->Children()[2]->IsActiveSelf());
  // Parents wake before children. TestPanelView does not record OnEnable, the second Item is
  // disabled and so only wakes, and Hidden carries no behaviour.
  EXPECT_EQ(hooks_.calls, (Calls{"Tree.Awake", "Item.Awake", "Item.OnEnable", "Item.Awake"}));
}

TEST_F(CopyTest, KeepsLocalOrWorldValues) {
  Object* parent = runtime().CreateObject("Parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});

  Object* local = Instantiate(*tree, parent);
  EXPECT_EQ(local->Parent(), parent);
  EXPECT_EQ(local->GetTransform().LocalPosition(), (Vector3{1, 1, 1}));
  // The local position 1, 1, 1 is kept, then scaled by 2 and moved by 10 along x: 10 + 2 * 1 = 12,
  // and 0 + 2 * 1 = 2 on the other axes.
  EXPECT_EQ(local->GetTransform().Position(), (Vector3{12, 2, 2}));

  Object* world = Instantiate(*tree, parent, KeepWorld::Yes);
  EXPECT_EQ(world->GetTransform().Position(), (Vector3{1, 1, 1}));
  // Keeping a world scale of 1 under a parent scaled by 2 needs a local scale of 1 / 2 = 0.5.
  EXPECT_EQ(world->GetTransform().LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(CopyTest, ACopyInTheFrameOfADestroyStillHasTheDoomedChild) {
  Object* doomed = tree->Children()[0];
  // Destroy is deferred: the child stays in the tree until the frame runs, so the copy still sees
  // three children.
  runtime().Destroy(doomed);
  Object* copy = Instantiate(*tree);
  ASSERT_EQ(copy->Children().size(), 3u);
  // A Ref tests false once its object is destroyed, so the check after the frame proves the
  // pending destroy did not carry over to the copy.
  Ref<Object> copiedChild = copy->Children()[0];
  Frames(1);
  EXPECT_EQ(tree->Children().size(), 2u);
  ASSERT_TRUE(copiedChild);
  EXPECT_EQ(copy->Children().size(), 3u);
}

TEST_F(CopyTest, CopyPlacedInsideTheOriginalCopiesTheOriginalTreeOnly) {
  Object* copy = Instantiate(*tree, tree);
  EXPECT_EQ(copy->Parent(), tree);
  EXPECT_EQ(copy->Children().size(), 3u);
  // Three original children plus the copy make four. The copy itself has three, so it was not
  // caught up in its own copying.
  EXPECT_EQ(tree->Children().size(), 4u);
}

TEST_F(CopyTest, UncopyableComponentIsLeftOutWithAWarning) {
  tree->AddComponent<Unlisted>();
  Object* copy = Instantiate(*tree);
  EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
  EXPECT_TRUE(copy->GetComponent<TestPanelView>());
  // One warning for the skipped Unlisted; the other components of the tree are still copied.
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
}

}  // namespace
