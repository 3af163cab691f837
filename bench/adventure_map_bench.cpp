// The adventure map: opening a chapter with 150 triggered cases on a 120 × 90 map (every building made
// and, one frame later, its water uncovered), and uncovering the water under one 20 × 20-cell building.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "adventure/AdventureChapter.h"
#include "adventure/AdventureManager.h"
#include "adventure/AdventureMap.h"
#include "adventure/GameCaseManager.h"
#include "adventure/RegisterTypes.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterCase.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/render/PolygonCollider.h"
#include "engine/render/RegisterRenderTypes.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"

namespace {

// The cases stand 25 to a row, so 150 of them fill six rows. With the placement used below they
// reach column 98 and row 22, well inside the 120 × 90 map; more cases or wider spacing must still
// fit these two sizes.
constexpr int32_t kCases = 150;
constexpr int32_t kColumns = 120;
constexpr int32_t kRows = 90;
constexpr int32_t kFirstCase = 1000;

// Everything a map benchmark needs, built outside the timed loops. The constructor loads and links
// the tables, records the triggered cases, sets the current chapter and then puts the map template
// into the runtime. map() is null when the template did not load or carries no AdventureMap, so
// each benchmark checks it before its loop.
class World {
 public:
  World() : save_(engine::PreferenceStore::InMemory()) {
    engine::Runtime& runtime = save_.runtime();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    tv::adventure::RegisterTypes(engine::TypeRegistry::Global());
    // 150 square buildings three cells apart, 25 to a row.
    tables_.gameCaseDic.LoadContent(
        bench_support::Rows("id\tname\ttype\tmapStyle\tmapPosition\toutputPosition", kCases,
                            [](int32_t i) {
                              // Case 27 gets x = 2 + 2 × 4 = 10 and y = 2 + 1 × 4 = 6, so its row
                              // reads id 1027, map position 10,6 and output position 10,7.
                              const int32_t x = 2 + (i % 25) * 4;
                              const int32_t y = 2 + (i / 25) * 4;
                              return std::to_string(kFirstCase + i) + "\tcase\t3\tbuilding_1\t" +
                                     std::to_string(x) + "," + std::to_string(y) + "\t" + std::to_string(x) +
                                     "," + std::to_string(y + 1);
                            }),
        runtime);
    tables_.adventureChapterList.LoadContent(
        "chapterId\tname\tpoolId\ttextureName\ttexturePos\tstartPosition\n1\tsea\t1\tdecal_1\t3,4\t5,5\n",
        runtime);
    bench_support::LinkAll({&tables_.gameCaseDic, &tables_.adventureChapterList});
    runtime.Service<engine::AssetStore>().SetRoot(TV_BENCH_ASSET_ROOT);
    runtime.SetScreenSize({1080, 1920});
    runtime.CreateObject("Event")->AddComponent<tv::EventComponent>();
    auto* dataCenter = runtime.CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    dataCenter->m_dataCenterUser->SetUserId(1234);
    // Chapter 1 is the chapter made current below, and the ids 1000 to 1149 are the ones the case
    // table was filled with; the three places have to change together.
    for (int32_t i = 0; i < kCases; ++i) dataCenter->m_dataCenterCase->RecordTriggerCase(1, kFirstCase + i);
    runtime.CreateObject("GameCaseManager")->AddComponent<tv::GameCaseManager>();
    auto chapters = tv::FrameworkEntry::GetModule<tv::AdventureManager>();
    // GetConfig(1) finds the row loaded above, so the chapter can only be made after its table is
    // loaded.
    chapters->m_currentChapter =
        std::make_shared<tv::AdventureChapter>(tables_.adventureChapterList.GetConfig(1));
    // The shipped map, grown to 120 × 90 cells with a picture to match.
    auto shipped = runtime.Service<engine::AssetStore>().Load<engine::ObjectTemplate>(
        std::string(tv::AdventureMap::kTemplatePath));
    // A failed load and a template without the component both end as a null map_, which the
    // benchmarks report as an error instead of crashing here.
    engine::Object* mapObject = shipped.Result() ? engine::Instantiate(*shipped.Result()) : nullptr;
    map_ = mapObject ? mapObject->GetComponent<tv::AdventureMap>() : nullptr;
    if (map_) {
      // The bounds, the picture and the open-cell grid describe the same 120 × 90 cells and must
      // agree. The picture takes 80 × 60 pixels for a cell, 9600 × 5400 in all, and the grid is
      // indexed by column first, then row.
      map_->tilemapFog->SetAuthoredBounds({{0, 0, 0}, {kColumns, kRows, 1}});
      map_->mWaterTex = std::make_shared<engine::Texture>("water", 80 * kColumns, 60 * kRows, 80.0f);
      map_->mOpenCell.assign(kColumns, std::vector<int32_t>(kRows, 0));
    }
    engine::Object* building = runtime.CreateObject("building");
    polygon_ = building->AddComponent<engine::PolygonCollider>();
    // A diamond over 20 × 15 units: every border cell tests its corners.
    polygon_->SetPoints({{10, 0}, {20, 7.5f}, {10, 15}, {0, 7.5f}});
  }

