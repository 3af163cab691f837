// The desktop simulation of the plug-in's four classes: the exact answer texts, the outcomes that steer
// them, and held purchases that a second runtime's simulation finds in the store it is handed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedFacebookLogin.h"
#include "engine/platform/SimulatedGoogleSignIn.h"
#include "engine/platform/SimulatedPlugin.h"
#include "support/EngineFixture.h"

namespace {

using engine::BridgeValue;
using engine::SimulatedBilling;
using engine::SimulatedCommonManager;
using engine::SimulatedFacebookLogin;
using engine::SimulatedGoogleSignIn;

// Has no code of its own; the fixture registers the handlers on it from outside.
class Receiver : public engine::Behaviour {};

// Splits at "|".
std::vector<std::string> Fields(const std::string& text) {
  // Empty fields are kept, so the result has one more entry than the text has separators: "a||b"
  // gives three fields and "" gives one empty field.
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t end; (end = text.find('|', start)) != std::string::npos; start = end + 1)
    fields.push_back(text.substr(start, end - start));
  // What follows the last separator, or the whole text if there is none.
  fields.push_back(text.substr(start));
  return fields;
}

// Sets up the objects to which the simulated plug-in addresses its answers, with a handler for
// each listed method. Answers land in texts_ as "method:text", so a test checks the method and the
// text together.
class SimulatedPluginTest : public testing_support::EngineTest {
 protected:
  SimulatedPluginTest() {
    // Set before a test installs the simulation, since the sign-in ids are stored in this folder.
    env_.Set("TESSILY_DATA_DIR", scratch_.Path().c_str());
    for (const auto& [object, methods] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"KRV_CommonManager", {"OnGetDeviceFinished"}},
             {"AndroidPictureChoose", {"OnImagePickedCallback"}},
             {"KRV_FacebookLoginManager", {"OnLoginFinished"}},
             {"KRV_GoogleSignInManager", {"OnSignInFinished"}},
             {"KRV_PurchaseManager",
              {"OnBillingSetupFinishedCallback", "OnPurchaseFailCallback", "OnProductPurchasedCallback",
               "OnConsumeFinishedCallBack", "OnPurchasesReceive", "OnProductDetailsReceive"}},
         }) {
      // One component per object takes all of that object's methods. The handlers below copy the
      // method name because the list being looped over is a temporary.
      auto* receiver = runtime().CreateObject(object)->AddComponent<Receiver>();
      for (const std::string& method : methods)
        receiver->OnMessage(
            method, [this, method](const std::string& text) { texts_.push_back(method + ":" + text); });
    }
  }

  engine::PluginSimulation& simulation() { return runtime().Service<engine::PluginSimulation>(); }
  // Calls as the plug-in thread would and runs the frame that delivers the answers; returns them.
  std::vector<std::string> Call(const char* cls, const char* method,
                                const std::vector<BridgeValue>& args = {}) {
    // Drops the answers of earlier calls, so the result belongs to this call alone.
    texts_.clear();
    runtime().Service<engine::AndroidBridge>().CallStatic(cls, method, args);
    EXPECT_TRUE(texts_.empty()) << "answers come on a later frame";
    // A single frame: an answer that took longer would be missing from the result.
    Frames(1);
    return texts_;
  }

  platform_test::ScratchFolder scratch_;
  platform_test::ScopedEnv env_;
  std::vector<std::string> texts_;
};

