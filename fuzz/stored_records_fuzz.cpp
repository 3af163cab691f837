// The stored save records that read their own text from outside bytes: the bytes become each record's
// local save, the record loads them, saves what it read, and that written form must load back into a new
// record that writes it the same way (a save the game cannot read back would lose the player's data).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "adventure/AdventureMapSave.h"
#include "adventure/AdventureSave.h"
#include "adventure/RegisterAdventureTypes.h"
#include "crew/RegisterRoleCollectTypes.h"
#include "crew/RoleCollectSave.h"
#include "data/ConfigTables.h"
#include "data/DataCenterCase.h"
#include "data/DataCenterCollection.h"
#include "data/DataCenterDungeon.h"
#include "data/DataCenterMainStage.h"
#include "data/DataCenterProp.h"
#include "data/DataCenterTrials.h"
#include "data/DataCenterUser.h"
#include "data/DeploymentSettings.h"
#include "data/GameSaveManager.h"
#include "data/UserData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkModule.h"
#include "framework/Register.h"
#include "framework/RegisterTypes.h"
#include "port/PortSave.h"
#include "port/RegisterPortTypes.h"
#include "port/TradingSave.h"
#include "progression/BattlePassSave.h"
#include "progression/BeginnerSave.h"
#include "progression/FunctionManager.h"
#include "progression/FunctionSave.h"
#include "progression/GiftSave.h"
#include "progression/MainTaskManager.h"
#include "progression/MainTaskSave.h"
#include "progression/RegisterGiftTypes.h"
#include "progression/RegisterProgressionTypes.h"
#include "progression/RegularTaskManager.h"
#include "progression/RegularTaskSave.h"
#include "progression/SevenTaskSave.h"
#include "progression/ShopSave.h"
#include "sailing/RegisterSailingTypes.h"
#include "sailing/SailingLogSave.h"
#include "sailing/SailingSave.h"
#include "ship/DataCenterBoat.h"

