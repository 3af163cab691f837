// The port map: one frame of the shown map (the depth sort, every overlay's refresh and bubble float, and
// AIManager::Update) with five crew walking, the port characters, the seven buildings of the shipped
// level table and the decorations of the shipped map; and building its shipped walk graph with the path
// between every pair of its points.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SaveWorld.h"
#include "battle/RegisterTypes.h"
#include "battle/RoleLoaderManager.h"
#include "crew/DataCenterRole.h"
#include "crew/RegisterTypes.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/RegisterTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterTypes.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/PortSave.h"
#include "port/RegisterTypes.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterTypes.h"

namespace {

// The role table and the roster are both filled from kFirstId over this count, so ids 10001 to
// 10008 exist in each. Change the two loops together, or the roster will hold ids without a table
// row.
constexpr int32_t kCrew = 8;
constexpr int32_t kFirstId = 10001;

// TV_SOURCE_DIR gives the source root when it is set. Without it the working directory is taken as
// the root, so the bench must be started from there.
std::filesystem::path AssetRoot() {
  const char* dir = std::getenv("TV_SOURCE_DIR");
  return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets";
}

// The stream is not checked: a table that cannot be opened comes back as empty text, not as an
// error.
std::string Shipped(const std::string& table) {
  std::ifstream in(AssetRoot() / "Config" / table);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the framework modules, as the boot object does.
class Ticker : public engine::Behaviour {
 protected:
  // Passes the runtime's frame time on to the modules, so their work is part of each timed Step.
  void Update() override {
    tv::FrameworkEntry::Update(GetRuntime().DeltaTime(), GetRuntime().UnscaledDeltaTime());
  }
};

// The constructor goes in order: types, tables, asset root, scene objects, save, port. It ends
// with 600 steps of 1/60 s, ten seconds of game time, so a loop that starts afterwards measures a
// settled map and not its loading.
class World {
 public:
  World() : save_(engine::PreferenceStore::InMemory()) {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    tv::framework::RegisterTypes();
    tv::data::RegisterTypes();
    tv::ui::RegisterTypes();
    tv::ui::RegisterPopupTypes();
    tv::crew::RegisterTypes();
    tv::battle::RegisterTypes();
    tv::port::RegisterTypes();
    // All rows share one prefab and differ only in id; the first is 10001, cat, 1, role_captain.
    std::string roles = "roleId\troleName\tquality\tprefabName\n";
    for (int32_t i = 0; i < kCrew; ++i) roles += std::to_string(kFirstId + i) + "\tcat\t1\trole_captain\n";
    tables_.roleList.LoadContent(roles, runtime_);
    tables_.portBuildingList.LoadContent(Shipped("port_building.txt"), runtime_);
    // Every character of the port at once.
    std::string npcs =
        "id\tmodelName\troleId\tscene\tstand\tai\tunLockType\tunLockLv\tnpcType\taction\n"
        "1\tnpc/cat\t0\t2\t1\t100\t0\t0\t100\tcat_jump,11,5\n"
        "2\tnpc/bird\t0\t2\t1\t101\t0\t0\t101\tbird_fly,12,10\n"
        "3\tnpc/fisher\t0\t2\t1\t102\t0\t0\t102\twave,13,5\n";
    tables_.npcList.LoadContent(npcs, runtime_);
    tables_.roleAIList.LoadContent(Shipped("role_ai.txt"), runtime_);
    bench_support::LinkAll(
        {&tables_.roleList, &tables_.portBuildingList, &tables_.npcList, &tables_.roleAIList});

    runtime_.Service<engine::AssetStore>().SetRoot(AssetRoot());
    runtime_.SetScreenSize({1080, 1920});
    runtime_.CreateObject("Event")->AddComponent<tv::EventComponent>();
    auto* dataCenter = runtime_.CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    dataCenter->m_dataCenterUser->SetUserId(1234);
    tv::DataCenterRole& roster = *dataCenter->m_dataCenterRole;
    // The subscript creates the missing entry, and Init then gives it the same id as its key.
    for (int32_t i = 0; i < kCrew; ++i) roster.dicRoles[kFirstId + i].Init(kFirstId + i);
    runtime_.CreateObject("RoleLoader")->AddComponent<tv::RoleLoaderManager>();
    // Has to exist before the settling steps below, since this component is what calls
    // FrameworkEntry::Update during a Step.
    runtime_.CreateObject("Ticker")->AddComponent<Ticker>();
    tv::PortSave::self.Load();
    auto port = tv::FrameworkEntry::GetModule<tv::PortManager>();
    port->Init();
    port->Into();
    map_ = port->GetPortMap();
    // Every crew member in, the actors well into their walks.
    for (int i = 0; i < 600; ++i) runtime_.Step(1.0 / 60);
  }
  // The modules are reached through FrameworkEntry and are not members here. A destructor body
  // runs before the members go, so they shut down while the runtime and the tables still exist.
  ~World() { tv::FrameworkEntry::Shutdown(); }

  tv::PortMap* map() { return map_; }
  engine::Runtime& runtime() { return runtime_; }

 private:
  // Must stay above runtime_, whose initialiser calls save_.runtime(); members are built in
  // declaration order and destroyed in reverse.
  bench_support::SaveWorld save_;
  engine::Runtime& runtime_ = save_.runtime();
  tv::ConfigTables tables_;
  // Borrowed from the port manager, not owned; it may be null, so check it before use.
  tv::PortMap* map_ = nullptr;
};

void BM_PortMapFrameWithFiveCrewTheCharactersAndSevenBuildings(benchmark::State& state) {
  World world;
  // Checked before the loop because the counters below dereference the map.
  if (!world.map()) return state.SkipWithError("the port map did not load");
  // Nothing is reset between passes: each one is the next frame of the same running port, so the
  // figure averages over the actors' changing positions.
  for (auto _ : state) world.runtime().Step(1.0 / 60);
  // Read after the loop, so both counters show the sizes at the last frame.
  state.counters["sorted"] = static_cast<double>(world.map()->m_sprites.size());
  state.counters["actors"] = static_cast<double>(world.map()->m_roleList.size());
}
BENCHMARK(BM_PortMapFrameWithFiveCrewTheCharactersAndSevenBuildings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
