// Costs the player pays per change and per upload: a whole-inventory save (read the stored version,
// write the JSON, encipher, commit to the preference file) and one upload batch of 24 records.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "SaveWorld.h"
#include "data/DataCenterProp.h"
#include "data/GameSaveManager.h"
#include "data/IHttpMsgReq.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/FrameworkEntry.h"

namespace {

namespace fs = std::filesystem;

// The server link answering every upload at once.
class InstantServer : public tv::IHttpMsgReq {
 public:
  bool SendGameSave(const tv::OrderedMap<std::string, std::string>& updateSave) override {
    benchmark::DoNotOptimize(updateSave.size());
    tv::FrameworkEntry::GetModule<tv::GameSaveManager>()->OnSendGameSaveSuccess(updateSave);
    return true;
  }
};

using bench_support::TemporaryFolder;

// A runtime with the preference store in a fresh temporary folder, removed afterwards.
class World {
 public:
  World() : save_(engine::PreferenceStore::OpenFile(folder_.path() / engine::PreferenceStore::kFileName)) {
    save_.runtime().SetService<tv::IHttpMsgReq>(std::make_shared<InstantServer>());
  }

 private:
  TemporaryFolder folder_;
  bench_support::SaveWorld save_;
};

void BM_SaveInventoryOf300Items(benchmark::State& state) {
  World world;
  tv::DataCenterProp props;
  for (int32_t id = 1; id <= 300; ++id) {
    tv::DataProp& prop = props.m_dicProps[id * 7];
    prop.InitData(id * 7, id, 0);
    prop.AddNum(1'800'000'000 + id, 3);
    props.m_dicObtain[id * 7] = id * 11;
    props.m_dicTypeObtain[id % 19] += id;
  }
  for (auto _ : state) props.Save();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveInventoryOf300Items)->Unit(benchmark::kMicrosecond);

void BM_SendGameSaveOf24PendingRecords(benchmark::State& state) {
  World world;
  auto saves = tv::FrameworkEntry::GetModule<tv::GameSaveManager>();
  std::string record = "{";
  for (int i = 0; i < 100; ++i)
    record += "\"field" + std::to_string(i) + "\":" + std::to_string(i * 37) + ",";
  record += "\"end\":0}";
  for (auto _ : state) {
    state.PauseTiming();
    for (int key = 0; key < 25; ++key)
      if (key != static_cast<int>(tv::EGameSaveType::UserData))
        saves->SaveLocalData(static_cast<tv::EGameSaveType>(key), record);
    state.ResumeTiming();
    saves->SendGameSave();
  }
  state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BM_SendGameSaveOf24PendingRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
