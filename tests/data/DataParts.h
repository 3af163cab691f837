#pragma once
// The parts of a test world that the data folder offers (TestWorld.h says how parts compose):
//   AddDataClasses    the framework's and the data's classes registered, with the crew and ship folders
//                     (whose records the data centre holds); asset root tests/fixtures/config
//   AddSaves          the cipher settings and the save module's class: no modules yet (Saves)
//   AddPlayerData     the prop and user_level tables of tests/fixtures/persistence, an event bus with a
//                     recorder, a data centre for user 1234, the server clock at kDay 12:00 and recorders
//                     standing in for analytics, sailing, the battle pass and daily tasks (PlayerData)
//   AddTables         one set of table containers, asset root tests/fixtures/config-tables (Tables)
//   AddProgressRecords  the player data with a Config object (the current tables from then on) and the
//                     port, main-stage and trial modules registered (ProgressRecords)
//   AddRewardRouting  the progress records with the item, crew and antique rows below (RewardRouting)
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "adventure/RegisterAdventureTypes.h"
#include "crew/DataCenterRole.h"
#include "crew/RegisterTypes.h"
#include "data/Config.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DeploymentSettings.h"
#include "data/GameSaveManager.h"
#include "data/IAnalyticsTools.h"
#include "data/IBattlePassManager.h"
#include "data/IRegularTaskManager.h"
#include "data/ISailingManager.h"
#include "data/RegisterTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Delegate.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/IntArray.h"
#include "framework/PlayerEventArgs.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilTime.h"
#include "port/PortManager.h"
#include "port/RegisterPortTypes.h"
#include "progression/RegisterGiftTypes.h"
#include "progression/RegisterProgressionTypes.h"
#include "ship/DataCenterBoat.h"
#include "ship/RegisterTypes.h"
#include "support/TestWorld.h"

namespace data_test {

using testing_support::SourceDir;
using testing_support::Table;
using testing_support::TestWorld;

inline std::filesystem::path FixtureRoot() {
  return SourceDir() / "tests" / "fixtures" / "config";
}

// The framework's and the data's classes, with the crew and ship folders, whose records the data centre
// holds; the asset root on tests/fixtures/config.
struct DataClasses {
  explicit DataClasses(TestWorld& world);
};
inline DataClasses& AddDataClasses(TestWorld& world) {
  return world.Add<DataClasses>();
}

inline constexpr const char* kTestKey = "0123456789abcdef";
inline constexpr const char* kTestIv = "fedcba9876543210";

// The data classes, cipher settings (kTestKey, kTestIv) and the save module's class; no module exists yet.
class Saves {
 public:
  explicit Saves(TestWorld& world);

  engine::PreferenceStore& store() { return world_.runtime().Service<engine::PreferenceStore>(); }
  tv::DeploymentSettings& settings() { return world_.runtime().Service<tv::DeploymentSettings>(); }
  // The save module (made on first use).
  std::shared_ptr<tv::GameSaveManager> manager() {
    return tv::FrameworkEntry::GetModule<tv::GameSaveManager>();
  }
  // The data centre exists from here on, with the given user id.
  tv::DataCenter& MakeDataCenter(int32_t userId = 0);
  // The server clock reads `seconds` from now on, and moves with the monotonic clock.
  void SetServerTime(int64_t seconds);

  // A raw text stored as the record's save; the stored record read back (version, record text); the
  // record's save version.
  void Store(tv::EGameSaveType key, std::string_view text) { manager()->SaveLocalData(key, text); }
  std::string Stored(tv::EGameSaveType key) { return manager()->GetLocalData(key); }
  int64_t Version(tv::EGameSaveType key) { return manager()->GetGameSaveDataVersion(key); }

