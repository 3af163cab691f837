// Costs of the helpers on hot paths: reward-text splitting at table load, count-down texts every frame,
// abbreviated amounts, the gzip + Base64 envelope of every request and upload, and weighted picks.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "framework/ResLoader.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "framework/WeightsLibrary.h"

namespace {

// Times text and time helpers, the packing of large JSON, weighted picks and cached table reads.
// Most inputs are built before the loop, so the helper call is nearly all that is timed, and
// several loops vary their argument to cover more than one output form. The benchmarks that need a
// Runtime take it from these options, whose manual clock starts at a fixed instant.
engine::RuntimeOptions ManualOptions() {
  engine::RuntimeOptions options;
  // The remaining-time benchmark uses this same start value, divided by 1,000 for the server time
  // and by 1,000,000 for the deadlines.
  options.clocks = engine::Clocks::Manual(1'767'225'600'000'000, 8 * 3600);
  return options;
}

void BM_SplitStrToIntArr2_200Rows(benchmark::State& state) {
  std::string text;
  // Rows are joined by a bar and fields by a comma; row 3 reads 10003,21.
  for (int i = 0; i < 200; ++i)
    text += (i ? "|" : "") + std::to_string(10000 + i) + "," + std::to_string(i * 7);
  for (auto _ : state) benchmark::DoNotOptimize(tv::UtilString::SplitStrToIntArr2(text, "|", ","));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitStrToIntArr2_200Rows);

void BM_ConvertSeconds2(benchmark::State& state) {
  int64_t seconds = 0;
  // The range passes four days, so short and long durations both occur.
  for (auto _ : state) benchmark::DoNotOptimize(tv::UtilString::ConvertSeconds2(seconds++ % 400000, 2));
}
BENCHMARK(BM_ConvertSeconds2);

void BM_GetRemainTimeStr(benchmark::State& state) {
  engine::Runtime runtime(ManualOptions());
  // Gives a server time equal to the clock's start, so the two agree before the loop.
  tv::UtilTime::JuageServerTimeOffset(1'767'225'600'000, runtime);
  int32_t offset = 0;
  // Deadlines lie from 0 to 199,999 s after the start, then repeat.
  for (auto _ : state)
    benchmark::DoNotOptimize(tv::UtilString::GetRemainTimeStr(1'767'225'600 + offset++ % 200000, 1, runtime));
}
BENCHMARK(BM_GetRemainTimeStr);

void BM_GetShowNum(benchmark::State& state) {
  int64_t number = 1000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tv::Util::GetShowNum(number, false, 1));
    // Walks through sizes from thousands to about 10^12: 1,000, 8,000, 57,000 and so on. The
    // product stays near 7 * 10^12 at most, far below the 64-bit limit.
    number = number * 7 % 999'999'999'999 + 1000;
  }
}
BENCHMARK(BM_GetShowNum);

void BM_GzipBase64Envelope_100KB(benchmark::State& state) {
  std::string json = "{\"records\":[";
  for (int i = 0; json.size() < 100 * 1024; ++i)
    json += "{\"id\":" + std::to_string(i) + ",\"name\":\"船员" + std::to_string(i % 97) +
            "\",\"lv\":" + std::to_string(i % 60) + "},";
  // The empty object follows the last row's comma and keeps the JSON valid.
  json += "{}]}";
  for (auto _ : state) {
    const std::string packed = tv::UtilString::GZipCompress(json);
    benchmark::DoNotOptimize(tv::UtilString::GZipUncompress(packed));
  }
  // Counts the plain JSON once, though a round both packs and unpacks it.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_GzipBase64Envelope_100KB);

void BM_WeightedPick(benchmark::State& state) {
  engine::Runtime runtime(ManualOptions());
  std::string data;
  // Thirty entries with weights cycling from 1 to 9: 100,1 then 101,2, and back to weight 1 at
  // 109.
  for (int i = 0; i < 30; ++i)
    data += (i ? ";" : "") + std::to_string(100 + i) + "," + std::to_string(1 + i % 9);
  const tv::WeightsLibrary library(data, "bench", 1);
  for (auto _ : state) benchmark::DoNotOptimize(library.Random(runtime));
}
BENCHMARK(BM_WeightedPick);

// A table read again after its first load comes from the asset store's cache.
void BM_CachedLoadText(benchmark::State& state) {
  engine::Runtime runtime(ManualOptions());
  runtime.Service<engine::AssetStore>().SetRoot(TV_BENCH_ASSET_ROOT);
  // The first read goes before the loop, and after the root is set, so that the timed reads find
  // the text in the cache.
  tv::ResLoader::LoadText("Config/world_param.txt");
  for (auto _ : state) benchmark::DoNotOptimize(tv::ResLoader::LoadText("Config/world_param.txt"));
}
BENCHMARK(BM_CachedLoadText);

}  // namespace

BENCHMARK_MAIN();
