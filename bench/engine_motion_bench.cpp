// Costs of the motion layer: skeleton updates with events, tile-map sets and world hit tests.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/render/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "engine/render/WorldHitTester.h"
#include "engine/ui/EventSystem.h"

namespace {

using namespace engine;

RuntimeOptions Options() {
  RuntimeOptions options;
  options.clocks = Clocks::Manual();
  return options;
}

// One attack loop raises two events in 0.6 s and one idle loop raises one in 1.0 s, so the two
// halves of the crowd fire at different rates.
constexpr const char* kFigure = R"({
  "slots": ["shadow", "body", "weapon", "L_weapon"],
  "animations": [
    {"name": "attack", "duration": 0.6, "events": [{"name": "hit", "time": 0.2}, {"name": "shake", "time": 0.45}]},
    {"name": "idle", "duration": 1.0, "events": [{"name": "blink", "time": 0.5}]}
  ]
})";

// 500 skeletons looping an animation with events, one 60 Hz frame per iteration.
void BM_FiveHundredSkeletonsWithEvents(benchmark::State& state) {
  Runtime runtime(Options());
  std::shared_ptr<SkeletonData> data = SkeletonData::Parse(kFigure, "figure");
  int64_t events = 0;
  for (int i = 0; i < 500; ++i) {
    Object* object = runtime.CreateObject("figure");
    // The object stays inactive until data, animation and looping are set, so the skeleton becomes
    // active fully configured. State() is only used after activation.
    object->SetActive(false);
    auto* skeleton = object->AddComponent<WorldSkeleton>();
    skeleton->SetData(data);
    // Odd indexes attack and even ones idle, 250 of each.
    skeleton->SetStartingAnimation(i % 2 ? "attack" : "idle");
    skeleton->SetStartingLoop(true);
    object->SetActive(true);
    skeleton->State()->OnEvent().Add([&events](TrackEntry&, const SkeletonEvent&) { ++events; });
  }
  for (auto _ : state) runtime.Step(1.0 / 60);
  // Reports events per frame as a check that they really fire. If each event fires once per loop,
  // expect about (250 * 2 / 0.6 + 250 * 1) / 60, roughly 18.
  state.counters["events"] =
      benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FiveHundredSkeletonsWithEvents);

// 10,000 cells set from one shared tile whose sprite changes before each set, as the map uncovers water.
void BM_TenThousandPuts(benchmark::State& state) {
  Runtime runtime(Options());
  Object* root = runtime.CreateObject("Grid");
  root->AddComponent<Grid>();
  auto* map = runtime.CreateObject("Water", root)->AddComponent<TileMap>();
  auto texture = std::make_shared<Texture>("water", 8000, 6000);
  std::vector<std::shared_ptr<Sprite>> pieces;
  // Cuts 100 pieces of 80 pixels side by side. The last starts at 7920 and ends exactly at the
  // texture's width of 8000.
  for (int i = 0; i < 100; ++i)
    pieces.push_back(Sprite::Cut(texture, Rect{80.0f * i, 0, 80, 60}, {0.5f, 0.5f}, 80));
  Tile shared;
  for (auto _ : state) {
    // Each pass starts from an empty map, so the sets fill cells anew and do not replace old ones.
    // The clearing itself is part of the time.
    map->Clear();
    for (int32_t y = 0; y < 100; ++y) {
      for (int32_t x = 0; x < 100; ++x) {
        // The column picks the piece, so the sprite differs from one set to the next and each row
        // uses all 100 pieces once.
        shared.sprite = pieces[static_cast<size_t>(x)];
        map->Put({x, y, 0}, shared);
      }
    }
    // Asking for the bounds is timed too, so any work the map puts off until then is included.
    benchmark::DoNotOptimize(map->CellBounds());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandPuts);

// HitsUnder through the event system over 1,000 world colliders (boxes and triangles in a 50 x 20 field).
void BM_HitsUnderThousandColliders(benchmark::State& state) {
  LogCapture quiet;  // sorting layers without project settings
  Runtime runtime(Options());
  runtime.SetScreenSize({720, 1280});
  Object* cameraObject = runtime.CreateObject("camera");
  // Places the camera over the middle of the 50 x 20 field. The tested screen point (360, 640) is
  // the centre of the 720 x 1280 screen, so it falls on world position (25, 10).
  cameraObject->GetTransform().SetPosition({25, 10, -10});
  cameraObject->AddComponent<Camera>()->SetOrthographicSize(10);
  cameraObject->AddComponent<WorldHitTester>();
  for (int i = 0; i < 1000; ++i) {
    Object* object = runtime.CreateObject("prop");
    // Fills the field row by row, one unit apart: prop 57 stands at (7, 1).
    object->GetTransform().SetPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
    // Orders repeat from 0 to 6, so overlapping props have both different and equal sorting
    // orders.
    object->AddComponent<SpriteRenderer>()->SetSortingOrder(i % 7);
    if (i % 2) {
      // The shapes are wider than the spacing of one unit, so neighbours overlap and the tested
      // point can lie in several colliders at once.
      object->AddComponent<BoxCollider>()->SetSize({1.5f, 1.5f});
    } else {
      object->AddComponent<PolygonCollider>()->SetPoints({{-1, -1}, {1, -1}, {0, 1}});
    }
  }
  EventSystem& events = runtime.Service<EventSystem>();
  size_t hits = 0;
  for (auto _ : state) hits += events.HitsUnder(Vector2{360, 640}).size();
  // The average number of hits per query shows that the test really finds colliders; a value of 0
  // would mean an empty search was timed.
  state.counters["hits"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HitsUnderThousandColliders);

}  // namespace

BENCHMARK_MAIN();
