// The crew screens' repeated work: the crew list's re-sort and rebuild without entrance after a crew
// change, over 300 crew rows of which 150 are owned, for each sort order; and sorting the bond skills of
// 30 seated crew members.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "crew/DataCenterRole.h"
#include "crew/RegisterTypes.h"
#include "crew/RoleSortCamparator.h"
#include "crew/UIRoleMainWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/RegisterTypes.h"
#include "data/RoleBindingSkill.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/PlayerEventArgs.h"
#include "framework/RegisterTypes.h"
#include "lobby/RegisterTypes.h"
#include "ship/DataCenterBoat.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterCrewWidgetTypes.h"
#include "ui/RegisterItemDetailsTypes.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/RegisterRewardWidgetTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace {

using bench_support::LinkAll;
using bench_support::Rows;

constexpr int32_t kRows = 300;
// The roster takes every second row, ids kFirstId + 2 * i, so this can be at most half of kRows.
// With 150 the last owned id is 10001 + 298 = 10299, inside the table's 10001 to 10300.
constexpr int32_t kOwned = 150;
// A full ship.
constexpr int32_t kSeatedBonds = 28;
constexpr int32_t kFirstId = 10001;

// Falls back to the working directory when TV_SOURCE_DIR is not set, so the benchmark then has to
// be started from the folder that holds "assets".
std::filesystem::path AssetRoot() {
  const char* dir = std::getenv("TV_SOURCE_DIR");
  return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets";
}

// Builds a playable state once per benchmark run, outside the timed loops. The steps depend on
// each other: types, tables, links, asset root, event and data objects, roster, seats, and only
// then the UI, which opens on data that is already complete.
class World {
 public:
  World() : save_(engine::PreferenceStore::InMemory()) {
    // All registration comes before the first table is filled and before any object or prefab is
    // made, since those steps work with the registered types.
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    tv::framework::RegisterTypes();
    tv::data::RegisterTypes();
    tv::ui::RegisterTypes();
    tv::ui::RegisterRedDotTypes();
    tv::ui::RegisterPopupTypes();
    tv::ui::RegisterButtonTypes();
    tv::ui::RegisterItemDetailsTypes();
    tv::ui::RegisterRewardWidgetTypes();
    tv::ui::RegisterCrewWidgetTypes();
    tv::crew::RegisterTypes();
    tv::lobby::RegisterTypes();
    // Every row has a bond skill whose partner is the next crew member.
    tables_.roleList.LoadContent(Rows("roleId\troleName\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill"
                                      "\tquality\tgrowAttack\tgrowHP\t"
                                      "modelName",
                                      kRows,
                                      [](int32_t i) {
                                        // Row 0 reads 10001, cat, 5, 100, 300, "1001|2000", 1,
                                        // 0.1, 0.15, captain. Skill 1001 is shared by the whole
                                        // table, while 2000 + i belongs to one row. Attack repeats
                                        // every 37 rows and quality every 4, so the sort meets
                                        // many equal values.
                                        return std::to_string(kFirstId + i) + "\tcat\t5\t" +
                                               std::to_string(100 + i % 37) + "\t300\t1001|" +
                                               std::to_string(2000 + i) + "\t" + std::to_string(1 + i % 4) +
                                               "\t0.1\t0.15\tcaptain";
                                      }),
                                 runtime_);
    std::string skills =
        "skillId\tskillName\tskillType\tmaxLevel\tcondition\tfightingCapacity\n1001\ta\t1\t3\t0\t1,10\n";
    // The modulo closes the ring: row 0 asks for 10002, and row 299 asks for 10001 + 300 % 300 =
    // 10001. The ids 2000 to 2299 must match the second skill in each role row.
    for (int32_t i = 0; i < kRows; ++i)
      skills += std::to_string(2000 + i) + "\tbond\t2\t3\t1;" + std::to_string(kFirstId + (i + 1) % kRows) +
                "\t1,10\n";
    tables_.skillList.LoadContent(skills, runtime_);
    // Star levels 1 to 5 with growth 100, 120, 140, 160 and 180. The roster below uses 1 + i % 5,
    // so each star level it assigns has a row here.
    tables_.roleStarList.LoadContent(Rows("starLevel\tneedProp\tgrowupAttribute\tskillPoint", 5,
                                          [](int32_t i) {
                                            return std::to_string(i + 1) + "\t10,30;1,5000\t" +
                                                   std::to_string(100 + 20 * i) + "\t1";
                                          }),
                                     runtime_);
    tables_.roleLevelList.LoadContent(
        Rows("roleLevel\tneedProp", 30, [](int32_t i) { return std::to_string(i + 1) + "\t1,100"; }),
        runtime_);
    // The single user level carries 20 in its roleLevel column, the same as the highest level the
    // roster loop hands out.
    tables_.userLevelList.LoadContent("level\texp\troleLevel\tpropNumLimit\n1\t100\t20\t\n", runtime_);
    tables_.propList.LoadContent("propId\tpropName\ttype\n10\tstar\t5\n", runtime_);
    // Runs after all six tables are filled, because role rows name skill ids and skill rows name
    // role ids in turn.
    LinkAll({&tables_.roleList, &tables_.skillList, &tables_.roleStarList, &tables_.roleLevelList,
             &tables_.userLevelList, &tables_.propList});

    // The root has to be set before UI/UIRoot.prefab is loaded further down.
    runtime_.Service<engine::AssetStore>().SetRoot(AssetRoot());
    runtime_.SetScreenSize({1080, 1920});
    // Comes before the data center and the UI; the timed loop later fires its event through
    // EventComponent::instance.
    runtime_.CreateObject("Event")->AddComponent<tv::EventComponent>();
    dataCenter_ = runtime_.CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    dataCenter_->m_dataCenterUser->SetUserId(1234);
    tv::DataCenterRole& roster = *dataCenter_->m_dataCenterRole;
    // Gives the owned crew a spread of levels and stars. For i = 0 this is id 10001 at level 1
    // with 1 star; for i = 149 it is id 10299 at level 10 with 5 stars.
    for (int32_t i = 0; i < kOwned; ++i) {
      tv::BaseRole& role = roster.dicRoles[kFirstId + 2 * i];
      role.Init(kFirstId + 2 * i);
      role.roleLevel = 1 + i % 20;
      role.roleStarLevel = 1 + i % 5;
    }
    std::vector<int32_t> seated;
    // Seats the first owned ids, 10001 to 10055 in steps of two, so each seated member is already
    // in the roster.
    for (int32_t i = 0; i < kSeatedBonds; ++i) seated.push_back(kFirstId + 2 * i);
    bench_support::SeatOnFullShip(tables_, runtime_, *dataCenter_, seated);
    auto root =
        runtime_.Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    // If the prefab does not load, list_ stays null and the list benchmark reports an error
    // instead of running.
    if (root) engine::Instantiate(*root);
    // The first step lets the new UI objects run a frame before UI::instance is read. The two
    // seconds after ShowWindow put the window's opening behind it, so that it does not fall into
    // the timed passes.
    runtime_.Step(0.1);
    if (tv::UI::instance) list_ = tv::UI::instance->GetWindow<tv::UIRoleMainWindow>();
    if (list_) list_->ShowWindow({});
    runtime_.Step(2.0);
  }
  // The destructor body runs before the members are destroyed, so the framework shuts down while
  // the runtime and the tables still exist.
  ~World() { tv::FrameworkEntry::Shutdown(); }

