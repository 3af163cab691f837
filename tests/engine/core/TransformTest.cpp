/*
 * Checks how transforms order their children, find them by path, turn local values into world
 * values and back, and change parents. Objects come from the fixture's runtime and are then driven
 * through their Transform. Results are read from both sides, as child and root lists on the
 * objects and as indices and vectors on the transforms, so the two views must agree. Expected
 * vectors are worked out by hand from quarter turns and small scales.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using testing_support::EngineTest;

// Compares axis by axis, so a failure names the component that is off; eps absorbs the float error
// a rotation by 90 degrees leaves.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public EngineTest {
 protected:
  // Joins the child names in list order, so a whole ordering can be compared as one string.
  std::string Order(Object* parent) {
    std::string out;
    for (Object* c : parent->Children()) out += c->Name();
    return out;
  }
};

TEST_F(TransformTest, ChildOrderMovesClampAndKeepListOrder) {
  struct Case {
    const char* mover;
    int index;
    const char* expected;
  };
  for (const Case& c :
       {Case{"D", 1, "ADBC"}, Case{"A", 9, "BCDA"}, Case{"C", -3, "CABD"}, Case{"B", 1, "ABCD"}}) {
    Object* parent = runtime().CreateObject("p");
    for (const char* n : {"A", "B", "C", "D"}) runtime().CreateObject(n, parent);
    // The index is the place after the move, clamped to the list: 9 puts A last, -3 puts C first,
    // and B is already at 1, so nothing changes.
    parent->GetTransform().Child(c.mover)->MoveToChildIndex(c.index);
    EXPECT_EQ(Order(parent), c.expected) << c.mover << " to " << c.index;
  }
  // Windows placed at c - n + 1 + i, one after another, end up in list order at the end.
  Object* parent = runtime().CreateObject("layer");
  for (const char* n : {"x", "y", "w1", "w2", "w3"}) runtime().CreateObject(n, parent);
  const int count = 5, n = 3;
  const char* windows[] = {"w3", "w1", "w2"};
  // The indices are 3, 4 and 5. From xyw1w2w3 the steps give xyw1w3w2, then xyw3w2w1; 5 is past
  // the last place and clamps to 4, which gives xyw3w1w2.
  for (int i = 0; i < n; ++i) parent->GetTransform().Child(windows[i])->MoveToChildIndex(count - n + 1 + i);
  EXPECT_EQ(Order(parent), "xyw3w1w2");
  EXPECT_EQ(parent->GetTransform().Child("w1")->ChildIndex(), 3);
  parent->GetTransform().Child("w1")->MoveToFirst();
  EXPECT_EQ(Order(parent), "w1xyw3w2");
}

TEST_F(TransformTest, ChildPathLookup) {
  Object* root = runtime().CreateObject("root");
  Object* a = runtime().CreateObject("a", root);
  // Same name as its sibling, so a lookup by name has a tie to settle, while GetChild(1) still
  // reaches this one.
  Object* a2 = runtime().CreateObject("a", root);
  Object* b = runtime().CreateObject("b", a);
  runtime().CreateObject("b", a2);
  a->SetActive(false);
  Transform& t = root->GetTransform();
  EXPECT_EQ(t.Child("a"), &a->GetTransform());
  EXPECT_EQ(t.Child("a/b"), &b->GetTransform());  // first in child order, inactive included
  // An empty path or an empty segment matches nothing; it does not stand for the transform itself.
  EXPECT_EQ(t.Child(""), nullptr);
  EXPECT_EQ(t.Child("a//b"), nullptr);
  EXPECT_EQ(t.Child("b"), nullptr);  // direct children only
  EXPECT_EQ(t.Child("a/b/c"), nullptr);
  EXPECT_EQ(t.GetChild(1), &a2->GetTransform());
  EXPECT_EQ(t.GetChild(5), nullptr);
}

TEST_F(TransformTest, WorldValuesThroughRotatedScaledParents) {
  Object* parent = runtime().CreateObject("p");
  Object* child = runtime().CreateObject("c", parent);
  Transform& p = parent->GetTransform();
  Transform& c = child->GetTransform();
  p.SetLocalPosition({10, 0, 0});
  p.SetLocalEulerAngles({0, 0, 90});
  p.SetLocalScale({2, 2, 2});
  c.SetLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then the parent's position: (1,0,0) becomes (2,0,0), then
  // (0,2,0), then (10,2,0).
  ExpectNear(c.Position(), {10, 2, 0});
  // A direction is only rotated; with scale it would come out as (0,2,0).
  ExpectNear(p.LocalToWorldDirection({1, 0, 0}), {0, 1, 0});
  ExpectNear(c.Right(), {0, 1, 0});
  ExpectNear(p.WorldToLocal(c.Position()), {1, 0, 0});
  ExpectNear(c.LossyScale(), {2, 2, 2});

  c.SetPosition({10, 0, 4});
  // The way back: (10,0,4) less the parent's position is (0,0,4), the turn about z leaves that
  // alone, and dividing by 2 gives (0,0,2).
  ExpectNear(c.LocalPosition(), {0, 0, 2});
  ExpectNear(c.Position(), {10, 0, 4});
}

TEST_F(TransformTest, SetParentKeepsWorldWhenAsked) {
  Object* parent = runtime().CreateObject("p");
  Object* a = runtime().CreateObject("a");
  Object* b = runtime().CreateObject("b");
  Transform& p = parent->GetTransform();
  p.SetLocalPosition({5, 5, 0});
  p.SetLocalEulerAngles({0, 0, 90});
  p.SetLocalScale({2, 4, 1});
  for (Object* o : {a, b}) {
    o->GetTransform().SetLocalPosition({1, 2, 3});
    o->GetTransform().SetLocalEulerAngles({0, 0, 30});
  }
  // Keeping the world position means new local values: (1,2,3) less (5,5,0) is (-4,-3,3), turned
  // back by 90 degrees (-3,4,3), divided by the scale (-1.5,1,3).
  a->GetTransform().SetParent(&p, KeepWorld::Yes);
  ExpectNear(a->GetTransform().Position(), {1, 2, 3});
  ExpectNear(a->GetTransform().LossyScale(), {1, 1, 1});
  EXPECT_NEAR(a->GetTransform().EulerAngles().z, 30, 1e-3);

  b->GetTransform().SetParent(&p, KeepWorld::No);
  // Without it the local values stay as they were, so b moves in the world.
  ExpectNear(b->GetTransform().LocalPosition(), {1, 2, 3});
  EXPECT_EQ(parent->Children(), (std::vector<Object*>{a, b}));
  EXPECT_EQ(runtime().ActiveScene().Roots(), (std::vector<Object*>{parent}));

  // Back to the scene root: appended last; a cycle is refused.
  a->GetTransform().SetParent(nullptr);
  EXPECT_EQ(runtime().ActiveScene().Roots(), (std::vector<Object*>{parent, a}));
  // p is still the parent of b, so this would close a loop: p stays a root and one warning is
  // logged.
  p.SetParent(&b->GetTransform());
  EXPECT_EQ(parent->Parent(), nullptr);
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDisablesAndActivates) {
  Object* off = runtime().CreateObject("off");
  off->SetActive(false);
  Object* o = runtime().CreateObject("o");
  EXPECT_TRUE(o->IsActiveInTree());
  o->GetTransform().SetParent(&off->GetTransform());
  EXPECT_FALSE(o->IsActiveInTree());
  // Only the parent is switched back on; o follows because its own active flag was never cleared
  // by the move.
  off->SetActive(true);
  EXPECT_TRUE(o->IsActiveInTree());
}

TEST_F(TransformTest, ReplacedTransformKeepsHierarchyAndLocals) {
  class Wide : public Transform {};
  Object* parent = runtime().CreateObject("p");
  Object* child = runtime().CreateObject("c", parent);
  parent->GetTransform().SetLocalPosition({1, 2, 3});
  Ref<Transform> old(&parent->GetTransform());
  Transform* replaced = parent->ReplaceTransform(std::make_unique<Wide>());
  // The Ref goes empty with the old transform, so a plain reference or pointer taken before the
  // replacement must not be used after it.
  EXPECT_FALSE(old);
  EXPECT_EQ(&parent->GetTransform(), replaced);
  EXPECT_NE(dynamic_cast<Wide*>(replaced), nullptr);
  EXPECT_EQ(replaced->LocalPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(replaced->GetChild(0), &child->GetTransform());
  EXPECT_EQ(child->GetTransform().Parent(), replaced);
}

}  // namespace
