/*
 * Builds interface objects from fixture prefabs and a fixture scene, then checks their geometry,
 * components and response to taps. Build loads a template through the asset store and instantiates
 * it, RectOf finds a child by path, and CheckScreen holds the expectations shared by a fresh
 * screen and a copy of a live one. The constructor sets the asset root first, since loading
 * depends on it. Positions set by layouts are read after a frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace {

using engine::Object;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class ListSource : public engine::RecyclingListSource {
 public:
  engine::RecyclingCell* cellTemplate = nullptr;
  int32_t GetNumberOfCells(engine::RecyclingList&) override { return 100; }
  float GetCellViewSize(engine::RecyclingList&, int32_t) override { return 100; }
  engine::RecyclingCell* GetCellView(engine::RecyclingList& list, int32_t, int32_t) override {
    return list.GetPooledCell(*cellTemplate);
  }
};

class TemplateTest : public ui_tests::UiTest {
 protected:
  TemplateTest() {
    runtime().Service<engine::AssetStore>().SetRoot(ui_tests::FixtureRoot());
    // Replaces the 1000 x 500 screen set by the base fixture, whose constructor has already run.
    // The prefab's 864 x 1920 root fills this one at scale 1.25.
    runtime().SetScreenSize({1080, 2400});
  }

  // A fatal assertion needs a function returning void, so a failed load is recorded here and
  // passed on as null; callers stop on it with ASSERT_NE.
  Object* Build(const std::string& key, Object* parent = nullptr) {
    auto prefab = runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>(key).Result();
    EXPECT_NE(prefab, nullptr) << key;
    return prefab ? engine::Instantiate(*prefab, parent) : nullptr;
  }

  // Returns a reference, so the path must name an existing child that has a RectTransform.
  static RectTransform& RectOf(Object& root, const std::string& path) {
    auto* child = root.GetTransform().Child(path);
    EXPECT_NE(child, nullptr) << path;
    return *static_cast<RectTransform*>(child);
  }

  // The ASSERT_NE inside ends just this helper, not the calling test, which carries on with its
  // own checks.
  void CheckScreen(Object& screen) {
    EXPECT_EQ(RectTransform::Of(screen)->GetRect().size(), (Vector2{864, 1920}));
    EXPECT_EQ(RectOf(screen, "Fill").GetRect().size(), (Vector2{844, 1900}));
    auto* image = RectOf(screen, "Fill").GetObject().GetComponent<engine::Image>();
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->NativeSize(), (Vector2{512, 256}));  // 256 x 128 pixels at 50 per unit
    EXPECT_EQ(image->GetColor(), (engine::Color{0, 0, 0, 0.5f}));
    // Corner 2 is the top-right one. 10 units at scale 1.25 are 12.5 pixels: 1080 - 12.5 = 1067.5
    // and 2400 - 12.5 = 2387.5.
    const auto badge = RectOf(screen, "Badge").GetWorldCorners();
    EXPECT_EQ(badge[2], (Vector3{1067.5f, 2387.5f, 0}));  // 10 units in from the top-right, at scale 1.25
    EXPECT_FALSE(RectOf(screen, "Badge").GetObject().GetComponent<engine::Button>()->Interactable());
    EXPECT_EQ(RectOf(screen, "List/First").GetObject().GetComponent<engine::Text>()->GetText(), "ab cd ef");
  }

  // Gives the left edge, top edge and size in the parent's space, measured from the parent's
  // pivot. Adding yMax instead of y picks the top edge, so rows further down have a more negative
  // second number.
  static Rect Placed(RectTransform& rect) {
    const Rect r = rect.GetRect();
    const Vector3 p = rect.LocalPosition();
    return {p.x + r.x, p.y + r.yMax(), r.width, r.height};
  }
};

TEST_F(TemplateTest, ScreenTemplateBuildsRectanglesTextsAndLayouts) {
  Object* screen = Build("Prefabs/Screen.prefab");
  ASSERT_NE(screen, nullptr);
  CheckScreen(*screen);
  Frames(1);
  // First runs from -5 to -55 and Second from -65 to -90, a gap of 10. The list's height of 95
  // leaves another 5 below Second.
  EXPECT_EQ(Placed(RectOf(*screen, "List/First")), (Rect{0, -5, 60, 50}));
  EXPECT_EQ(Placed(RectOf(*screen, "List/Second")), (Rect{0, -65, 60, 25}));
  EXPECT_EQ(RectOf(*screen, "List").GetRect().height, 95);
  EXPECT_EQ(Placed(RectOf(*screen, "Grid/C2")), (Rect{-115, 40, 100, 50}));
}

TEST_F(TemplateTest, ACopyOfALiveScreenKeepsItsRectanglesAndComponents) {
  Object* screen = Build("Prefabs/Screen.prefab");
  ASSERT_NE(screen, nullptr);
  // Changes the live object before copying, so the corner check in CheckScreen reads a position
  // carried over from the instance.
  RectOf(*screen, "Badge").SetAnchoredPosition({-10, -10});
  Object* copy = engine::Instantiate(*screen);
  ASSERT_NE(copy, nullptr);
  CheckScreen(*copy);
  Frames(1);
  EXPECT_EQ(RectOf(*copy, "List").GetRect().height, 95);
  EXPECT_EQ(RectOf(*copy, "Grid/C2").GetRect(), RectOf(*screen, "Grid/C2").GetRect());
}

TEST_F(TemplateTest, ScrollListTemplateRecyclesAndClips) {
  engine::Canvas* canvas = MakeCanvas();
  canvas->SetScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  // The reference resolution equals the screen size, so the scale is 1 and list units can be read
  // as screen pixels below.
  canvas->SetReferenceResolution({1080, 2400});
  Object* root = Build("Prefabs/ScrollList.prefab", &canvas->GetObject());
  ASSERT_NE(root, nullptr);
  auto* list = root->GetComponent<engine::RecyclingList>();
  auto* scroll = root->GetComponent<engine::ScrollRect>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(scroll->Content(), &RectOf(*root, "Viewport/Content"));
  ListSource source;
  source.cellTemplate = RectOf(*root, "CellTemplate").GetObject().GetComponent<engine::RecyclingCell>();
  ASSERT_NE(source.cellTemplate, nullptr);
  list->SetSource(&source);
  list->Reload();
  std::vector<int32_t> shown;
  for (auto* cell : list->ActiveCells()) shown.push_back(cell->DataIndex());
  EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 3, 4}));

  // The 450-high view now covers 300 to 750 of the content, so cell 3 is the first shown and cell
  // 7 is cut at half its height. The bar counts down from 1 over the 10000 - 450 = 9550 range.
  list->SetScrollPosition(300);
  shown.clear();
  for (auto* cell : list->ActiveCells()) shown.push_back(cell->DataIndex());
  EXPECT_EQ(shown, (std::vector<int32_t>{3, 4, 5, 6, 7}));
  EXPECT_FLOAT_EQ(scroll->VerticalScrollbar()->Value(), 1 - 300.0f / 9550);

  // The view spans screen y 1200 +- 225. Cell 7 runs from 700 to 800 down the content: its part
  // below the view is clipped away.
  int clicks = 0;
  list->CellAt(7)->GetObject().GetComponent<engine::Button>()->onClick.Add([&] { ++clicks; });
  // Cell 7's top is at 1425 - (700 - 300) = 1025 and its bottom at 925, while the view ends at
  // 975. Both taps fall inside the cell's rectangle, but the second one is in the clipped half.
  Inject().Tap({540, 975 + 10});
  Frames(2);
  EXPECT_EQ(clicks, 1);
  Inject().Tap({540, 975 - 10});
  Frames(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TemplateTest, TwoCanvasSceneHitsTheFrontCanvasFirst) {
  runtime().SetScreenSize({1000, 500});
  ASSERT_TRUE(runtime().Service<engine::SceneLoader>().OpenScene("RayCast"));
  Frames(1);
  auto& events = runtime().Service<engine::EventSystem>();
  std::vector<std::string> names;
  for (const auto& hit : events.HitsUnder(Vector2{500, 250})) names.push_back(hit.object->Name());
  // The front canvas's layer outranks its lower order; the shade blocks no ray-casts.
  EXPECT_EQ(names, (std::vector<std::string>{"Dialog", "BackButton"}));

  int back = 0;
  runtime().FindObject("Back/BackButton")->GetComponent<engine::Button>()->onClick.Add([&] { ++back; });
  // This corner lies outside the dialog, so the tap reaches the back button. At the centre both
  // are under the pointer and the dialog takes the tap, leaving the count at 1.
  Inject().Tap({20, 20});
  Frames(2);
  EXPECT_EQ(back, 1);
  Inject().Tap({500, 250});
  Frames(2);
  EXPECT_EQ(back, 1);
}

}  // namespace
