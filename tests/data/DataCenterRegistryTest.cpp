/*
 * Checks how the data center keeps its save records: which ones exist from the start, how InitData
 * lists them by type, and how saving, loading and resetting work through that list. A record
 * outside the list is neither saved nor loaded, so most tests call InitData first, and again after
 * a reset. Results are read from the save manager's pending saves, from stored texts and from
 * version counts. The last test leaves the registry aside and follows the reminders scheduled when
 * the app returns from a pause.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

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
#include "tests/data/DataParts.h"

namespace {

using tv::EGameSaveType;

// The four parts are member initializers, so they are set up in this order, ahead of the type
// registrations in the constructor body. InitData is left to the tests, which lets them look at
// the state before and after it.
class DataCenterRegistryTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  data_test::RewardRouting& routing = data_test::AddRewardRouting(world);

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

  // Walks the dictionary in its own order and asks each record for its key, so comparing the
  // result with a list checks the sequence as well as the content.
  std::vector<EGameSaveType> RegistryKeys() {
    std::vector<EGameSaveType> keys;
    for (const auto& [type, record] : data.center().m_dataDic) keys.push_back(record->GetDataKey());
    return keys;
  }
  // Keeps the order in which the manager hands out its pending saves, so a missing key and a
  // misplaced one both fail the comparison.
  std::vector<EGameSaveType> PendingKeys() {
    std::vector<EGameSaveType> keys;
    for (const auto& [key, save] : saves.manager()->PendingSaves()) keys.push_back(key);
    return keys;
  }
  // Looks a record up by its C++ type. Callers compare the returned pointer with an address, which
  // proves that the very same object is listed and not a copy; an unlisted type gives null.
  template <class T>
  tv::DataStructBase* Registered() {
    return data.center().Registered(std::type_index(typeid(T)));
  }
  // Runs one frame after the switch so that the change of state can be handled before the caller
  // looks at its effects.
  void Pause(bool paused) {
    runtime().SetPaused(paused);
    Frames(1, 0);
  }
};

TEST_F(DataCenterRegistryTest, StartsWithNineRecordsAndNoRegistryAndSurvivesSceneLoads) {
  EXPECT_TRUE(data.center().m_dataCenterUser && data.center().m_dataCenterProp &&
              data.center().m_dataCenterRole && data.center().m_dataCenterBoat &&
              data.center().m_dataCenterCase && data.center().m_dataCenterCollection &&
              data.center().m_dataCenterDungeon && data.center().m_dataCenterMainStage &&
              data.center().m_dataCenterTrials);
  EXPECT_TRUE(data.center().m_dataDic.empty());
  EXPECT_EQ(data.center().m_dataCenterPhone.model, "");
  EXPECT_EQ(data.center().m_sSystemVersion, "");
  EXPECT_EQ(data.center().m_sResVersion, "v0.0.0");
  EXPECT_EQ(data.center().GetUuid(), "");

  // The frame after the scene switch gives the switch time to take effect. The reference and the
  // static instance must then still lead to the same object.
  const engine::Ref<tv::DataCenter> kept(&data.center());
  runtime().SwitchActiveScene("Lobby");
  Frames(1);
  EXPECT_EQ(kept.Get(), &data.center());
  EXPECT_EQ(tv::DataCenter::instance, &data.center());
}

TEST_F(DataCenterRegistryTest, InitDataRegistersTheTwentyFourRecordsInTheirOrder) {
  // The second call must change nothing: the list below still has 24 entries, without duplicates.
  data.center().InitData();
  data.center().InitData();
  using K = EGameSaveType;
  // The nine records held by the data center are interleaved with fifteen that live elsewhere, so
  // neither group can be registered as one block without breaking this order.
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
  // Two kinds of owner are sampled: records held by the data center's own pointers, and records
  // that are static objects reached through self.
  EXPECT_EQ(Registered<tv::DataCenterUser>(), data.center().m_dataCenterUser.get());
  EXPECT_EQ(Registered<tv::DataCenterTrials>(), data.center().m_dataCenterTrials.get());
  EXPECT_EQ(Registered<tv::PortSave>(), &tv::PortSave::self);
  EXPECT_EQ(Registered<tv::AdventureSave>(), &tv::AdventureSave::self);
  EXPECT_EQ(Registered<tv::RoleCollectSave>(), &tv::RoleCollectSave::self);
  EXPECT_EQ(Registered<tv::GiftSave>(), &tv::GiftSave::self);
  EXPECT_EQ(Registered<tv::UserData>(), nullptr) << "never registered";
}

// A full round trip: fill the records, save them, replace them with fresh ones, damage one stored
// text, then load. The values checked at the end can only come from storage, because the reset has
// dropped them from memory.
TEST_F(DataCenterRegistryTest, SaveAllAndLoadAllFollowTheRegistryAndOneUnreadableRecordStopsNothing) {
  data.center().InitData();
  // Stored directly, under a key the registry does not list. This one write makes it version 1, so
  // the same text and version at the end show that SaveAll and LoadAll both passed it by.
  saves.Store(EGameSaveType::UserData, R"({"keep":1})");
  data.user().m_iGold = 50;
  data.props().AddProp(5, 3, tv::PropSource::None);
  data.roster().AddRole(10001, tv::PropSource::None);
  data.center().m_dataCenterCase->SetNextMainRequire(3, 5);
  data.antiques().AddOneCollection(30001);
  data.center().m_dataCenterDungeon->UpdateChallengeTimes(2);
  data.center().m_dataCenterTrials->AddStar(3);
  // Changing the records can queue saves by itself. Clearing them here makes the pending list
  // below show what SaveAll writes.
  saves.manager()->ResetUploads();

  data.center().SaveAll();
  using K = EGameSaveType;
  // The registry order again, with 23 of the 24 keys: BattlePass is listed but leaves no pending
  // save.
  EXPECT_EQ(PendingKeys(), (std::vector<K>{K::DataCenter_User,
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
                                           K::Trading,
                                           K::Shop,
                                           K::DataCenter_Trials,
                                           K::SevenTask,
                                           K::Gift}))
      << "the other subsystems' records write nothing yet";

  // InitData has to follow the reset, because the registry goes on naming the replaced records
  // until then and LoadAll would not reach the new ones.
  data.center().ResetDataCenter();
  data.center().m_dataCenterUser->SetUserId(1234);
  data.center().InitData();
  // Written after SaveAll, so it replaces the good inventory text that held three of item 5.
  saves.Store(EGameSaveType::DataCenter_Prop, "not json");
  // The adventure record starts on a chapter row (an empty chapter table is logged).
  world.Fill(progress.config->adventureChapterList, "chapterId\tname\n1\tBay\n");
  // The main line's stored progress belongs to its first task, which needs its row.
  world.Fill(progress.config->mainTaskList, "taskId\tname\n10010\tFirst\n");
  // Cleared as the last step before loading, so that the single error expected below cannot come
  // from the setup.
  log().Clear();
  data.center().LoadAll();
  ASSERT_EQ(world.ErrorLines().size(), 1u) << testing::PrintToString(world.ErrorLines());
  EXPECT_NE(world.ErrorLines()[0].find("DataCenter_Prop"), std::string::npos);
  EXPECT_EQ(routing.Count(5), 0) << "the unreadable record stays new";
  // The user record comes before the broken inventory in the registry, and the crew, case,
  // antique, dungeon and trials records come after it. Finding both sides restored shows that the
  // loop went on past the failure.
  EXPECT_EQ(data.user().GetGold(), 50);
  EXPECT_TRUE(data.roster().HaveRole(10001));
  EXPECT_EQ(data.center().m_dataCenterCase->GetNextMainRequire(3), 5);
  EXPECT_TRUE(data.antiques().HaveCollection(30001));
  // The 2 passed to UpdateChallengeTimes selects a counter and is not an amount: one call has
  // counted 1.
  EXPECT_EQ(data.center().m_dataCenterDungeon->GetChallengedTimes(2), 1);
  EXPECT_EQ(data.center().m_dataCenterTrials->TotalStar(), 3);
  EXPECT_EQ(saves.Stored(EGameSaveType::UserData), R"({"keep":1})");
  EXPECT_EQ(saves.Version(EGameSaveType::UserData), 1)
      << "a stored copy of a record nobody registers stays as it is";
}

TEST_F(DataCenterRegistryTest, OneRecordLoadsAndSavesOnlyWhenRegistered) {
  data.user().m_iGold = 70;
  // Nothing is registered yet, so this save is dropped without a version. The same call after
  // InitData produces version 1.
  data.center().Save<tv::DataCenterUser>();
  EXPECT_EQ(saves.Version(EGameSaveType::DataCenter_User), 0);

  data.center().InitData();
  data.center().Save<tv::DataCenterUser>();
  EXPECT_EQ(saves.Version(EGameSaveType::DataCenter_User), 1);
  // Zeroing the gold in memory means that the 70 read back can only come from the stored record.
  data.user().m_iGold = 0;
  data.center().Load<tv::DataCenterUser>();
  EXPECT_EQ(data.user().GetGold(), 70);
}

TEST_F(DataCenterRegistryTest, ResetReplacesTheNineRecordsAndForgetsUnsentSaves) {
  data.center().InitData();
  // Holding the old records keeps them alive through the reset. Their addresses cannot be reused,
  // so the inequality checks below are reliable.
  const auto oldUser = data.center().m_dataCenterUser;
  const auto oldRole = data.center().m_dataCenterRole;
  const auto oldTrials = data.center().m_dataCenterTrials;
  // The badges subscribe before the handlers are counted. Since oldRole keeps the roster alive, a
  // lower count later must come from the reset itself and not from a destructor.
  oldRole->roleRedotManager.RegisterEvent();
  const int32_t handlers = tv::EventComponent::instance->EventHandlerCount();
  // The phone model and the version describe the device and the app rather than an account, so
  // they must outlive the reset. V1.2.3 gives main version 12, the digits before the last dot.
  data.center().m_dataCenterPhone.model = "Pixel";
  data.center().SetSystemVersion("V1.2.3");
  data.props().AddProp(5, 1, tv::PropSource::None);
  ASSERT_FALSE(saves.manager()->PendingSaves().empty());

  data.center().ResetDataCenter();
  EXPECT_NE(data.center().m_dataCenterUser, oldUser);
  EXPECT_NE(data.center().m_dataCenterRole, oldRole);
  EXPECT_NE(data.center().m_dataCenterTrials, oldTrials);
  EXPECT_EQ(routing.Count(5), 0);
  EXPECT_LT(tv::EventComponent::instance->EventHandlerCount(), handlers)
      << "the old roster's badges stop listening while the roster still exists";
  EXPECT_TRUE(saves.manager()->PendingSaves().empty()) << "one account's saves never reach the next";
  EXPECT_EQ(data.center().m_dataCenterPhone.model, "Pixel");
  EXPECT_EQ(data.center().m_intMainVersion, 12);

  EXPECT_EQ(Registered<tv::DataCenterUser>(), oldUser.get()) << "until the next InitData";
  // Loading while the registry still names the replaced records has to come through; the InitData
  // after it then lists the new user record.
  data.center().LoadAll();
  data.center().InitData();
  EXPECT_EQ(Registered<tv::DataCenterUser>(), data.center().m_dataCenterUser.get());
}

TEST_F(DataCenterRegistryTest, ReturningWithAUserReschedulesTheReminders) {
  runtime().SetPlatform(engine::PlatformKind::Android);
  engine::AndroidBridge& bridge = runtime().Service<engine::AndroidBridge>();
  // In manual mode the tasks meant for the UI thread wait until the test runs them, which fixes
  // the moment at which the plugin sees them.
  bridge.SetUiThreadMode(engine::UiThreadMode::Manual);
  const std::shared_ptr<engine::SimulatedCommonManager> plugin =
      engine::SimulatedCommonManager::Install(runtime());
  // Runs the waiting UI tasks first; without that the plugin's list would lag behind what the game
  // has already asked for.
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
  // A second round trip must replace the scheduled reminders: adding to them would give four ids
  // instead of two.
  Pause(true);
  Pause(false);
  EXPECT_EQ(reminderIds(), (std::vector<int32_t>{2, 3})) << "one of each after two returns";

  data.user().SetUserId(0);
  // Drops the calls recorded by the earlier returns. The pending tasks are run before the final
  // check, so a call still waiting in the queue would be noticed too.
  runtime().Service<engine::PluginSimulation>().ClearCalls();
  Pause(true);
  Pause(false);
  bridge.RunPendingUiTasks();
  EXPECT_TRUE(runtime().Service<engine::PluginSimulation>().Calls().empty()) << "no user, no reminders";
}

}  // namespace