 private:
  TestWorld& world_;
};
inline Saves& AddSaves(TestWorld& world) {
  return world.Add<Saves>();
}

struct AnalyticsCall {
  int32_t propId;
  std::string name;
  int32_t change;
  tv::PropSource source;
  bool operator==(const AnalyticsCall&) const = default;
};

class RecordingAnalytics : public tv::IAnalyticsTools {
 public:
  void SendAddProp(int32_t propId, std::string_view name, int32_t change, tv::PropSource source) override {
    props.push_back({propId, std::string(name), change, source});
  }
  void SendUserLevelUp() override { ++levelUps; }
  void MarkNewUser() override {}
  void SendAddCrew(int32_t roleId, std::string_view name, int32_t quality, tv::PropSource source) override {
    crews.push_back({roleId, std::string(name), quality, source});
  }
  void SendCompleteMainStage(int32_t stageIndex) override { mainStages.push_back(stageIndex); }
  std::vector<AnalyticsCall> props;
  // propId holds the crew id and change the quality.
  std::vector<AnalyticsCall> crews;
  std::vector<int32_t> mainStages;
  int levelUps = 0;
};

class RecordingSailing : public tv::ISailingManager {
 public:
  void AddBoxProp(int32_t boxId, int32_t count, bool notSave) override {
    calls.emplace_back(boxId, count, notSave);
  }
  void DecBoxDic(int32_t boxId, int32_t count) override { calls.emplace_back(boxId, -count, false); }
  std::vector<std::tuple<int32_t, int32_t, bool>> calls;
};

class RecordingBattlePass : public tv::IBattlePassManager {
 public:
  void AddExp(int32_t gained) override { exp += gained; }
  int32_t GetExp() const override { return exp; }
  int32_t exp = 0;
};

class RecordingDailyTasks : public tv::IRegularTaskManager {
 public:
  void AddDailyPoint(int32_t gained) override { points += gained; }
  int32_t points = 0;
};

// What the bus delivered, as text: "Prop(id,expire,change,after,type)", "UserExp(exp,from,to)",
// "BaseInfo", "DailyFirstLogin", each with the sender's kind ("@prop", "@user").
class EventLog {
 public:
  void Subscribe(tv::EventComponent& bus) {
    for (const int32_t id : {tv::PropChangeEventArgs::EventId, tv::UserExpEventArgs::EventId,
                             tv::UserBaseInfoChangeEventArgs::EventId, tv::DailyFirstLoginEventArgs::EventId})
      bus.Subscribe(
          id,
          engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
              [this](const std::any& sender, const std::shared_ptr<tv::GameEventArgs>& e) {
                Record(sender, *e);
              }),
          false);
  }
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  void Record(const std::any& sender, const tv::GameEventArgs& e);
  std::vector<std::string> lines_;
};

// 2026-03-10 00:00:00 UTC: a day start for the calendar cases.
inline constexpr int32_t kDay = 1'773'100'800;

// The saves with the prop and user_level tables of tests/fixtures/persistence, the recorders installed as
// the runtime's services, an event bus with a recorder, a data centre for user 1234 and the server clock
// at kDay 12:00; the log cleared.
class PlayerData {
 public:
  explicit PlayerData(TestWorld& world);

  tv::DataCenter& center() { return *dataCenter; }
  tv::DataCenterUser& user() { return *dataCenter->m_dataCenterUser; }
  tv::DataCenterProp& props() { return *dataCenter->m_dataCenterProp; }
  tv::DataCenterRole& roster() { return *dataCenter->m_dataCenterRole; }
  tv::DataCenterBoat& boat() { return *dataCenter->m_dataCenterBoat; }
  tv::DataCenterCollection& antiques() { return *dataCenter->m_dataCenterCollection; }
  // Delivers the queued events and returns them.
  std::vector<std::string> Events() {
    tv::FrameworkEntry::Update(0, 0);
    return events.Take();
  }
  int32_t Now();

  Saves& saves;
  std::unique_ptr<tv::ConfigTables> tables;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingSailing> sailing = std::make_shared<RecordingSailing>();
  std::shared_ptr<RecordingBattlePass> battlePass = std::make_shared<RecordingBattlePass>();
  std::shared_ptr<RecordingDailyTasks> dailyTasks = std::make_shared<RecordingDailyTasks>();
  EventLog events;
  tv::DataCenter* dataCenter = nullptr;
};
inline PlayerData& AddPlayerData(TestWorld& world) {
  return world.Add<PlayerData>();
}

// The data classes and one set of table containers (the part is that set); asset root
// tests/fixtures/config-tables.
struct Tables : tv::ConfigTables {
  explicit Tables(TestWorld& world);
};
inline Tables& AddTables(TestWorld& world) {
  return world.Add<Tables>();
}