TEST_F(SimulatedPluginTest, CommonManagerAnswersFromTheDeviceDetailsAndTheOutcomes) {
  // The fourth detail is empty and must still take up its place, which shows as "google||Carrier"
  // in the answer.
  runtime().Service<engine::Device>().SetDetails(
      {"14", "Pixel 8", "google", "", "Carrier", "WIFI", "US", "en", "ad-1", "1.0.4", 42});
  const engine::SimulatedPlugin plugin = engine::SimulatedPlugin::Install(runtime());
  EXPECT_EQ(
      Call(SimulatedCommonManager::kClassName, "AN_GetDeviceInfo"),
      std::vector<std::string>{"OnGetDeviceFinished:14|Pixel 8|google||Carrier|WIFI|US|en|ad-1|1.0.4|42"});
  // Replaces the details as a whole: fields not named here become empty or 0 rather than keeping
  // the values of the device service. The answer still has its eleven fields, with dev-2 in fourth
  // place.
  plugin.common->SetDeviceDetails({.deviceId = "dev-2"});
  EXPECT_EQ(Call(SimulatedCommonManager::kClassName, "AN_GetDeviceInfo"),
            std::vector<std::string>{"OnGetDeviceFinished:|||dev-2|||||||0"});

  simulation().SetOutcome(SimulatedCommonManager::kImagePathOutcome, "/pictures/a.png");
  EXPECT_EQ(Call(SimulatedCommonManager::kClassName, "AN_ChooseImage"),
            std::vector<std::string>{"OnImagePickedCallback:-1|/pictures/a.png"});
  // The picture path set above is still in force, but a cancelled choice answers code 0 with an
  // empty path.
  simulation().SetOutcome(SimulatedCommonManager::kChooseImageOutcome, "cancel");
  EXPECT_EQ(Call(SimulatedCommonManager::kClassName, "AN_ChooseImage"),
            std::vector<std::string>{"OnImagePickedCallback:0|"});

  engine::AndroidBridge& bridge = runtime().Service<engine::AndroidBridge>();
  // The cutout is the return value of the call, not a message, so no frame is needed.
  EXPECT_EQ(bridge.CallStatic(SimulatedCommonManager::kClassName, "AN_GetCutout"),
            BridgeValue(std::vector<int32_t>{0, 0}));
  simulation().SetOutcome(SimulatedCommonManager::kCutoutOutcome, "96,40");
  EXPECT_EQ(bridge.CallStatic(SimulatedCommonManager::kClassName, "AN_GetCutout"),
            BridgeValue(std::vector<int32_t>{96, 40}));
  // A semicolon where a comma is expected makes the outcome unreadable, so the answer falls back
  // to 0 and 0.
  simulation().SetOutcome(SimulatedCommonManager::kCutoutOutcome, "96;40");
  EXPECT_EQ(bridge.CallStatic(SimulatedCommonManager::kClassName, "AN_GetCutout"),
            BridgeValue(std::vector<int32_t>{0, 0}));
  // The single warning belongs to the unreadable outcome; leaving the outcome unset, as in the
  // first query, is normal and logs nothing.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);

  EXPECT_TRUE(Call(SimulatedCommonManager::kClassName, "NotificationRegister",
                   {1, "Tessily Vale", "title", "content", 30, true})
                  .empty());
  // Registering sends no answer, so the arguments are checked in the simulation's own record,
  // where the latest call comes last.
  EXPECT_EQ(simulation().Calls().back().args,
            (std::vector<BridgeValue>{1, "Tessily Vale", "title", "content", 30, true}));
}

