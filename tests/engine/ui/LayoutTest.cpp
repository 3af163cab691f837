#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Adds a text maker and a way to read placements measured from the top-left corner.
class LayoutTest : public ui_tests::UiTest {
 protected:
  // Starts at 10 x 10, a size no expected result shares with a laid-out text, so a text that the
  // layout skipped is easy to tell.
  engine::Text* AddText(engine::Object* parent, const std::string& name, const std::string& content) {
    auto* text = MakeGraphic<engine::Text>(parent, name, {10, 10});
    text->SetFont(font_);
    text->SetFontSize(20);
    text->SetText(content);
    return text;
  }

  // The rectangle's top-left corner and size in its parent's space.
  static Rect Placed(const engine::Object& object) {
    const RectTransform* rect = RectTransform::Of(object);
    const Rect r = rect->GetRect();
    const Vector3 p = rect->LocalPosition();
    // The y returned is the top edge, not the bottom, so the height reaches downwards from it.
    // Adding the local position to the pivot-relative rectangle makes the result independent of
    // the pivot.
    return {p.x + r.x, p.y + r.yMax(), r.width, r.height};
  }
};

TEST_F(LayoutTest, VerticalGroupMeasuresHeightsAtTheWidthsItAssigns) {
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* group = MakeRect(&canvas->GetObject(), "Group", {60, 10});
  // With the pivot at the top left, the group grows downwards and the children's corners count
  // from (0, 0).
  group->SetPivot({0, 1});
  auto* vertical = group->GetObject().AddComponent<engine::VerticalLayoutGroup>();
  vertical->SetPadding({0, 0, 5, 5});
  vertical->SetSpacing(10);
  vertical->SetChildForceExpandHeight(false);
  // The fitter sets the group's height from its children, so the starting height of 10 must not
  // survive.
  group->GetObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  auto* wrapped = AddText(&group->GetObject(), "Wrapped", "ab cd ef");
  auto* single = AddText(&group->GetObject(), "Single", "x");
  // Neither an inactive child nor one that ignores layout may take up height or spacing; the
  // expected sums below leave both out.
  AddText(&group->GetObject(), "Hidden", "hidden")->GetObject().SetActive(false);
  auto* ignored = AddText(&group->GetObject(), "Ignored", "ignored");
  ignored->GetObject().AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);

  Frames(1);
  // At 60 wide "ab cd ef" takes two lines: 50 high.
  EXPECT_EQ(Placed(wrapped->GetObject()), (Rect{0, -5, 60, 50}));
  // The top is 5 padding + 50 for the first text + 10 spacing = 65 down.
  EXPECT_EQ(Placed(single->GetObject()), (Rect{0, -65, 60, 25}));
  // 5 + 50 + 10 + 25 + 5 = 95.
  EXPECT_EQ(group->GetRect().height, 95);
  // The ignored text keeps the size it was made with.
  EXPECT_EQ(RectTransform::Of(ignored->GetObject())->SizeDelta(), (Vector2{10, 10}));

  // A longer text relayouts in the next canvas phase.
  single->SetText("ab cd ef gh ij");
  Frames(1);
  // Six characters fit in a width of 60, so the text breaks into "ab cd", "ef gh" and "ij": three
  // lines of 25.
  EXPECT_EQ(Placed(single->GetObject()).height, 75);
  // 5 + 50 + 10 + 75 + 5 = 145, so the fitter follows the longer text too.
  EXPECT_EQ(group->GetRect().height, 145);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibility) {
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* group = MakeRect(&canvas->GetObject(), "Row", {300, 50});
  auto* row = group->GetObject().AddComponent<engine::HorizontalLayoutGroup>();
  std::vector<engine::Object*> cells;
  for (float preferred : {50.0f, 50.0f, 100.0f}) {
    auto* cell = MakeRect(&group->GetObject(), "Cell", {10, 10});
    auto* element = cell->GetObject().AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(preferred);
    element->SetPreferredHeight(20);
    cells.push_back(&cell->GetObject());
  }
  auto* last = cells[2]->GetComponent<engine::LayoutElement>();
  // Flexible width is a share of the spare room, not a size; it comes on top of the preferred
  // width.
  last->SetFlexibleWidth(2);
  row->SetChildForceExpandWidth(false);
  // Without this the cells would be stretched towards the row's 50 instead of keeping their
  // preferred 20.
  row->SetChildForceExpandHeight(false);
  canvas->UpdateNow();
  // Only the last is flexible: it takes all 100 spare.
  EXPECT_EQ(Placed(*cells[0]), (Rect{-150, 25, 50, 20}));
  EXPECT_EQ(Placed(*cells[1]), (Rect{-100, 25, 50, 20}));
  // The preferred widths add up to 200 of 300, so the last cell gets 100 + 100.
  EXPECT_EQ(Placed(*cells[2]), (Rect{-50, 25, 200, 20}));

  // Force expand counts every child as at least 1 flexible: 100 shared 1 : 1 : 2.
  row->SetChildForceExpandWidth(true);
  canvas->UpdateNow();
  // The spare 100 splits into four shares of 25: this cell gets 50 + 25, and the last 100 + 2 x 25
  // = 150.
  EXPECT_EQ(Placed(*cells[0]).width, 75);
  EXPECT_EQ(Placed(*cells[2]), (Rect{0, 25, 150, 20}));
}

