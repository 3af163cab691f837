// The task feeder's cost per game event: one item change through the event bus into the feeder, whose
// progress calls each walk a daily table and a seven-day table of 1,000 tasks of mixed condition types and
// the shipped feature table; one task event handed straight to the feeder's UpdateProgress over the same
// tables; and the daily and weekly record's save of 60 tasks. Every accumulated task that moves saves its
// record, as the game does. BM_EventBusAlone delivers the item change to one empty handler: the floor the
// feeder's figure stands on.
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterUser.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/PlayerEventArgs.h"
#include "progression/RegisterProgressionTypes.h"
#include "progression/RegularTaskManager.h"
#include "progression/RegularTaskSave.h"
#include "progression/SevenTaskManager.h"
#include "progression/SevenTaskSave.h"
#include "progression/TaskManager.h"

namespace {

std::filesystem::path AssetRoot() {
  const char* dir = std::getenv("TV_SOURCE_DIR");
  return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets";
}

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

// A cell list as a table cell: "20,1000000,5".
std::string Cell(const std::vector<int32_t>& cells) {
  std::string text;
  for (const int32_t cell : cells) text += (text.empty() ? "" : ",") + std::to_string(cell);
  return text;
}

class World {
 public:
  // `regularTasks` daily tasks (and as many weekly ones when `withWeekly`) and, for the feeder, 1,000
  // seven-day tasks open from day 1, all of the mixed conditions.
  explicit World(int32_t regularTasks = 1000, bool withWeekly = false)
      : save_(engine::PreferenceStore::InMemory()) {
    engine::Runtime& runtime = save_.runtime();
    tv::progression::RegisterProgressionTypes();
    tables_ = std::make_unique<tv::ConfigTables>();
    runtime.Service<engine::AssetStore>().SetRoot(AssetRoot());
    tables_->functionList.Load(tv::ConfigFunctionList::kDataPath.filePath, false, runtime);
    const std::vector<std::vector<int32_t>> conditions = MixedConditions();
    const auto condition = [&conditions](int32_t i) {
      return Cell(conditions[static_cast<size_t>(i) % 1000]);
    };
    const int32_t kinds = withWeekly ? 2 : 1;
    tables_->regularTaskList.LoadContent(
        bench_support::Rows(
            "taskId	taskType	name	note	condition	reward	jump", regularTasks * kinds,
            [&](int32_t i) {
              return std::to_string(1001 + i) + "	" + std::to_string(1 + i / regularTasks) +
                     "	t	n	" + condition(i) + "	1005,10;1,100	";
            }),
        runtime);
    tables_->sevenTaskList.LoadContent(
        bench_support::Rows("taskId	unlockDay	note	showOrder	condition	reward", 1000,
                            [&](int32_t i) {
                              return std::to_string(7001 + i) + "	1	n	" +
                                     std::to_string(i) + "	" + condition(i) + "	1,100";
                            }),
        runtime);
    bus_ = runtime.CreateObject("Event")->AddComponent<tv::EventComponent>();
    runtime.CreateObject("DataCenter")->AddComponent<tv::DataCenter>()->m_dataCenterUser->SetUserId(1234);
    tv::RegularTaskSave::self.Load();
    tv::SevenTaskSave::self.Load();
    tv::FrameworkEntry::GetModule<tv::SevenTaskManager>()->Init();
  }

  bool HasTables() const {
    return !tables_->functionList.values().empty() && !tables_->regularTaskList.values().empty() &&
           !tables_->sevenTaskList.values().empty();
  }
  tv::EventComponent& bus() { return *bus_; }

  void FeedTasks() { tv::FrameworkEntry::GetModule<tv::TaskManager>()->Init(); }

 private:
  bench_support::SaveWorld save_;
  std::unique_ptr<tv::ConfigTables> tables_;
  tv::EventComponent* bus_ = nullptr;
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
  if (!world.HasTables()) return state.SkipWithError("Config/function.txt not found (TV_SOURCE_DIR)");
  world.FeedTasks();
  int32_t change = 1;
  for (auto _ : state) {
    Deliver(world.bus(), change);
    change = -change;
  }
}
BENCHMARK(BM_PropChangeThroughFeeder1000Tasks)->Unit(benchmark::kMicrosecond);

// One call of the item-gain type that a fifth of the tasks share, straight into the feeder.
void BM_OneTaskEventThroughUpdateProgress(benchmark::State& state) {
  World world;
  if (!world.HasTables()) return state.SkipWithError("Config/function.txt not found (TV_SOURCE_DIR)");
  tv::TaskManager& feeder = *tv::FrameworkEntry::GetModule<tv::TaskManager>();
  for (auto _ : state) feeder.UpdateProgress(tv::ETaskType::ObtainProp, {1, 5});
}
BENCHMARK(BM_OneTaskEventThroughUpdateProgress)->Unit(benchmark::kMicrosecond);

// 30 daily and 30 weekly tasks, every one with progress, written and stored.
void BM_RegularTaskSave60Tasks(benchmark::State& state) {
  World world(30, true);
  for (const auto& [kind, center] : tv::FrameworkEntry::GetModule<tv::RegularTaskManager>()->dicTaskCenters)
    for (auto& [id, task] : center->tasks) task->m_iProgress = id % 7;
  for (auto _ : state) tv::RegularTaskSave::self.Save();
}
BENCHMARK(BM_RegularTaskSave60Tasks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