// The player data with the port, main-stage and trial modules registered and a Config object, made last,
// so it is also the current tables from here on.
class ProgressRecords {
 public:
  explicit ProgressRecords(TestWorld& world);

  // Replaces the world parameters with "name\tvalue" rows.
  void WorldParams(std::initializer_list<std::string_view> rows);
  // The port module gets a building of that kind at that level (a row with only the level), in place of
  // any it had.
  void SetBuildingLevel(tv::EPortBuilding type, int32_t level);

  tv::Config* config = nullptr;

 private:
  TestWorld& world_;
};
inline ProgressRecords& AddProgressRecords(TestWorld& world) {
  return world.Add<ProgressRecords>();
}

// The progress records with these rows in the Config object:
//   items   5, 6, 7 (supplies), 11 (antique currency), 20001/20002 (crew fragments), 6001 (a box),
//           101-106 (qualities 0-5, icons icon101 ...), random boxes 6101 "5,1,10;6,1,0;7,1,30",
//           6102 (no rows), 6103 (weights 0) and 6104 "5,1;;7,1,30" (a short and a none row first)
//   crew    10001 (quality 4, model "captain"), 10002 (quality 2), stars 1 and 2
//   antiques 30001 [1, 100], 30002 [1, 50], 30003 [2, 300], all quality 1, and 30009 of quality 9, which
//           has no quality row; quality 1: starMax 3, consumption "10,100|20,200", repeatCount 5,
//           composeCount 30
//   gifts   701 [60 minutes, 10 fragments]
// The log is cleared; forced random draws are dropped when the part goes.
class RewardRouting {
 public:
  explicit RewardRouting(TestWorld& world);
  ~RewardRouting();
  RewardRouting(const RewardRouting&) = delete;
  RewardRouting& operator=(const RewardRouting&) = delete;

  int32_t Count(int32_t propId) { return data_.props().GetPropCount(propId); }

 private:
  TestWorld& world_;
  PlayerData& data_;
};
inline RewardRouting& AddRewardRouting(TestWorld& world) {
  return world.Add<RewardRouting>();
}

// An integer array and rows of them, as requests and rows hold them.
inline tv::IntArray E(std::initializer_list<int32_t> numbers) {
  return std::vector<int32_t>(numbers);
}
inline tv::IntRows Rows(std::vector<tv::IntArray> rows) {
  return tv::IntRows(std::move(rows));
}

// ---

inline DataClasses::DataClasses(TestWorld& world) {
  tv::framework::RegisterTypes();
  tv::data::RegisterTypes();
  tv::crew::RegisterTypes();
  tv::ship::RegisterTypes();
  world.runtime().Service<engine::AssetStore>().SetRoot(FixtureRoot());
}

inline Saves::Saves(TestWorld& world) : world_(world) {
  AddDataClasses(world);
  auto settings = std::make_shared<tv::DeploymentSettings>();
  settings->PRIVATE_KEY = kTestKey;
  settings->IV = kTestIv;
  world.runtime().SetService(settings);
  tv::Register<tv::GameSaveManager>();
}

inline tv::DataCenter& Saves::MakeDataCenter(int32_t userId) {
  auto* dataCenter = world_.Make<tv::DataCenter>("DataCenter");
  dataCenter->m_dataCenterUser->SetUserId(userId);
  return *dataCenter;
}

inline void Saves::SetServerTime(int64_t seconds) {
  tv::UtilTime::JuageServerTimeOffset(seconds * 1000, world_.runtime());
}

inline void EventLog::Record(const std::any& sender, const tv::GameEventArgs& e) {
  std::string from = std::any_cast<tv::DataCenterProp*>(&sender)   ? "@prop"
                     : std::any_cast<tv::DataCenterUser*>(&sender) ? "@user"
                                                                   : "@?";
  if (const auto* p = dynamic_cast<const tv::PropChangeEventArgs*>(&e))
    lines_.push_back("Prop(" + std::to_string(p->propId) + "," + std::to_string(p->expireTime) + "," +
                     std::to_string(p->changeCount) + "," + std::to_string(p->afterCount) + "," +
                     std::to_string(p->propType) + ")" + from);
  else if (const auto* x = dynamic_cast<const tv::UserExpEventArgs*>(&e))
    lines_.push_back("UserExp(" + std::to_string(x->currentExp) + "," + std::to_string(x->originLevel) + "," +
                     std::to_string(x->currentLevel) + ")" + from);
  else if (dynamic_cast<const tv::UserBaseInfoChangeEventArgs*>(&e))
    lines_.push_back("BaseInfo" + from);
  else if (dynamic_cast<const tv::DailyFirstLoginEventArgs*>(&e))
    lines_.push_back("DailyFirstLogin" + from);
}

