/*
 * Follows the boot object from creation through its frames to destruction or quitting, and checks
 * the order in which it sets things up and takes them down. MakeBoot adds the component to an
 * inactive object, lets the test set fields and then activates it, which runs the creation hook.
 * Recording modules write each creation, update and shutdown to one shared list, while the
 * simulated SDKs and the log show the rest. Where a test needs another platform or has to quit, it
 * builds its own runtime and leaves the fixture's alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataGameParam.h"
#include "data/DeploymentSettings.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Object.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "framework/DefaultLogHelper.h"
#include "framework/DefaultTextHelper.h"
#include "framework/FrameworkEntry.h"
#include "framework/GlobalObject.h"
#include "framework/Register.h"
#include "framework/RegisterTypes.h"
#include "framework/SceneStarter.h"
#include "net/HttpMediator.h"
#include "net/SimpleMsgDispatchCenter.h"
#include "support/TestWorld.h"

namespace {

using engine::LogLevel;
using tv::GlobalObject;

// One list for all recording modules, so the order between modules can be checked as well as the
// calls themselves.
std::vector<std::string> moduleCalls;
// Makes every recording module throw from Update; SetUp switches it off again, so it cannot leak
// into the next test.
bool raiseInUpdate = false;

// P is the module's priority. The higher one updates first and shuts down last, so with 0 and 1
// the fast module leads each frame and the slow one goes first at the end.
template <class Self, int32_t P>
class BootModule : public tv::FrameworkModule {
 public:
  BootModule() { moduleCalls.push_back(std::string(Self::kClassName.name) + ".Create"); }
  int32_t Priority() const override { return P; }
  void Update(float elapse, float realElapse) override {
    moduleCalls.push_back(std::string(Self::kClassName.name) + ".Update(" + std::to_string(elapse) + "," +
                          std::to_string(realElapse) + ")");
    // Thrown after the call is recorded, so the list shows the update even when it fails.
    if (raiseInUpdate) throw std::runtime_error("boom");
  }
  void Shutdown() override { moduleCalls.push_back(std::string(Self::kClassName.name) + ".Shutdown"); }
};
// clang-format off
struct BootSlowModule : BootModule<BootSlowModule, 0> { TV_CLASS(BootSlowModule, tv::FrameworkModule); };
struct BootFastModule : BootModule<BootFastModule, 1> { TV_CLASS(BootFastModule, tv::FrameworkModule); };
// clang-format on

struct UnmadeTextHelper : tv::Utility::Text::ITextHelper {
  TV_CLASS(UnmadeTextHelper, tv::Utility::Text::ITextHelper);
  // Left without a body, so the type is abstract: it can be registered and found by name, but no
  // instance can be made. This leads to the "can not create" error instead of "can not find".
  virtual void CannotBeMade() = 0;
};
struct UnmadeLogHelper : tv::FrameworkLog::ILogHelper {
  TV_CLASS(UnmadeLogHelper, tv::FrameworkLog::ILogHelper);
  // Abstract for the same reason as the text helper above.
  virtual void CannotBeMade() = 0;
};

// Drops the arguments, for checks that are only about which calls were made and in what order.
std::vector<std::string> CallNames(const std::vector<engine::SdkCall>& calls) {
  std::vector<std::string> names;
  for (const auto& call : calls) names.push_back(call.name);
  return names;
}

// Collects the play-time calls as text, and gives an empty list if analytics was never started.
// One report makes two entries, a track and a user_add, so the sizes in the tests grow in steps of
// two.
std::vector<std::string> GameTimeReports(engine::Runtime& runtime) {
  std::vector<std::string> reports;
  if (auto* sdk = engine::AnalyticsSdk::Find(runtime))
    for (const auto& call : sdk->Calls())
      if (call.name == "track" || call.name == "user_add")
        reports.push_back(call.name + " " + call.arguments);
  return reports;
}

class GlobalObjectTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    tv::framework::RegisterTypes();
    // Modules and helpers are looked up by name, so these types must be registered before a boot
    // object is created.
    tv::Register<BootSlowModule>();
    tv::Register<BootFastModule>();
    tv::Register<UnmadeTextHelper>();
    tv::Register<UnmadeLogHelper>();
    moduleCalls.clear();
    raiseInUpdate = false;
    // The services' ids as a deployment gives them; the analytics id stays empty.
    auto settings = std::make_shared<tv::DeploymentSettings>();
    settings->ATTRIBUTION_DEV_KEY = "dev-key-7";
    settings->ATTRIBUTION_APP_ID = "com.example.game";
    // Has to be in place before the first frame, in which the attribution SDK is started with
    // these values.
    runtime().SetService(settings);
  }
  // A fresh process state again, for the next case of a table.
  static void ResetFramework() {
    // Drops what an earlier case installed, so a helper found or absent afterwards is the result
    // of the current case.
    testing_support::ResetProcessState();
    tv::framework::RegisterTypes();
  }

  // The boot object on its own root; configure sets fields before its creation hook runs, as a scene's
  // values would.
  GlobalObject* MakeBoot(const std::function<void(GlobalObject&)>& configure = {}) {
    engine::Object* object = runtime().CreateObject("Boot");
    // Without this the creation hook would run inside AddComponent, before configure could set
    // anything.
    object->SetActive(false);
    auto* boot = object->AddComponent<GlobalObject>();
    if (configure) configure(*boot);
    // Runs the creation hook before returning, so callers can check its results without running a
    // frame.
    object->SetActive(true);
    return boot;
  }
};

TEST_F(GlobalObjectTest, CreationInstallsHelpersAppliesSettingsAndCreatesTheListedModules) {
  GlobalObject* boot = MakeBoot([](GlobalObject& g) {
    g.m_FrameRate = 30;
    g.m_GameSpeed = 2;
    g.m_RunInBackground = false;
    g.m_NeverSleep = false;
    g.m_ManagerTypeNames = {"BootSlowModule", "BootFastModule"};
  });

  EXPECT_EQ(GlobalObject::instance, boot);
  // The object has moved to the scene of survivors, so it is not tied to the scene it was created
  // in.
  EXPECT_EQ(boot->GetObject().GetScene(), &runtime().Survivors());
  EXPECT_NE(std::dynamic_pointer_cast<tv::DefaultTextHelper>(tv::Utility::Text::GetTextHelper()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<tv::DefaultLogHelper>(tv::FrameworkLog::GetLogHelper()), nullptr);

  auto* analytics = engine::AnalyticsSdk::Find(runtime());
  ASSERT_NE(analytics, nullptr);
  EXPECT_EQ(CallNames(analytics->Calls()), (std::vector<std::string>{"enable_logging", "start"}));
  EXPECT_EQ(analytics->Calls()[0].arguments, R"({"on":false})");

  EXPECT_EQ(runtime().TargetFrameRate(), 30);
  EXPECT_EQ(runtime().TimeScale(), 2.0f);
  EXPECT_FALSE(runtime().RunInBackground());
  EXPECT_EQ(runtime().GetSleepMode(), engine::SleepMode::System);

  ASSERT_NE(tv::HttpMediator::instance, nullptr);
  ASSERT_NE(tv::SimpleMsgDispatchCenter::instance, nullptr);
  // Both network components sit on the boot object itself, and the dispatch centre is given the
  // mediator as its game logic command.
  EXPECT_EQ(&tv::HttpMediator::instance->GetObject(), &boot->GetObject());
  EXPECT_EQ(&tv::SimpleMsgDispatchCenter::instance->GetObject(), &boot->GetObject());
  EXPECT_EQ(tv::SimpleMsgDispatchCenter::instance->GameLogicCommand(), tv::HttpMediator::instance);

  // Creation follows the list and not the priority: the slow module is made first although it
  // updates last.
  EXPECT_EQ(moduleCalls, (std::vector<std::string>{"BootSlowModule.Create", "BootFastModule.Create"}));
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(GlobalObjectTest, EditorResourceModeAndConsoleScaleFollowTheEditor) {
  const struct {
    engine::PlatformKind platform;
    bool kept;
  } cases[] = {{engine::PlatformKind::WindowsEditor, true},
               {engine::PlatformKind::MacEditor, true},
               {engine::PlatformKind::Android, false},
               {engine::PlatformKind::LinuxPlayer, false}};
  for (const auto& c : cases) {
    // The platform is an option of the runtime and must be set before the boot object is created,
    // so each row gets a runtime of its own.
    engine::RuntimeOptions options = testing_support::ManualRuntimeOptions();
    options.platform = c.platform;
    engine::Runtime own(options);
    engine::Object* object = own.CreateObject("Boot");
    // The object is already active, so the creation hook runs right here, with the default field
    // values.
    auto* boot = object->AddComponent<GlobalObject>();
    // The mode stays on in both editors and is switched off on a device or in a player; the
    // console scale follows it with 3 or 1.
    EXPECT_EQ(boot->EditorResourceMode(), c.kept) << static_cast<int>(c.platform);
    EXPECT_EQ(own.DebugConsoleScale(), c.kept ? 3.0f : 1.0f) << static_cast<int>(c.platform);
  }
}

TEST_F(GlobalObjectTest, MissingTextHelperIsLoggedAndCreationGoesOn) {
  // The first name is not registered and the second names an abstract type, so each row meets a
  // different error.
  const struct {
    const char* name;
    const char* error;
  } cases[] = {{"NoSuchTextHelper", "Can not find text helper type 'NoSuchTextHelper'."},
               {"UnmadeTextHelper", "Can not create text helper instance 'UnmadeTextHelper'."}};
  for (const auto& c : cases) {
    ResetFramework();
    moduleCalls.clear();
    log().Clear();
    GlobalObject* boot = MakeBoot([&](GlobalObject& g) {
      g.m_TextHelperTypeName = c.name;
      g.m_ManagerTypeNames = {"BootSlowModule"};
    });
    // Logged as a plain error and not raised, which is why the module below is still created.
    EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{c.error});
    EXPECT_EQ(tv::Utility::Text::GetTextHelper(), nullptr) << "formatting stays plain";
    EXPECT_EQ(moduleCalls, std::vector<std::string>{"BootSlowModule.Create"}) << "creation went on";
    // Destroyed at once, so the next row starts without a second boot object.
    runtime().DestroyNow(&boot->GetObject());
  }
}

TEST_F(GlobalObjectTest, MissingLogHelperRaisesAfterTheTextHelperAndEndsCreation) {
  // The same two kinds of failure as for the text helper, but here the error leaves the creation
  // hook and skips the rest of it.
  const struct {
    const char* name;
    const char* error;
  } cases[] = {{"NoSuchLogHelper", "Can not find log helper type 'NoSuchLogHelper'."},
               {"UnmadeLogHelper", "Can not create log helper instance 'UnmadeLogHelper'."}};
  for (const auto& c : cases) {
    ResetFramework();
    log().Clear();
    GlobalObject* boot = MakeBoot([&](GlobalObject& g) {
      g.m_LogHelperTypeName = c.name;
      // Differs from the default of 60, so finding 60 below proves that the settings were never
      // reached.
      g.m_FrameRate = 30;
      g.m_ManagerTypeNames = {"BootSlowModule"};
    });
    // The prefix comes from the engine, which catches what the hook throws and logs it with the
    // object's name.
    EXPECT_EQ(log().Texts(LogLevel::Error),
              std::vector<std::string>{std::string("Exception in GlobalObject.Awake of 'Boot': ") + c.error});
    EXPECT_NE(tv::Utility::Text::GetTextHelper(), nullptr) << "the text helper came first";
    EXPECT_EQ(tv::FrameworkLog::GetLogHelper(), nullptr);
    EXPECT_FALSE(engine::AnalyticsSdk::Exists(runtime())) << "analytics starts after the log helper";
    EXPECT_EQ(runtime().TargetFrameRate(), 60) << "no settings applied";
    EXPECT_EQ(boot->GetObject().GetComponent<tv::HttpMediator>(), nullptr);
    EXPECT_TRUE(moduleCalls.empty());
    runtime().DestroyNow(&boot->GetObject());
  }
}

TEST_F(GlobalObjectTest, UnknownModuleNameRaisesAndKeepsTheModulesBeforeIt) {
  MakeBoot([](GlobalObject& g) {
    // The bad name stands between two good ones: the module before it stays, and the one after it
    // is never made.
    g.m_ManagerTypeNames = {"BootSlowModule", "NoSuchManager", "BootFastModule"};
  });
  EXPECT_TRUE(log().Contains(LogLevel::Error,
                             "Exception in GlobalObject.Awake of 'Boot': Can not find framework module type "
                             "'NoSuchManager'."));
  EXPECT_EQ(moduleCalls, std::vector<std::string>{"BootSlowModule.Create"});
  moduleCalls.clear();
  // The component keeps running after its creation hook failed, so the first module still gets its
  // updates. At normal speed both times are 0.5.
  Frames(1, 0.5);
  EXPECT_EQ(moduleCalls, std::vector<std::string>{"BootSlowModule.Update(0.500000,0.500000)"})
      << "the engine reported the error and frames run on";
}

TEST_F(GlobalObjectTest, FirstFrameRegistersWithTheAttributionSdkAndStartsIt) {
  // Created first, because the boot object looks for it in its first frame and does not make one.
  engine::AttributionSdk& attribution = engine::AttributionSdk::Create(runtime());
  GlobalObject* boot = MakeBoot();
  EXPECT_TRUE(attribution.Calls().empty()) << "nothing before the first frame";
  Frames(1);
  // Both listeners are added before the start, so none of them can miss data that the started SDK
  // delivers.
  EXPECT_EQ(
      CallNames(attribution.Calls()),
      (std::vector<std::string>{"add_conversion_data_listener", "add_conversion_data_listener", "start"}));
  EXPECT_EQ(attribution.Calls()[2].arguments, R"({"dev_key":"dev-key-7","app_id":"com.example.game"})");

  // The listeners go when the object is destroyed, which happens in the next frame; the three
  // earlier calls stay in the list.
  boot->Shutdown();
  Frames(1);
  EXPECT_EQ(CallNames(attribution.Calls()),
            (std::vector<std::string>{"add_conversion_data_listener", "add_conversion_data_listener", "start",
                                      "remove_conversion_data_listener", "remove_conversion_data_listener"}));
}

TEST_F(GlobalObjectTest, FirstSceneWithoutAttributionObjectLogsAndRunsOn) {
  MakeBoot([](GlobalObject& g) { g.m_ManagerTypeNames = {"BootSlowModule"}; });
  moduleCalls.clear();
  // Two frames but a single log entry: the SDK is looked for once and not again in each frame.
  Frames(2, 0.25);
  EXPECT_EQ(log().Texts(LogLevel::Error),
            std::vector<std::string>{
                "The attribution SDK object is missing from the first scene; running without attribution."});
  EXPECT_EQ(moduleCalls, (std::vector<std::string>{"BootSlowModule.Update(0.250000,0.250000)",
                                                   "BootSlowModule.Update(0.250000,0.250000)"}));
}

TEST_F(GlobalObjectTest, EachFrameUpdatesModulesWithScaledAndUnscaledTime) {
  MakeBoot([](GlobalObject& g) {
    g.m_GameSpeed = 2;
    g.m_ManagerTypeNames = {"BootSlowModule", "BootFastModule"};
  });
  moduleCalls.clear();
  Frames(1, 0.5);
  // At speed 2, half a second of real time is 1.0 of game time, and the second value stays
  // unscaled. The fast module comes first because of its priority, although it is listed second.
  EXPECT_EQ(moduleCalls, (std::vector<std::string>{"BootFastModule.Update(1.000000,0.500000)",
                                                   "BootSlowModule.Update(1.000000,0.500000)"}));
}

TEST_F(GlobalObjectTest, PlayTimeIsReportedIn30SecondStepsAtMostOnceAFrame) {
  GlobalObject* boot = MakeBoot();
  // Already more than one 30-second step, so any counting before the switch is turned on would
  // show.
  Frames(1, 40);
  EXPECT_EQ(boot->i_Gametime, 0) << "nothing counted before isSendGameTime";

  boot->isSendGameTime = true;
  // 45 seconds hold one full step: 30 are reported and 15 stay in the counter. The next 15 fill it
  // to 30, which is reported and leaves 0.
  Frames(1, 45);
  EXPECT_EQ(GameTimeReports(runtime()),
            (std::vector<std::string>{
                R"(track {"name":"GameTime","properties":{"game_time":30,"new_user":0},"app_id":""})",
                R"(user_add {"properties":{"game_time":30}})"}));
  EXPECT_EQ(boot->i_Gametime, 15);
  Frames(1, 15);
  EXPECT_EQ(GameTimeReports(runtime()).size(), 4u);
  EXPECT_EQ(boot->i_Gametime, 0);

  // Exactly 30 s in quarter seconds: the 120th frame reports, not one earlier.
  Frames(119, 0.25);
  EXPECT_EQ(GameTimeReports(runtime()).size(), 4u);
  Frames(1, 0.25);
  EXPECT_EQ(GameTimeReports(runtime()).size(), 6u);
  EXPECT_EQ(boot->i_Gametime, 0);

  // A stopped game clock still counts real time.
  boot->PauseGame();
  // The time scale is 0 here, so only the unscaled frame time can bring the counter to 30.
  Frames(1, 30);
  EXPECT_EQ(GameTimeReports(runtime()).size(), 8u);
}

TEST_F(GlobalObjectTest, ModuleErrorSkipsThatFramesCount) {
  GlobalObject* boot = MakeBoot([](GlobalObject& g) { g.m_ManagerTypeNames = {"BootSlowModule"}; });
  boot->isSendGameTime = true;
  raiseInUpdate = true;
  // The modules are updated before the time is counted, so the exception skips the counting and
  // these 45 seconds are lost rather than made up later.
  Frames(1, 45);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "Exception in GlobalObject.Update of 'Boot': boom"));
  EXPECT_EQ(boot->i_Gametime, 0);
  EXPECT_TRUE(GameTimeReports(runtime()).empty());
  raiseInUpdate = false;
  // Only the 2 seconds of this frame arrive, which shows that nothing was carried over from the
  // failed one.
  Frames(1, 2);
  EXPECT_EQ(boot->i_Gametime, 2);
}

// Runs a callback when destroyed; a root of the active scene goes before the survivors at quit.
class DestroyProbe : public engine::Behaviour {
 public:
  std::function<void()> onDestroy;

 protected:
  void OnDestroy() override {
    // The callback is optional, and calling an empty std::function would throw.
    if (onDestroy) onDestroy();
  }
};

TEST_F(GlobalObjectTest, QuitReportsTheRemainingPlayTimeEvenWhenZeroThenModulesShutDown) {
  const struct {
    bool counting;
    const char* reported;
  } cases[] = {{true, "12.5"}, {false, "0"}};
  for (const auto& c : cases) {
    moduleCalls.clear();
    // Quitting ends a runtime for good, so each row quits one of its own.
    engine::Runtime own(testing_support::ManualRuntimeOptions());
    own.SetService(std::make_shared<tv::DeploymentSettings>());
    engine::Object* object = own.CreateObject("Boot");
    object->SetActive(false);
    auto* boot = object->AddComponent<GlobalObject>();
    boot->m_ManagerTypeNames = {"BootSlowModule"};
    object->SetActive(true);
    boot->isSendGameTime = c.counting;
    // Below the 30-second step, so the whole 12.5 seconds are still waiting when the game quits.
    own.Step(12.5);

    std::vector<std::string> reportsAtQuit;
    // A value the counter does not take, so the 0 expected below can only come from a probe that
    // really ran.
    float gameTimeAtQuit = -1;
    // The probe is destroyed after the quit notice and before the boot object, so it sees the
    // reports already sent while GlobalObject::instance is still set.
    own.CreateObject("Probe")->AddComponent<DestroyProbe>()->onDestroy = [&] {
      reportsAtQuit = GameTimeReports(own);
      gameTimeAtQuit = GlobalObject::instance->i_Gametime;
    };
    // Reset in each row, because the quit of the row before has left it true.
    tv::DataGameParam::bQuit = false;
    own.RequestQuit();
    // The step that carries out the quit returns false, which tells the caller to stop running
    // frames.
    EXPECT_FALSE(own.Step(0));
    EXPECT_TRUE(tv::DataGameParam::bQuit);
    const std::string gameTime = std::string(R"("game_time":)") + c.reported;
    EXPECT_EQ(reportsAtQuit, (std::vector<std::string>{R"(track {"name":"GameTime","properties":{)" +
                                                           gameTime + R"(,"new_user":0},"app_id":""})",
                                                       "user_add {\"properties\":{" + gameTime + "}}"}));
    EXPECT_EQ(gameTimeAtQuit, 0);
    EXPECT_EQ(moduleCalls.back(), "BootSlowModule.Shutdown");
    EXPECT_EQ(GlobalObject::instance, nullptr);
  }
}

TEST_F(GlobalObjectTest, DestructionClearsInstanceAndShutsModulesDown) {
  GlobalObject* boot = MakeBoot([](GlobalObject& g) {
    g.m_ManagerTypeNames = {"BootSlowModule", "BootFastModule"};
  });
  moduleCalls.clear();
  boot->Shutdown();
  EXPECT_EQ(GlobalObject::instance, boot) << "Destroy takes effect at the end of the frame";
  Frames(1);
  EXPECT_EQ(GlobalObject::instance, nullptr);
  // The modules get one more update in the frame that destroys the object. Shutdown then runs from
  // low to high priority, the reverse of the update order.
  EXPECT_EQ(moduleCalls, (std::vector<std::string>{"BootFastModule.Update(0.100000,0.100000)",
                                                   "BootSlowModule.Update(0.100000,0.100000)",
                                                   "BootSlowModule.Shutdown", "BootFastModule.Shutdown"}));
  // The helper is released together with the modules, so logging does not go on through an object
  // from the ended framework.
  EXPECT_EQ(tv::FrameworkLog::GetLogHelper(), nullptr);
  // Destroyed without quitting: a later low-memory notice must not reach the freed object.
  runtime().NotifyLowMemory();
}

TEST_F(GlobalObjectTest, SpeedAndSettingMembers) {
  GlobalObject* boot = MakeBoot();
  // Negative speeds are clamped to 0, and a speed of 0 counts as paused even though PauseGame was
  // not called.
  boot->SetGameSpeed(-3);
  EXPECT_EQ(boot->GameSpeed(), 0);
  EXPECT_EQ(runtime().TimeScale(), 0);
  EXPECT_TRUE(boot->IsGamePaused());

  boot->SetGameSpeed(1.5f);
  EXPECT_FALSE(boot->IsNormalGameSpeed());
  boot->PauseGame();
  EXPECT_EQ(boot->GameSpeed(), 0);
  EXPECT_EQ(runtime().TimeScale(), 0);
  // A pause during a pause must not store the current speed of 0, or ResumeGame would have nothing
  // to go back to.
  boot->PauseGame();
  EXPECT_EQ(boot->m_GameSpeedBeforePause, 1.5f) << "pausing again keeps the remembered speed";
  boot->ResumeGame();
  EXPECT_EQ(boot->GameSpeed(), 1.5f);
  EXPECT_EQ(runtime().TimeScale(), 1.5f);
  // Resuming a game that is not paused changes nothing, so the speed stays at 1.5.
  boot->ResumeGame();
  EXPECT_EQ(boot->GameSpeed(), 1.5f);
  boot->ResetNormalGameSpeed();
  EXPECT_TRUE(boot->IsNormalGameSpeed());
  EXPECT_EQ(runtime().TimeScale(), 1);

  boot->SetFrameRate(45);
  EXPECT_EQ(runtime().TargetFrameRate(), 45);
  boot->SetRunInBackground(false);
  EXPECT_FALSE(runtime().RunInBackground());
  boot->SetNeverSleep(false);
  EXPECT_EQ(runtime().GetSleepMode(), engine::SleepMode::System);
  boot->SetNeverSleep(true);
  EXPECT_EQ(runtime().GetSleepMode(), engine::SleepMode::Never);
}

TEST_F(GlobalObjectTest, SceneSetsTheDeclaredFields) {
  // The fixtures are found through the source folder named in the environment, or else from the
  // working folder. The null check is needed because a std::string must not be built from a null
  // pointer.
  runtime().Service<engine::AssetStore>().SetRoot(
      std::string(std::getenv("TV_SOURCE_DIR") ? std::getenv("TV_SOURCE_DIR") : ".") +
      "/tests/framework/fixtures");
  ASSERT_TRUE(runtime().Service<engine::SceneLoader>().OpenScene("Boot"));
  Frames(1, 0.5);
  ASSERT_NE(GlobalObject::instance, nullptr);
  // The values below come from the scene, since no code here sets them; 30 and 0.5 differ from the
  // defaults of 60 and 1.
  const GlobalObject& boot = *GlobalObject::instance;
  EXPECT_EQ(boot.FrameRate(), 30);
  EXPECT_EQ(runtime().TargetFrameRate(), 30);
  EXPECT_EQ(runtime().TimeScale(), 0.5f);
  EXPECT_FALSE(runtime().RunInBackground());
  EXPECT_EQ(runtime().GetSleepMode(), engine::SleepMode::System);
  // At least two, because the frame may add updates after the creations; stopping here also keeps
  // the two index reads below in range.
  ASSERT_GE(moduleCalls.size(), 2u);
  EXPECT_EQ(moduleCalls[0], "BootSlowModule.Create");
  EXPECT_EQ(moduleCalls[1], "BootFastModule.Create");
  ASSERT_NE(tv::SceneStarter::instance, nullptr);
  EXPECT_EQ(tv::SceneStarter::instance->domain, tv::EDomain::Lobby);
}

}  // namespace