  tv::UIRoleMainWindow* list() { return list_; }
  tv::DataCenter& dataCenter() { return *dataCenter_; }

 private:
  // Must stay the first member: runtime_ is a reference obtained from it, and members are
  // initialised in order of declaration. Destruction runs the other way, so tables_ goes before
  // the runtime.
  bench_support::SaveWorld save_;
  engine::Runtime& runtime_ = save_.runtime();
  tv::ConfigTables tables_;
  tv::DataCenter* dataCenter_ = nullptr;
  tv::UIRoleMainWindow* list_ = nullptr;
};

// One crew change as the list hears it: re-sorted and every card re-initialised and redrawn.
void BM_CrewListResortAndRebuildAfterACrewChange(benchmark::State& state) {
  World world;
  tv::UIRoleMainWindow* list = world.list();
  if (!list) {
    state.SkipWithError("the crew list did not load");
    return;
  }
  // Set once before the loop, so every timed pass of one run works with the same sort order.
  list->mRoleSortType = static_cast<tv::ERoleSortType>(state.range(0));
  for (auto _ : state) {
    // The zero-time update is timed together with Fire, so work that an event leaves for the next
    // framework update is counted as well.
    tv::EventComponent::instance->Fire(
        &world.dataCenter(),
        tv::RoleInfoChangeEventArgs::Create(kFirstId, tv::RoleInfoEventType::LEVEL_UP, {}));
    tv::FrameworkEntry::Update(0, 0);
  }
  benchmark::DoNotOptimize(list->m_RoleDatas.front());
  // Throughput is given in table rows, 300 per crew change.
  state.SetItemsProcessed(state.iterations() * kRows);
}
// Both ends are included, giving four runs with sort types 0, 1, 2 and 3.
BENCHMARK(BM_CrewListResortAndRebuildAfterACrewChange)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_SortThirtyBondSkills(benchmark::State& state) {
  World world;
  // Fetched once outside the timing. The list is a const copy, so each pass starts from the same
  // order and never from an already sorted result.
  const auto skills = world.dataCenter().m_dataCenterBoat->GetBindingSKills();
  const tv::BindingSkillCamparator comparer;
  for (auto _ : state) benchmark::DoNotOptimize(comparer.Sort(skills));
  // Uses the real list size, so the rate stays right if the number of seated crew changes.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(skills.size()));
}
BENCHMARK(BM_SortThirtyBondSkills)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