inline PlayerData::PlayerData(TestWorld& world) : saves(AddSaves(world)) {
  engine::Runtime& runtime = world.runtime();
  runtime.Service<engine::AssetStore>().SetRoot(SourceDir() / "tests" / "fixtures" / "persistence");
  tables = std::make_unique<tv::ConfigTables>();
  tables->propList.Load(tv::ConfigPropList::kDataPath.filePath, false, runtime);
  tables->userLevelList.Load(tv::ConfigUserLevelList::kDataPath.filePath, false, runtime);
  if (tables->propList.values().empty() || tables->userLevelList.values().empty())
    ADD_FAILURE() << "the persistence fixture tables did not load: " << world.log().Entries().size()
                  << " log lines";
  runtime.SetService<tv::IAnalyticsTools>(analytics);
  runtime.SetService<tv::ISailingManager>(sailing);
  runtime.SetService<tv::IBattlePassManager>(battlePass);
  runtime.SetService<tv::IRegularTaskManager>(dailyTasks);
  events.Subscribe(*world.Make<tv::EventComponent>("Event"));
  dataCenter = &saves.MakeDataCenter(1234);
  saves.SetServerTime(kDay + 12 * 3600);
  world.log().Clear();
}

inline int32_t PlayerData::Now() {
  return tv::UtilTime::GetServerTime(dataCenter->GetRuntime());
}

inline Tables::Tables(TestWorld& world) {
  AddDataClasses(world);
  world.runtime().Service<engine::AssetStore>().SetRoot(SourceDir() / "tests" / "fixtures" / "config-tables");
}

inline ProgressRecords::ProgressRecords(TestWorld& world) : world_(world) {
  AddPlayerData(world);
  tv::port::RegisterPortTypes();
  tv::progression::RegisterProgressionTypes();
  // The lobby's side panel reads the gift module.
  tv::progression::RegisterGiftTypes();
  tv::adventure::RegisterAdventureTypes();
  config = world.Make<tv::Config>("Config");
}

inline void ProgressRecords::WorldParams(std::initializer_list<std::string_view> rows) {
  std::string text = "Key\tValue\n";
  for (const std::string_view row : rows) {
    text += row;
    text += '\n';
  }
  config->wordParamDic.LoadContent(text, world_.runtime());
}

inline void ProgressRecords::SetBuildingLevel(tv::EPortBuilding type, int32_t level) {
  auto building = std::make_shared<tv::PortBuilding>();
  auto row = std::make_shared<tv::ConfigPortBuilding>();
  row->level = level;
  building->m_config = row;
  tv::FrameworkEntry::GetModule<tv::PortManager>()->m_buildingDic.insert_or_assign(static_cast<int32_t>(type),
                                                                                   building);
}

