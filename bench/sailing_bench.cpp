// The idle sailing: a 30-day catch-up (cycles of 600 s and of 60 s, with the box limit and the bread never
// binding; in-memory and file preference store), an idle update pass, a quick collection of 200 boxes and
// one box opening.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "SaveWorld.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Object.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/Register.h"
#include "framework/UtilTime.h"
#include "progression/FunctionManager.h"
#include "sailing/RegisterSailingTypes.h"
#include "sailing/SailingManager.h"

namespace {

namespace fs = std::filesystem;

// In seconds. It fits an int32_t, but its value in milliseconds does not, hence the widening where
// the server time is set.
constexpr int32_t kNow = 1'773'144'000;
// 2,592,000 s, which gives 4,320 cycles of 600 s or 43,200 cycles of 60 s.
constexpr int32_t kThirtyDays = 30 * 86'400;

using bench_support::TemporaryFolder;

// The file store lives inside the folder, so the folder must outlive the returned store. In
// memory, the folder is not used.
std::unique_ptr<engine::PreferenceStore> Store(bool onFile, const TemporaryFolder& folder) {
  return onFile ? engine::PreferenceStore::OpenFile(folder.path() / engine::PreferenceStore::kFileName)
                : engine::PreferenceStore::InMemory();
}

// Builds an account whose server time is kNow. Each benchmark then picks a stage and calls Init on
// the sailing manager itself, in that order, before it measures.
class World {
 public:
  explicit World(bool onFile = false) : save_(Store(onFile, folder_)) {
    engine::Runtime& runtime = save_.runtime();
    tv::sailing::RegisterSailingTypes();
    tv::Register<tv::FunctionManager>();
    tables_ = std::make_unique<tv::ConfigTables>();
    tables_->propList.LoadContent(
        "propId\tpropName\tquality\ttype\ticon\tuseReward\tattachReward\n"
        "3\tbread\t1\t5\ticon3\t\t\n"
        "10\tstar\t3\t5\ticon10\t\t\n"
        "6001\tblue\t2\t18\tskin6001\t1,100,50;1003,20,50\t1,10\n"
        "6002\tpurple\t3\t18\tskin6002\t10,5,50;1,500,50\t\n",
        runtime);
    // The two stages differ only in autoTime_Once, 600 against 60, so the same absence costs stage
    // 2 ten times the cycles.
    tables_->mainStageList.LoadContent(
        "id\tboxProb\tboxNum_Once\tautoCost_Once\tautoTime_Once\tbetLimit\twishBox\n"
        "1\t6001,1;6002,1\t5\t3,1\t600\t3\t1\n"
        "2\t6001,1;6002,1\t5\t3,1\t60\t3\t1\n",
        runtime);
    // The box limit is set far above what a catch-up makes, yet still below the int32_t maximum of
    // 2,147,483,647.
    tables_->boatList.LoadContent("boatLevel\tstage\tboxMax\n1\t1\t2000000000\n", runtime);
    bench_support::LinkAll({&tables_->propList, &tables_->mainStageList, &tables_->boatList});
    runtime.CreateObject("Event")->AddComponent<tv::EventComponent>();
    dataCenter_ = runtime.CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    dataCenter_->m_dataCenterUser->SetUserId(1234);
    // The multiplication has to be done in 64 bits: 1,773,144,000,000 would overflow an int32_t.
    tv::UtilTime::JuageServerTimeOffset(int64_t{kNow} * 1000, runtime);
    tv::PlayerPrefsUtil::SetInt(tv::PlayerPrefsUtil::StartCreateBox, 1);
    // Fetched last, when the tables, the data centre and the server time are in place.
    sailing_ = tv::FrameworkEntry::GetModule<tv::SailingManager>();
  }

  tv::SailingManager& sailing() { return *sailing_; }
  tv::DataCenterProp& props() { return *dataCenter_->m_dataCenterProp; }
  // The lookup result is dereferenced unchecked, so id must be 1 or 2, the rows loaded above.
  const tv::ConfigMainStage& Stage(int32_t id) { return *tables_->mainStageList.GetConfig(id); }
  // Drops the queued box events, as the next module update would deliver them.
  void DeliverEvents() { tv::FrameworkEntry::Update(0, 0); }

