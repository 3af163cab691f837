// The screen fit of a large window: AllAdaptive over a 2,000-node window whose objects carry the fit
// tags, on a phone screen (1080 × 1920, so the shrinking tags act). Every pass starts from the
// authored values, put back outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/RegisterTypes.h"
#include "ui/Constant.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"
#include "ui/UIWindow.h"

namespace {

using namespace engine;

// The manager's start-up warnings (no common atlases here) are not what is measured.
class QuietSink final : public LogSink {
 public:
  void Write(LogLevel, std::string_view) override {}
};

// A node's values as set up, which the timing loop writes back before each pass. The pointer is
// borrowed, so the list is of use only while the runtime's objects exist.
struct Authored {
  RectTransform* rect;
  Vector3 scale;
  Vector2 anchoredPosition;
  Vector2 sizeDelta;
};

void BM_AllAdaptiveTwoThousandNodes(benchmark::State& state) {
  // The sink is set before anything is registered or created, so that start-up messages already go
  // to it. The previous one is kept because the setting outlives this function.
  const auto previousSink = Log::SetSink(std::make_shared<QuietSink>());
  RegisterUiTypes();
  tv::framework::RegisterTypes();
  tv::ui::RegisterTypes();
  RuntimeOptions options;
  options.clocks = Clocks::Manual();
  options.platform = PlatformKind::WindowsEditor;
  Runtime runtime(options);
  // Screen size and safe area are in place before the UI component is added, so its start-up code
  // already finds them. The safe area is 80 shorter than the screen.
  runtime.SetScreenSize({1080, 1920});
  runtime.SetSafeArea({0, 0, 1080, 1840});
  runtime.CreateObject("UIRoot")->AddComponent<tv::UI>();

  const std::string_view tags[] = {tv::Constant::FIX_SCALE,
                                   "Untagged",
                                   tv::Constant::FIX_TOP,
                                   tv::Constant::FIX_SCALE_X,
                                   tv::Constant::UNLIMIT_FIX_SCALE_Y,
                                   "Untagged",
                                   tv::Constant::FIX_EXPAND,
                                   tv::Constant::FIX_SCALE_AND_HEIGHT,
                                   tv::Constant::FIX_BOTTOM,
                                   tv::Constant::FIX_TOP_AND_BOTTOM};
  Object* root = CreateUIObject(runtime, "Window");
  auto* window = root->AddComponent<tv::UIWindow>();
  std::vector<Authored> authored;
  size_t next = 0;
  // Creates one node and records it. The counter is shared by all calls and goes up while the tag
  // is picked, so the stretch test below sees the raised value: the first node takes tag 0 and
  // tests 1, the third takes tag 2, tests 3 and is stretched. With ten tags and every third node
  // stretched, each tag slot occurs both stretched and not, in a pattern that repeats after 30
  // nodes.
  auto add = [&](Object* parent, const char* name) {
    Object* object = CreateUIObject(runtime, name, parent);
    object->SetTag(std::string(tags[next++ % std::size(tags)]));
    RectTransform* rect = RectTransform::Of(*object);
    if (next % 3 == 0) {
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({1, 1});
    }
    rect->SetSizeDelta({100, 60});
    // Read back only after the anchors and the size are set, so the record holds what the
    // transform really reports.
    authored.push_back({rect, rect->LocalScale(), rect->AnchoredPosition(), rect->SizeDelta()});
    return object;
  };
  // 20 panels of 10 rows of 9 cells: 2,020 nodes below the root.
  for (int p = 0; p < 20; ++p) {
    Object* panel = add(root, "Panel");
    for (int r = 0; r < 10; ++r) {
      Object* row = add(panel, "Row");
      for (int c = 0; c < 9; ++c) add(row, "Cell");
    }
  }

  for (auto _ : state) {
    state.PauseTiming();
    for (const Authored& a : authored) {
      a.rect->SetLocalScale(a.scale);
      a.rect->SetSizeDelta(a.sizeDelta);
      a.rect->SetAnchoredPosition(a.anchoredPosition);
    }
    // The flag is put back with the transforms, so every pass enters AllAdaptive with the same
    // value in it.
    window->isAdaptive = false;
    state.ResumeTiming();
    window->AllAdaptive();
    benchmark::DoNotOptimize(authored.front().rect->LocalScale());
  }
  // Counts every node of every pass, so the report also shows nodes per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(authored.size()));
  // The runtime is destroyed after this line, at the end of the function, so whatever it logs then
  // goes to the previous sink.
  Log::SetSink(previousSink);
}
BENCHMARK(BM_AllAdaptiveTwoThousandNodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
