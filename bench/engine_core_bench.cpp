// Frame-step and lookup costs of the engine core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;

class Ticker : public Behaviour {
 public:
  int ticks = 0;
  bool withRoutine = false;

 protected:
  // Reads withRoutine, so the flag has to be set before Start runs. The step benchmark sets it
  // right after AddComponent and before the first Step.
  void Start() override {
    if (withRoutine) StartRoutine(Wait());
  }
  void Update() override { ++ticks; }

 private:
  // Never finishes: it sleeps, wakes and sleeps again. With steps of 0.016 s a wait of 5 s lasts
  // about 313 frames, so in most frames the routine is only waiting.
  Routine Wait() {
    while (true) co_await WaitSeconds{5.0};
  }
};

// A behaviour whose member is bound to a signal.
class Counter : public Behaviour {
 public:
  int64_t total = 0;
  void Add(int value) { total += value; }
};

// Each N makes a distinct component type, which lets one object carry many different components
// without writing a class for each.
template <int N>
class Marker : public Component {};

RuntimeOptions Options() {
  RuntimeOptions options;
  options.clocks = Clocks::Manual();
  return options;
}

void BM_StepTenThousandBehaviours(benchmark::State& state) {
  Runtime runtime(Options());
  for (int i = 0; i < 10000; ++i) {
    Object* o = runtime.CreateObject("o");
    // Even indexes get a routine, so 5000 of the 10000 behaviours have a waiting coroutine besides
    // their Update.
    o->AddComponent<Ticker>()->withRoutine = (i % 2) == 0;
  }
  // An untimed first frame takes the one-off Start calls and routine starts, leaving steady frames
  // for the loop.
  runtime.Step(0.016);
  for (auto _ : state) runtime.Step(0.016);
}
BENCHMARK(BM_StepTenThousandBehaviours);

void BM_GetComponentOnTwentyComponents(benchmark::State& state) {
  Runtime runtime(Options());
  Object* o = runtime.CreateObject("o");
  o->AddComponent<Marker<0>>();
  o->AddComponent<Marker<1>>();
  o->AddComponent<Marker<2>>();
  o->AddComponent<Marker<3>>();
  o->AddComponent<Marker<4>>();
  o->AddComponent<Marker<5>>();
  o->AddComponent<Marker<6>>();
  o->AddComponent<Marker<7>>();
  o->AddComponent<Marker<8>>();
  o->AddComponent<Marker<9>>();
  o->AddComponent<Marker<10>>();
  o->AddComponent<Marker<11>>();
  o->AddComponent<Marker<12>>();
  o->AddComponent<Marker<13>>();
  o->AddComponent<Marker<14>>();
  o->AddComponent<Marker<15>>();
  o->AddComponent<Marker<16>>();
  o->AddComponent<Marker<17>>();
  // Added after the 18 markers, so a search in order of addition meets it last.
  o->AddComponent<Ticker>();
  for (auto _ : state) benchmark::DoNotOptimize(o->GetComponent<Ticker>());
}
BENCHMARK(BM_GetComponentOnTwentyComponents);

void BM_RefAccess(benchmark::State& state) {
  Runtime runtime(Options());
  // The target is created once and stays alive, so the loop measures access to a valid reference
  // and not to a lost one.
  Ref<Object> ref(runtime.CreateObject("o"));
  for (auto _ : state) benchmark::DoNotOptimize(ref.Get());
}
BENCHMARK(BM_RefAccess);

void BM_ChildOnDepthSixPath(benchmark::State& state) {
  Runtime runtime(Options());
  Object* root = runtime.CreateObject("root");
  Object* parent = root;
  const char* names[] = {"a", "b", "c", "d", "e", "f"};
  for (const char* name : names) {
    // Five children named "x" are created before the named one at each level, so a search in child
    // order passes five wrong names for each of the six path parts.
    for (int sibling = 0; sibling < 5; ++sibling) runtime.CreateObject("x", parent);
    parent = runtime.CreateObject(name, parent);
  }
  for (auto _ : state) benchmark::DoNotOptimize(root->GetTransform().Child("a/b/c/d/e/f"));
}
BENCHMARK(BM_ChildOnDepthSixPath);

// One dispatch to 100 member bindings whose owners are behaviours (per dispatch, not per listener).
void BM_SignalOfHundredMemberBindings(benchmark::State& state) {
  Runtime runtime(Options());
  // Declared after the runtime and so destroyed before it: the bindings are gone before the
  // counters they point to.
  Signal<int> signal;
  std::vector<Counter*> counters;
  for (int i = 0; i < 100; ++i) {
    Counter* counter = runtime.CreateObject("o")->AddComponent<Counter>();
    counters.push_back(counter);
    signal.Add(Bind<&Counter::Add>(counter));
  }
  for (auto _ : state) signal.Invoke(1);
  benchmark::DoNotOptimize(counters.front()->total);
  // Counts listener calls, 100 for each Invoke, while the reported time is for the whole dispatch.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SignalOfHundredMemberBindings);

}  // namespace

BENCHMARK_MAIN();
