// Costs of the preference store on a real file: each write is a committed transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A store in a fresh temporary folder, removed afterwards.
class TempStore {
 public:
  TempStore() {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real folder name afterwards. Each store gets its own folder and starts empty.
    std::string pattern = (fs::temp_directory_path() / "tv-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    store_ = PreferenceStore::OpenFile(folder_ / PreferenceStore::kFileName);
  }
  ~TempStore() {
    // The store is closed first, so its file is no longer in use when the folder is removed. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    store_.reset();
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  PreferenceStore& operator*() { return *store_; }
  PreferenceStore* operator->() { return store_.get(); }

 private:
  fs::path folder_;
  std::unique_ptr<PreferenceStore> store_;
};

void BM_TenThousandWritesOf200Bytes(benchmark::State& state) {
  TempStore store;
  std::vector<std::string> keys;
  // The keys are built before the loop, so the timing covers the writes and not the making of
  // strings.
  for (int i = 0; i < 10000; ++i) keys.push_back("key" + std::to_string(i));
  std::string value(200, 'v');
  for (auto _ : state) {
    for (const std::string& key : keys)
      if (!store->SetText(key, value)) state.SkipWithError("write failed");
    // Changes the first character after each pass, 'v' to 'w' and so on, so that the next pass
    // writes a value different from the stored one.
    ++value[0];
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_TenThousandWritesOf200Bytes)->Unit(benchmark::kMillisecond);

void BM_WriteOf1MiB(benchmark::State& state) {
  TempStore store;
  std::string value(1 << 20, 'a');
  for (auto _ : state) {
    if (!store->SetText("save", value)) state.SkipWithError("write failed");
    // Switches between 'a' and 'b', so each write differs from the one before while the size stays
    // at 1,048,576 bytes.
    value[0] = value[0] == 'a' ? 'b' : 'a';
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(value.size()));
}
BENCHMARK(BM_WriteOf1MiB)->Unit(benchmark::kMillisecond);

void BM_CachedReadOf200Bytes(benchmark::State& state) {
  TempStore store;
  // Fills the store with 1000 entries before the timing; the loop then reads the same key from
  // their middle again and again.
  for (int i = 0; i < 1000; ++i) store->SetText("key" + std::to_string(i), std::string(200, 'v'));
  const std::string key = "key500";
  for (auto _ : state) benchmark::DoNotOptimize(store->GetText(key));
}
BENCHMARK(BM_CachedReadOf200Bytes);

}  // namespace

BENCHMARK_MAIN();
