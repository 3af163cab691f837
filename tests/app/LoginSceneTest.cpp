// The shipped start-up scene boots the framework the way `tessily` does.
#include <gtest/gtest.h>

#include "data/RegisterTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "framework/FrameworkEntry.h"
#include "framework/GlobalObject.h"
#include "framework/RegisterTypes.h"
#include "support/EngineFixture.h"
#include "ui/RegisterTypes.h"

namespace {

class LoginSceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes();
    tv::framework::RegisterTypes();
    tv::data::RegisterTypes();
    tv::ui::RegisterTypes();
    runtime().Service<engine::AssetStore>().SetRoot("assets");
  }
  void TearDown() override { tv::FrameworkEntry::Shutdown(); }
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

}  // namespace