TEST_F(SimulatedPluginTest, NotificationCallsKeepATableOfScheduledRemindersOnePerId) {
  const engine::SimulatedPlugin plugin = engine::SimulatedPlugin::Install(runtime());
  using Reminder = SimulatedCommonManager::Reminder;
  // Empty until NotificationInit has been called, which sets "never called" apart from "called
  // with false".
  EXPECT_EQ(plugin.common->NotificationInitFlag(), std::nullopt);
  Call(SimulatedCommonManager::kClassName, "NotificationInit", {false});
  Call(SimulatedCommonManager::kClassName, "NotificationRegister",
       {2, "Tessily Vale", "noon", "a", 30, true});
  Call(SimulatedCommonManager::kClassName, "NotificationRegister",
       {3, "Tessily Vale", "evening", "b", 60, true});
  Call(SimulatedCommonManager::kClassName, "NotificationRegister",
       {2, "Tessily Vale", "noon", "c", 90, false});
  EXPECT_EQ(plugin.common->NotificationInitFlag(), false);
  // Id 2 was registered first but now stands behind id 3: replacing a reminder removes the old
  // entry and appends the new one.
  EXPECT_EQ(plugin.common->Reminders(), (std::vector<Reminder>{{3, "Tessily Vale", "evening", "b", 60, true},
                                                               {2, "Tessily Vale", "noon", "c", 90, false}}))
      << "a new registration of an id replaces the old one";
  Call(SimulatedCommonManager::kClassName, "NotificationUnregister", {3});
  // Id 1 was never registered; removing it changes nothing and does not throw.
  Call(SimulatedCommonManager::kClassName, "NotificationUnregister", {1});
  EXPECT_EQ(plugin.common->Reminders(), (std::vector<Reminder>{{2, "Tessily Vale", "noon", "c", 90, false}}));

  engine::AndroidBridge& bridge = runtime().Service<engine::AndroidBridge>();
  // Too few arguments, and below an id passed as text instead of a number, are errors thrown
  // straight at the caller.
  EXPECT_THROW(bridge.CallStatic(SimulatedCommonManager::kClassName, "NotificationRegister", {2, "short"}),
               engine::BridgeError);
  EXPECT_THROW(bridge.CallStatic(SimulatedCommonManager::kClassName, "NotificationUnregister", {"2"}),
               engine::BridgeError);
  // The refused calls left the table as it was, with the one reminder for id 2.
  EXPECT_EQ(plugin.common->Reminders().size(), 1u);
}

TEST_F(SimulatedPluginTest, SignInsAnswerAStableIdAndANewTokenOrTheirFailureCodes) {
  engine::SimulatedPlugin::Install(runtime());
  // Each entry starts with its method name, so the first field is "OnLoginFinished:0". at(0)
  // throws if no answer came, which fails the test cleanly.
  const std::vector<std::string> first = Fields(Call(SimulatedFacebookLogin::kClassName, "AN_Login").at(0));
  const std::vector<std::string> second = Fields(Call(SimulatedFacebookLogin::kClassName, "AN_Login").at(0));
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[0], "OnLoginFinished:0");
  EXPECT_FALSE(first[2].empty());
  EXPECT_EQ(second[2], first[2]) << "one account per data folder";
  EXPECT_NE(second[3], first[3]) << "a new token each time";
  // The id is written to the data folder, followed by a line break, and this is what keeps it the
  // same from one sign-in to the next.
  EXPECT_EQ(platform_test::ReadFile(scratch_.Path() / "facebook_user_id"), first[2] + "\n");

  const std::vector<std::string> google = Fields(Call(SimulatedGoogleSignIn::kClassName, "AN_SignIn").at(0));
  ASSERT_EQ(google.size(), 6u);
  EXPECT_EQ(google[0], "OnSignInFinished:0");
  // The two services keep separate accounts, so their ids must differ.
  EXPECT_NE(google[2], first[2]);
  EXPECT_EQ(google[4], "");
  EXPECT_EQ(google[5], SimulatedGoogleSignIn::kPictureUri);

  // An outcome stays in force for later calls. The two failures have different codes: 1 for the
  // cancelled login and 2 for the failed sign-in.
  simulation().SetOutcome(SimulatedFacebookLogin::kLoginOutcome, "cancel");
  simulation().SetOutcome(SimulatedGoogleSignIn::kSignInOutcome, "error");
  EXPECT_EQ(Call(SimulatedFacebookLogin::kClassName, "AN_Login"),
            std::vector<std::string>{"OnLoginFinished:1|Login cancelled"});
  EXPECT_EQ(Call(SimulatedGoogleSignIn::kClassName, "AN_SignIn"),
            std::vector<std::string>{"OnSignInFinished:2|Login failed"});
  // These methods run without sending an answer, so waiting for one would never end.
  for (const char* method : {"AN_Init", "AN_Logout"})
    EXPECT_TRUE(Call(SimulatedFacebookLogin::kClassName, method).empty());
  for (const char* method : {"AN_Init", "AN_SignOut"})
    EXPECT_TRUE(Call(SimulatedGoogleSignIn::kClassName, method).empty());
}

