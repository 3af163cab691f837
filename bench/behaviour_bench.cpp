// The behaviour engine: one frame (the state machines, AIManager::Update and the tween step, in a full
// runtime step) with 25 ship actors idling, approaching, walking in their rooms and chatting and 15 port
// actors roaming, idling and meeting over a 64-point graph; and building that graph's matrix and finding
// the path between every pair of its points; and the same for the walk graph of the shipped port map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "battle/RoleModel.h"
#include "data/ConfigTables.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/FrameworkEntry.h"
#include "port/AIManager.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PathNode.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/PortRole.h"
#include "port/RegisterTypes.h"
#include "port/Role.h"

namespace {

constexpr int32_t kSide = 8;  // an 8 × 8 grid: 64 points

// Runs the framework modules and the port's per-frame work, as the boot object and the port map do.
class Ticker : public engine::Behaviour {
 public:
  tv::AIManager* manager = nullptr;

 protected:
  void Update() override {
    tv::FrameworkEntry::Update(GetRuntime().DeltaTime(), GetRuntime().UnscaledDeltaTime());
    manager->Update();
  }
};

// A grid of 64 points 1.5 apart, each linked to its right and upper neighbour; the first row's points are
// START points, and pairs of neighbouring meeting points start at every ninth point.
tv::ChartPath_Dijkstra& MakeGraph(engine::Runtime& runtime) {
  engine::Object* mapObject = runtime.CreateObject("PortMap");
  auto* map = mapObject->AddComponent<tv::PortMap>();
  auto* chart = mapObject->AddComponent<tv::ChartPath_Dijkstra>();
  map->chartPath = chart;
  std::vector<tv::PathNode*> points;
  for (int32_t id = 0; id < kSide * kSide; ++id) {
    engine::Object* object = runtime.CreateObject("Point", mapObject);
    object->GetTransform().SetPosition(
        {1.5f * static_cast<float>(id % kSide), 1.5f * static_cast<float>(id / kSide), 0});
    tv::PathNode* point = object->AddComponent<tv::PathNode>();
    point->id = id;
    point->nodeType = id < kSide    ? tv::PathNodeType::START
                      : id % 9 <= 1 ? tv::PathNodeType::JOIN
                                    : tv::PathNodeType::NORMAL;
    points.push_back(point);
    chart->nodes.emplace_back(point);
  }
  for (int32_t id = 0; id < kSide * kSide; ++id) {
    if (id % kSide + 1 < kSide)
      points[static_cast<size_t>(id)]->neighborNodes.emplace_back(points[static_cast<size_t>(id + 1)]);
    if (id + kSide < kSide * kSide)
      points[static_cast<size_t>(id)]->neighborNodes.emplace_back(points[static_cast<size_t>(id + kSide)]);
  }
  tv::FrameworkEntry::GetModule<tv::PortManager>()->m_portMap = map;
  chart->BuildChart();
  return *chart;
}

tv::RoleModel* Figure(engine::Object& holder) {
  engine::Runtime& runtime = holder.GetRuntime();
  engine::Object* figure = runtime.CreateObject("Figure", &holder);
  auto* skeleton = runtime.CreateObject("Spine", figure)->AddComponent<engine::WorldSkeleton>();
  std::vector<engine::SkeletonAnimation> animations;
  for (const char* name : {"idle1", "idle2", "idle3", "move", "busy", "win"})
    animations.push_back({name, 1.0, {}});
  skeleton->SetData(std::make_shared<engine::SkeletonData>(
      "figure", std::move(animations), std::vector<std::string>{"default"}, std::vector<std::string>{}));
  skeleton->Rebuild();
  return figure->AddComponent<tv::RoleModel>();
}

class World {
 public:
  World() : save_(engine::PreferenceStore::InMemory()) {
    engine::Runtime& runtime = save_.runtime();
    engine::RegisterEngineTypes();
    tv::port::RegisterTypes();
    // Ship crew 1 to 25 run one row each, in turn an idle, an approach, a room walk and a chat, each going
    // on with itself. The port crew share rows that draw among roaming, idling and waiting for a meeting,
    // and may be called to one.
    struct ShipRow {
      int32_t stateId;
      int32_t loopTime;
      const char* parma;
    };
    const ShipRow ship[] = {{1, 99, ""}, {2, 0, "1000,0"}, {8, 0, ""}, {3, 99, ""}};
    std::string rows =
        "id\tstateId\tscene\troleId\tnext\tloopTime\tparma\tcanBreak\tjoin\tisRandom\trandomWeight\n";
    for (int32_t crew = 1; crew <= 25; ++crew) {
      const ShipRow& row = ship[crew % 4];
      const std::string id = std::to_string(crew);
      rows += id + "\t" + std::to_string(row.stateId) + "\t1\t" + id + "\t" + id + "\t" +
              std::to_string(row.loopTime) + "\t" + row.parma + "\t0\t0\t0\t0\n";
    }
    rows +=
        "101\t12\t2\t0\t-1\t0\t-1\t1\t0\t1\t5\n"
        "102\t13\t2\t0\t-1\t3\t\t1\t0\t1\t5\n"
        "103\t18\t2\t0\t104\t0\t\t0\t0\t1\t2\n"
        "104\t19\t2\t0\t-1\t1\tyes|no\t0\t1\t0\t1\n";
    tables_.roleAIList.LoadContent(rows, runtime);
    tables_.roleAIList.LinkInfo();
    MakeGraph(runtime);
    manager_ = runtime.CreateObject("Scene")->AddComponent<tv::AIManager>();
    for (int32_t crew = 1; crew <= 25; ++crew) {
      engine::Object* holder = runtime.CreateObject("Ship");
      manager_->AddAI(crew, tv::EAIScene::Boat, Figure(*holder), holder->AddComponent<tv::Role>());
    }
    for (int32_t crew = 101; crew <= 115; ++crew) {
      engine::Object* holder = runtime.CreateObject("Port");
      auto* actor = holder->AddComponent<tv::PortRole>();
      manager_->AddPortAI(crew, tv::EAIScene::Port, Figure(*holder), actor);
    }
    runtime.CreateObject("Ticker")->AddComponent<Ticker>()->manager = manager_;
    // Past the first entries, into the steady mix of walks, approaches and meetings.
    for (int i = 0; i < 600; ++i) runtime.Step(1.0 / 60);
  }

