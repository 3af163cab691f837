/*
 * Compares the calls recorded by the attribution SDK object with a complete expected list, so a
 * missing, extra or reordered event or property fails the test. The fixture's data centre supplies
 * the two identity values that AttributionTools adds to an event, the device's uuid as uid and the
 * user's number as user_id. A test that expects events has to create the SDK object before the
 * first send, because a send does not create it. The expected JSON is compared as text, so the
 * order of the properties counts as much as their values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigShop.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/PlatformTestSupport.h"
#include "platform/AttributionTools.h"
#include "tests/data/DataParts.h"

namespace {

using engine::SdkCall;
using tv::AttributionEventName;
using tv::AttributionTools;

class AttributionToolsTest : public testing_support::WorldTest {
 protected:
  // Initialised before the constructor body runs, which uses it to make the data centre for user
  // 1234.
  data_test::Saves& saves = data_test::AddSaves(world);

  AttributionToolsTest() {
    env_.Set("TESSILY_SDK_LOG", nullptr);
    tv::DataCenter& dataCenter = saves.MakeDataCenter(1234);
    dataCenter.m_dataCenterPhone.uuid = "device-7";
  }
  engine::AttributionSdk& Sdk() { return engine::AttributionSdk::Create(runtime()); }

  platform_test::ScopedEnv env_;
};

TEST_F(AttributionToolsTest, EventsGoUnderTheMemberNameWithDeviceAndUserIds) {
  engine::AttributionSdk& sdk = Sdk();
  AttributionTools::SendPlayGame(runtime());
  AttributionTools::TrackEvent(runtime(), AttributionEventName::MainStage,
                               engine::TextProperties{{"lv", "3"}});
  AttributionTools::TrackEvent(runtime(), AttributionEventName::register_account);
  AttributionTools::TrackEvent(runtime(), "af_purchase", engine::TextProperties{{"currency", "USD"}});
  // The caller's own properties keep their place at the front, and uid and then user_id follow
  // them. An event sent without properties still carries these two.
  EXPECT_EQ(
      sdk.Calls(),
      (std::vector<SdkCall>{
          {"track_event", R"({"name":"PlayGame","properties":{"uid":"device-7","user_id":"1234"}})"},
          {"track_event",
           R"({"name":"MainStage","properties":{"lv":"3","uid":"device-7","user_id":"1234"}})"},
          {"track_event", R"({"name":"register_account","properties":{"uid":"device-7","user_id":"1234"}})"},
          {"track_event",
           R"({"name":"af_purchase","properties":{"currency":"USD","uid":"device-7","user_id":"1234"}})"},
      }));
}

TEST_F(AttributionToolsTest, TheIdentityPropertiesTakeThePlaceOfGivenOnes) {
  engine::AttributionSdk& sdk = Sdk();
  // The given user_id keeps its first place in the text but its value 99 becomes 1234. The uid was
  // not given, so it is added at the end, after "a".
  AttributionTools::TrackEvent(runtime(), "Test", engine::TextProperties{{"user_id", "99"}, {"a", "1"}});
  EXPECT_EQ(
      sdk.Calls(),
      (std::vector<SdkCall>{
          {"track_event", R"({"name":"Test","properties":{"user_id":"1234","a":"1","uid":"device-7"}})"}}));
}

TEST_F(AttributionToolsTest, BeforeLoginAndWithoutADataCentreTheIdsAreEmptyAndZero) {
  engine::AttributionSdk& sdk = Sdk();
  tv::DataCenter::instance->m_dataCenterUser->SetUserId(0);
  AttributionTools::SendPlayGame(runtime());
  // With the data centre destroyed at once, the second send has neither a phone record nor a user
  // to read. uid then falls back to an empty text and user_id to "0", where the send before it
  // still had device-7.
  runtime().DestroyNow(&tv::DataCenter::instance->GetObject());
  AttributionTools::SendPlayGame(runtime());
  EXPECT_EQ(sdk.Calls(),
            (std::vector<SdkCall>{
                {"track_event", R"({"name":"PlayGame","properties":{"uid":"device-7","user_id":"0"}})"},
                {"track_event", R"({"name":"PlayGame","properties":{"uid":"","user_id":"0"}})"}}));
}

TEST_F(AttributionToolsTest, WithoutTheSdkObjectNothingIsSentOrMade) {
  AttributionTools::SendPlayGame(runtime());
  // Asks Exists rather than Sdk(), since Sdk() calls Create and would make the very object whose
  // absence is checked.
  EXPECT_FALSE(engine::AttributionSdk::Exists(runtime()));
}

TEST_F(AttributionToolsTest, TheGamesEventsCarryTheirKeysAndThePurchaseRevenueInDollars) {
  engine::AttributionSdk& sdk = Sdk();
  tv::ConfigInfull row;
  row.payId = 801;
  row.desc = "月卡";
  AttributionTools::SendMainStage(runtime(), 3);
  AttributionTools::SendRegisterAccount(runtime());
  AttributionTools::SendTest(runtime());
  for (const int32_t cents : {499, 100, 1999, 5}) {
    // The price is in cents and the revenue text in dollars without padding zeros: 499 gives
    // "4.99", 100 gives "1" and 5 gives "0.05".
    row.USDPrice = cents;
    AttributionTools::SendPurchase(runtime(), row);
  }
  const std::string ids = R"("uid":"device-7","user_id":"1234")";
  // Only the revenue differs between the four purchases. The row's payId appears as the text "801"
  // under recharge_id, and the Chinese description has to arrive unescaped.
  auto purchase = [&](const char* revenue) {
    return SdkCall{"track_event", std::string(R"({"name":"af_purchase","properties":{"recharge_id":"801",)") +
                                      R"("af_revenue":")" + revenue +
                                      R"(","currency":"USD","description":"月卡",)" + ids + "}}"};
  };
  EXPECT_EQ(sdk.Calls(), (std::vector<SdkCall>{
                             {"track_event", R"({"name":"MainStage","properties":{"lv":"3",)" + ids + "}}"},
                             {"track_event", R"({"name":"register_account","properties":{)" + ids + "}}"},
                             {"track_event", R"({"name":"Test","properties":{)" + ids + "}}"},
                             purchase("4.99"),
                             purchase("1"),
                             purchase("19.99"),
                             purchase("0.05"),
                         }));
}

}  // namespace
