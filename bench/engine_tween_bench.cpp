// Frame cost of the tween phase with many tweens running inside sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

// Times Runtime::Step under two tween loads: endless sequences that keep a thousand objects
// moving, and batches of short ones that are built, played out and ended. Both benchmarks make a
// Runtime from these options, take its TweenManager and drive the frames themselves with a fixed
// time step.
RuntimeOptions Options() {
  RuntimeOptions options;
  options.clocks = Clocks::Manual();
  return options;
}

// 1,000 endless yoyo sequences of five joined tweens each: 5,000 tweens moving every frame.
void BM_FiveThousandTweensInSequences(benchmark::State& state) {
  Runtime runtime(Options());
  TweenManager& tweens = TweenManager::Of(runtime);
  // Sized once and not resized, because the callbacks below keep pointers to its elements and a
  // reallocation would leave them dangling.
  std::vector<float> values(1000, 0.0f);
  for (int i = 0; i < 1000; ++i) {
    Transform& t = runtime.CreateObject("mover")->GetTransform();
    float* value = &values[static_cast<size_t>(i)];
    Sequence s = tweens.NewSequence();
    // The wait runs from 0 to 0.06 s, so the sequences do not all turn round together; i = 10
    // gives 10 % 7 = 3, or 0.03 s.
    s.AppendWait(0.01f * static_cast<float>(i % 7))
        .Append(TransformTween::LocalMove(t, Vector3{1, 2, 3}, 1.0f))
        .Join(TransformTween::Scale(t, 2.0f, 0.8f))
        .Join(TransformTween::LocalRotateZ(t, 90.0f, 0.9f))
        .Join(TransformTween::LocalJump(t, Vector3{0, 0, 1}, 1.0f, 2, 1.0f).SetEase(Ease::InCubic))
        .Join(tweens.Value(0.0f, 1.0f, 1.0f, [value](float v) { *value = v; }))
        .AppendCall([] {})
        .SetLoops(-1, LoopType::Yoyo);
  }
  // One untimed frame, which keeps the cost of first starting the sequences out of the
  // measurement.
  runtime.Step(1.0 / 60.0);
  for (auto _ : state) {
    runtime.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_FiveThousandTweensInSequences)->Unit(benchmark::kMicrosecond);

// Making, running and finishing short sequences, as window animations do.
void BM_ShortLivedSequences(benchmark::State& state) {
  Runtime runtime(Options());
  TweenManager& tweens = TweenManager::Of(runtime);
  Transform& t = runtime.CreateObject("window")->GetTransform();
  int completions = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      Sequence s = tweens.NewSequence();
      s.Append(TransformTween::Scale(t, 1.1f, 0.2f))
          .Join(TransformTween::Move(t, Vector3{1, 1, 0}, 0.2f))
          .AppendCall([] {})
          .Append(TransformTween::Scale(t, 1.0f, 0.1f))
          .OnKill([&completions] { ++completions; });
    }
    // Seven steps of 0.05 s make 0.35 s, past the 0.2 + 0.1 s the sequences play, so a batch is
    // over before the next is built.
    for (int frame = 0; frame < 7; ++frame) runtime.Step(0.05);
  }
  benchmark::DoNotOptimize(completions);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ShortLivedSequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