TEST_F(LayoutTest, WithoutSizeControlChildrenKeepTheirSizeAndAlign) {
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* group = MakeRect(&canvas->GetObject(), "Row", {300, 50});
  auto* row = group->GetObject().AddComponent<engine::HorizontalLayoutGroup>();
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  // Alignment shows here because the cells neither grow nor share the spare room, which leaves 270
  // of the 300 empty.
  row->SetChildAlignment(engine::TextAnchor::MiddleRight);
  std::vector<engine::Object*> cells;
  for (int i = 0; i < 3; ++i) cells.push_back(&MakeRect(&group->GetObject(), "Cell", {10, 10})->GetObject());
  canvas->UpdateNow();
  // Three cells take 30 and end at the right edge, 150, so the first starts at 120. A height of 10
  // centred in the row puts the top at 5.
  EXPECT_EQ(Placed(*cells[0]), (Rect{120, 5, 10, 10}));
  EXPECT_EQ(Placed(*cells[2]), (Rect{140, 5, 10, 10}));
}

TEST_F(LayoutTest, GridFillsFromItsStartCorner) {
  struct Case {
    engine::GridLayoutGroup::Corner corner;
    engine::GridLayoutGroup::Axis axis;
    // Index in creation order, which the start corner and axis turn into a column and a row.
    int child;
    Vector2 topLeft;
  };
  // 7 cells of 100 x 50 with 10 spacing in 3 columns (320 wide) inside a 330 x 170 rectangle from
  // (-165, 85), aligned upper left.
  const Case cases[] = {
      {engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Horizontal, 4, {-55, 25}},
      {engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Vertical, 4, {-55, 25}},
      {engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Vertical, 2, {-165, -35}},
      {engine::GridLayoutGroup::Corner::LowerRight, engine::GridLayoutGroup::Axis::Horizontal, 0, {55, -35}},
      {engine::GridLayoutGroup::Corner::UpperRight, engine::GridLayoutGroup::Axis::Horizontal, 0, {55, 85}},
  };
  // Builds a fresh canvas and grid per case, so no setting carries over from the case before.
  for (const Case& c : cases) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect(&canvas->GetObject(), "Grid", {330, 170});
    auto* grid = rect->GetObject().AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    std::vector<engine::Object*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&MakeRect(&rect->GetObject(), "Cell", {1, 1})->GetObject());
    canvas->UpdateNow();
    const Rect placed = Placed(*cells[static_cast<size_t>(c.child)]);
    // Steps are 110 across and 60 down. Child 4 lands in column 1, row 1 on either axis: -165 +
    // 110 = -55 and 85 - 60 = 25. Filling downwards, child 2 is in row 2: 85 - 120 = -35. From the
    // lower right, child 0 takes the last column and row: -165 + 220 = 55 and -35.
    EXPECT_EQ(placed, (Rect{c.topLeft.x, c.topLeft.y, 100, 50}))
        << static_cast<int>(c.corner) << " child " << c.child;
    // Three rows of 50 with two gaps of 10. A fourth column would need 430 of the 330 available.
    EXPECT_EQ(grid->PreferredHeight(), 170);  // three rows fit the width
    runtime().DestroyNow(&canvas->GetObject());
  }
}

TEST_F(LayoutTest, GridWithFixedCountsSizesItsPreference) {
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* rect = MakeRect(&canvas->GetObject(), "Grid", {10, 10});
  auto* grid = rect->GetObject().AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize({40, 30});
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  for (int i = 0; i < 6; ++i) MakeRect(&rect->GetObject(), "Cell", {1, 1});
  auto* fitter = rect->GetObject().AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  // Lays out at once, with no frame or canvas update in between.
  engine::Layout::RebuildNow(*rect);
  // Four columns of 40 make 160, and six cells then need two rows of 30.
  EXPECT_EQ(rect->GetRect().size(), (Vector2{160, 60}));
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
  // A count of 0 is raised to 1, so all six cells share one row: 6 x 40 = 240 wide and 30 high.
  grid->SetConstraintCount(0);  // at least one
  engine::Layout::RebuildNow(*rect);
  EXPECT_EQ(rect->GetRect().size(), (Vector2{240, 30}));
}

