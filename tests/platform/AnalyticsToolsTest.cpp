#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/PlatformTestSupport.h"
#include "framework/UtilTime.h"
#include "platform/AnalyticsTools.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnalyticsProperties;
using engine::SdkCall;
using tv::AnalyticsEventName;
using tv::AnalyticsTools;

class AnalyticsToolsTest : public testing_support::EngineTest {
 protected:
  static constexpr int64_t kNow = 1'780'000'000;

  AnalyticsToolsTest() {
    env_.Set("TESSILY_SDK_LOG", nullptr);
    tv::UtilTime::JuageServerTimeOffset(kNow * 1000, runtime());
  }
  engine::AnalyticsSdk& Sdk() { return engine::AnalyticsSdk::Create(runtime()); }

  static SdkCall LastGameTime() {
    return {"user_set", R"({"properties":{"last_game_time":)" + std::to_string(kNow) + "}}"};
  }

  platform_test::ScopedEnv env_;
};

TEST_F(AnalyticsToolsTest, EveryEventCarriesNewUserAfterItsPropertiesAndIsFollowedByTheLastGameTime) {
  engine::AnalyticsSdk& sdk = Sdk();
  AnalyticsTools::SendAppBack(runtime());
  AnalyticsTools::GetState(runtime()).isNewUser = true;
  AnalyticsTools::Track(runtime(), AnalyticsEventName::OpenBox,
                        AnalyticsProperties().Set("item_id", 6001).Set("openType", "Sailing"));
  AnalyticsTools::Track(runtime(), AnalyticsEventName::StartGame);
  EXPECT_EQ(
      sdk.Calls(),
      (std::vector<SdkCall>{
          {"track", R"({"name":"Login","properties":{"login_type":2,"new_user":0},"app_id":""})"},
          LastGameTime(),
          {"track",
           R"({"name":"OpenBox","properties":{"item_id":6001,"openType":"Sailing","new_user":1},"app_id":""})"},
          LastGameTime(),
          {"track", R"({"name":"StartGame","properties":{},"app_id":""})"},
          LastGameTime(),
      }));
}

TEST_F(AnalyticsToolsTest, AttributionDataIsSetOnceAsTextsInOrder) {
  engine::AnalyticsSdk& sdk = Sdk();
  AnalyticsTools::SendAFData(runtime(),
                             {{"media_source", "ads"}, {"clicks", "3"}, {"media_source", "later"}});
  AnalyticsTools::SendAFData(runtime(), {});
  EXPECT_EQ(sdk.Calls(), (std::vector<SdkCall>{
                             {"user_set_once", R"({"properties":{"media_source":"later","clicks":"3"}})"},
                             {"user_set_once", R"({"properties":{}})"}}));
}

TEST_F(AnalyticsToolsTest, WithoutTheSdkObjectNothingIsSentOrMade) {
  AnalyticsTools::SendAppBack(runtime());
  AnalyticsTools::SendAFData(runtime(), {{"a", "1"}});
  AnalyticsTools::Track(runtime(), AnalyticsEventName::Test);
  EXPECT_FALSE(engine::AnalyticsSdk::Exists(runtime()));
  EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
