// The framework flow's hot paths: a frame's event drain, the subscription churn of windows that
// subscribe on every show, the state-machine pass over a port full of crew, and machine data access.
#include <benchmark/benchmark.h>

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/EventPool.h"
#include "framework/FsmManager.h"
#include "framework/FsmState.h"
#include "framework/GameEventArgs.h"
#include "framework/IEventManager.h"
#include "framework/Register.h"
#include "framework/Variables.h"

namespace {

// Times an event pool and state machines under loads like those of a running game. The event
// benchmarks subscribe BenchListener objects to this event's id, then either fire a batch and
// drain it with Update, or subscribe and unsubscribe in rounds. The machine benchmarks use a
// BenchOwner with one BenchState, updated through a manager in one case and used as a plain data
// store in the other.
class BenchEventArgs final : public tv::GameEventArgsWithId<9901> {};

struct BenchListener {
  void OnEvent(const std::any& /*sender*/, const std::shared_ptr<tv::GameEventArgs>& e) {
    benchmark::DoNotOptimize(e.get());
    ++calls;
  }
  // Makes a new delegate on every call. Check and Unsubscribe are handed such fresh copies, so
  // they depend on two delegates bound to the same listener and method comparing equal.
  tv::GameEventHandler Handler() { return engine::Bind<&BenchListener::OnEvent>(this); }
  int64_t calls = 0;
};

// Allowing several handlers on one id is essential here, as all listeners subscribe to the same
// event.
constexpr tv::EventPoolMode kGameMode =
    tv::EventPoolMode::AllowNoHandler | tv::EventPoolMode::AllowMultiHandler;

void BM_FireAndDrain1000EventsOver10Handlers(benchmark::State& state) {
  tv::EventPool<tv::GameEventArgs> pool(kGameMode);
  std::array<BenchListener, 10> listeners;
  for (BenchListener& listener : listeners) pool.Subscribe(BenchEventArgs::EventId, listener.Handler());
  for (auto _ : state) {
    // The whole batch is fired before the drain, so one Update has 1,000 events to deliver to ten
    // listeners: 10,000 calls.
    for (int i = 0; i < 1000; ++i) pool.Fire(std::any(), std::make_shared<BenchEventArgs>());
    pool.Update(0, 0);
  }
  // Counts events, not handler calls.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FireAndDrain1000EventsOver10Handlers);

void BM_SubscribeUnsubscribeChurnOf100Handlers(benchmark::State& state) {
  tv::EventPool<tv::GameEventArgs> pool(kGameMode);
  std::array<BenchListener, 100> listeners;
  for (auto _ : state) {
    for (BenchListener& listener : listeners) {
      // As EventComponent does with checkRepeat.
      if (!pool.Check(BenchEventArgs::EventId, listener.Handler()))
        pool.Subscribe(BenchEventArgs::EventId, listener.Handler());
    }
    // Empties the pool again, so every round starts alike: the first Check meets no handlers and
    // the last meets 99.
    for (BenchListener& listener : listeners) pool.Unsubscribe(BenchEventArgs::EventId, listener.Handler());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SubscribeUnsubscribeChurnOf100Handlers);

class BenchOwner {
 public:
  TV_CLASS(BenchOwner);
};

class BenchState final : public tv::FsmState<BenchOwner> {
 public:
  TV_CLASS(BenchState, tv::FsmState<BenchOwner>);
  float total = 0;

 protected:
  void OnUpdate(tv::IFsm<BenchOwner>* /*fsm*/, float elapseSeconds, float /*realElapseSeconds*/) override {
    total += elapseSeconds;
  }
};

void BM_FsmManagerUpdateOver200Machines(benchmark::State& state) {
  tv::Register<BenchOwner>();
  tv::FsmManager manager;
  BenchOwner owner;
  for (int i = 0; i < 200; ++i) {
    // Built inside the loop so that each machine has a state object of its own.
    const std::vector<std::shared_ptr<tv::FsmState<BenchOwner>>> states{std::make_shared<BenchState>()};
    // The number in the name keeps 200 machines of one owner type apart, and Start puts them in a
    // state before the first Update.
    manager.CreateFsm<BenchOwner>("RoleAI" + std::to_string(i), &owner, states)->Start<BenchState>();
  }
  for (auto _ : state) manager.Update(0.016f, 0.016f);
  state.SetItemsProcessed(state.iterations() * 200);
  // The owner was declared after the manager and is destroyed before it, so the machines are ended
  // here while their owner still exists.
  manager.Shutdown();
}
BENCHMARK(BM_FsmManagerUpdateOver200Machines);

void BM_SetDataGetData(benchmark::State& state) {
  tv::Register<BenchOwner>();
  BenchOwner owner;
  const std::vector<std::shared_ptr<tv::FsmState<BenchOwner>>> states{std::make_shared<BenchState>()};
  // Made without a manager and not started, since storing and reading data needs no running state.
  const auto fsm = tv::Fsm<BenchOwner>::Create("", &owner, states);
  int32_t caseId = 0;
  for (auto _ : state) {
    // The value changes on every round, so a store never repeats the one before.
    fsm->SetData<tv::VarInt32>("CurrentCaseId", ++caseId);
    benchmark::DoNotOptimize(tv::ValueOf(fsm->GetData<tv::VarInt32>("CurrentCaseId")));
  }
}
BENCHMARK(BM_SetDataGetData);

}  // namespace

BENCHMARK_MAIN();