// gem1 has details set by hand, gem2 falls back on defaults built from its id, and gem3 is marked
// unknown and left out. The two records travel in one message, seven fields each, joined by the
// same "|" that separates the fields. The price also appears in millionths: 4.99 gives 4990000.
TEST_F(SimulatedPluginTest, ConnectingAnswersTheSetUpThenOneDetailsRecordPerKnownInAppId) {
  const engine::SimulatedPlugin plugin = engine::SimulatedPlugin::Install(runtime());
  plugin.billing->SetProduct("gem1", {"US$4.99", "Gems", "A bag", 4990000, "USD"});
  plugin.billing->MarkUnknown("gem3");
  EXPECT_EQ(Call(SimulatedBilling::kClassName, "AN_Connect", {"gem1,gem2,gem3", "", "gem1,gem2,gem3", ""}),
            (std::vector<std::string>{
                "OnBillingSetupFinishedCallback:0|Billing setup finished",
                "OnProductDetailsReceive:gem1|US$4.99|Gems|A bag|4990000|USD|"
                R"({"productId":"gem1","type":"inapp","price":"US$4.99","price_amount_micros":4990000,)"
                R"("price_currency_code":"USD","title":"Gems","description":"A bag"}|)"
                "gem2|$0.99|gem2||990000|USD|"
                R"({"productId":"gem2","type":"inapp","price":"$0.99","price_amount_micros":990000,)"
                R"("price_currency_code":"USD","title":"gem2","description":""})",
            }));
  simulation().SetOutcome(SimulatedBilling::kConnectOutcome, "3");
  // After a failed set-up no details follow, so the answer is a single message with the code taken
  // from the outcome.
  EXPECT_EQ(Call(SimulatedBilling::kClassName, "AN_Connect", {"gem1", "", "gem1", ""}),
            std::vector<std::string>{"OnBillingSetupFinishedCallback:3|Billing setup failed"});
}

// A purchase belongs to the player until it is consumed. The test buys once, is refused a second
// time, finds the purchase by query, consumes it, and then sees both consume and query come up
// empty.
TEST_F(SimulatedPluginTest, APurchaseIsHeldUntilConsumedAndRefusedWhileHeld) {
  engine::SimulatedPlugin::Install(runtime());
  const std::vector<std::string> bought =
      Fields(Call(SimulatedBilling::kClassName, "AN_Purchase", {"gem1", "order-1"}).at(0));
  // Result code and result text come first; the nine fields after them describe the purchase.
  ASSERT_EQ(bought.size(), 11u);
  EXPECT_EQ(bought[0], "OnProductPurchasedCallback:0");
  EXPECT_EQ(bought[2], "gem1");
  EXPECT_EQ(bought[3], SimulatedBilling::kPackageName);
  EXPECT_EQ(bought[4], "order-1");
  EXPECT_EQ(bought[6], "1");
  // Order id and token are generated, so the expected JSON is put together from the fields of the
  // same answer. It contains no "|" and therefore stays one field.
  EXPECT_EQ(bought[10], R"({"orderId":")" + bought[5] + R"(","productId":"gem1","purchaseToken":")" +
                            bought[7] + R"(","developerPayload":"order-1"})");
  // The refusal goes by product: a new order id does not help while gem1 is held.
  EXPECT_EQ(Call(SimulatedBilling::kClassName, "AN_Purchase", {"gem1", "order-2"}),
            std::vector<std::string>{"OnPurchaseFailCallback:7|Item already owned"});

  const std::vector<std::string> queried = Call(SimulatedBilling::kClassName, "AN_QueryPurchases");
  // The same nine fields must come back unchanged from the query and from the consume answer, so
  // they are joined again here without the result code and text.
  const std::string nineFields = bought[2] + "|" + bought[3] + "|" + bought[4] + "|" + bought[5] + "|" +
                                 bought[6] + "|" + bought[7] + "|" + bought[8] + "|" + bought[9] + "|" +
                                 bought[10];
  EXPECT_EQ(queried, std::vector<std::string>{"OnPurchasesReceive:" + nineFields});
  EXPECT_EQ(Call(SimulatedBilling::kClassName, "AN_Consume", {"gem1"}),
            std::vector<std::string>{"OnConsumeFinishedCallBack:0|Consume successful|" + nineFields});
  EXPECT_EQ(Call(SimulatedBilling::kClassName, "AN_Consume", {"gem1"}),
            std::vector<std::string>{"OnConsumeFinishedCallBack:8|Item not owned"});
  // With nothing held the query still answers, with an empty text; a caller waiting for the
  // message is not left hanging.
  EXPECT_EQ(Call(SimulatedBilling::kClassName, "AN_QueryPurchases"),
            std::vector<std::string>{"OnPurchasesReceive:"});

  // gem1 is free again after the consume, so the failures below come from the outcome and not from
  // ownership.
  simulation().SetOutcome(SimulatedBilling::kPurchaseOutcome, "cancel");
  EXPECT_EQ(Call(SimulatedBilling::kClassName, "AN_Purchase", {"gem1", "order-3"}),
            std::vector<std::string>{"OnPurchaseFailCallback:1|User canceled"});
  simulation().SetOutcome(SimulatedBilling::kPurchaseOutcome, "error");
  EXPECT_EQ(Call(SimulatedBilling::kClassName, "AN_Purchase", {"gem1", "order-4"}),
            std::vector<std::string>{"OnPurchaseFailCallback:6|Purchase failed"});
}

