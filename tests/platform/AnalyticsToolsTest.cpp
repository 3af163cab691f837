/*
 * Checks what the analytics tools hand to the SDK, by comparing its recorded calls, each a name
 * and a JSON text, with exact expectations. The fixture fixes the server time and installs
 * deployment settings, so the timestamps and ids in those texts are known. Most tests create the
 * SDK object first through Sdk(), since the tools stay silent without it. One test leaves it out
 * to show that silence, and another lets Init create it. The new-user flag lives in state kept per
 * runtime, shared by the static calls and the installed reporter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DeploymentSettings.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/PlatformTestSupport.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilTime.h"
#include "platform/AnalyticsTools.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnalyticsProperties;
using engine::SdkCall;
using tv::AnalyticsEventName;
using tv::AnalyticsTools;

// Keeps the time in seconds, as the reports send it, and a pointer to the settings so that a test
// can fill in ids before calling Init.
class AnalyticsToolsTest : public testing_support::EngineTest {
 protected:
  static constexpr int64_t kNow = 1'780'000'000;

  AnalyticsToolsTest() {
    env_.Set("TESSILY_SDK_LOG", nullptr);
    // The offset is given in milliseconds, hence the factor of 1000; the reports then show kNow
    // itself in seconds.
    tv::UtilTime::JuageServerTimeOffset(kNow * 1000, runtime());
    // Empty ids unless a test sets them.
    settings_ = &runtime().SetService(std::make_shared<tv::DeploymentSettings>());
  }
  // Creating the SDK is left to each test instead of the constructor, because its absence is a
  // case of its own.
  engine::AnalyticsSdk& Sdk() { return engine::AnalyticsSdk::Create(runtime()); }

  static SdkCall LastGameTime() {
    return {"user_set", R"({"properties":{"last_game_time":)" + std::to_string(kNow) + "}}"};
  }

  platform_test::ScopedEnv env_;
  tv::DeploymentSettings* settings_ = nullptr;
};

TEST_F(AnalyticsToolsTest, EveryEventCarriesNewUserAfterItsPropertiesAndIsFollowedByTheLastGameTime) {
  engine::AnalyticsSdk& sdk = Sdk();
  // Coming back to the app is reported under the same event name as a login, "Login", and told
  // apart by login_type 2 instead of 1.
  AnalyticsTools::SendAppBack(runtime());
  // The flag is read when an event is sent: the event before this line keeps 0 and the next one
  // carries 1.
  AnalyticsTools::GetState(runtime()).isNewUser = true;
  AnalyticsTools::Track(runtime(), AnalyticsEventName::OpenBox,
                        AnalyticsProperties().Set("item_id", 6001).Set("openType", "Sailing"));
  // Without a property object the event goes out with empty properties, even though the flag is
  // set.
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

// A repeated key takes the later value but keeps its first place, so "media_source" comes out as
// "later" and still stands before "clicks". The number 3 stays a quoted text.
TEST_F(AnalyticsToolsTest, AttributionDataIsSetOnceAsTextsInOrder) {
  engine::AnalyticsSdk& sdk = Sdk();
  AnalyticsTools::SendAFData(runtime(),
                             {{"media_source", "ads"}, {"clicks", "3"}, {"media_source", "later"}});
  // An empty list is not skipped; it still makes a call, with empty properties.
  AnalyticsTools::SendAFData(runtime(), {});
  EXPECT_EQ(sdk.Calls(), (std::vector<SdkCall>{
                             {"user_set_once", R"({"properties":{"media_source":"later","clicks":"3"}})"},
                             {"user_set_once", R"({"properties":{}})"}}));
}

// The reports must neither create the SDK as a side effect nor write to the log about its absence.
TEST_F(AnalyticsToolsTest, WithoutTheSdkObjectNothingIsSentOrMade) {
  AnalyticsTools::SendAppBack(runtime());
  AnalyticsTools::SendAFData(runtime(), {{"a", "1"}});
  AnalyticsTools::Track(runtime(), AnalyticsEventName::Test);
  EXPECT_FALSE(engine::AnalyticsSdk::Exists(runtime()));
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(AnalyticsToolsTest, ALoginSetsTheLoginIdReportsTheLoginAndTheStoredAttributionData) {
  tv::framework::RegisterTypes();
  // These settings take the place of the fixture's, so settings_ should not be used from here on
  // in this test.
  auto settings = std::make_shared<tv::DeploymentSettings>();
  settings->PRIVATE_KEY = "0123456789abcdef";
  settings->IV = "fedcba9876543210";
  runtime().SetService(settings);
  engine::AnalyticsSdk& sdk = Sdk();
  // The numeric id is sent as the text "42". The login call comes before the event, so the id is
  // set by the time the event is tracked, and the registration time follows as a set-once
  // property.
  AnalyticsTools::SendLogin(runtime(), 42);
  const std::vector<SdkCall> withoutData = {
      {"login", R"({"login_id":"42"})"},
      {"track", R"({"name":"Login","properties":{"login_type":1,"new_user":0},"app_id":""})"},
      LastGameTime(),
      {"user_set_once", R"({"properties":{"regist_time":)" + std::to_string(kNow) + "}}"}};
  EXPECT_EQ(sdk.Calls(), withoutData);

  sdk.ClearCalls();
  engine::AttributionSdk& attribution = engine::AttributionSdk::Create(runtime());
  // With attribution data stored, a login makes a fifth call: the stored fields, followed by the
  // install id as "attribution_id".
  tv::PlayerPrefsUtil::SetString(tv::PlayerPrefsUtil::AttributionData, R"({"af_status":"Organic"})");
  AnalyticsTools::SendLogin(runtime(), 42);
  ASSERT_EQ(sdk.Calls().size(), 5u);
  EXPECT_EQ(sdk.Calls()[4],
            (SdkCall{"user_set_once", R"({"properties":{"af_status":"Organic","attribution_id":")" +
                                          attribution.InstallId() + R"("}})"}));
}

TEST_F(AnalyticsToolsTest, ABindingReportsItsKind) {
  engine::AnalyticsSdk& sdk = Sdk();
  // The kind is sent as the enumerator's number, 1003, and not as its name.
  AnalyticsTools::SendBindAccount(runtime(), tv::BindAccountType::GOOGLE);
  ASSERT_FALSE(sdk.Calls().empty());
  EXPECT_EQ(sdk.Calls()[0],
            (SdkCall{"track",
                     R"({"name":"BindAccount","properties":{"bind_type":1003,"new_user":0},"app_id":""})"}));
}

// Init is called twice on purpose: a second start would raise the count of recorded calls above 4.
// The ids must be in the settings before it runs.
TEST_F(AnalyticsToolsTest, InitInstallsTheRecordsReporterAndStartsWithTheDeploymentIds) {
  settings_->ANALYTICS_APP_ID = "0123456789abcdef0123456789abcdef";
  settings_->ANALYTICS_SERVER_URL = "https://collect.example";
  AnalyticsTools::Init(runtime());
  AnalyticsTools::Init(runtime());
  engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Find(runtime());
  ASSERT_NE(sdk, nullptr);
  tv::IAnalyticsTools* reporter = runtime().FindService<tv::IAnalyticsTools>();
  ASSERT_NE(reporter, nullptr);
  // Marking through the interface changes the same state the static functions read, so the guide
  // event below carries new_user 1.
  reporter->MarkNewUser();
  AnalyticsTools::SendCompleteGuide(runtime(), 7);
  ASSERT_EQ(sdk->Calls().size(), 4u) << "started once";
  // rfind with position 0 tests for a prefix only, so whatever start options follow the endpoint
  // are not fixed by this test.
  EXPECT_EQ(sdk->Calls()[1].arguments.rfind(
                R"({"app_id":"0123456789abcdef0123456789abcdef","endpoint":"https://collect.example",)", 0),
            0u)
      << sdk->Calls()[1].arguments;
  EXPECT_EQ(sdk->Calls()[2].arguments, R"({"name":"CompleteGuide","properties":{"guide_id":7,"new_user":1},)"
                                       R"("app_id":"0123456789abcdef0123456789abcdef"})");
}

// The identity is sent before tracking is turned on, each time. A given device id is used as it
// is, and an empty one falls back to the SDK's own, "sdk-device-3".
TEST_F(AnalyticsToolsTest, AutomaticTrackingIdentifiesTheDeviceOrTheSdksOwnIdFirst) {
  engine::AnalyticsSdk& sdk = Sdk();
  sdk.SetDistinctDeviceId("sdk-device-3");
  AnalyticsTools::EnaleAllAutoTrack(runtime(), "dev-1");
  AnalyticsTools::EnaleAllAutoTrack(runtime(), "");
  EXPECT_EQ(sdk.Calls(), (std::vector<SdkCall>{{"identify", R"({"distinct_id":"dev-1"})"},
                                               {"enable_auto_track", "{}"},
                                               {"identify", R"({"distinct_id":"sdk-device-3"})"},
                                               {"enable_auto_track", "{}"}}));
}

}  // namespace
