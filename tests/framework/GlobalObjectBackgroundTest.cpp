/*
 * Drives the boot object through going to the background, coming back, receiving attribution data
 * and changing account, and compares what it stores, reports and rebuilds. SetUp builds a boot
 * object with three core modules and two recording ones, runs one frame so that the SDK
 * registration is done, and then clears the records. The tests change the pause state or call a
 * handler directly, then read the recorded SDK calls, the log, the stored preferences and the
 * popup queue. Time moves only through the simulated clocks, so limits such as 30 and 300 seconds
 * can be hit exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerPrefsUtil.h"
#include "engine/core/Object.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/SimulatedCommonManager.h"
#include "framework/EventManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/FsmManager.h"
#include "framework/GlobalObject.h"
#include "framework/ProcedureManager.h"
#include "framework/Register.h"
#include "lobby/LobbyPopupLogic.h"
#include "platform/RegisterTypes.h"
#include "sailing/RegisterSailingTypes.h"
#include "sailing/SailingManager.h"
#include "ship/BoatManager.h"
#include "tests/data/DataParts.h"
#include "tests/framework/FsmTestFixture.h"

namespace {

using engine::LogLevel;
using engine::SdkCall;
using tv::GlobalObject;
using tv::PlayerPrefsUtil;

// Shared by both recording modules, in the order things happen. It is a global because the
// framework creates modules from their type names, which leaves no way to hand them a recorder.
std::vector<std::string> calls;
// The state-machine module whose machine count the game modules record when they shut down.
std::shared_ptr<tv::FsmManager> watchedFsms;
// Outlives every machine, which the framework shuts down after the test's own members are gone.
fsm_test::FsmOwner fsmOwner;

// A game module that records its creation and shutdown (with the watched machine count, and " ship" while
// the ship view is there).
template <class Self>
class ReloadModule : public tv::FrameworkModule {
 public:
  // Self is not yet constructed here, which is fine because only its static class name is read.
  ReloadModule() { calls.push_back(std::string(Self::kClassName.name) + ".Create" + Ship()); }
  void Update(float, float) override {}
  void Shutdown() override {
    // The machine count is taken at the moment of shutdown, so the text proves what had already
    // been removed by then. Without a watched module the count is left out.
    calls.push_back(std::string(Self::kClassName.name) + ".Shutdown" +
                    (watchedFsms ? " fsms=" + std::to_string(watchedFsms->Count()) : "") + Ship());
  }

 private:
  // Reads the view's static instance on every call, so a record tells whether the ship view still
  // existed at that step.
  static std::string Ship() { return tv::BoatManager::instance ? " ship" : ""; }
};
// clang-format off
struct ReloadSailingModule : ReloadModule<ReloadSailingModule> { TV_CLASS(ReloadSailingModule, tv::FrameworkModule); };
struct ReloadLoginModule : ReloadModule<ReloadLoginModule> { TV_CLASS(ReloadLoginModule, tv::FrameworkModule); };
// clang-format on

class GlobalObjectBackgroundTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);

  static constexpr int32_t kNow = 1'780'000'000;

  void SetUp() override {
    env_.Set("TESSILY_DATA_DIR", data_.Path().c_str());
    env_.Set("TESSILY_SDK_LOG", nullptr);
    tv::sailing::RegisterSailingTypes();
    // The data centre's return reschedules the reminders through the platform folder.
    tv::platform::RegisterTypes();
    tv::Register<ReloadSailingModule>();
    tv::Register<ReloadLoginModule>();
    fsm_test::RegisterFsmTestTypes();
    calls.clear();

    // Has to exist before the boot object's first frame, since that frame looks for it and
    // otherwise runs on without attribution.
    attribution_ = &engine::AttributionSdk::Create(runtime());
    dataCenter_ = &saves.MakeDataCenter(1234);
    dataCenter_->m_dataCenterPhone.uuid = "device-7";
    engine::Object* object = runtime().CreateObject("Boot");
    // Kept inactive while the component is added, so the module names below are in place before
    // the creation hook reads them.
    object->SetActive(false);
    boot_ = object->AddComponent<GlobalObject>();
    // The list order is the creation order: the core three come first, then the two modules that
    // an account change replaces.
    boot_->m_ManagerTypeNames = {"FsmManager", "EventManager", "ProcedureManager", "ReloadSailingModule",
                                 "ReloadLoginModule"};
    object->SetActive(true);
    Frames(1, 0);  // the first frame registers with the attribution SDK
    // Found rather than created, because the boot object has already started analytics during its
    // own creation.
    analytics_ = engine::AnalyticsSdk::Find(runtime());
    ASSERT_NE(analytics_, nullptr);
    // Can only be fetched after activation, which is what creates the modules.
    watchedFsms = tv::FrameworkEntry::GetModule<tv::FsmManager>();
    saves.SetServerTime(kNow);
    // Drops the records of start-up, so a test sees only what it causes itself.
    ClearRecords();
  }
  void TearDown() override {
    // Let go before the base class tears the world down, so this global does not keep the
    // state-machine module alive and later shutdowns add no machine count.
    watchedFsms = nullptr;
    WorldTest::TearDown();
  }
  // As while the lobby's login chain still runs: a queued step waits for it instead of running.
  static void ResetPopupQueue() {
    tv::LobbyPopupLogic::m_queue.clear();
    tv::LobbyPopupLogic::m_isDone = false;
  }
  static size_t QueuedPopups() { return tv::LobbyPopupLogic::m_queue.size(); }

  void ClearRecords() {
    attribution_->ClearCalls();
    analytics_->ClearCalls();
    calls.clear();
    log().Clear();
  }

  // The engine's pause notification, delivered at the start of the next frame.
  void GoToBackground() {
    runtime().SetPaused(true);
    Frames(1, 0);
  }
  void ComeBackAfter(double seconds) {
    // The clock moves while the game is still paused, and the frame after it adds no time, so the
    // absence lasts exactly the given number of seconds.
    world.monotonic().Advance(seconds);
    runtime().SetPaused(false);
    Frames(1, 0);
  }
  // Gives 0 both for an entry that was cleared and for one that was set to 0; the entry belongs to
  // the current user.
  int32_t StoredBackgroundTime() { return PlayerPrefsUtil::GetInt(PlayerPrefsUtil::BackgroundTime); }
  std::shared_ptr<tv::SailingManager> Sailing() {
    return tv::FrameworkEntry::GetModule<tv::SailingManager>();
  }

  // Declared before env_, so it is destroyed after it and the folder object outlives the variable
  // that names its path.
  platform_test::ScratchFolder data_;
  platform_test::ScopedEnv env_;
  engine::AttributionSdk* attribution_ = nullptr;
  engine::AnalyticsSdk* analytics_ = nullptr;
  tv::DataCenter* dataCenter_ = nullptr;
  GlobalObject* boot_ = nullptr;
};

TEST_F(GlobalObjectBackgroundTest, BackgroundStoresTheServerTimePerUserAndReportsPlayTimeEvenWhenZero) {
  const struct {
    bool counting;
    const char* reported;
  } cases[] = {{true, "12.5"}, {false, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
    ClearRecords();
    boot_->isSendGameTime = c.counting;
    // Stays below the 30 seconds at which a running frame would report by itself, so the calls
    // below can only come from the pause.
    Frames(1, 12.5);
    GoToBackground();
    const std::string gameTime = std::string(R"("game_time":)") + c.reported;
    const std::string now = std::to_string(tv::UtilTime::GetServerTime(runtime()));
    EXPECT_EQ(analytics_->Calls(),
              (std::vector<SdkCall>{{"track", R"({"name":"GameTime","properties":{)" + gameTime +
                                                  R"(,"new_user":0},"app_id":""})"},
                                    {"user_set", R"({"properties":{"last_game_time":)" + now + "}}"},
                                    {"user_add", "{\"properties\":{" + gameTime + "}}"}}));
    // The reported time is taken off the counter, so it is not reported a second time later.
    EXPECT_EQ(boot_->i_Gametime, 0);
    EXPECT_EQ(StoredBackgroundTime(), tv::UtilTime::GetServerTime(runtime()));
    EXPECT_TRUE(saves.store().Has("BackgroundTime1234")) << "the entry is the user's own";
    // Ends the pause with counting off, so the next row starts in the foreground and this return
    // adds no play time.
    runtime().SetPaused(false);
    boot_->isSendGameTime = false;
    Frames(1, 0);
  }
}

TEST_F(GlobalObjectBackgroundTest, ReturnReportsAfterMoreThan30SecondsAndRearmsTheOfflineRewardAfter300) {
  // Each limit is tested on both sides and is exclusive: 30 seconds away reports nothing and 31
  // does, while 300 leaves the offline reward alone and 301 makes it due again.
  const struct {
    double away;
    bool reported;
    bool offlineRewardAgain;
  } cases[] = {{30, false, false}, {31, true, false}, {300, true, false}, {301, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.away);
    // Set to true in every row, so that turning it back to false is visible; only the row with 301
    // seconds may do that.
    Sailing()->isOfflineReward = true;
    GoToBackground();
    // Read after the pause has been handled, to serve as the base of the expected time: after 31
    // seconds away, last_game_time must be leftAt + 31.
    const int32_t leftAt = tv::UtilTime::GetServerTime(runtime());
    // Removes the play-time calls made by the pause itself, which would otherwise stand before the
    // login report.
    ClearRecords();
    ComeBackAfter(c.away);

    // The uid is the phone's uuid given in SetUp, and user_id is the id the data centre was made
    // with.
    const std::vector<SdkCall> attributionCalls =
        c.reported ? std::vector<
                         SdkCall>{{"track_event",
                                   R"({"name":"PlayGame","properties":{"uid":"device-7","user_id":"1234"}})"}}
                   : std::vector<SdkCall>{};
    EXPECT_EQ(attribution_->Calls(), attributionCalls);
    const std::vector<SdkCall> analyticsCalls =
        c.reported
            ? std::vector<
                  SdkCall>{{"track",
                            R"({"name":"Login","properties":{"login_type":2,"new_user":0},"app_id":""})"},
                           {"user_set", R"({"properties":{"last_game_time":)" +
                                            std::to_string(leftAt + static_cast<int32_t>(c.away)) + "}}"}}
            : std::vector<SdkCall>{};
    EXPECT_EQ(analytics_->Calls(), analyticsCalls);
    EXPECT_EQ(Sailing()->isOfflineReward, !c.offlineRewardAgain);
    EXPECT_EQ(QueuedPopups(), c.offlineRewardAgain ? 1u : 0u) << "the offline-reward check waits its turn";
    // Cleared in the short rows too, so one absence is never measured twice.
    EXPECT_EQ(StoredBackgroundTime(), 0);
  }
}

TEST_F(GlobalObjectBackgroundTest, OnePauseNotificationReachesBothTheBootObjectAndTheDataCentre) {
  runtime().SetPlatform(engine::PlatformKind::Android);
  engine::AndroidBridge& bridge = runtime().Service<engine::AndroidBridge>();
  // In manual mode work for the UI thread waits in a queue, so the pending tasks must be run
  // before the plugin's reminders are read, both after the pause and after the return.
  bridge.SetUiThreadMode(engine::UiThreadMode::Manual);
  const std::shared_ptr<engine::SimulatedCommonManager> plugin =
      engine::SimulatedCommonManager::Install(runtime());
  GoToBackground();
  EXPECT_NE(StoredBackgroundTime(), 0);
  bridge.RunPendingUiTasks();
  EXPECT_TRUE(plugin->Reminders().empty()) << "going away reschedules nothing";
  // Beyond the 300-second limit, so the boot object's part shows as a queued popup next to the
  // data centre's reminders.
  ComeBackAfter(301);
  bridge.RunPendingUiTasks();
  // Both are scene objects told by the engine; neither forwards to the other.
  EXPECT_EQ(QueuedPopups(), 1u);
  EXPECT_EQ(plugin->Reminders().size(), 2u) << "the data centre scheduled the reminders again";
  EXPECT_EQ(StoredBackgroundTime(), 0);
}

TEST_F(GlobalObjectBackgroundTest, ReturnWithoutStoredTimeDataCentreOrUserDoesNothingAndKeepsTheEntry) {
  // Each row takes away one condition and keeps the other two. The row without a data centre must
  // stay last, because it destroys the object and nothing makes it again.
  const struct {
    const char* what;
    int32_t storedTime;
    bool dataCentre;
    int32_t userId;
  } cases[] = {{"no stored time", 0, true, 1234},
               {"nobody logged in", kNow, true, 0},
               {"no data centre", kNow, false, 1234}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.dataCentre && tv::DataCenter::instance)
      runtime().DestroyNow(&tv::DataCenter::instance->GetObject());
    if (tv::DataCenter::instance) tv::DataCenter::instance->m_dataCenterUser->SetUserId(c.userId);
    // Written after the user id is changed, because the entry's name depends on the user; the read
    // at the end of the row then finds the same entry.
    PlayerPrefsUtil::SetInt(PlayerPrefsUtil::BackgroundTime, c.storedTime);
    Sailing()->isOfflineReward = true;
    ClearRecords();
    ComeBackAfter(1000);
    EXPECT_TRUE(attribution_->Calls().empty());
    EXPECT_TRUE(analytics_->Calls().empty());
    EXPECT_EQ(QueuedPopups(), 0u);
    EXPECT_TRUE(Sailing()->isOfflineReward);
    EXPECT_EQ(StoredBackgroundTime(), c.storedTime);
  }
}

TEST_F(GlobalObjectBackgroundTest,
       AttributionDataIsStoredLoggedSetOnceWithTheInstallIdAndCopiedToTheProfile) {
  const std::string text = R"({"af_status":"Non-organic","campaign":"spring","clicks":3})";
  // One delivery feeds both listeners: one stores, logs and forwards the text to analytics, the
  // other copies known fields into the user's profile.
  attribution_->DeliverConversionData(text);
  Frames(1, 0);
  EXPECT_EQ(PlayerPrefsUtil::GetString(PlayerPrefsUtil::AttributionData), text);
  const tv::DataCenterUser& user = *dataCenter_->m_dataCenterUser;
  EXPECT_EQ(user.GetAttributionStatus(), "Non-organic") << "the second listener ran too";
  EXPECT_EQ(user.GetCampaign(), "spring");
  EXPECT_EQ(user.GetAttributionId(), attribution_->InstallId());
  EXPECT_EQ(user.GetHaveAttributionData(), 1);
  EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{"归因数据：" + text});
  // Values go out as text, so the number 3 becomes "3", and the install id is added after the
  // fields of the original text.
  EXPECT_EQ(analytics_->Calls(),
            (std::vector<SdkCall>{
                {"user_set_once", R"({"properties":{"af_status":"Non-organic","campaign":"spring",)"
                                  R"("clicks":"3","attribution_id":")" +
                                      attribution_->InstallId() + "\"}}"}}));

  // A text that names the id itself gets the install's own in its place.
  ClearRecords();
  // Called directly, so only this handler runs and the profile copy does not. The replaced id
  // keeps its place in front of "a"; only its value changes.
  boot_->OnGetAttributionData(R"({"attribution_id":"forged","a":"1"})");
  EXPECT_EQ(analytics_->Calls(),
            (std::vector<SdkCall>{{"user_set_once", R"({"properties":{"attribution_id":")" +
                                                        attribution_->InstallId() + R"(","a":"1"}})"}}));
}

TEST_F(GlobalObjectBackgroundTest, AttributionDataIsOnlyStoredWithoutAUserOrText) {
  const struct {
    const char* what;
    int32_t userId;
    const char* text;
  } cases[] = {{"nobody logged in", 0, R"({"a":"1"})"}, {"empty text", 1234, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dataCenter_->m_dataCenterUser->SetUserId(c.userId);
    // An older value is stored first, so that both outcomes show as a change: a text replaces it,
    // and a text without characters leaves no entry at all.
    PlayerPrefsUtil::SetString(PlayerPrefsUtil::AttributionData, "older");
    ClearRecords();
    boot_->OnGetAttributionData(c.text);
    EXPECT_EQ(PlayerPrefsUtil::GetString(PlayerPrefsUtil::AttributionData),
              *c.text ? std::optional<std::string>(c.text) : std::nullopt);
    EXPECT_TRUE(log().Entries().empty());
    EXPECT_TRUE(analytics_->Calls().empty());
  }
}

TEST_F(GlobalObjectBackgroundTest, AttributionDataThatDoesNotParseIsStoredAndGoesNoFurther) {
  // Storing and logging happen before parsing, so broken text is still kept and logged as
  // received. The failed parse then adds one warning and ends the work before analytics.
  boot_->OnGetAttributionData("{not json");
  EXPECT_EQ(PlayerPrefsUtil::GetString(PlayerPrefsUtil::AttributionData), "{not json");
  EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{"归因数据：{not json"});
  EXPECT_EQ(log().Texts(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(analytics_->Calls().empty());
}

TEST_F(GlobalObjectBackgroundTest, ConversionSuccessCopiesThePresentFieldsAndTheInstallId) {
  tv::DataCenterUser& user = *dataCenter_->m_dataCenterUser;
  // Set beforehand to show that the handler merges: a field that the text does not name keeps its
  // value instead of being emptied.
  user.SetCampaign("kept");
  boot_->OnConversionDataSuccess(R"({"media_source":"ads","af_status":"Organic","other":"x"})");
  EXPECT_EQ(user.GetAttributionStatus(), "Organic");
  EXPECT_EQ(user.GetMediaSource(), "ads");
  EXPECT_EQ(user.GetCampaign(), "kept") << "absent from the text";
  EXPECT_EQ(user.GetAttributionId(), attribution_->InstallId());
  EXPECT_EQ(user.GetHaveAttributionData(), 1);

  // A second delivery updates the campaign and leaves the media source from the first one in
  // place.
  boot_->OnConversionDataSuccess(R"({"campaign":"spring"})");
  EXPECT_EQ(user.GetCampaign(), "spring");
  EXPECT_EQ(user.GetMediaSource(), "ads") << "absent from the text";
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(GlobalObjectBackgroundTest, ConversionSuccessThatDoesNotParseChangesNothingAndLogsOnce) {
  tv::DataCenterUser& user = *dataCenter_->m_dataCenterUser;
  // The third text is valid JSON but an array, and the fourth is an object that breaks off, so
  // both the syntax and the kind of the top value are covered.
  for (const char* text : {"", "not json", R"(["af_status","Organic"])", "{\"campaign\":"}) {
    SCOPED_TRACE(text);
    log().Clear();
    boot_->OnConversionDataSuccess(text);
    EXPECT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(user.GetAttributionStatus(), "");
    EXPECT_EQ(user.GetCampaign(), "");
    // Even the install id, which does not come from the text, stays unset, so nothing may be
    // written to the profile before parsing has succeeded.
    EXPECT_EQ(user.GetAttributionId(), "");
    EXPECT_EQ(user.GetHaveAttributionData(), 0);
  }
}

TEST_F(GlobalObjectBackgroundTest, AccountChangeReplacesTheGameModulesAndKeepsTheCoreThree) {
  // Holding these pointers keeps the old modules alive during the change, so a new module cannot
  // get an old one's address and the comparisons below are reliable.
  const auto fsmManager = tv::FrameworkEntry::GetModule<tv::FsmManager>();
  const auto eventManager = tv::FrameworkEntry::GetModule<tv::EventManager>();
  const auto procedureManager = tv::FrameworkEntry::GetModule<tv::ProcedureManager>();
  const auto sailing = tv::FrameworkEntry::GetModule<ReloadSailingModule>();
  // Two machines with one owner, told apart only by name: "RoleAI1" has to go and "Case" has to
  // stay.
  fsmManager->CreateFsm<fsm_test::FsmOwner>("RoleAI1", &fsmOwner,
                                            fsm_test::States{std::make_shared<fsm_test::StateA>()});
  fsmManager->CreateFsm<fsm_test::FsmOwner>("Case", &fsmOwner,
                                            fsm_test::States{std::make_shared<fsm_test::StateB>()});
  const engine::Ref<engine::Object> boat(runtime().CreateObject("Boat"));
  boat->AddComponent<tv::BoatManager>();
  calls.clear();

  boot_->ReInitManager();
  // The ship view goes after the modules' removal and before the new ones are made.
  EXPECT_EQ(calls, (std::vector<std::string>{"ReloadSailingModule.Shutdown fsms=1 ship",
                                             "ReloadLoginModule.Shutdown fsms=1 ship",
                                             "ReloadSailingModule.Create", "ReloadLoginModule.Create"}));
  EXPECT_EQ(tv::BoatManager::instance, nullptr);
  // The static instance is cleared at once, but the object itself is gone only after a frame has
  // run.
  Frames(1);
  EXPECT_FALSE(boat) << "the view object is destroyed";
  EXPECT_EQ(tv::FrameworkEntry::GetModule<tv::FsmManager>(), fsmManager);
  EXPECT_EQ(tv::FrameworkEntry::GetModule<tv::EventManager>(), eventManager);
  EXPECT_EQ(tv::FrameworkEntry::GetModule<tv::ProcedureManager>(), procedureManager);
  EXPECT_NE(tv::FrameworkEntry::GetModule<ReloadSailingModule>(), sailing);
  EXPECT_FALSE(fsmManager->HasFsm<fsm_test::FsmOwner>("RoleAI1"));
  EXPECT_TRUE(fsmManager->HasFsm<fsm_test::FsmOwner>("Case")) << "only crew behaviour machines go";

  // Only the exact names are kept: another spelling of the same class is replaced like any other module.
  boot_->m_ManagerTypeNames = {".FsmManager"};
  boot_->ReInitManager();
  // The old module is still held by fsmManager, so a different address proves that a new one was
  // made.
  EXPECT_NE(tv::FrameworkEntry::GetModule<tv::FsmManager>(), fsmManager);
}

TEST_F(GlobalObjectBackgroundTest, AccountChangeWithAnUnknownNameRaisesAfterRemovingTheModulesBeforeIt) {
  // The unknown name stands in the middle: names are resolved one at a time during removal, so the
  // first module is already gone and the third has not been touched when the error is raised.
  boot_->m_ManagerTypeNames = {"ReloadSailingModule", "NoSuchManager", "ReloadLoginModule"};
  auto* boat = runtime().CreateObject("Boat")->AddComponent<tv::BoatManager>();
  calls.clear();
  // Caught by hand because the exact message matters, and because the state left behind is checked
  // afterwards.
  try {
    boot_->ReInitManager();
    ADD_FAILURE() << "no exception";
  } catch (const tv::FrameworkException& error) {
    EXPECT_STREQ(error.what(), "Can not find framework module type 'NoSuchManager'.");
  }
  // One shutdown and no creation: the error ends the change before any module is made again.
  EXPECT_EQ(calls, std::vector<std::string>{"ReloadSailingModule.Shutdown fsms=0 ship"});
  EXPECT_EQ(tv::BoatManager::instance, boat) << "the ship view is not reached";
}

TEST_F(GlobalObjectBackgroundTest, AccountChangeWithoutAShipSceneStillReplacesTheModules) {
  // Makes sure that no view is left over, since this test is about the path where there is no ship
  // object to destroy.
  ASSERT_EQ(tv::BoatManager::instance, nullptr);
  boot_->ReInitManager();
  EXPECT_EQ(calls, (std::vector<std::string>{"ReloadSailingModule.Shutdown fsms=0",
                                             "ReloadLoginModule.Shutdown fsms=0",
                                             "ReloadSailingModule.Create", "ReloadLoginModule.Create"}));
}

}  // namespace