namespace {

// Two sets, so the crew-collection load has configured sets to fill and names to match or ignore.
constexpr std::string_view kRoleCollectRows =
    "collectId\tcollectName\troles\treward\tskillId\tdesc\n"
    "501\tA\t10001|10002|10003\t1,100\t1003\t\n"
    "502\tB\t10004\t1,50\t1004\t\n";

// Chapters 1 and 2, so stored chapter lists have rows to match and ids to keep apart.
constexpr std::string_view kChapterRows =
    "chapterId\tname\tpoolId\tcompleteEvent\tmapEvents\n"
    "1\tBay\t1\t11,12\t11\n"
    "2\tStrait\t1\t21\t\n";

// Two ship levels, so stored seats meet rooms of 0 to 3 seats.
constexpr std::string_view kBoatRows =
    "boatLevel\tstage\troomLevel\n"
    "1\t1\t1,2,3\n"
    "2\t1\t3,3,3,3,3,3,3,3,3\n";

// Three building types, one with two levels, so stored buildings meet rows, other types' rows and none.
constexpr std::string_view kPortRows =
    "buildingId\ttype\tlevel\tname\tupgradeId\toutputType\toutputCycle\toutputCount\toutputMax\troleMax\n"
    "401\t4\t1\tBakery\t402\t3\t60000\t1.5\t100\t3\n"
    "402\t4\t2\tBakery\t0\t3\t60000\t2\t100\t3\n"
    "501\t5\t1\tBank\t0\t1\t0\t1\t10\t2\n"
    "601\t6\t1\tMuseum\t0\t0\t0\t0\t0\t0\n";

// A season running from the unsynchronised clock's 1970 start, levels 0-3 and the repeat row, so stored
// passes meet their season, other seasons and levels it lacks.
constexpr std::string_view kSeasonRows =
    "seasonId\tstartTime\tlastTime\tinfullId\tmaxLevel\n"
    "1\t1970-01-01 00:00:00\t3650\t901\t3\n";
constexpr std::string_view kPassRows =
    "seasonId\tlevel\texp\tdiamond\tfreeReward\tpayReward\n"
    "1\t0\t0\t0\t\t\n"
    "1\t1\t100\t10\t1,10\t2,10\n"
    "1\t2\t200\t10\t1,20\t2,20\n"
    "1\t3\t300\t10\t1,30\t2,30\n"
    "1\t999\t50\t0\t1,1\t2,1\n";
// Two limited packs, so stored counters meet rows and ids the table lacks.
constexpr std::string_view kShopLimitRows =
    "payId\treward\tlimit\n"
    "201\t1,10\t2\n"
    "202\t2,5\t1\n";

// Daily tasks 1001 and 1002, weekly 2001, and seven-day tasks of days 1 and 2, so stored kinds and ids meet
// rows and ids without one.
constexpr std::string_view kRegularTaskRows =
    "taskId\ttaskType\tname\tnote\tcondition\treward\tjump\n"
    "1001\t1\ta\ta\t40,2\t2,50\t\n"
    "1002\t1\tb\tb\t24,2\t1005,10\t\n"
    "2001\t2\tc\tc\t40,1\t2,5\t\n";
constexpr std::string_view kSevenTaskRows =
    "taskId\tunlockDay\tnote\tshowOrder\tcondition\treward\n"
    "7001\t1\ta\t1\t40,1\t1,10\n"
    "7011\t2\tb\t1\t40,1\t2,5\n";
// Three main-line tasks, so a stored done task meets a row with a successor, the last row and none.
constexpr std::string_view kMainTaskRows =
    "taskId\tname\tcondition\treward\teventId\tfinishEventId\n"
    "10010\tFirst\t24,2\t1,500\t0\t0\n"
    "10020\tSecond\t28,1\t1,800\t0\t0\n"
    "10030\tThird\t4,5\t\t0\t0\n";

struct World {
  World() : runtime(engine::RuntimeOptions{.clocks = engine::Clocks::Manual()}) {
    tv::framework::RegisterTypes();
    tv::Register<tv::GameSaveManager>();
    tv::crew::RegisterRoleCollectTypes();
    tv::sailing::RegisterSailingTypes();
    tv::adventure::RegisterAdventureTypes();
    tv::port::RegisterPortTypes();
    tv::progression::RegisterProgressionTypes();
    tv::progression::RegisterGiftTypes();
    auto settings = std::make_shared<tv::DeploymentSettings>();
    settings->PRIVATE_KEY = "0123456789abcdef";
    settings->IV = "fedcba9876543210";
    runtime.SetService(settings);
    tables.roleCollectList.LoadContent(kRoleCollectRows, runtime);
    tables.roleCollectList.LinkInfo();
    tables.adventureChapterList.LoadContent(kChapterRows, runtime);
    tables.boatList.LoadContent(kBoatRows, runtime);
    tables.portBuildingList.LoadContent(kPortRows, runtime);
    tables.battlePassSeasonList.LoadContent(kSeasonRows, runtime);
    tables.battlePassRewardList.LoadContent(kPassRows, runtime);
    tables.shopLimitList.LoadContent(kShopLimitRows, runtime);
    tables.shopLimitList.LinkInfo();
    tables.regularTaskList.LoadContent(kRegularTaskRows, runtime);
    tables.sevenTaskList.LoadContent(kSevenTaskRows, runtime);
    tables.mainTaskList.LoadContent(kMainTaskRows, runtime);
    // Without the sets the crew-collection load would have nothing to match the names against.
    if (tables.roleCollectList.values().size() != 2 || tables.adventureChapterList.values().size() != 2) {
      std::fprintf(stderr, "the role_collect or adventure_chapter rows did not load\n");
      std::abort();
    }
  }

  engine::Runtime runtime;
  // Made after the runtime, so these are the current tables.
  tv::ConfigTables tables;
};

World& TheWorld() {
  static World* world = new World();
  return *world;
}

tv::GameSaveManager& Saves() {
  return *tv::FrameworkEntry::GetModule<tv::GameSaveManager>();
}

[[noreturn]] void Fail(tv::EGameSaveType key, const std::string& first, const std::string& second) {
  std::fprintf(stderr, "%s: the written form does not read back\n first:  %s\n second: %s\n",
               std::string(tv::GameSaveName(key)).c_str(), first.c_str(), second.c_str());
  std::abort();
}

std::string Text(const std::optional<std::string>& json) {
  return json.value_or("<unwritable>");
}
std::string Text(const std::string& json) {
  return json;
}

// Loads the bytes as the record's save, saves what was read, then loads the stored result into a new
// record: both must write the same text.
template <class Record, class Write>
void Replay(std::string_view bytes, Write write) {
  Record record;
  const tv::EGameSaveType key = record.GetDataKey();
  Saves().SaveLocalData(key, bytes);
  record.Load();
  record.Save();
  const std::string first = Text(write(record));

  Record again;
  again.Load();
  const std::string second = Text(write(again));
  if (first != second) Fail(key, first, second);
}

void ReplayRoleCollect(std::string_view bytes) {
  tv::RoleCollectSave& record = tv::RoleCollectSave::self;
  Saves().SaveLocalData(record.GetDataKey(), bytes);
  record.Load();
  record.Save();
  const std::string first = Text(tv::RoleCollectSave::ToJson());
  record.Load();
  const std::string second = Text(tv::RoleCollectSave::ToJson());
  if (first != second) Fail(record.GetDataKey(), first, second);
}

// The sailing records write the module's fields: load, save, load the saved text again, save again.
template <class Record>
void ReplayModuleRecord(std::string_view bytes) {
  Record& record = Record::self;
  Saves().SaveLocalData(record.GetDataKey(), bytes);
  record.Load();
  record.Save();
  const std::string first = Text(Record::ToJson());
  record.Load();
  const std::string second = Text(Record::ToJson());
  if (first != second) Fail(record.GetDataKey(), first, second);
}

// The map record is one static instance that writes its own fields.
void ReplayAdventureMap(std::string_view bytes) {
  tv::AdventureMapSave& record = tv::AdventureMapSave::Get();
  Saves().SaveLocalData(record.GetDataKey(), bytes);
  record.Load();
  record.Save();
  const std::string first = Text(record.ToJson());
  record.Load();
  const std::string second = Text(record.ToJson());
  if (first != second) Fail(record.GetDataKey(), first, second);
}

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "DataCenter_Boat: a loaded ship breaks its rules: %s\n", what.c_str());
  std::abort();
}

