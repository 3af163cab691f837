// The red-dot tree's hot paths: feature modules setting and moving leaves three levels deep while
// screens listen, and the once-per-login fill from every provider.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/RedDotCheckBase.h"
#include "ui/RedDotManager.h"
#include "ui/RedDotNode.h"

namespace {

constexpr const char* kPath = "Adventure/AdventureTrials/StarReward";

struct Badge {
  void OnCount(int32_t count) { shown = count > 0; }
  tv::RedDotCallback Callback() { return engine::Bind<&Badge::OnCount>(this); }
  bool shown = false;
};

class CountCheck : public tv::RedDotCheckBase {
 public:
  explicit CountCheck(int32_t count) : count_(count) {}
  int32_t GetCount() override { return count_; }

 private:
  int32_t count_;
};

// One listener on each level, as a screen showing the tab, the panel and the item would have.
void Listen(tv::RedDotManager& manager, Badge* badges) {
  manager.AddListen("Adventure", badges[0].Callback());
  manager.AddListen("Adventure/AdventureTrials", badges[1].Callback());
  manager.AddListen(kPath, badges[2].Callback());
}

void BM_SetRedDotValue(benchmark::State& state) {
  tv::RedDotManager manager;
  Badge badges[3];
  Listen(manager, badges);
  int32_t count = 0;
  for (auto _ : state) {
    count ^= 1;
    manager.SetRedDotValue(kPath, count);
  }
  benchmark::DoNotOptimize(badges[0].shown);
}
BENCHMARK(BM_SetRedDotValue);

void BM_ValueIncrease(benchmark::State& state) {
  tv::RedDotManager manager;
  Badge badges[3];
  Listen(manager, badges);
  const std::shared_ptr<tv::RedDotNode> leaf = manager.GetNode(kPath);
  int32_t change = 1;
  for (auto _ : state) {
    leaf->ValueIncrease(change);
    change = -change;
  }
  benchmark::DoNotOptimize(badges[0].shown);
}
BENCHMARK(BM_ValueIncrease);

// 300 providers (about the crew rows, collections and dungeon kinds of a full table), on a fresh tree
// each time as at a login.
void BM_CheckAll300(benchmark::State& state) {
  std::vector<std::string> paths;
  for (int32_t i = 0; i < 300; ++i) paths.push_back("Crew/CrewMainItem_" + std::to_string(10001 + i));
  tv::RedDotManager manager;
  for (auto _ : state) {
    state.PauseTiming();
    manager.ClearAll();
    for (int32_t i = 0; i < 300; ++i) manager.AddCheck(paths[i], std::make_shared<CountCheck>(i % 3));
    state.ResumeTiming();
    manager.CheckAll();
  }
  benchmark::DoNotOptimize(manager.GetNode(paths[0]));
}
BENCHMARK(BM_CheckAll300);

}  // namespace

BENCHMARK_MAIN();
