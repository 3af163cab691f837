/*
 * Tests scrolling, from a bare scroll rect up to a list that makes its cells on demand. The
 * fixture builds a canvas, a view and a content rectangle; MakeList puts a RecyclingList and an
 * inactive cell template on top of them. Reload takes the count and sizes from the source, sets
 * the content's length and requests the cells that meet the view. TestSource logs those requests,
 * so a test can tell a kept cell from one fetched again. The view, content and canvas pointers
 * stay null until MakeScroll has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace {

using engine::RectTransform;
using engine::RecyclingCell;
using engine::RecyclingList;
using engine::ScrollRect;
using engine::Vector2;

class TestCell : public RecyclingCell {};

// 100 cells (or as set) of the given sizes, each asked for from the pool.
class TestSource : public engine::RecyclingListSource {
 public:
  int32_t count = 100;
  float size = 100;
  RecyclingCell* cellTemplate = nullptr;
  std::vector<int32_t> asked;

  int32_t GetNumberOfCells(RecyclingList&) override { return count; }
  float GetCellViewSize(RecyclingList&, int32_t) override { return size; }
  // The index is logged before the pool is asked, so the log holds requests in order, whether the
  // pool makes a new cell or hands back a used one.
  RecyclingCell* GetCellView(RecyclingList& list, int32_t dataIndex, int32_t) override {
    asked.push_back(dataIndex);
    return list.GetPooledCell(*cellTemplate);
  }
};

class ScrollTest : public ui_tests::UiTest {
 protected:
  // TestCell exists only in this test, so it is registered with its base class before a test body
  // attaches one to an object.
  ScrollTest() { engine::TypeRegistry::Global().Register<TestCell, RecyclingCell>("TestCell"); }

  // A 200-wide view `height` high with a content anchored to its top.
  ScrollRect* MakeScroll(float height, float contentHeight) {
    canvas_ = MakeCanvas();
    view_ = MakeRect(&canvas_->GetObject(), "View", {200, height});
    view_->GetObject().AddComponent<engine::Graphic>();  // what the pointer hits
    auto* scroll = view_->GetObject().AddComponent<ScrollRect>();
    content_ = MakeRect(&view_->GetObject(), "Content", {0, contentHeight});
    // Anchors on the top edge with a top pivot make position 0 mean flush with the view's top, and
    // a positive y mean scrolled down by that much. The zero width of the size delta then means as
    // wide as the view.
    content_->SetAnchorMin({0, 1});
    content_->SetAnchorMax({1, 1});
    content_->SetPivot({0.5f, 1});
    content_->SetAnchoredPosition({0, 0});
    scroll->SetContent(content_);
    scroll->SetHorizontal(false);
    return scroll;
  }

  // The content starts with height 0 because Reload sets its length. The template hangs under the
  // canvas, not the content, so the content's children are cells alone, which the tests rely on
  // when they count them.
  RecyclingList* MakeList(TestSource& source, float viewportHeight) {
    MakeScroll(viewportHeight, 0);
    auto* list = view_->GetObject().AddComponent<RecyclingList>();
    Object* templateObject = engine::CreateUIObject(runtime(), "CellTemplate", &canvas_->GetObject());
    source.cellTemplate = templateObject->AddComponent<TestCell>();
    templateObject->SetActive(false);
    list->SetSource(&source);
    return list;
  }

  static std::vector<int32_t> Shown(const RecyclingList& list) {
    std::vector<int32_t> out;
    for (const RecyclingCell* cell : list.ActiveCells()) {
      EXPECT_TRUE(cell->GetObject().IsActiveSelf());
      out.push_back(cell->DataIndex());
    }
    return out;
  }

  using Object = engine::Object;
  engine::Canvas* canvas_ = nullptr;
  RectTransform* view_ = nullptr;
  RectTransform* content_ = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionsAndLinkedScrollbars) {
  // The content overhangs the view by 1000 - 200 = 800. Normalised 1 is y 0 and normalised 0 is y
  // 800, so 0.5 lands on 400. The bar's size is the visible share, 200 / 1000 = 0.2.
  ScrollRect* scroll = MakeScroll(200, 1000);
  auto* bar =
      MakeRect(&canvas_->GetObject(), "Bar", {20, 200})->GetObject().AddComponent<engine::Scrollbar>();
  scroll->SetVerticalScrollbar(bar);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // at the top
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  EXPECT_FLOAT_EQ(bar->Size(), 0.2f);

  std::vector<float> changes;
  scroll->onValueChanged.Add([&](Vector2 p) { changes.push_back(p.y); });
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_EQ(content_->AnchoredPosition(), (Vector2{0, 800}));
  EXPECT_FLOAT_EQ(bar->Value(), 0);

  bar->SetValue(0.5f);
  EXPECT_EQ(content_->AnchoredPosition(), (Vector2{0, 400}));
  // One entry per move: the bar following the rect, or the rect following the bar, does not report
  // the same move a second time.
  EXPECT_EQ(changes, (std::vector<float>{0, 0.5f}));

  // Clamped: the content cannot leave the view uncovered; horizontal movement is off.
  scroll->SetContentAnchoredPosition({30, 5000});
  EXPECT_EQ(content_->AnchoredPosition(), (Vector2{0, 800}));
  scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
  scroll->SetContentAnchoredPosition({30, 5000});
  EXPECT_EQ(content_->AnchoredPosition(), (Vector2{0, 5000}));

  // Moves made from outside are followed at the late update.
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Frames(1);
  EXPECT_EQ(content_->AnchoredPosition(), (Vector2{0, 800}));
  EXPECT_FLOAT_EQ(changes.back(), 0);

  // A disabled scroll rect takes no drag.
  scroll->SetEnabled(false);
  // The content stands at its 800 limit and a downward drag would pull it back towards 0, so an
  // unchanged position shows the drag was ignored and not merely clamped.
  Inject().Drag({500, 250}, {500, 150}, 2);
  Frames(4);
  EXPECT_EQ(content_->AnchoredPosition(), (Vector2{0, 800}));
}

TEST_F(ScrollTest, OnlyCellsMeetingTheViewportExist) {
  TestSource source;
  RecyclingList* list = MakeList(source, 450);
  list->Reload();
  EXPECT_EQ(list->NumberOfCells(), 100);
  EXPECT_EQ(content_->GetRect().height, 10000);
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{0, 1, 2, 3, 4}));

  // The window is now 250 to 700. Cell 2 (200 to 300) still reaches into it and cell 6 (600 to
  // 700) is the last to do so. Cells 2 to 4 were kept, so the log gains just 5 and 6.
  list->SetScrollPosition(250);
  EXPECT_EQ(list->ScrollPosition(), 250);
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{2, 3, 4, 5, 6}));  // 7 starts at 700: touching is not meeting
  EXPECT_EQ(source.asked, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(content_->GetObject().Children().size(),
            5u);  // 0 and 1 went to the pool and came back as 5 and 6

  // Each cell stands at its place in the content, stretched across it.
  const RecyclingCell* cell = list->CellAt(3);
  ASSERT_NE(cell, nullptr);
  const RectTransform* rect = RectTransform::Of(cell->GetObject());
  EXPECT_EQ(rect->GetRect().size(), (Vector2{200, 100}));
  // With the pivot at the cell's centre, yMax is half the height, so cell 3 gives -350 - 50 + 100
  // = -300: its top edge, three cells below the content's top.
  EXPECT_EQ(rect->LocalPosition().y - rect->GetRect().yMax() + rect->GetRect().height, -300);

  // Cell 99 starts at 9900, but the furthest scroll is 10000 - 450 = 9550, so the jump stops
  // there. An index past the end, such as 500 below, gives the same limit.
  list->JumpTo(99);
  EXPECT_EQ(list->ScrollPosition(), 9550);
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{95, 96, 97, 98, 99}));
  EXPECT_EQ(list->ScrollPositionOf(10), 1000);
  EXPECT_EQ(list->ScrollPositionOf(500), 9550);
}

TEST_F(ScrollTest, SpacingPaddingAndReload) {
  TestSource source;
  source.count = 3;
  RecyclingList* list = MakeList(source, 450);
  list->SetSpacing(10);
  list->SetPadding({0, 0, 20, 30});
  list->Reload();
  // Two 10-unit gaps between three cells plus the vertical padding of 20 and 30 make 370. That is
  // less than the 450 view, so there is nothing to scroll and positions come out as 0.
  EXPECT_EQ(content_->GetRect().height, 20 + 300 + 20 + 30);
  EXPECT_EQ(list->ScrollSize(), 0);
  EXPECT_EQ(list->ScrollPositionOf(2), 0);
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{0, 1, 2}));

  source.count = 0;
  list->Reload();
  EXPECT_TRUE(Shown(*list).empty());
  for (const Object* child : content_->GetObject().Children()) EXPECT_FALSE(child->IsActiveSelf());

  // Scrolling by dragging brings new cells in.
  source.count = 100;
  list->SetSpacing(0);
  list->SetPadding({});
  list->Reload();
  // Three steps of 100 pixels each: the first one starts the drag and the other two move the
  // content, giving 200.
  Inject().Drag({500, 100}, {500, 400}, 3);
  Frames(5);
  EXPECT_EQ(list->ScrollPosition(), 200);  // the drag follows from its 100-pixel first step
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{2, 3, 4, 5, 6}));
}

TEST_F(ScrollTest, HorizontalListsRunFromTheLeft) {
  TestSource source;
  source.count = 10;
  RecyclingList* list = MakeList(source, 100);
  view_->SetSizeDelta({250, 100});
  ScrollRect* scroll = list->GetScrollRect();
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  // The content is re-anchored to the view's left edge and stretched over its height, so scrolling
  // forward shows up as a negative x.
  content_->SetAnchorMin({0, 0});
  content_->SetAnchorMax({0, 1});
  content_->SetPivot({0, 0.5f});
  content_->SetSizeDelta({0, 0});
  content_->SetAnchoredPosition({0, 0});
  list->SetOrientation(RecyclingList::Orientation::Horizontal);
  list->Reload();
  EXPECT_EQ(content_->GetRect().width, 1000);
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{0, 1, 2}));
  list->SetScrollPosition(150);
  EXPECT_EQ(content_->AnchoredPosition().x, -150);
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(RectTransform::Of(list->CellAt(2)->GetObject())->GetRect().size(), (Vector2{100, 100}));
}

TEST_F(ScrollTest, CellsLeftBehindByADestroyedSourceAreDropped) {
  TestSource source;
  RecyclingList* list = MakeList(source, 450);
  list->Reload();
  runtime().DestroyNow(&list->CellAt(1)->GetObject());
  // The window 60 to 510 still meets cell 0 and now reaches cell 5. The destroyed cell 1 is
  // requested again, ahead of 5, while the four survivors are not.
  list->SetScrollPosition(60);
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(source.asked, (std::vector<int32_t>{0, 1, 2, 3, 4, 1, 5}));
}

}  // namespace
