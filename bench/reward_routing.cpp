// The reward routing's two heavy paths: a 50-entry mixed reward list converted and granted (items,
// crew, antiques, random boxes, fragments and antique currency; every grant saves its record), and the
// lobby entry's load of all 24 registered save records.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "crew/RegisterRoleCollectTypes.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "sailing/RegisterSailingTypes.h"

namespace {

using bench_support::LinkAll;
using bench_support::Rows;

// These counts fix the id ranges that the tables and MixedRewards share: items 100 to 119, crew
// 10001 to 10010 with fragments 20001 to 20010, and antiques 30001 to 30010.
constexpr int32_t kItems = 20;
constexpr int32_t kCrew = 10;
constexpr int32_t kAntiques = 10;

// Holds a small account with hand-written tables. The event component is created before the data
// centre, and the user id is set before either benchmark grants, saves or loads.
class World {
 public:
  World() : save_(engine::PreferenceStore::InMemory()) {
    tv::crew::RegisterRoleCollectTypes();
    tv::sailing::RegisterSailingTypes();
    std::string props = "propId\tpropName\tquality\ttype\ticon\tuseReward\n";
    for (int32_t i = 0; i < kItems; ++i) props += std::to_string(100 + i) + "\titem\t1\t3\ticon\t\n";
    for (int32_t i = 0; i < kCrew; ++i) props += std::to_string(20001 + i) + "\tfragment\t2\t4\ticon\t\n";
    // The box's reward cell starts its three entries with 100, 101 and 102, all ids that the item
    // loop above has put into the same table.
    props += "6101\tbox\t3\t19\ticon\t100,1,10;101,1,0;102,1,30\n";
    tables_.propList.LoadContent(props, runtime_);
    tables_.roleList.LoadContent(Rows("roleId\troleName\tquality\tmodelName", kCrew,
                                      [](int32_t i) { return std::to_string(10001 + i) + "\tcat\t2\tcat"; }),
                                 runtime_);
    tables_.roleStarList.LoadContent("starLevel\tneedProp\tgrowupAttribute\tskillPoint\n1\t10,30\t100\t1\n",
                                     runtime_);
    tables_.collectionList.LoadContent(
        Rows("collectionId\tquality\tshopPrice\ticon\teffect", kAntiques,
             [](int32_t i) { return std::to_string(30001 + i) + "\t1\t100\tic\t1,100;1,200;1,300"; }),
        runtime_);
    // The single row is for quality 1, the quality every antique row above carries.
    tables_.collectionQualityList.LoadContent(
        "quality\tstarMax\tconsumption\trepeatCount\tcomposeCount\n1\t3\t10,100|20,200\t5\t30\n", runtime_);
    LinkAll({&tables_.propList, &tables_.roleList, &tables_.roleStarList, &tables_.collectionList,
             &tables_.collectionQualityList});

    runtime_.CreateObject("Event")->AddComponent<tv::EventComponent>();
    dataCenter_ = runtime_.CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    dataCenter_->m_dataCenterUser->SetUserId(1234);
  }
  tv::DataCenter& dataCenter() { return *dataCenter_; }
  // Queued events are dropped, as the next module update would deliver them.
  void DeliverEvents() { tv::FrameworkEntry::Update(0, 0); }

 private:
  // Declared first because runtime_ is taken from it during construction; being destroyed last, it
  // also outlives the tables.
  bench_support::SaveWorld save_;
  engine::Runtime& runtime_ = save_.runtime();
  tv::ConfigTables tables_;
  tv::DataCenter* dataCenter_ = nullptr;
};

// The entries add up to 20 items, 10 crew, 10 antiques, 5 boxes, 4 of the 40001 range and 1 of id
// 11, which makes 50. Keep that sum if the mix changes, as the file's description relies on it.
std::vector<tv::RewardEntry> MixedRewards() {
  std::vector<tv::RewardEntry> rewards;
  // Counts rise with the id, from 1 of item 100 to 20 of item 119.
  for (int32_t i = 0; i < kItems; ++i) rewards.push_back({100 + i, 1 + i});
  for (int32_t i = 0; i < kCrew; ++i) rewards.push_back({10001 + i, 2});
  for (int32_t i = 0; i < kAntiques; ++i) rewards.push_back({30001 + i, 2});
  // The same id five times over, so the list also holds duplicates that are not merged beforehand.
  for (int32_t i = 0; i < 5; ++i) rewards.push_back({6101, 2});
  for (int32_t i = 0; i < 4; ++i) rewards.push_back({40001 + i, 3});
  rewards.push_back({11, 5});
  return rewards;
}

// The world lives through all passes, so every pass after the first grants to an account that
// already holds the earlier rewards. Conversion, grant and event delivery are all timed.
void BM_ConvertThenGrantAMixedList(benchmark::State& state) {
  World world;
  const std::vector<tv::RewardEntry> rewards = MixedRewards();
  for (auto _ : state) {
    const std::vector<tv::RewardEntry> converted = world.dataCenter().ConvertEntityReward(rewards);
    world.dataCenter().AddEntity(converted, tv::PropSource::MainTask);
    // Emptied on each pass so that queued events do not pile up over the run.
    world.DeliverEvents();
    benchmark::DoNotOptimize(converted.data());
  }
  // Counts reward entries, 50 a pass, so the reported rate is entries per second and not lists per
  // second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rewards.size()));
}
BENCHMARK(BM_ConvertThenGrantAMixedList)->Unit(benchmark::kMicrosecond);

void BM_LoadAllTwentyFourRecords(benchmark::State& state) {
  World world;
  tv::DataCenter& center = world.dataCenter();
  center.InitData();
  // The list goes in without ConvertEntityReward; it is only there to put content into the records
  // before they are saved.
  center.AddEntity(MixedRewards(), tv::PropSource::MainTask);
  world.DeliverEvents();
  // Must come before the loop, since LoadAll is meant to read filled records. The setup is not
  // timed.
  center.SaveAll();
  for (auto _ : state) {
    center.LoadAll();
    benchmark::DoNotOptimize(center.m_dataCenterProp->m_dicProps.size());
  }
  // One item is one registered record, so the rate stays per record if the registered number
  // changes.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(center.m_dataDic.size()));
}
BENCHMARK(BM_LoadAllTwentyFourRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
