// The task feeder's cost per game event: one item change through the event bus into the feeder, whose
// four progress calls each walk 1,000 tasks of mixed condition types and the shipped feature table.
// BM_EventBusAlone delivers the same event to one empty handler: the floor the feeder's figure stands on.
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "SaveWorld.h"
#include "data/ConfigTables.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/PlayerEventArgs.h"
#include "progression/BaseTask.h"
#include "progression/RegisterProgressionTypes.h"
#include "progression/RegularTaskManager.h"
#include "progression/SevenTaskManager.h"
#include "progression/TaskManager.h"

namespace {

std::filesystem::path AssetRoot() {
  const char* dir = std::getenv("TV_SOURCE_DIR");
  return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets";
}

class BenchTask final : public tv::BaseTask {
 public:
  explicit BenchTask(std::vector<int32_t> condition) : condition_(std::move(condition)) {}
  const tv::IntArray& GetCondition() const override { return condition_; }
  void SetProgressValue(int32_t value) override { progress_ = value; }
  int32_t GetProgressValue() const override { return progress_; }
  void RefrshProgress() override { ++refreshes; }
  int64_t refreshes = 0;

 protected:
  std::string GetTableName() const override { return "bench_task"; }
  int32_t GetTaskId() const override { return 0; }

 private:
  tv::IntArray condition_;
  int32_t progress_ = 0;
};

// The conditions a task table mixes: item, battle, crew, port and login types, a third of them fed by an
// item change (types 20 to 23 and 30 to 33), with targets no event here reaches.
std::vector<std::vector<int32_t>> MixedConditions() {
  const std::vector<std::vector<int32_t>> kinds{{20, 1'000'000, 5},
                                                {21, 1'000'000, 5},
                                                {22, 1'000'000},
                                                {23, 1'000'000, 6},
                                                {30, 1'000'000, 3},
                                                {31, 1'000'000, 3},
                                                {16, 10, 2},
                                                {17, 10, 2, 1},
                                                {10, 5, 10001},
                                                {11, 20},
                                                {24, 30},
                                                {7, 100, 1},
                                                {26, 10},
                                                {40, 7},
                                                {34, 3},
                                                {35, 5},
                                                {3, 10, 2},
                                                {36, 50},
                                                {38, 9000},
                                                {41, 4}};
  std::vector<std::vector<int32_t>> conditions;
  for (int32_t i = 0; i < 1000; ++i) conditions.push_back(kinds[static_cast<size_t>(i) % kinds.size()]);
  return conditions;
}

class World {
 public:
  World() : save_(engine::PreferenceStore::InMemory()) {
    engine::Runtime& runtime = save_.runtime();
    tv::progression::RegisterProgressionTypes();
    tables_ = std::make_unique<tv::ConfigTables>();
    runtime.Service<engine::AssetStore>().SetRoot(AssetRoot());
    tables_->functionList.Load(tv::ConfigFunctionList::kDataPath.filePath, false, runtime);
    bus_ = runtime.CreateObject("Event")->AddComponent<tv::EventComponent>();
    for (const auto& condition : MixedConditions()) tasks_.push_back(std::make_unique<BenchTask>(condition));
  }

  bool HasFunctionTable() const { return !tables_->functionList.values().empty(); }
  tv::EventComponent& bus() { return *bus_; }

  // The daily and the seven-day centres each walk the tasks, as both hold a full table.
  void FeedTasks() {
    const auto walk = [this](tv::ETaskType type, const std::vector<int32_t>& parameters) {
      for (const auto& task : tasks_) task->UpdateProgress(type, parameters);
    };
    tv::FrameworkEntry::GetModule<tv::RegularTaskManager>()->updateProgressHook = walk;
    tv::FrameworkEntry::GetModule<tv::SevenTaskManager>()->updateProgressHook = walk;
    tv::FrameworkEntry::GetModule<tv::TaskManager>()->Init();
  }
  int64_t Refreshes() const {
    int64_t total = 0;
    for (const auto& task : tasks_) total += task->refreshes;
    return total;
  }

 private:
  bench_support::SaveWorld save_;
  std::unique_ptr<tv::ConfigTables> tables_;
  tv::EventComponent* bus_ = nullptr;
  std::vector<std::unique_ptr<BenchTask>> tasks_;
};

void Deliver(tv::EventComponent& bus, int32_t change) {
  bus.Fire(nullptr, tv::PropChangeEventArgs::Create(5, 0, change, 100, 3));
  tv::FrameworkEntry::Update(0, 0);
}

void BM_EventBusAlone(benchmark::State& state) {
  World world;
  int64_t delivered = 0;
  world.bus().Subscribe(
      tv::PropChangeEventArgs::EventId,
      engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
          [&delivered](const std::any&, const std::shared_ptr<tv::GameEventArgs>&) { ++delivered; }),
      false);
  int32_t change = 1;
  for (auto _ : state) {
    Deliver(world.bus(), change);
    change = -change;
  }
  benchmark::DoNotOptimize(delivered);
}
BENCHMARK(BM_EventBusAlone)->Unit(benchmark::kMicrosecond);

void BM_PropChangeThroughFeeder1000Tasks(benchmark::State& state) {
  World world;
  if (!world.HasFunctionTable()) return state.SkipWithError("Config/function.txt not found (TV_SOURCE_DIR)");
  world.FeedTasks();
  int32_t change = 1;
  for (auto _ : state) {
    Deliver(world.bus(), change);
    change = -change;
  }
  state.counters["refreshes"] = static_cast<double>(world.Refreshes());
}
BENCHMARK(BM_PropChangeThroughFeeder1000Tasks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
