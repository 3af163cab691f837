// The shipped start-up scene boots the framework the way `tessily` does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataGameParam.h"
#include "data/IHttpMsgReq.h"
#include "data/RegisterTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "framework/FrameworkEntry.h"
#include "framework/GlobalObject.h"
#include "framework/RegisterTypes.h"
#include "net/HttpMediator.h"
#include "net/RegisterTypes.h"
#include "net/SimpleMsgDispatchCenter.h"
#include "support/EngineFixture.h"
#include "ui/RegisterTypes.h"

namespace {

class LoginSceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes();
    tv::framework::RegisterTypes();
    tv::net::RegisterTypes();
    tv::data::RegisterTypes();
    tv::ui::RegisterTypes();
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
  ASSERT_TRUE(Frames(2, 1.0 / 60));
  EXPECT_EQ(runtime().ActiveScene().Name(), "Login");
  tv::GlobalObject* boot = tv::GlobalObject::Get();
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
  EXPECT_EQ(tv::SimpleMsgDispatchCenter::instance->GetHttpDispatcher()->GetUrl(),
            tv::DataGameParam::GetLobbyUrl(runtime()));
  EXPECT_NE(runtime().FindService<tv::IHttpMsgReq>(), nullptr);
}

// The layers the interface code asks for by name come from the shipped project settings.
TEST_F(LoginSceneTest, TheProjectSettingsNameTheInterfaceLayers) {
  EXPECT_EQ(runtime().NameToLayer("UI"), 5);
  EXPECT_EQ(runtime().NameToLayer("UIRole"), 8);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
