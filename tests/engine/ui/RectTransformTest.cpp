/*
 * Checks how anchors, offsets, pivot and size combine into a rectangle, and how screen points and
 * bounds relate to it. No frame runs between a write and the read that checks it, so the values
 * have to be current as soon as they are set. The first half works on parent and child pairs,
 * comparing anchored with local and world positions. The second half uses the rectangle maths,
 * first on an overlay canvas, where world and screen coordinates agree, and then through a
 * projector.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Object.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class RectTransformTest : public ui_tests::UiTest {};

TEST_F(RectTransformTest, StretchedChildFollowsItsParentOnEveryRead) {
  RectTransform* parent = MakeRect(nullptr, "Parent", {200, 300});
  RectTransform* child = MakeStretched(&parent->GetObject(), "Child");
  EXPECT_EQ(child->GetRect(), (Rect{-100, -150, 200, 300}));

  parent->SetSizeDelta({200, 500});
  // The child was not touched; its height comes from the parent's at the moment of reading.
  EXPECT_EQ(child->GetRect().height, 500);

  child->SetSizeDelta({-20, -20});
  // On a stretched child the size delta is added to the parent's size: 200 - 20 = 180 and 500 - 20
  // = 480, centred on the pivot.
  EXPECT_EQ(child->GetRect(), (Rect{-90, -240, 180, 480}));
}

TEST_F(RectTransformTest, OffsetsMoveAnchoredPositionAndSize) {
  RectTransform* parent = MakeRect(nullptr, "Parent", {400, 400});
  RectTransform* child = MakeStretched(&parent->GetObject(), "Child");
  child->SetOffsetMin({20, 10});
  child->SetOffsetMax({-40, -30});
  EXPECT_EQ(child->OffsetMin(), (Vector2{20, 10}));
  EXPECT_EQ(child->OffsetMax(), (Vector2{-40, -30}));
  // The upper offset minus the lower one: -40 - 20 = -60 and -30 - 10 = -40.
  EXPECT_EQ(child->SizeDelta(), (Vector2{-60, -40}));
  // The lower offset plus the pivot's share of the size delta: 20 - 30 = -10 and 10 - 20 = -10.
  EXPECT_EQ(child->AnchoredPosition(), (Vector2{-10, -10}));
  EXPECT_EQ(child->GetRect().size(), (Vector2{340, 360}));
  // Local position: the anchor reference (the parent's centre) plus the anchored position.
  EXPECT_EQ(child->LocalPosition(), (Vector3{-10, -10, 0}));
}

TEST_F(RectTransformTest, LocalPositionFollowsTheParentsRectangle) {
  RectTransform* parent = MakeRect(nullptr, "Parent", {200, 100});
  RectTransform* corner = MakeRect(&parent->GetObject(), "Corner", {10, 10}, {5, 5});
  corner->SetAnchorMin({0, 0});
  corner->SetAnchorMax({0, 0});
  // The parent's lower-left corner is (-100, -50), and the anchored (5, 5) is added to it.
  EXPECT_EQ(corner->LocalPosition(), (Vector3{-95, -45, 0}));

  parent->SetSizeDelta({400, 100});
  // The corner moved to x = -200, so the local position follows while the anchored one stays.
  EXPECT_EQ(corner->LocalPosition(), (Vector3{-195, -45, 0}));

  // A position set through the plain transform moves the anchored position.
  corner->SetLocalPosition({0, 0, 3});
  // The anchored position takes up the difference to the corner: 0 + 200 and 0 + 50.
  EXPECT_EQ(corner->AnchoredPosition(), (Vector2{200, 50}));
  EXPECT_EQ(corner->LocalPosition().z, 3);
}

TEST_F(RectTransformTest, ReparentingWithoutKeepingWorldKeepsTheAnchoredPosition) {
  RectTransform* small = MakeRect(nullptr, "Small", {100, 100});
  RectTransform* large = MakeRect(nullptr, "Large", {600, 600});
  RectTransform* child = MakeRect(&small->GetObject(), "Child", {10, 10}, {1, 2});
  child->SetAnchorMin({1, 1});
  child->SetAnchorMax({1, 1});
  // The parent's top-right corner, (50, 50), plus (1, 2).
  EXPECT_EQ(child->LocalPosition(), (Vector3{51, 52, 0}));

  child->SetParent(large, engine::KeepWorld::No);
  EXPECT_EQ(child->AnchoredPosition(), (Vector2{1, 2}));
  // The same anchored position now counts from the larger parent's corner at (300, 300).
  EXPECT_EQ(child->LocalPosition(), (Vector3{301, 302, 0}));

  child->SetParent(small, engine::KeepWorld::Yes);
  EXPECT_EQ(child->Position(), (Vector3{301, 302, 0}));
  // Keeping the world position changes the anchored one instead: 301 - 50 and 302 - 50.
  EXPECT_EQ(child->AnchoredPosition(), (Vector2{251, 252}));
}

TEST_F(RectTransformTest, CornersRunBottomLeftTopLeftTopRightBottomRight) {
  RectTransform* rect = MakeRect(nullptr, "Rect", {40, 20}, {100, 50});
  // Puts the local origin at the bottom-left corner, so the local corners start at (0, 0).
  rect->SetPivot({0, 0});
  rect->SetLocalScale({2, 2, 1});
  const auto local = rect->GetLocalCorners();
  EXPECT_EQ(local[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(local[1], (Vector3{0, 20, 0}));
  EXPECT_EQ(local[2], (Vector3{40, 20, 0}));
  EXPECT_EQ(local[3], (Vector3{40, 0, 0}));
  const auto world = rect->GetWorldCorners();
  EXPECT_EQ(world[0], (Vector3{100, 50, 0}));
  // Scale shows in the world corners but not in the local ones: 100 + 2 x 40 = 180 and 50 + 2 x 20
  // = 90.
  EXPECT_EQ(world[2], (Vector3{180, 90, 0}));
}

TEST_F(RectTransformTest, InsetFromParentEdgeAnchorsToThatEdge) {
  RectTransform* parent = MakeRect(nullptr, "Parent", {300, 200});
  RectTransform* child = MakeRect(&parent->GetObject(), "Child", {0, 0});
  child->SetInsetAndSizeFromParentEdge(engine::RectEdge::Top, 30, 50);
  // Each call settles one axis, so the two together are needed to place the child.
  child->SetInsetAndSizeFromParentEdge(engine::RectEdge::Left, 10, 80);
  const auto world = child->GetWorldCorners();
  EXPECT_EQ(world[1], (Vector3{-140, 70, 0}));  // top-left: 10 in from the left, 30 down from the top
  // The right edge is -140 + 80 = -60, and the bottom is 70 - 50 = 20.
  EXPECT_EQ(world[3], (Vector3{-60, 20, 0}));

  child->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 120);
  EXPECT_EQ(child->GetRect().width, 120);
}

TEST_F(RectTransformTest, ReplacingAPlainTransformKeepsItsLocalValues) {
  engine::Object* object = runtime().CreateObject("Plain");
  object->GetTransform().SetLocalPosition({7, 8, 9});
  RectTransform* rect = RectTransform::AddTo(*object);
  // The rectangle takes the place of the object's transform instead of standing beside it, so
  // transforms must be fetched again after AddTo.
  EXPECT_EQ(rect, &object->GetTransform());
  EXPECT_EQ(rect->LocalPosition(), (Vector3{7, 8, 9}));
  // With no parent the anchor reference is the origin, so the anchored position equals the local x
  // and y.
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{7, 8}));
  // A second call finds the rectangle already there and returns it unchanged.
  EXPECT_EQ(RectTransform::AddTo(*object), rect);
}

// ---------------------------------------------------------------- rectangle maths

TEST_F(RectTransformTest, ScreenPointsMeetRectanglesOnAnOverlay) {
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* rect = MakeRect(&canvas->GetObject(), "Box", {100, 50});
  // The overlay's world is the screen: the box spans (450, 225) to (550, 275).
  struct Case {
    Vector2 screen;
    bool inside;
  };
  // The edges count as inside, checked at two opposite corners; a tenth of a pixel beyond them is
  // outside.
  for (const Case& c : {Case{{500, 250}, true}, Case{{450, 225}, true}, Case{{550, 275}, true},
                        Case{{449.9f, 250}, false}, Case{{500, 275.1f}, false}}) {
    EXPECT_EQ(engine::RectMath::ContainsScreenPoint(*rect, c.screen, nullptr), c.inside)
        << c.screen.x << "," << c.screen.y;
  }
  Vector2 local;
  ASSERT_TRUE(engine::RectMath::ScreenPointToLocalPoint(*rect, {460, 240}, nullptr, local));
  // Measured from the box's pivot at (500, 250): 460 - 500 and 240 - 250.
  EXPECT_EQ(local, (Vector2{-40, -10}));
  // Without a projector x and y pass straight through and depth is dropped.
  EXPECT_EQ(engine::RectMath::WorldToScreenPoint(nullptr, {1, 2, 3}), (Vector2{1, 2}));
}

TEST_F(RectTransformTest, ScreenPointsThroughAProjectorAndMisses) {
  auto* projector = runtime().CreateObject("Camera")->AddComponent<ui_tests::TestProjector>();
  RectTransform* board = MakeRect(nullptr, "Board", {4, 2});
  board->SetLocalPosition({1, 0, 10});
  Vector2 local;
  // A 1000 x 500 view 10 units tall: 50 pixels a unit, so world x 1 is pixel 550.
  ASSERT_TRUE(engine::RectMath::ScreenPointToLocalPoint(*board, {550, 250}, projector, local));
  EXPECT_NEAR(local.x, 0, 1e-4);
  EXPECT_NEAR(local.y, 0, 1e-4);
  // The way back: the view's centre at pixel 500 plus 1 x 50.
  EXPECT_EQ(engine::RectMath::WorldToScreenPoint(projector, {1, 0, 10}), (Vector2{550, 250}));

  board->SetLocalPosition({1, 0, -10});  // behind the projector
  // The plane is met only behind the start of the ray, which counts as a miss, so the caller must
  // check the result before using the point.
  EXPECT_FALSE(engine::RectMath::ScreenPointToLocalPoint(*board, {550, 250}, projector, local));
  board->SetLocalPosition({1, 0, 10});
  board->SetLocalEulerAngles({0, 90, 0});  // edge-on: the ray runs along the plane
  EXPECT_FALSE(engine::RectMath::ScreenPointToLocalPoint(*board, {550, 250}, projector, local));
}

TEST_F(RectTransformTest, RelativeBoundsCoverTheRectangleAndEverythingActiveBelow) {
  RectTransform* root = MakeRect(nullptr, "Root", {1000, 1000});
  RectTransform* panel = MakeRect(&root->GetObject(), "Panel", {100, 100}, {50, 0});
  MakeRect(&panel->GetObject(), "Wide", {300, 10}, {100, 0});
  // Far larger than the rest, so counting it would show at once in the size.
  MakeRect(&panel->GetObject(), "Hidden", {5000, 5000})->GetObject().SetActive(false);

  const engine::Bounds inRoot = engine::RectMath::RelativeBounds(*root, *panel);
  EXPECT_EQ(inRoot.center,
            (Vector3{150, 0, 0}));  // from the panel's left edge (0) to the wide child's right (300)
  EXPECT_EQ(inRoot.Size(), (Vector3{300, 100, 0}));
  // Measured in the panel's own space the centre differs, but the size is the same, as nothing
  // here is scaled.
  EXPECT_EQ(engine::RectMath::RelativeBounds(*panel).Size(), (Vector3{300, 100, 0}));

  panel->GetObject().SetActive(false);
  // An inactive target adds nothing, not even its own rectangle, and default bounds come back.
  EXPECT_EQ(engine::RectMath::RelativeBounds(*root, *panel), engine::Bounds{});
}

}  // namespace
