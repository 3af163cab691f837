// The crew badges' heaviest path: an item event (gold) that refreshes the badge of every owned crew
// member, 200 of them seated, each badge pricing a level step and a star step against the inventory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "SaveWorld.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/PlayerEventArgs.h"
#include "ship/DataCenterBoat.h"
#include "ui/RedDotComponent.h"
#include "ui/RegisterRedDotTypes.h"

namespace {

using bench_support::LinkAll;
using bench_support::Rows;

constexpr int32_t kCrew = 200;
// Crew ids run from 10001 to 10200; the fragment items further down sit 10000 above them, from
// 20001 to 20200.
constexpr int32_t kFirstId = 10001;

class World {
 public:
  World() : save_(engine::PreferenceStore::InMemory()) {
    tv::ui::RegisterRedDotTypes();
    tables_.roleList.LoadContent(Rows("roleId\troleName\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill"
                                      "\tquality\tgrowAttack\tgrowHP\t"
                                      "modelName",
                                      kCrew,
                                      [](int32_t i) {
                                        // Quality cycles through 1 to 4 with the index: crew 10001
                                        // gets 1, 10004 gets 4 and 10005 starts again at 1.
                                        return std::to_string(kFirstId + i) +
                                               "\tcat\t5|6\t100\t300\t1001|1002\t" +
                                               std::to_string(1 + i % 4) + "\t0.1\t0.15\tcat";
                                      }),
                                 runtime_);
    // Each of the five star rows asks for 30 of item 10 and 5000 of item 1, the gold. Only the
    // growth cell differs, rising from 100 to 180 in steps of 20.
    tables_.roleStarList.LoadContent(Rows("starLevel\tneedProp\tgrowupAttribute\tskillPoint", 5,
                                          [](int32_t i) {
                                            return std::to_string(i + 1) + "\t10,30;1,5000\t" +
                                                   std::to_string(100 + 20 * i) + "\t1";
                                          }),
                                     runtime_);
    // Level steps cost an item nobody holds, so every badge goes on to price the star.
    tables_.roleLevelList.LoadContent(
        Rows("roleLevel\tneedProp", 30, [](int32_t i) { return std::to_string(i + 1) + "\t1101,1"; }),
        runtime_);
    tables_.userLevelList.LoadContent("level\texp\troleLevel\tpropNumLimit\n1\t100\t20\t\n", runtime_);
    // These are the two skills that each crew row names in its listSkill cell, so the ids must
    // stay in step with the "1001|1002" above.
    tables_.skillList.LoadContent(
        "skillId\tskillName\tskillType\tmaxLevel\tcondition\tfightingCapacity\n"
        "1001\ta\t1\t3\t0\t1,10;2,20\n1002\tb\t2\t3\t3;5,2\t1,10;2,20\n",
        runtime_);
    std::string props = "propId\tpropName\ttype\n10\tstar\t5\n1101\tbook\t11\n";
    for (int32_t i = 0; i < kCrew; ++i) props += std::to_string(kFirstId + 10000 + i) + "\tfragment\t4\n";
    tables_.propList.LoadContent(props, runtime_);
    // Linking comes after the last load because the rows refer to one another by id across tables,
    // as crew rows do to skills.
    LinkAll({&tables_.roleList, &tables_.roleStarList, &tables_.roleLevelList, &tables_.userLevelList,
             &tables_.skillList, &tables_.propList});

    // This component and the next are reached later through their static instance, so both must
    // exist before CheckAll below and before the benchmark fires its event.
    runtime_.CreateObject("Event")->AddComponent<tv::EventComponent>();
    runtime_.CreateObject("RedDot")->AddComponent<tv::RedDotComponent>();
    dataCenter_ = runtime_.CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    dataCenter_->m_dataCenterUser->SetUserId(1234);
    tv::DataCenterRole& roster = *dataCenter_->m_dataCenterRole;
    for (int32_t i = 0; i < kCrew; ++i) {
      tv::BaseRole& role = roster.dicRoles[kFirstId + i];
      role.Init(kFirstId + i);
      role.roleSkillPoint = 0;
    }
    // Exactly the 30 pieces one star step asks for. With this half of the price always met, gold
    // alone decides: 5000 covers the step and 0 does not. Nothing here spends the pieces, so one
    // stock serves all 200 badges.
    dataCenter_->m_dataCenterProp->AddProp(10, 30, tv::PropSource::None, 0, true);
    roster.Load();
    std::vector<int32_t> crew;
    for (int32_t i = 0; i < kCrew; ++i) crew.push_back(kFirstId + i);
    bench_support::SeatOnFullShip(tables_, runtime_, *dataCenter_, crew);
    // A full check before timing starts, so the loop measures refreshes and not the first
    // evaluation.
    tv::RedDotComponent::instance->CheckAll();
  }
  tv::DataCenter& dataCenter() { return *dataCenter_; }

 private:
  bench_support::SaveWorld save_;
  // Bound from save_, so it must stay declared after it. The tables below are destroyed before the
  // runtime they were loaded with.
  engine::Runtime& runtime_ = save_.runtime();
  tv::ConfigTables tables_;
  tv::DataCenter* dataCenter_ = nullptr;
};

// Gold moves between 0 and 5000, so every badge flips between 0 and 1 and the tab moves by 200.
void BM_AllCrewBadgesAfterAGoldEvent(benchmark::State& state) {
  // Built outside the timed loop, so filling the tables and seating the crew do not count.
  World world;
  tv::DataCenterUser& user = *world.dataCenter().m_dataCenterUser;
  int32_t gold = 0;
  for (auto _ : state) {
    // Starting from 0, the first round sets 5000, the second 0, and so on.
    gold = 5000 - gold;
    // The balance is written before the event goes out, so a badge that reads it while handling
    // the event sees the new amount.
    user.m_iGold = gold;
    tv::EventComponent::instance->Fire(nullptr, tv::PropChangeEventArgs::Create(1, 0, gold, gold, 0));
    // Kept inside the timed loop so that event handling left to the framework's update is counted
    // too; zero elapsed time is passed in.
    tv::FrameworkEntry::Update(0, 0);
  }
  // The path spells out the first crew id, so it has to change together with kFirstId.
  const auto node = tv::RedDotComponent::instance->GetNode("Crew/CrewMainItem_10001");
  benchmark::DoNotOptimize(node->GetCount());
  // One item is one crew badge, so each round adds 200 and the reported rate reads as badges per
  // second.
  state.SetItemsProcessed(state.iterations() * kCrew);
}
BENCHMARK(BM_AllCrewBadgesAfterAGoldEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