 private:
  // Must be the first member: save_ opens its store in this folder during construction, and
  // reverse destruction keeps the folder until the store is gone.
  TemporaryFolder folder_;
  bench_support::SaveWorld save_;
  std::unique_ptr<tv::ConfigTables> tables_;
  tv::DataCenter* dataCenter_ = nullptr;
  std::shared_ptr<tv::SailingManager> sailing_;
};

// A catch-up after 30 days away; the range picks the stage (1: 4,320 cycles of 600 s, 2: 43,200 of
// 60 s) and the store (0 in memory, 1 on file).
void BM_CatchUpAfterThirtyDays(benchmark::State& state) {
  World world(state.range(1) == 1);
  world.sailing().SetMainStageConfig(world.Stage(static_cast<int32_t>(state.range(0))), false);
  world.sailing().Init();
  int64_t boxes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Stage 2 needs the most bread, 43,200 at one a cycle, so 50,000 more on each pass is enough
    // for either stage.
    world.props().AddProp(3, 50'000, tv::PropSource::None);
    world.sailing().isOfflineReward = false;
    // Put back on every pass, together with the flag above, so that each one faces the same
    // thirty-day gap.
    world.sailing().lastCreateBoxTime = kNow - kThirtyDays;
    state.ResumeTiming();
    int32_t away = 0;
    const auto made = world.sailing().GetOfflineReward(away);
    for (const auto& [boxId, count] : made) boxes += count;
  }
  // Averaged over the passes, so it reads as boxes per catch-up: with 5 a cycle, 21,600 for stage
  // 1 and 216,000 for stage 2.
  state.counters["boxes"] =
      benchmark::Counter(static_cast<double>(boxes), benchmark::Counter::kAvgIterations);
}
// Every stage is paired with every store, giving four runs.
BENCHMARK(BM_CatchUpAfterThirtyDays)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->ArgNames({"stage", "file"})
    ->Unit(benchmark::kMillisecond);

void BM_IdleUpdatePass(benchmark::State& state) {
  World world;
  world.sailing().SetMainStageConfig(world.Stage(1), false);
  world.sailing().Init();
  world.sailing().isOfflineReward = true;
  world.props().AddProp(3, 1'000'000, tv::PropSource::None);
  // One pass before the loop keeps any first-time work out of the figure.
  world.sailing().Update(0, 0);
  for (auto _ : state) {
    // A new second each pass, inside the cycle under way: the checks run, nothing is produced.
    world.sailing().checkRateTime = 0;
    world.sailing().Update(0, 0);
  }
}
BENCHMARK(BM_IdleUpdatePass)->Unit(benchmark::kMicrosecond);

void BM_QuickGetBoxOf200(benchmark::State& state) {
  World world;
  world.sailing().SetMainStageConfig(world.Stage(1), false);
  world.sailing().Init();
  for (auto _ : state) {
    state.PauseTiming();
    // Exactly the cost of one collection: 200 boxes at 5 a cycle are 40 cycles, each taking one
    // bread.
    world.props().AddProp(3, 40, tv::PropSource::None);
    state.ResumeTiming();
    benchmark::DoNotOptimize(world.sailing().QuickGetBox(200));
    state.PauseTiming();
    // Delivered with the timer stopped, so the events neither count nor build up for the next
    // pass.
    world.DeliverEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QuickGetBoxOf200)->Unit(benchmark::kMicrosecond);

void BM_OpenBox(benchmark::State& state) {
  World world;
  world.sailing().SetMainStageConfig(world.Stage(1), false);
  world.sailing().Init();
  // Stocked once and not refilled in the loop, so this amount has to cover every box the run
  // opens.
  world.props().AddProp(6001, 1'000'000, tv::PropSource::None);
  for (auto _ : state) {
    // Declared inside the loop so that each opening fills fresh, empty lists.
    tv::SailingManager::RewardList award;
    tv::SailingManager::RewardList attach;
    int32_t quality = 0;
    benchmark::DoNotOptimize(world.sailing().OpenBox(award, attach, quality));
    state.PauseTiming();
    world.DeliverEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenBox)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