TEST_F(LayoutTest, RebuildNowGivesTheCanvasPhasesResult) {
  // Builds the same tree under a canvas of the given name, so two copies can take different routes
  // to a layout.
  const auto build = [&](const std::string& name) {
    engine::Canvas* canvas = MakeCanvas(name);
    RectTransform* column = MakeRect(&canvas->GetObject(), "Column", {120, 400});
    auto* vertical = column->GetObject().AddComponent<engine::VerticalLayoutGroup>();
    vertical->SetSpacing(4);
    vertical->SetChildForceExpandHeight(false);
    for (int r = 0; r < 3; ++r) {
      RectTransform* row = MakeRect(&column->GetObject(), "Row", {10, 10});
      row->GetObject().AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(2);
      AddText(&row->GetObject(), "Left", "ab cd");
      // The right-hand texts grow from row to row, so the rows do not all divide their width
      // alike.
      AddText(&row->GetObject(), "Right", std::string(static_cast<size_t>(r + 1), 'w') + " x y");
    }
    return column;
  };
  RectTransform* viaPhase = build("A");
  RectTransform* immediate = build("B");
  // Must come before the frame, while the second tree is still waiting for its layout.
  engine::Layout::RebuildNow(*immediate);
  Frames(1);
  const auto a = viaPhase->GetObject().FindComponentsBelow<RectTransform>();
  const auto b = immediate->GetObject().FindComponentsBelow<RectTransform>();
  // Stops the test on a mismatch, since the loop uses the first list's size to index both.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i]->GetRect(), b[i]->GetRect()) << i;
    EXPECT_EQ(a[i]->LocalPosition(), b[i]->LocalPosition()) << i;
  }
  EXPECT_GT(a[1]->GetRect().height, 25);  // the rows' texts wrapped
}

TEST_F(LayoutTest, ChildrenComingGoingOrMovingRelayoutInTheCanvasPhase) {
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* column = MakeRect(&canvas->GetObject(), "Column", {100, 300});
  column->SetPivot({0, 1});
  auto* vertical = column->GetObject().AddComponent<engine::VerticalLayoutGroup>();
  vertical->SetChildForceExpandHeight(false);
  // The rectangles keep their own heights of 40 and 60, so the expected tops depend on the order
  // alone.
  vertical->SetChildControlHeight(false);
  RectTransform* a = MakeRect(&column->GetObject(), "A", {10, 40});
  RectTransform* b = MakeRect(&column->GetObject(), "B", {10, 60});
  Frames(1);
  // Below A, which is 40 high.
  EXPECT_EQ(Placed(b->GetObject()).y, -40);

  b->MoveToFirst();
  Frames(1);
  // B now comes first, so A starts below its 60.
  EXPECT_EQ(Placed(a->GetObject()).y, -60);

  b->GetObject().SetActive(false);
  Frames(1);
  // An inactive child leaves no gap behind.
  EXPECT_EQ(Placed(a->GetObject()).y, 0);

  // Between rebuilds a rectangle moved by hand stays where it was put.
  a->SetAnchoredPosition({0, -123});
  Frames(1);
  // The move does not ask for a new layout, so the frame does not pull the rectangle back into its
  // slot.
  EXPECT_EQ(a->AnchoredPosition().y, -123);
}

TEST_F(LayoutTest, LayoutElementOutranksTheTextItSitsOn) {
  engine::Canvas* canvas = MakeCanvas();
  auto* text = AddText(&canvas->GetObject(), "Label", "abcd");
  auto& rect = *RectTransform::Of(text->GetObject());
  // Four characters of 10. Sizes can be asked for without running a layout first.
  EXPECT_EQ(engine::Layout::PreferredSize(rect, engine::RectAxis::Horizontal), 40);
  auto* element = text->GetObject().AddComponent<engine::LayoutElement>();
  element->SetPreferredWidth(15);
  element->SetMinWidth(25);
  // The element's preferred 15 replaces the text's 40, and its minimum of 25 then raises the
  // result.
  EXPECT_EQ(engine::Layout::PreferredSize(rect, engine::RectAxis::Horizontal),
            25);  // never below the minimum
  EXPECT_EQ(engine::Layout::FlexibleSize(rect, engine::RectAxis::Horizontal), 0);
  // A disabled element no longer counts, so the text's own measure returns.
  element->SetEnabled(false);
  EXPECT_EQ(engine::Layout::PreferredSize(rect, engine::RectAxis::Horizontal), 40);
}

}  // namespace
