// Costs of the interface toolkit: layout rebuilds, ray-casts, text layout and list scrolling.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/Font.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace {

using namespace engine;

// Times four costs of the interface toolkit: rebuilding a nested layout, finding the graphics
// under a point, wrapping text and scrolling a recycled list. The layout, ray-cast and list
// benchmarks build a small object tree under a manually clocked Runtime with MakeRect, while the
// text one needs a TextGenerator alone. Set-up stays outside the timed loops, and where a repeated
// call could meet unchanged input, the loop changes the input or drops the earlier result first.
RuntimeOptions Options() {
  RuntimeOptions options;
  options.clocks = Clocks::Manual();
  return options;
}

// A null parent gives a rectangle with nothing above it, as the layout column uses.
RectTransform* MakeRect(Runtime& runtime, Object* parent, Vector2 size) {
  Object* object = CreateUIObject(runtime, "Rect", parent);
  RectTransform* rect = RectTransform::Of(*object);
  rect->SetSizeDelta(size);
  return rect;
}

// A column of 50 rows of 9 cells each (500 rectangles), relaid out at a new width every time.
void BM_LayoutRebuildFiveHundredRectangles(benchmark::State& state) {
  Runtime runtime(Options());
  RectTransform* column = MakeRect(runtime, nullptr, {400, 4000});
  column->GetObject().AddComponent<VerticalLayoutGroup>()->SetSpacing(2);
  for (int r = 0; r < 50; ++r) {
    RectTransform* row = MakeRect(runtime, &column->GetObject(), {10, 10});
    row->GetObject().AddComponent<HorizontalLayoutGroup>()->SetSpacing(1);
    for (int c = 0; c < 9; ++c) {
      auto* element =
          MakeRect(runtime, &row->GetObject(), {10, 10})->GetObject().AddComponent<LayoutElement>();
      // Preferred widths run from 10 to 18 along a row: 126 in all, and 134 with the eight gaps of
      // 1, well inside the column's 400.
      element->SetPreferredWidth(static_cast<float>(10 + c));
      element->SetPreferredHeight(20);
    }
  }
  float width = 400;
  for (auto _ : state) {
    // Alternates between 400 and 401 so that no rebuild meets the size of the one before; a float
    // holds both exactly, so the comparison is reliable.
    width = width == 400 ? 401 : 400;
    column->SetSizeDelta({width, 4000});
    Layout::RebuildNow(*column);
  }
}
BENCHMARK(BM_LayoutRebuildFiveHundredRectangles);

// 1,000 overlapping graphics on one overlay canvas, ray-cast at a point most of them cover.
void BM_HitsUnderOneThousandGraphics(benchmark::State& state) {
  Runtime runtime(Options());
  runtime.SetScreenSize({1080, 1920});
  Object* root = CreateUIObject(runtime, "Canvas");
  root->AddComponent<Canvas>();
  for (int i = 0; i < 1000; ++i) {
    RectTransform* rect = MakeRect(runtime, root, {200, 200});
    // A grid of 40 columns and 25 rows, 5 units apart. The last graphic, i = 999, is offset by 195
    // and 120, less than the 200-unit size, so all of them overlap.
    rect->SetAnchoredPosition({static_cast<float>(i % 40) * 5.0f, static_cast<float>(i / 40) * 5.0f});
    rect->GetObject().AddComponent<Graphic>();
  }
  EventSystem& events = runtime.Service<EventSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(events.HitsUnder(Vector2{600, 1000}));
}
BENCHMARK(BM_HitsUnderOneThousandGraphics);

// A 2,000-character text of words and ideographs wrapped at 300 units.
void BM_WrapTwoThousandCharacters(benchmark::State& state) {
  std::string text;
  while (text.size() < 2000) text += "word wrap \xE4\xBD\xA0\xE5\xA5\xBD ";
  TextSettings settings;
  settings.font = std::make_shared<Font>("Bench");
  settings.fontSize = 24;
  // The height of 0 does not cut the text, because vertical overflow is allowed; just the width of
  // 300 constrains it.
  settings.extents = {300, 0};
  settings.verticalOverflow = VerticalWrap::Overflow;
  TextGenerator generator;
  for (auto _ : state) {
    // Without this, Populate would get the same text and settings again and could answer from its
    // earlier result.
    generator.Invalidate();
    generator.Populate(text, settings);
    benchmark::DoNotOptimize(generator.VertexCount());
  }
}
BENCHMARK(BM_WrapTwoThousandCharacters);

// Feeds the list 1,000 cells made from one template, with views drawn from the list's own pool.
class BenchSource : public RecyclingListSource {
 public:
  // Must be set before the list asks for a view, since GetCellView dereferences it.
  RecyclingCell* cellTemplate = nullptr;
  int32_t GetNumberOfCells(RecyclingList&) override { return 1000; }
  float GetCellViewSize(RecyclingList&, int32_t dataIndex) override {
    // Sizes cycle through 80, 90 and 100, so positions cannot come from one fixed size; index 4
    // gives 4 % 3 = 1, or 90.
    return 80.0f + static_cast<float>(dataIndex % 3) * 10;
  }
  RecyclingCell* GetCellView(RecyclingList& list, int32_t, int32_t) override {
    return list.GetPooledCell(*cellTemplate);
  }
};

// A 1,000-cell list scrolled from end to end, 37 units a step.
void BM_ScrollRecyclingListThroughOneThousandCells(benchmark::State& state) {
  RegisterUiTypes();
  Runtime runtime(Options());
  Object* canvas = CreateUIObject(runtime, "Canvas");
  canvas->AddComponent<Canvas>();
  RectTransform* view = MakeRect(runtime, canvas, {300, 450});
  auto* scroll = view->GetObject().AddComponent<ScrollRect>();
  RectTransform* content = MakeRect(runtime, &view->GetObject(), {0, 0});
  // Anchors on the parent's top edge and a pivot at the content's own top make it stretch across
  // the view and grow downwards.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  scroll->SetContent(content);
  auto* list = view->GetObject().AddComponent<RecyclingList>();
  Object* cellTemplate = CreateUIObject(runtime, "Cell", canvas);
  BenchSource source;
  source.cellTemplate = cellTemplate->AddComponent<RecyclingCell>();
  // The template serves for making cells and is not itself to be shown on the canvas.
  cellTemplate->SetActive(false);
  // The list gets a pointer to a local, so the source has to stay alive while the list is
  // scrolled.
  list->SetSource(&source);
  list->Reload();
  float position = 0;
  for (auto _ : state) {
    position += 37;
    // Past the end the scroll jumps back to the top, so the loop can run for as many steps as the
    // benchmark asks.
    if (position > list->ScrollSize()) position = 0;
    list->SetScrollPosition(position);
  }
}
BENCHMARK(BM_ScrollRecyclingListThroughOneThousandCells);

}  // namespace

BENCHMARK_MAIN();