// What every loaded ship holds, whatever was stored: ten rooms in their kinds, each member seated once,
// at a position its room offers, no two on one position, no room over its seats.
void CheckShip(const tv::DataCenterBoat& ship) {
  if (ship.m_listDataBoatRooms.size() != static_cast<size_t>(tv::DataCenterBoat::kRoomCount)) Broken("rooms");
  if (ship.m_iBoatLevel < 1) Broken("level");
  std::set<int32_t> seated;
  for (size_t position = 0; position < ship.m_listDataBoatRooms.size(); ++position) {
    const tv::DataBoatRoom& room = *ship.m_listDataBoatRooms[position];
    if (room.IsCaptainRoom() != (position == 0)) Broken("room kinds");
    if (static_cast<int64_t>(room.GetRoomRoles().size()) > room.GetMaxRoleCount()) Broken("seat count");
    std::set<int32_t> taken;
    for (const tv::DataBoatRoomRole& seat : room.GetRoomRoles()) {
      if (!seated.insert(seat.roleId).second) Broken("a member seated twice");
      if (!room.IsRolePosUnlock(seat.rolePos) || !taken.insert(seat.rolePos).second) Broken("positions");
    }
  }
}

void ReplayShip(std::string_view bytes) {
  const auto own = [](const tv::DataCenterBoat& ship) {
    CheckShip(ship);
    return ship.ToJson();
  };
  Replay<tv::DataCenterBoat>(bytes, own);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World& world = TheWorld();
  // A fresh store per input: a text the envelope cannot hold must not load an earlier input's save.
  world.runtime.SetService(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
  Saves().ResetUploads();
  engine::LogCapture quiet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const auto own = [](const auto& record) { return record.ToJson(); };
  Replay<tv::DataCenterMainStage>(bytes, own);
  Replay<tv::DataCenterCase>(bytes, own);
  Replay<tv::DataCenterDungeon>(bytes, own);
  Replay<tv::DataCenterTrials>(bytes, own);
  Replay<tv::DataCenterCollection>(bytes, own);
  Replay<tv::DataCenterUser>(bytes, own);
  Replay<tv::DataCenterProp>(bytes, own);
  ReplayShip(bytes);
  Replay<tv::UserData>(bytes, own);
  ReplayRoleCollect(bytes);
  ReplayModuleRecord<tv::SailingSave>(bytes);
  ReplayModuleRecord<tv::SailingLogSave>(bytes);
  ReplayModuleRecord<tv::AdventureSave>(bytes);
  ReplayModuleRecord<tv::PortSave>(bytes);
  ReplayModuleRecord<tv::TradingSave>(bytes);
  ReplayModuleRecord<tv::BattlePassSave>(bytes);
  ReplayModuleRecord<tv::ShopSave>(bytes);
  ReplayModuleRecord<tv::GiftSave>(bytes);
  ReplayModuleRecord<tv::FunctionSave>(bytes);
  ReplayModuleRecord<tv::RegularTaskSave>(bytes);
  ReplayModuleRecord<tv::SevenTaskSave>(bytes);
  ReplayModuleRecord<tv::MainTaskSave>(bytes);
  ReplayModuleRecord<tv::BeginnerSave>(bytes);
  ReplayAdventureMap(bytes);
  return 0;
}