  tv::AdventureMap* map() { return map_; }
  engine::Runtime& runtime() { return save_.runtime(); }
  const engine::PolygonCollider& polygon() const { return *polygon_; }

 private:
  // Declared first, so the runtime exists before the constructor body uses it and is destroyed
  // after the tables.
  bench_support::SaveWorld save_;
  tv::ConfigTables tables_;
  tv::AdventureMap* map_ = nullptr;
  engine::PolygonCollider* polygon_ = nullptr;
};

// The time covers OpenMap and the one frame after it, in which the water is uncovered; without
// that step half of the work would be missed.
void BM_OpenMapWith150TriggeredCases(benchmark::State& state) {
  World world;
  if (!world.map()) return state.SkipWithError("the map template did not load");
  for (auto _ : state) {
    world.map()->OpenMap();
    world.runtime().Step(1.0 / 60.0);  // the buildings uncover their water
    // Hiding the map and the frame that follows are not timed; they make the next pass open a
    // hidden map again.
    state.PauseTiming();
    world.map()->HideMap();
    world.runtime().Step(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(world.map()->tilemapWater->Count());
}
BENCHMARK(BM_OpenMapWith150TriggeredCases)->Unit(benchmark::kMillisecond);

// Times ShowItemBox alone, with no frame stepped, on the diamond that World made.
void BM_ShowItemBoxOf20By20Cells(benchmark::State& state) {
  World world;
  if (!world.map()) return state.SkipWithError("the map template did not load");
  // The box lies 0.2 inside the polygon's 20 × 15 units on every side. With 20 rows in 15 units a
  // cell is 0.75 high, so 14.8 still falls in the twentieth row (14.8 / 0.75 = 19.7) and 19.8 in
  // the twentieth column.
  const engine::Bounds bounds = engine::Bounds::FromMinMax({0.2f, 0.2f, 0}, {19.8f, 14.8f, 0});
  for (auto _ : state) {
    state.PauseTiming();
    // Cells opened by the pass before would leave less to do, so the grid goes back to zero and
    // the water is emptied before each call. Filling keeps the grid's size.
    for (auto& column : world.map()->mOpenCell) std::fill(column.begin(), column.end(), 0);
    world.map()->tilemapWater->Clear();
    state.ResumeTiming();
    world.map()->ShowItemBox(bounds, world.polygon(), false);
  }
  // The water was emptied before the last call, so this counts the cells of one call, not a sum
  // over the passes.
  state.counters["cells"] = static_cast<double>(world.map()->tilemapWater->Count());
}
BENCHMARK(BM_ShowItemBoxOf20By20Cells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
