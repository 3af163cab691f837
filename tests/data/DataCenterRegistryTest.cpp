#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "RewardRoutingFixture.h"
#include "adventure/AdventureSave.h"
#include "adventure/RegisterTypes.h"
#include "crew/DataCenterRole.h"
#include "crew/RegisterRoleCollectTypes.h"
#include "crew/RoleCollectSave.h"
#include "data/DataCenter.h"
#include "data/UserData.h"
#include "engine/core/Ref.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedCommonManager.h"
#include "framework/EventComponent.h"
#include "platform/RegisterTypes.h"
#include "port/PortSave.h"
#include "port/RegisterTypes.h"
#include "progression/GiftSave.h"
#include "progression/RegisterTypes.h"
#include "sailing/RegisterSailingTypes.h"
#include "sailing/RegisterTypes.h"
#include "ship/DataCenterBoat.h"

namespace {

using tv::EGameSaveType;

class DataCenterRegistryTest : public data_test::RewardRoutingTest {
 protected:
  DataCenterRegistryTest() {
    tv::crew::RegisterRoleCollectTypes();
    tv::sailing::RegisterSailingTypes();
    // The folders whose save records the registry lists, and the reminders a return schedules.
    tv::port::RegisterTypes();
    tv::adventure::RegisterTypes();
    tv::sailing::RegisterTypes();
    tv::progression::RegisterTypes();
    tv::platform::RegisterTypes();
  }

