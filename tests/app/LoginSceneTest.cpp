// The shipped start-up scene boots the framework the way `tessily` does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "adventure/GameCaseManager.h"
#include "app/GameTypes.h"
#include "data/Config.h"
#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "data/IHttpMsgReq.h"
#include "data/MulLoader.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/FsmComponent.h"
#include "framework/GlobalObject.h"
#include "framework/ProcedureComponent.h"
#include "net/HttpMediator.h"
#include "net/ProcedureLaunch.h"
#include "net/SimpleMsgDispatchCenter.h"
#include "support/EngineFixture.h"
#include "ui/LockWindow.h"
#include "ui/RedDotComponent.h"
#include "ui/UI.h"

namespace {

// Opens the shipped Login scene on a headless engine fixture and checks the state it leaves
// behind. SetUp registers the game's classes and points the asset store at the shipped assets
// before a test opens the scene. The scene tests then step frames by hand and look at the boot
// object, the static instance pointers of the modules and the log. Those pointers and the lobby
// URL are process-wide, so TearDown resets the framework and the URL between tests.
class LoginSceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    tv::app::RegisterGameTypes();
    runtime().Service<engine::AssetStore>().SetRoot("assets");
  }
  // The boot object's pump reads the process-wide endpoint.
  void TearDown() override {
    tv::FrameworkEntry::Shutdown();
    tv::DataGameParam::s_sLobbyUrl.clear();
  }
};

TEST_F(LoginSceneTest, OpensWithTheBootObjectAndTheAttributionSdk) {
  ASSERT_TRUE(runtime().Service<engine::SceneLoader>().OpenScene("Login"));
  // OpenScene only queues the scene, so at least one frame has to run before its objects can be
  // looked up.
  ASSERT_TRUE(Frames(2, 1.0 / 60));
  EXPECT_EQ(runtime().ActiveScene().Name(), "Login");
  tv::GlobalObject* boot = tv::GlobalObject::Get();
  // ASSERT rather than EXPECT, because the later tests dereference this pointer and a null must
  // end the test there.
  ASSERT_NE(boot, nullptr);
  EXPECT_EQ(runtime().TargetFrameRate(), 60);
  EXPECT_TRUE(runtime().RunInBackground());
  EXPECT_EQ(runtime().GetSleepMode(), engine::SleepMode::Never);
  EXPECT_TRUE(engine::AttributionSdk::Exists(runtime()));
  EXPECT_TRUE(engine::AnalyticsSdk::Exists(runtime()));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(LoginSceneTest, TheBootObjectListsTheLoginModuleAndLinksThePumpToTheRouter) {
  ASSERT_TRUE(runtime().Service<engine::SceneLoader>().OpenScene("Login"));
  ASSERT_TRUE(Frames(1, 1.0 / 60));
  tv::GlobalObject* boot = tv::GlobalObject::Get();
  ASSERT_NE(boot, nullptr);
  const std::vector<std::string>& modules = boot->m_ManagerTypeNames;
  EXPECT_NE(std::find(modules.begin(), modules.end(), "LoginManager"), modules.end());
  ASSERT_NE(tv::SimpleMsgDispatchCenter::instance, nullptr);
  EXPECT_EQ(tv::SimpleMsgDispatchCenter::instance->GameLogicCommand(), tv::HttpMediator::instance);
  ASSERT_NE(tv::SimpleMsgDispatchCenter::instance->GetHttpDispatcher(), nullptr);
  // The expected address is computed by the same lookup the game uses, not written out, so the
  // check holds for whichever lobby URL is configured.
  EXPECT_EQ(tv::SimpleMsgDispatchCenter::instance->GetHttpDispatcher()->GetUrl(),
            tv::DataGameParam::GetLobbyUrl(runtime()));
  EXPECT_NE(runtime().FindService<tv::IHttpMsgReq>(), nullptr);
}

// The shipped start-up scene: the three modules in list order, the scene entries, and the start-up chain
// entered at the end of the first frame.
TEST_F(LoginSceneTest, EntersTheLaunchProcedureAtTheEndOfItsFirstFrame) {
  ASSERT_TRUE(runtime().Service<engine::SceneLoader>().OpenScene("Login"));
  // The scene opens in the input phase of the next frame, which is then its first frame.
  ASSERT_TRUE(Frames(1, 1.0 / 60));
  ASSERT_NE(tv::EventComponent::instance, nullptr);
  ASSERT_NE(tv::FsmComponent::instance, nullptr);
  tv::ProcedureComponent* procedures = tv::ProcedureComponent::instance;
  ASSERT_NE(procedures, nullptr);
  EXPECT_EQ(procedures->m_EntranceProcedureTypeName, "ProcedureLaunch");
  EXPECT_EQ(procedures->m_AvailableProcedureTypeNames.size(), 6u);

  // The cast gives null both when no procedure is current and when it is another class, so this
  // one check covers both cases.
  EXPECT_NE(std::dynamic_pointer_cast<tv::ProcedureLaunch>(procedures->CurrentProcedure()), nullptr);
  // The procedure was entered after that frame's updates, so no time has been counted yet. One
  // frame of 0.5 s then takes the time from 0 to 0.5, a value a float holds exactly, which is why
  // plain equality works here.
  EXPECT_EQ(procedures->CurrentProcedureTime(), 0.0f);
  ASSERT_TRUE(Frames(1, 0.5));
  EXPECT_EQ(procedures->CurrentProcedureTime(), 0.5f) << "updated by the state-machine module";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);

  // Every scene-level service survives the next scene.
  runtime().SwitchActiveScene("Lobby");
  EXPECT_NE(tv::EventComponent::instance, nullptr);
  EXPECT_NE(tv::FsmComponent::instance, nullptr);
  // Compared with the pointer taken before the switch, so a component destroyed and made anew
  // would not pass. The neighbouring checks only ask that some instance is there.
  EXPECT_EQ(tv::ProcedureComponent::instance, procedures);
  EXPECT_NE(tv::UI::instance, nullptr);
  EXPECT_NE(tv::RedDotComponent::instance, nullptr);
  EXPECT_NE(tv::LockWindow::instance, nullptr);
  EXPECT_NE(tv::DataCenter::instance, nullptr);
  EXPECT_NE(tv::Config::instance, nullptr);
  EXPECT_NE(tv::MulLoader::instance, nullptr);
  EXPECT_NE(tv::GameCaseManager::instance, nullptr);
  EXPECT_TRUE(engine::AttributionSdk::Exists(runtime()));
}

// The layers the interface code asks for by name come from the shipped project settings.
TEST_F(LoginSceneTest, TheProjectSettingsNameTheInterfaceLayers) {
  // Layer numbers are positions in the project settings, so moving a layer there changes the
  // result even if its name stays.
  EXPECT_EQ(runtime().NameToLayer("UI"), 5);
  EXPECT_EQ(runtime().NameToLayer("UIRole"), 8);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