TEST_F(SimulatedPluginTest, AHeldPurchaseIsStillWithTheStoreForTheNextRuntime) {
  const engine::SimulatedPlugin plugin = engine::SimulatedPlugin::Install(runtime());
  Call(SimulatedBilling::kClassName, "AN_Purchase", {"gem1", "order-1"});
  // The store is shared, so purchases live in it and not in the runtime that made them.
  const std::shared_ptr<engine::SimulatedPurchaseStore> store = plugin.billing->Store();
  ASSERT_EQ(store->Held().size(), 1u);

  engine::Runtime restarted(MakeOptions());
  // The new runtime has none of the fixture's receivers, so the query needs one of its own here.
  auto* receiver = restarted.CreateObject("KRV_PurchaseManager")->AddComponent<Receiver>();
  std::vector<std::string> texts;
  receiver->OnMessage("OnPurchasesReceive", [&](const std::string& text) { texts.push_back(text); });
  // Handing over the store is what makes the second simulation see the purchase.
  engine::SimulatedPlugin::Install(restarted, store);
  restarted.Service<engine::AndroidBridge>().CallStatic(SimulatedBilling::kClassName, "AN_QueryPurchases");
  // The restarted runtime is stepped directly, since it is separate from the fixture's own.
  restarted.Step(0.1);
  EXPECT_EQ(texts, std::vector<std::string>{store->Held().at(0).Fields()});
}

TEST_F(SimulatedPluginTest, FeatureSupportIsTrueUnlessAnOutcomeSaysOtherwise) {
  engine::SimulatedPlugin::Install(runtime());
  engine::AndroidBridge& bridge = runtime().Service<engine::AndroidBridge>();
  EXPECT_EQ(bridge.CallStatic(SimulatedBilling::kClassName, "AN_IsFeatureSupported", {"subscriptions"}),
            BridgeValue(true));
  // The outcome's name is the prefix plus the feature's name, so one feature can be switched off
  // alone; subscriptionsUpdate below stays supported.
  simulation().SetOutcome(std::string(SimulatedBilling::kFeatureOutcomePrefix) + "subscriptions", "false");
  EXPECT_EQ(bridge.CallStatic(SimulatedBilling::kClassName, "AN_IsFeatureSupported", {"subscriptions"}),
            BridgeValue(false));
  EXPECT_EQ(bridge.CallStatic(SimulatedBilling::kClassName, "AN_IsFeatureSupported", {"subscriptionsUpdate"}),
            BridgeValue(true));
  // Without product and order arguments the purchase throws instead of sending a failure message.
  EXPECT_THROW(bridge.CallStatic(SimulatedBilling::kClassName, "AN_Purchase"), engine::BridgeError);
}

}  // namespace