  engine::Runtime& runtime() { return save_.runtime(); }

 private:
  bench_support::SaveWorld save_;
  tv::ConfigTables tables_;
  tv::AIManager* manager_ = nullptr;
};

void BM_BehaviourFrameWith40Actors(benchmark::State& state) {
  World world;
  for (auto _ : state) world.runtime().Step(1.0 / 60);
}
BENCHMARK(BM_BehaviourFrameWith40Actors)->Unit(benchmark::kMicrosecond);

void BM_BuildChartAndEveryPathOf64Points(benchmark::State& state) {
  bench_support::SaveWorld save(engine::PreferenceStore::InMemory());
  engine::RegisterEngineTypes();
  tv::port::RegisterTypes();
  tv::ChartPath_Dijkstra& chart = MakeGraph(save.runtime());
  size_t points = 0;
  for (auto _ : state) {
    chart.BuildChart();
    for (int32_t start = 0; start < kSide * kSide; ++start)
      for (int32_t end = 0; end < kSide * kSide; ++end) points += chart.FindPath(start, end).size();
    benchmark::DoNotOptimize(points);
  }
  state.counters["paths"] = static_cast<double>(kSide * kSide * kSide * kSide);
}
BENCHMARK(BM_BuildChartAndEveryPathOf64Points)->Unit(benchmark::kMillisecond);

// The walk graph the shipped port map carries (its template instantiated once, not shown).
void BM_BuildChartAndEveryPathOfTheShippedPortGraph(benchmark::State& state) {
  bench_support::SaveWorld save(engine::PreferenceStore::InMemory());
  engine::Runtime& runtime = save.runtime();
  engine::RegisterEngineTypes();
  engine::RegisterUiTypes();
  engine::RegisterRenderTypes();
  engine::RegisterAnimTypes();
  tv::port::RegisterTypes();
  const char* dir = std::getenv("TV_SOURCE_DIR");
  runtime.Service<engine::AssetStore>().SetRoot(
      (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets");
  auto shipped = runtime.Service<engine::AssetStore>().Load<engine::ObjectTemplate>(
      std::string(tv::PortMap::kTemplatePath));
  engine::Object* mapObject = shipped.Result() ? engine::Instantiate(*shipped.Result()) : nullptr;
  tv::PortMap* map = mapObject ? mapObject->GetComponent<tv::PortMap>() : nullptr;
  if (!map || !map->chartPath) return state.SkipWithError("the port map template did not load");
  tv::ChartPath_Dijkstra& chart = *map->chartPath;
  chart.BuildChart();
  const int32_t count = chart.pathNodeCount;
  size_t points = 0;
  for (auto _ : state) {
    chart.BuildChart();
    for (int32_t start = 0; start < count; ++start)
      for (int32_t end = 0; end < count; ++end) points += chart.FindPath(start, end).size();
    benchmark::DoNotOptimize(points);
  }
  state.counters["points"] = static_cast<double>(count);
}
BENCHMARK(BM_BuildChartAndEveryPathOfTheShippedPortGraph)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