  std::vector<EGameSaveType> RegistryKeys() {
    std::vector<EGameSaveType> keys;
    for (const auto& [type, record] : center().m_dataDic) keys.push_back(record->GetDataKey());
    return keys;
  }
  std::vector<EGameSaveType> PendingKeys() {
    std::vector<EGameSaveType> keys;
    for (const auto& [key, save] : saves()->PendingSaves()) keys.push_back(key);
    return keys;
  }
  template <class T>
  tv::DataStructBase* Registered() {
    return center().Registered(std::type_index(typeid(T)));
  }
  void Pause(bool paused) {
    runtime().SetPaused(paused);
    Frames(1, 0);
  }
};

TEST_F(DataCenterRegistryTest, StartsWithNineRecordsAndNoRegistryAndSurvivesSceneLoads) {
  EXPECT_TRUE(center().m_dataCenterUser && center().m_dataCenterProp && center().m_dataCenterRole &&
              center().m_dataCenterBoat && center().m_dataCenterCase && center().m_dataCenterCollection &&
              center().m_dataCenterDungeon && center().m_dataCenterMainStage && center().m_dataCenterTrials);
  EXPECT_TRUE(center().m_dataDic.empty());
  EXPECT_EQ(center().m_dataCenterPhone.model, "");
  EXPECT_EQ(center().m_sSystemVersion, "");
  EXPECT_EQ(center().m_sResVersion, "v0.0.0");
  EXPECT_EQ(center().GetUuid(), "");

  const engine::Ref<tv::DataCenter> kept(&center());
  runtime().SwitchActiveScene("Lobby");
  Frames(1);
  EXPECT_EQ(kept.Get(), &center());
  EXPECT_EQ(tv::DataCenter::instance, &center());
}

TEST_F(DataCenterRegistryTest, InitDataRegistersTheTwentyFourRecordsInTheirOrder) {
  center().InitData();
  center().InitData();
  using K = EGameSaveType;
  EXPECT_EQ(RegistryKeys(), (std::vector<K>{K::DataCenter_User,
                                            K::DataCenter_Prop,
                                            K::DataCenter_Role,
                                            K::DataCenter_Boat,
                                            K::Port,
                                            K::Adventure,
                                            K::Sailing,
                                            K::SailLog,
                                            K::MainTask,
                                            K::DataCenter_Case,
                                            K::DataCenter_Collection,
                                            K::Adventure_Map,
                                            K::Beginner,
                                            K::DataCenter_MainStage,
                                            K::Function,
                                            K::DataCenter_Dungeon,
                                            K::RegularTask,
                                            K::RoleCollect,
                                            K::BattlePass,
                                            K::Trading,
                                            K::Shop,
                                            K::DataCenter_Trials,
                                            K::SevenTask,
                                            K::Gift}));
  EXPECT_EQ(Registered<tv::DataCenterUser>(), center().m_dataCenterUser.get());
  EXPECT_EQ(Registered<tv::DataCenterTrials>(), center().m_dataCenterTrials.get());
  EXPECT_EQ(Registered<tv::PortSave>(), &tv::PortSave::self);
  EXPECT_EQ(Registered<tv::AdventureSave>(), &tv::AdventureSave::self);
  EXPECT_EQ(Registered<tv::RoleCollectSave>(), &tv::RoleCollectSave::self);
  EXPECT_EQ(Registered<tv::GiftSave>(), &tv::GiftSave::self);
  EXPECT_EQ(Registered<tv::UserData>(), nullptr) << "never registered";
}

TEST_F(DataCenterRegistryTest, SaveAllAndLoadAllFollowTheRegistryAndOneUnreadableRecordStopsNothing) {
  center().InitData();
  Store(EGameSaveType::UserData, R"({"keep":1})");
  user().m_iGold = 50;
  props().AddProp(5, 3, tv::PropSource::None);
  roster().AddRole(10001, tv::PropSource::None);
  center().m_dataCenterCase->SetNextMainRequire(3, 5);
  antiques().AddOneCollection(30001);
  center().m_dataCenterDungeon->UpdateChallengeTimes(2);
  center().m_dataCenterTrials->AddStar(3);
  saves()->ResetUploads();

  center().SaveAll();
  using K = EGameSaveType;
  EXPECT_EQ(PendingKeys(),
            (std::vector<K>{K::DataCenter_User, K::DataCenter_Prop, K::DataCenter_Role, K::DataCenter_Boat,
                            K::Port, K::Adventure, K::Sailing, K::SailLog, K::DataCenter_Case,
                            K::DataCenter_Collection, K::Adventure_Map, K::DataCenter_MainStage,
                            K::DataCenter_Dungeon, K::RoleCollect, K::DataCenter_Trials}))
      << "the other subsystems' records write nothing yet";

  center().ResetDataCenter();
  center().m_dataCenterUser->SetUserId(1234);
  center().InitData();
  Store(EGameSaveType::DataCenter_Prop, "not json");
  // The adventure record starts on a chapter row (an empty chapter table is logged).
  Fill(config_->adventureChapterList, "chapterId\tname\n1\tBay\n");
  log().Clear();
  center().LoadAll();
  ASSERT_EQ(ErrorLines().size(), 1u) << testing::PrintToString(ErrorLines());
  EXPECT_NE(ErrorLines()[0].find("DataCenter_Prop"), std::string::npos);
  EXPECT_EQ(Count(5), 0) << "the unreadable record stays new";
  EXPECT_EQ(user().GetGold(), 50);
  EXPECT_TRUE(roster().HaveRole(10001));
  EXPECT_EQ(center().m_dataCenterCase->GetNextMainRequire(3), 5);
  EXPECT_TRUE(antiques().HaveCollection(30001));
  EXPECT_EQ(center().m_dataCenterDungeon->GetChallengedTimes(2), 1);
  EXPECT_EQ(center().m_dataCenterTrials->TotalStar(), 3);
  EXPECT_EQ(StoredRecord(EGameSaveType::UserData), R"({"keep":1})");
  EXPECT_EQ(Version(EGameSaveType::UserData), 1)
      << "a stored copy of a record nobody registers stays as it is";
}

TEST_F(DataCenterRegistryTest, OneRecordLoadsAndSavesOnlyWhenRegistered) {
  user().m_iGold = 70;
  center().Save<tv::DataCenterUser>();
  EXPECT_EQ(Version(EGameSaveType::DataCenter_User), 0);

  center().InitData();
  center().Save<tv::DataCenterUser>();
  EXPECT_EQ(Version(EGameSaveType::DataCenter_User), 1);
  user().m_iGold = 0;
  center().Load<tv::DataCenterUser>();
  EXPECT_EQ(user().GetGold(), 70);
}

TEST_F(DataCenterRegistryTest, ResetReplacesTheNineRecordsAndForgetsUnsentSaves) {
  center().InitData();
  const auto oldUser = center().m_dataCenterUser;
  const auto oldRole = center().m_dataCenterRole;
  const auto oldTrials = center().m_dataCenterTrials;
  oldRole->roleRedotManager.RegisterEvent();
  const int32_t handlers = tv::EventComponent::instance->EventHandlerCount();
  center().m_dataCenterPhone.model = "Pixel";
  center().SetSystemVersion("V1.2.3");
  props().AddProp(5, 1, tv::PropSource::None);
  ASSERT_FALSE(saves()->PendingSaves().empty());

  center().ResetDataCenter();
  EXPECT_NE(center().m_dataCenterUser, oldUser);
  EXPECT_NE(center().m_dataCenterRole, oldRole);
  EXPECT_NE(center().m_dataCenterTrials, oldTrials);
  EXPECT_EQ(Count(5), 0);
  EXPECT_LT(tv::EventComponent::instance->EventHandlerCount(), handlers)
      << "the old roster's badges stop listening while the roster still exists";
  EXPECT_TRUE(saves()->PendingSaves().empty()) << "one account's saves never reach the next";
  EXPECT_EQ(center().m_dataCenterPhone.model, "Pixel");
  EXPECT_EQ(center().m_intMainVersion, 12);

  EXPECT_EQ(Registered<tv::DataCenterUser>(), oldUser.get()) << "until the next InitData";
  center().LoadAll();
  center().InitData();
  EXPECT_EQ(Registered<tv::DataCenterUser>(), center().m_dataCenterUser.get());
}

TEST_F(DataCenterRegistryTest, ReturningWithAUserReschedulesTheReminders) {
  runtime().SetPlatform(engine::PlatformKind::Android);
  engine::AndroidBridge& bridge = runtime().Service<engine::AndroidBridge>();
  bridge.SetUiThreadMode(engine::UiThreadMode::Manual);
  const std::shared_ptr<engine::SimulatedCommonManager> plugin =
      engine::SimulatedCommonManager::Install(runtime());
  auto reminderIds = [&] {
    bridge.RunPendingUiTasks();
    std::vector<int32_t> ids;
    for (const auto& reminder : plugin->Reminders()) ids.push_back(reminder.id);
    return ids;
  };
  Pause(true);
  EXPECT_TRUE(reminderIds().empty()) << "going away does nothing";
  Pause(false);
  EXPECT_EQ(reminderIds(), (std::vector<int32_t>{2, 3}));
  Pause(true);
  Pause(false);
  EXPECT_EQ(reminderIds(), (std::vector<int32_t>{2, 3})) << "one of each after two returns";

  user().SetUserId(0);
  runtime().Service<engine::PluginSimulation>().ClearCalls();
  Pause(true);
  Pause(false);
  bridge.RunPendingUiTasks();
  EXPECT_TRUE(runtime().Service<engine::PluginSimulation>().Calls().empty()) << "no user, no reminders";
}

}  // namespace
