// The game's clients against the desktop simulation of the plug-in, on Android: each call goes out on the
// plug-in thread and its answer comes back on a later frame through the message queue; a purchase left
// unconsumed is found again by the next run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PluginTestSupport.h"
#include "engine/platform/Device.h"
#include "engine/platform/SimulatedPlugin.h"
#include "platform/KRV_CommonManager.h"
#include "platform/KRV_FacebookLoginManager.h"
#include "platform/KRV_GoogleSignInManager.h"
#include "platform/KRV_PurchaseManager.h"

namespace plugin_tests {
namespace {

using tv::BillingResult;
using tv::KRV_PurchaseManager;

// Runs the clients against a simulated plug-in, from the outgoing call to the answer in the event.
// A client's call waits on the plug-in's UI thread, which is in manual mode, until RunPlugIn runs
// it and then steps one frame to deliver the answer. Every step that depends on an earlier answer
// therefore needs its own RunPlugIn in between. The last test passes the purchase store of one
// runtime to a second one, which stands for the next start of the game.
class PluginRoundTripTest : public PluginTest {
 protected:
  PluginRoundTripTest() {
    // The fourth detail, the device id, is empty on purpose: the first test expects it to arrive
    // as an empty uuid and not to stop the answer.
    runtime().Service<engine::Device>().SetDetails(
        {"14", "Pixel 8", "google", "", "Carrier", "WIFI", "US", "en", "ad-1", "1.0.4", 42});
    plugin_ = engine::SimulatedPlugin::Install(runtime());
  }

  // Kept so that tests can reach the simulated billing, to describe products beforehand and to
  // take its store over into another runtime.
  engine::SimulatedPlugin plugin_;
};

TEST_F(PluginRoundTripTest, DeviceInformationArrivesOnALaterFrame) {
  std::vector<tv::DeviceInfo> infos;
  tv::KRV_CommonClient& common = tv::KRV_CommonManager::Client(runtime());
  common.ActionGetDeviceFinished().Add([&](const tv::DeviceInfo& info) { infos.push_back(info); });
  // This only queues the call. The frame that follows delivers nothing, because nobody has run the
  // plug-in's waiting tasks yet.
  common.GetDeviceInfo();
  Frames(1);
  EXPECT_TRUE(infos.empty()) << "still on the plug-in thread";
  RunPlugIn();
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].model, "Pixel 8");
  EXPECT_EQ(infos[0].uuid, "") << "a device that reports no id";
  EXPECT_EQ(infos[0].versionCode, 42);
}

TEST_F(PluginRoundTripTest, SignInsHandTheirIdsToTheManagersAndNoneReachesTheLog) {
  std::vector<tv::FacebookLoginResult> facebook;
  std::vector<tv::GoogleSignResult> google;
  tv::KRV_FacebookLoginManager::ActionLoginFinished(runtime()).Add(
      [&](const tv::FacebookLoginResult& result) { facebook.push_back(result); });
  tv::KRV_GoogleSignInManager::ActionSignInFinished(runtime()).Add(
      [&](const tv::GoogleSignResult& result) { google.push_back(result); });
  tv::KRV_FacebookLoginManager::Client(runtime()).Login();
  tv::KRV_GoogleSignInManager::Client(runtime()).SignIn();
  RunPlugIn();
  ASSERT_EQ(facebook.size(), 1u);
  ASSERT_EQ(google.size(), 1u);
  EXPECT_EQ(facebook[0].Response, 0);
  ASSERT_TRUE(google[0].GetCredential());
  for (const std::string& secret :
       {facebook[0].userId, facebook[0].accessToken, google[0].GetCredential()->ID,
        google[0].GetCredential()->GoogleIdToken}) {
    // An empty text is found at position 0 of any string, so the log search would say nothing
    // useful about it; this check reports a missing id by itself.
    EXPECT_FALSE(secret.empty());
    ExpectNotLogged(secret);
  }
}