inline RewardRouting::RewardRouting(TestWorld& world) : world_(world), data_(AddPlayerData(world)) {
  tv::Config& config = *AddProgressRecords(world).config;
  // clang-format off
  world.Fill(config.propList, {
      {{"propId", 5}, {"propName", "航海日志"}, {"quality", 1}, {"type", 3}, {"icon", "icon5"}, {"inBag", 1}},
      {{"propId", 6}, {"propName", "冥想石"}, {"quality", 1}, {"type", 3}, {"icon", "icon6"}, {"inBag", 1}},
      {{"propId", 7}, {"propName", "木材"}, {"quality", 1}, {"type", 3}, {"icon", "icon7"}, {"inBag", 1}},
      {{"propId", 11}, {"propName", "古董币"}, {"quality", 2}, {"type", 6}, {"icon", "icon11"}, {"inBag", 1}},
      {{"propId", 20001}, {"propName", "船长猫碎片"}, {"quality", 4}, {"type", 4}, {"icon", "icon20001"}, {"inBag", 1}},
      {{"propId", 20002}, {"propName", "厨师猫碎片"}, {"quality", 2}, {"type", 4}, {"icon", "icon20002"}, {"inBag", 1}},
      {{"propId", 6001}, {"propName", "木宝箱"}, {"quality", 1}, {"type", 18}, {"icon", "icon6001"}, {"inBag", 1}},
      {{"propId", 101}, {"propName", "品质0"}, {"quality", 0}, {"type", 3}, {"icon", "icon101"}, {"inBag", 1}},
      {{"propId", 102}, {"propName", "品质1"}, {"quality", 1}, {"type", 3}, {"icon", "icon102"}, {"inBag", 1}},
      {{"propId", 103}, {"propName", "品质2"}, {"quality", 2}, {"type", 3}, {"icon", "icon103"}, {"inBag", 1}},
      {{"propId", 104}, {"propName", "品质3"}, {"quality", 3}, {"type", 3}, {"icon", "icon104"}, {"inBag", 1}},
      {{"propId", 105}, {"propName", "品质4"}, {"quality", 4}, {"type", 3}, {"icon", "icon105"}, {"inBag", 1}},
      {{"propId", 106}, {"propName", "品质5"}, {"quality", 5}, {"type", 3}, {"icon", "icon106"}, {"inBag", 1}},
      {{"propId", 6101}, {"propName", "随机箱"}, {"quality", 3}, {"type", 19}, {"icon", "icon6101"}, {"inBag", 1},
       {"useReward", "5,1,10;6,1,0;7,1,30"}},
      {{"propId", 6102}, {"propName", "空箱"}, {"quality", 3}, {"type", 19}, {"icon", "icon6102"}, {"inBag", 1}},
      {{"propId", 6103}, {"propName", "零权重箱"}, {"quality", 3}, {"type", 19}, {"icon", "icon6103"}, {"inBag", 1},
       {"useReward", "5,1,0;6,1,0"}},
      {{"propId", 6104}, {"propName", "残缺箱"}, {"quality", 3}, {"type", 19}, {"icon", "icon6104"}, {"inBag", 1},
       {"useReward", "5,1;;7,1,30"}}});
  world.Fill(config.roleList, {
      {{"roleId", 10001}, {"roleName", "船长猫"}, {"basicAttackValue", 100}, {"basicHPValue", 333}, {"quality", 4},
       {"growAttack", 0.1}, {"growHP", 0.15}, {"modelName", "captain"}, {"prefabName", "role_captain"}},
      {{"roleId", 10002}, {"roleName", "厨师猫"}, {"basicAttackValue", 50}, {"basicHPValue", 200}, {"quality", 2},
       {"growAttack", 0.2}, {"growHP", 0.2}, {"modelName", "cook"}, {"prefabName", "role_cook"}}});
  // clang-format on
  world.Fill(config.roleStarList,
             testing_support::Table({"starLevel\tneedProp\tgrowupAttribute\tskillPoint",
                                     "1\t10,30;1,5000\t100\t1", "2\t10,30;1,5000\t120\t1"}));
  world.Fill(config.collectionList,
             testing_support::Table(
                 {"collectionId\tquality\tshopPrice\ticon\teffect",
                  "30001\t1\t100\tic_30001\t1,100;1,200;1,300", "30002\t1\t50\tic_30002\t1,50;1,60;1,70",
                  "30003\t1\t300\tic_30003\t2,300;2,400;2,500", "30009\t9\t10\tic_30009\t1,1"}));
  world.Fill(config.collectionQualityList,
             testing_support::Table(
                 {"quality\tstarMax\tconsumption\trepeatCount\tcomposeCount", "1\t3\t10,100|20,200\t5\t30"}));
  // The captain (quality 4) joining offers its develop gift wherever the gift module is registered.
  world.Fill(config.giftList, {{{"payId", 701}, {"parameters", "60,10"}}});
  world.log().Clear();
}

inline RewardRouting::~RewardRouting() {
  world_.runtime().GetRandom().ClearForced();
}

}  // namespace data_test
