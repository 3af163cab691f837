// The framework core's hot paths: module lookups from hundreds of call sites, the per-frame pass,
// formatting, and the event pool's steady-state add and remove.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "framework/DefaultTextHelper.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkMultiDictionary.h"
#include "framework/Register.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilityText.h"

namespace {

// Times module lookup by type and by type information, the update pass over 25 modules, text
// formatting, and adding to and removing from the multi-value dictionary. These names give the
// BenchManager instantiations their class names, which lets one of them be found again by name.
// The module benchmarks share the static FrameworkEntry: SetUpModules clears and refills it, and
// each benchmark shuts it down when its loop is over.
constexpr std::array<std::string_view, 25> kNames = {
    "BenchManager0",  "BenchManager1",  "BenchManager2",  "BenchManager3",  "BenchManager4",
    "BenchManager5",  "BenchManager6",  "BenchManager7",  "BenchManager8",  "BenchManager9",
    "BenchManager10", "BenchManager11", "BenchManager12", "BenchManager13", "BenchManager14",
    "BenchManager15", "BenchManager16", "BenchManager17", "BenchManager18", "BenchManager19",
    "BenchManager20", "BenchManager21", "BenchManager22", "BenchManager23", "BenchManager24"};

// Priorities as in the game: one at 7, one at 1, one at -2, the rest 0.
template <int N>
class BenchManager : public tv::FrameworkModule {
 public:
  using ClassNameOwner = BenchManager;
  using ClassBases = tv::BaseList<tv::FrameworkModule>;
  // N indexes kNames, so a module number of 25 or more would not compile.
  static constexpr tv::ClassName kClassName{kNames[N], false};
  int32_t Priority() const override { return N == 0 ? 7 : N == 1 ? 1 : N == 24 ? -2 : 0; }
  // The sum gives the update pass a real write for every module.
  void Update(float elapse, float) override { total_ += elapse; }
  void Shutdown() override {}

 private:
  float total_ = 0;
};

// The comma folds run from left to right: first all types are registered, then GetModule is called
// for numbers 0 to 24 in turn, which brings the modules into being.
template <int... N>
void CreateAll(std::integer_sequence<int, N...>) {
  (tv::Register<BenchManager<N>>(), ...);
  (tv::FrameworkEntry::GetModule<BenchManager<N>>(), ...);
}

// 25 modules in the registry; the looked-up one stands last but one (the last 0-priority module).
void SetUpModules() {
  tv::framework::RegisterTypes();
  // The registry is static and the library may run a benchmark function several times, so modules
  // left from before are dropped first.
  tv::FrameworkEntry::Shutdown();
  CreateAll(std::make_integer_sequence<int, 25>());
}

void BM_GetModuleTyped(benchmark::State& state) {
  SetUpModules();
  for (auto _ : state) benchmark::DoNotOptimize(tv::FrameworkEntry::GetModule<BenchManager<23>>());
  tv::FrameworkEntry::Shutdown();
}
BENCHMARK(BM_GetModuleTyped);

void BM_GetModuleByType(benchmark::State& state) {
  SetUpModules();
  // The search by name is done once here, leaving the module lookup alone in the loop.
  const engine::TypeInfo* type = tv::Utility::Assembly::GetType(kNames[23]);
  for (auto _ : state) benchmark::DoNotOptimize(tv::FrameworkEntry::GetModule(type));
  tv::FrameworkEntry::Shutdown();
}
BENCHMARK(BM_GetModuleByType);

void BM_UpdatePass(benchmark::State& state) {
  SetUpModules();
  for (auto _ : state) tv::FrameworkEntry::Update(0.016f, 0.016f);
  tv::FrameworkEntry::Shutdown();
}
BENCHMARK(BM_UpdatePass);

void BM_Format(benchmark::State& state) {
  const bool helper = state.range(0) != 0;
  // A null helper measures Format with none installed.
  tv::Utility::Text::SetTextHelper(helper ? std::make_shared<tv::DefaultTextHelper>() : nullptr);
  if (state.range(1) == 1) {
    for (auto _ : state)
      benchmark::DoNotOptimize(tv::Utility::Text::Format("Can not find module '{0}'.", 42));
  } else {
    const std::string unit = "h";
    // D2 pads to two digits, so the four arguments read 07h05m.
    for (auto _ : state)
      benchmark::DoNotOptimize(tv::Utility::Text::Format("{0:D2}{1}{2:D2}{3}", 7, unit, 5, "m"));
  }
  // The helper is a static setting and would otherwise carry over into the next run.
  tv::Utility::Text::SetTextHelper(nullptr);
}
// (helper installed, argument count)
BENCHMARK(BM_Format)->Args({0, 1})->Args({1, 1})->Args({0, 4})->Args({1, 4});

void BM_MultiDictionaryAddRemove(benchmark::State& state) {
  tv::FrameworkMultiDictionary<int32_t, std::shared_ptr<int>> handlers;
  std::array<std::shared_ptr<int>, 8> values;
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = std::make_shared<int>(static_cast<int>(i));
    // Eight values fall under four keys, two to a key: key 2 holds values 2 and 6, and the extra
    // one below joins them as a third.
    handlers.Add(static_cast<int32_t>(i % 4), values[i]);
  }
  const auto extra = std::make_shared<int>(99);
  for (auto _ : state) {
    handlers.Add(2, extra);
    // Taking the extra value out again leaves the dictionary as it was, so its size stays steady
    // over the run.
    benchmark::DoNotOptimize(handlers.Remove(2, extra));
  }
}
BENCHMARK(BM_MultiDictionaryAddRemove);

}  // namespace

BENCHMARK_MAIN();
