#pragma once
// The world of the profile and inventory tests: the persistence world plus the prop and user_level tables
// of tests/fixtures/persistence, an event bus with a recorder, a data centre for user 1234, a scripted
// server clock and recorders standing in for analytics, sailing, the battle pass and daily tasks.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "PersistenceFixture.h"
#include "data/ConfigTables.h"
#include "data/IAnalyticsTools.h"
#include "data/IBattlePassManager.h"
#include "data/IRegularTaskManager.h"
#include "data/ISailingManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/PlayerEventArgs.h"

namespace data_test {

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
  void Record(const std::any& sender, const tv::GameEventArgs& e) {
    std::string from = std::any_cast<tv::DataCenterProp*>(&sender)   ? "@prop"
                       : std::any_cast<tv::DataCenterUser*>(&sender) ? "@user"
                                                                     : "@?";
    if (const auto* p = dynamic_cast<const tv::PropChangeEventArgs*>(&e))
      lines_.push_back("Prop(" + std::to_string(p->propId) + "," + std::to_string(p->expireTime) + "," +
                       std::to_string(p->changeCount) + "," + std::to_string(p->afterCount) + "," +
                       std::to_string(p->propType) + ")" + from);
    else if (const auto* x = dynamic_cast<const tv::UserExpEventArgs*>(&e))
      lines_.push_back("UserExp(" + std::to_string(x->currentExp) + "," + std::to_string(x->originLevel) +
                       "," + std::to_string(x->currentLevel) + ")" + from);
    else if (dynamic_cast<const tv::UserBaseInfoChangeEventArgs*>(&e))
      lines_.push_back("BaseInfo" + from);
    else if (dynamic_cast<const tv::DailyFirstLoginEventArgs*>(&e))
      lines_.push_back("DailyFirstLogin" + from);
  }
  std::vector<std::string> lines_;
};

class PlayerDataTest : public PersistenceTest {
 protected:
  // 2026-03-10 00:00:00 UTC: a day start for the calendar cases.
  static constexpr int32_t kDay = 1'773'100'800;

  PlayerDataTest() {
    runtime().Service<engine::AssetStore>().SetRoot(SourceDir() / "tests" / "fixtures" / "persistence");
    tables_ = std::make_unique<tv::ConfigTables>();
    tables_->propList.Load(tv::ConfigPropList::kDataPath.filePath, false, runtime());
    tables_->userLevelList.Load(tv::ConfigUserLevelList::kDataPath.filePath, false, runtime());
    if (tables_->propList.values().empty() || tables_->userLevelList.values().empty())
      ADD_FAILURE() << "the persistence fixture tables did not load: " << log().Entries().size()
                    << " log lines";
    runtime().SetService<tv::IAnalyticsTools>(analytics_);
    runtime().SetService<tv::ISailingManager>(sailing_);
    runtime().SetService<tv::IBattlePassManager>(battlePass_);
    runtime().SetService<tv::IRegularTaskManager>(dailyTasks_);
    auto* bus = runtime().CreateObject("Event")->AddComponent<tv::EventComponent>();
    events_.Subscribe(*bus);
    dataCenter_ = &MakeDataCenter(1234);
    SetServerTime(kDay + 12 * 3600);
    log().Clear();
  }

  tv::DataCenterUser& user() { return *dataCenter_->m_dataCenterUser; }
  tv::DataCenterProp& props() { return *dataCenter_->m_dataCenterProp; }
  // Delivers the queued events and returns them.
  std::vector<std::string> Events() {
    tv::FrameworkEntry::Update(0, 0);
    return events_.Take();
  }
  int32_t Now() { return tv::UtilTime::GetServerTime(runtime()); }
  // The stored record read back (version, record text).
  std::string StoredRecord(tv::EGameSaveType key) { return saves()->GetLocalData(key); }

  std::unique_ptr<tv::ConfigTables> tables_;
  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingSailing> sailing_ = std::make_shared<RecordingSailing>();
  std::shared_ptr<RecordingBattlePass> battlePass_ = std::make_shared<RecordingBattlePass>();
  std::shared_ptr<RecordingDailyTasks> dailyTasks_ = std::make_shared<RecordingDailyTasks>();
  EventLog events_;
  tv::DataCenter* dataCenter_ = nullptr;
};

}  // namespace data_test
