/*
 * Checks how a canvas derives its scale, root rectangle and sorting, and how canvas groups combine
 * down an object tree. A typical test builds a canvas through the shared fixture, changes one
 * setting at a time and reads the result back through the canvas itself or a stretched child, so
 * the layout beneath the canvas is exercised too. Expected numbers rest on the fixture's 1000 by
 * 500 screen unless a test sets its own size. The group test needs no canvas, since effective
 * alpha and flags come from walking plain parent objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasHitTester.h"

namespace {

using engine::Canvas;
using engine::ScaleMode;
using engine::Vector2;
using engine::Vector3;

class CanvasTest : public ui_tests::UiTest {};

// Each row gives a screen, a reference and a match weight, where 0 follows the width ratio and 1
// the height ratio. For 1080x2400 against 1080x1920 the ratios are 1 and 1.25. At weight 0.5 the
// blend is geometric, sqrt(1.25) or about 1.118; a plain average would give 1.125 and fail the
// 1e-5 tolerance. With 540x960 both ratios are 0.5, so the weight makes no difference.
TEST_F(CanvasTest, ScaleFollowsTheReferenceResolution) {
  struct Case {
    engine::Vector2Int screen;
    Vector2 reference;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{1080, 2400}, {1080, 1920}, 1.0f, 1.25f},
      {{1080, 2400}, {1080, 1920}, 0.0f, 1.0f},
      {{1080, 2400}, {1080, 1920}, 0.5f, std::sqrt(1.25f)},
      {{540, 960}, {1080, 1920}, 0.3f, 0.5f},
      {{1080, 1920}, {0, 1920}, 0.0f, 1.0f},  // no usable reference: unscaled
      {{0, 0}, {1080, 1920}, 1.0f, 1.0f},
  };
  Canvas* canvas = MakeCanvas();
  canvas->SetScaleMode(ScaleMode::ScaleWithScreenSize);
  for (const Case& c : cases) {
    runtime().SetScreenSize(c.screen);
    canvas->SetReferenceResolution(c.reference);
    canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y << " m " << c.match;
  }
}

// Matching height gives a scale of 2400 / 1920 = 1.25, so the root is 1080 / 1.25 = 864 wide and
// 2400 / 1.25 = 1920 tall.
TEST_F(CanvasTest, RootRectangleIsTheScreenOverTheScale) {
  runtime().SetScreenSize({1080, 2400});
  Canvas* canvas = MakeCanvas();
  canvas->SetScaleMode(ScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetMatchWidthOrHeight(1);
  auto* root = engine::RectTransform::Of(canvas->GetObject());
  EXPECT_EQ(root->GetRect().size(), (Vector2{864, 1920}));

  // An overlay maps onto the screen pixels, whatever the scale.
  auto* fill = MakeStretched(&canvas->GetObject(), "Fill");
  const auto corners = fill->GetWorldCorners();
  EXPECT_EQ(corners[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(corners[2], (Vector3{1080, 2400, 0}));

  // A new screen size shows in the next read.
  runtime().SetScreenSize({1080, 1920});
  // The scale is now 1920 / 1920 = 1, so canvas units and pixels coincide. No frame runs in
  // between, so the read itself has to pick up the change.
  EXPECT_EQ(fill->GetRect().size(), (Vector2{1080, 1920}));
  EXPECT_EQ(fill->GetWorldCorners()[2], (Vector3{1080, 1920, 0}));
}

// A factor of 2 halves the 1000x500 screen to a 500x250 root. Zero and negative settings read back
// as 1, which keeps the division by the scale defined.
TEST_F(CanvasTest, ConstantScaleRefusesNonPositiveFactors) {
  Canvas* canvas = MakeCanvas();
  canvas->SetScaleFactorSetting(2);
  EXPECT_EQ(canvas->ScaleFactor(), 2);
  EXPECT_EQ(canvas->RootSize(), (Vector2{500, 250}));
  canvas->SetScaleFactorSetting(0);
  EXPECT_EQ(canvas->ScaleFactor(), 1);
  canvas->SetScaleFactorSetting(-3);
  EXPECT_EQ(canvas->ScaleFactor(), 1);
}

TEST_F(CanvasTest, CameraCanvasFillsTheViewAtItsPlaneDistance) {
  auto* camera = runtime().CreateObject("Camera")->AddComponent<ui_tests::TestProjector>();
  // The sideways offset shows that the canvas follows the camera: the corners must centre on x =
  // 3, giving 3 - 10 = -7 and 3 + 10 = 13.
  camera->GetTransform().SetLocalPosition({3, 0, 0});
  Canvas* canvas = MakeCanvas();
  canvas->SetRenderMode(engine::RenderMode::Camera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(10);
  auto* fill = MakeStretched(&canvas->GetObject(), "Fill");
  const auto corners = fill->GetWorldCorners();
  // 10 units tall and 20 wide around the camera, 10 in front of it.
  EXPECT_NEAR(corners[0].x, -7, 1e-4);
  EXPECT_NEAR(corners[0].y, -5, 1e-4);
  EXPECT_NEAR(corners[2].x, 13, 1e-4);
  EXPECT_NEAR(corners[2].y, 5, 1e-4);
  EXPECT_NEAR(corners[2].z, 10, 1e-4);
  // The local size stays in canvas units while the world size is 20 by 10, so one canvas unit
  // covers 0.02 world units here.
  EXPECT_EQ(fill->GetRect().size(), (Vector2{1000, 500}));

  // Without its camera it falls back to an overlay.
  runtime().DestroyNow(&camera->GetObject());
  EXPECT_EQ(canvas->WorldCamera(), nullptr);
  EXPECT_EQ(fill->GetWorldCorners()[2], (Vector3{1000, 500, 0}));
}

TEST_F(CanvasTest, NestedCanvasSortsWithItsRootUnlessItOverrides) {
  Canvas* root = MakeCanvas();
  root->SetSortingOrder(5);
  auto* nested = MakeStretched(&root->GetObject(), "Nested")->GetObject().AddComponent<Canvas>();
  // The nested order differs from the root's, so the two reads below show which of them is in
  // effect.
  nested->SetSortingOrder(9);
  EXPECT_FALSE(nested->IsRootCanvas());
  EXPECT_EQ(nested->RootCanvas(), root);
  EXPECT_EQ(nested->EffectiveSortingOrder(), 5);
  nested->SetOverrideSorting(true);
  EXPECT_EQ(nested->EffectiveSortingOrder(), 9);
  // A nested canvas does not size its own rectangle.
  EXPECT_EQ(engine::RectTransform::Of(nested->GetObject())->GetRect().size(), (Vector2{1000, 500}));
}

TEST_F(CanvasTest, EveryCanvasGetsOneHitTester) {
  Canvas* canvas = MakeCanvas();
  EXPECT_EQ(canvas->GetObject().GetComponents<engine::CanvasHitTester>().size(), 1u);
}

// The leaf has no group of its own, so its results come from its ancestors. Two groups at 0.5 give
// 0.25; an inner group that ignores its parents, or one that is disabled, leaves a single factor
// of 0.5. Ignoring parents also lifts the outer interaction block, whereas a disabled inner group
// leaves that block in force.
TEST_F(CanvasTest, GroupsMultiplyAlphaAndCombineFlagsDownTheTree) {
  struct Case {
    bool outerInteractable, innerInteractable, innerIgnoresParents, innerEnabled;
    float alpha;
    bool interactable;
  };
  const Case cases[] = {
      {true, true, false, true, 0.25f, true},   {false, true, false, true, 0.25f, false},
      {true, false, false, true, 0.25f, false}, {false, true, true, true, 0.5f, true},
      {false, true, false, false, 0.5f, false},
  };
  for (const Case& c : cases) {
    auto* outer = runtime().CreateObject("Outer");
    auto* inner = runtime().CreateObject("Inner", outer);
    auto* leaf = runtime().CreateObject("Leaf", inner);
    auto* a = outer->AddComponent<engine::CanvasGroup>();
    a->SetAlpha(0.5f);
    a->SetInteractable(c.outerInteractable);
    auto* b = inner->AddComponent<engine::CanvasGroup>();
    b->SetAlpha(0.5f);
    b->SetInteractable(c.innerInteractable);
    b->SetIgnoreParentGroups(c.innerIgnoresParents);
    b->SetEnabled(c.innerEnabled);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(*leaf), c.alpha);
    EXPECT_EQ(engine::CanvasGroup::AllowsInteraction(*leaf), c.interactable);
    EXPECT_TRUE(engine::CanvasGroup::AllowsRaycasts(*leaf));
    b->SetBlocksRaycasts(false);
    // The inner group's raycast flag counts while that group is enabled; in the last row it is
    // disabled, so raycasts still pass.
    EXPECT_EQ(engine::CanvasGroup::AllowsRaycasts(*leaf), !c.innerEnabled);
    runtime().DestroyNow(outer);
  }
}

}  // namespace