TEST_F(PluginRoundTripTest, ConnectPurchaseAndConsume) {
  BillingEventRecorder recorder(runtime());
  // The price is also given in millionths: 4990000 is 4.99. Only gem1 is described, so gem2 shows
  // the simulation's own default of $0.99.
  plugin_.billing->SetProduct("gem1", {"US$4.99", "Gems", "A bag", 4990000, "USD"});
  tv::KRV_PurchaseClient& billing = KRV_PurchaseManager::Client(runtime());
  billing.Connect("gem1,gem2", "", "gem1,gem2", "");
  RunPlugIn();
  EXPECT_TRUE(billing.IsConnected());
  EXPECT_EQ(billing.Inventory().GetProductDetails("gem1").LocalizedPrice(), "US$4.99");
  EXPECT_EQ(billing.Inventory().GetProductDetails("gem2").LocalizedPrice(), "$0.99");

  billing.Purchase("gem1", "order-1");
  RunPlugIn();
  ASSERT_TRUE(billing.Inventory().IsProductPurchased("gem1"));
  // Copied, not referenced: consuming removes the purchase from the inventory, yet its token is
  // still needed for the log check at the end.
  const tv::GooglePurchaseTemplate held = *billing.Inventory().GetPurchaseDetails("gem1");
  EXPECT_EQ(held.DeveloperPayload, "order-1");
  EXPECT_NE(held.OriginalJson.find("\"developerPayload\":\"order-1\""), std::string::npos);
  // gem1 is still held at this point, so a second purchase is refused with code 7; only after that
  // is it consumed.
  billing.Purchase("gem1", "order-2");
  RunPlugIn();
  billing.Consume("gem1");
  RunPlugIn();
  EXPECT_EQ(billing.Inventory().GetPurchaseDetails("gem1"), nullptr);
  // Connecting yields two events, the set-up and then the product details; each later call adds
  // exactly one, in the order of the calls.
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{
                "setup 0 Billing setup finished -", "details", "purchased 0 Purchase successful gem1",
                "failed 7 Item already owned gem1", "consumed 0 Consume successful gem1"}));
  ExpectNotLogged(held.Token);
}

TEST_F(PluginRoundTripTest, APurchaseLeftUnconsumedComesBackInTheNextRun) {
  KRV_PurchaseManager::Client(runtime()).Purchase("gem1", "order-1");
  RunPlugIn();
  // Sharing ownership of the store lets the second runtime see the same held purchases.
  const std::shared_ptr<engine::SimulatedPurchaseStore> store = plugin_.billing->Store();

  // The fixture's constructor prepared only its own runtime, so platform and manual mode are set
  // again here for the second one.
  engine::Runtime restarted(MakeOptions());
  restarted.SetPlatform(engine::PlatformKind::Android);
  restarted.Service<engine::AndroidBridge>().SetUiThreadMode(engine::UiThreadMode::Manual);
  engine::SimulatedPlugin::Install(restarted, store);
  BillingEventRecorder recorder(restarted);
  tv::KRV_PurchaseClient& billing = KRV_PurchaseManager::Client(restarted);
  // A new client starts with an empty inventory; what the store holds shows up only once the query
  // has been answered.
  EXPECT_TRUE(billing.Inventory().Purchases().empty());
  billing.QueryPurchases();
  // RunPlugIn works on the fixture's runtime, so its two halves, running the waiting calls and
  // stepping a frame, are written out for this one.
  restarted.Service<engine::AndroidBridge>().RunPendingUiTasks();
  restarted.Step(0.1);
  // The two spaces enclose an empty message, and the dash means the result itself carries no
  // purchase; the purchases are read from the inventory.
  EXPECT_EQ(recorder.events, std::vector<std::string>{"queried 0  -"});
  ASSERT_TRUE(billing.Inventory().IsProductPurchased("gem1"));
  EXPECT_EQ(billing.Inventory().GetPurchaseDetails("gem1")->DeveloperPayload, "order-1");
}

}  // namespace
}  // namespace plugin_tests
