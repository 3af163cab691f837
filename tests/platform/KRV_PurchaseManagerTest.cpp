// The billing manager and its client: the client made once on its own object kept across scenes, the six
// callback texts turned into inventory changes and re-raised as the manager's events, the failure path of
// a purchased answer that carries no purchase, and handler lists that are safe to change while raised and
// from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PluginTestSupport.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "platform/KRV_PurchaseAndroidClient.h"
#include "platform/KRV_PurchaseManager.h"

namespace plugin_tests {
namespace {

using engine::LogLevel;
using tv::BillingResult;
using tv::KRV_PurchaseManager;

// Serves as the address of the plug-in's callbacks and as the name of the object that carries the
// client. If the two differed, the callbacks would not reach it.
constexpr const char* kReceiver = "KRV_PurchaseManager";
// One nine-field record with state 1, purchased. Tests put a result head in front of it for a
// single answer or join it with another record for a list.
constexpr const char* kGem1 =
    "gem1|com.tessily.vale|order-1|GPA.1|1|tok-1|sig|1700000000123|{\"orderId\":\"GPA.1\"}";

class KRV_PurchaseManagerTest : public PluginTest {
 protected:
  // Makes the client on first use. Send addresses it by object name, so a test calls client()
  // before its first Send.
  tv::KRV_PurchaseClient& client() { return KRV_PurchaseManager::Client(runtime()); }
  void Send(const std::string& method, const std::string& text) { Receive(kReceiver, method, text); }
};

TEST_F(KRV_PurchaseManagerTest, TheClientIsMadeOnceOnItsObjectAndOutlivesSceneChanges) {
  tv::KRV_PurchaseClient& first = client();
  engine::Object* object = runtime().FindObject(kReceiver);
  ASSERT_NE(object, nullptr);
  // Compares addresses: the client handed out is the component on the object, not a second
  // instance.
  EXPECT_EQ(object->GetComponent<tv::KRV_PurchaseAndroidClient>(), &first);
  runtime().SwitchActiveScene("Lobby");
  Frames(1);
  EXPECT_EQ(&client(), &first);
  EXPECT_EQ(runtime().FindObject(kReceiver), object);
  // The object lives in the scene of survivors, which is what carries it through the switch to
  // "Lobby".
  EXPECT_EQ(object->GetScene(), &runtime().Survivors());
}

TEST_F(KRV_PurchaseManagerTest, SetUpAnswersSetTheFlagsAndReachTheManager) {
  BillingEventRecorder recorder(runtime());
  client().Connect("gem1", "", "gem1", "");
  Send("OnBillingSetupFinishedCallback", "3|Billing unavailable");
  EXPECT_FALSE(client().IsConnected());
  EXPECT_FALSE(client().IsConnectingToServiceInProcess());
  Send("OnBillingSetupFinishedCallback", "0|Billing setup finished");
  EXPECT_TRUE(client().IsConnected());
  // The text has no numeric code and reads as -1002. The event is still raised with that code, but
  // the connected flag set by the answer before stays.
  Send("OnBillingSetupFinishedCallback", "nonsense");
  EXPECT_TRUE(client().IsConnected()) << "never cleared";
  // Drops the warning that "nonsense" caused, so the count below covers the unknown method alone.
  log().Clear();
  Send("OnBillingSetupFinished", "0|ok");
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u) << "a method nobody receives";
  // An entry reads event, code, message and SKU, with "-" where the result carries no purchase.
  // Four texts give three entries, because the one sent to the unknown method raises nothing.
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"setup 3 Billing unavailable -", "setup 0 Billing setup finished -",
                                      "setup -1002 bad response -"}));
}

TEST_F(KRV_PurchaseManagerTest, APurchaseIsHeldUntilConsumedAndAFailureNamesTheLastPurchaseStarted) {
  BillingEventRecorder recorder(runtime());
  client().Purchase("gem1", "order-1");
  Send("OnProductPurchasedCallback", std::string("0|ok|") + kGem1);
  ASSERT_NE(client().Inventory().GetPurchaseDetails("gem1"), nullptr);
  EXPECT_EQ(client().Inventory().GetPurchaseDetails("gem1")->DeveloperPayload, "order-1");
  EXPECT_TRUE(client().Inventory().IsProductPurchased("gem1"));
  // A consume answer with code 0 takes its product out of the inventory. The later answer with
  // code 8 names no product and is only passed on.
  Send("OnConsumeFinishedCallBack", std::string("0|consumed|") + kGem1);
  EXPECT_EQ(client().Inventory().GetPurchaseDetails("gem1"), nullptr);
  Send("OnConsumeFinishedCallBack", "8|Item not owned");
  // A failure text carries no product. The gem2 in both failed events comes from this call, even
  // for the empty text, and it replaces the gem1 of the earlier purchase.
  client().Purchase("gem2");
  Send("OnPurchaseFailCallback", "1|User canceled");
  Send("OnPurchaseFailCallback", "");
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"purchased 0 ok gem1", "consumed 0 consumed gem1",
                                      "consumed 8 Item not owned -", "failed 1 User canceled gem2",
                                      "failed -1002 bad response gem2"}));
  // The token passed through two callbacks as part of kGem1, and neither may write it to the log.
  ExpectNotLogged("tok-1");
}

TEST_F(KRV_PurchaseManagerTest, APurchasedAnswerWithoutAPurchaseEndsThePurchaseAsAFailure) {
  // Raised as purchased, it would reach the purchase flow without a purchase to submit, and the purchase
  // would stay running.
  BillingEventRecorder recorder(runtime());
  client().Purchase("gem1", "order-1");
  log().Clear();
  // Three ways to arrive without a purchase: a failing code whose record is not read, code 0 with
  // only four fields, and an empty text. The last two read as -1002 and account for the two
  // warnings, while the gem1 in the events comes from the Purchase call above.
  Send("OnProductPurchasedCallback", std::string("6|Error|") + kGem1);
  Send("OnProductPurchasedCallback", "0|ok|gem1|com.tessily.vale");
  Send("OnProductPurchasedCallback", "");
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"failed 6 Error gem1", "failed -1002 bad response gem1",
                                      "failed -1002 bad response gem1"}));
  // The complete record behind code 6 must not slip into the inventory.
  EXPECT_TRUE(client().Inventory().Purchases().empty());
  EXPECT_EQ(log().Count(LogLevel::Warning), 2u);
}

TEST_F(KRV_PurchaseManagerTest, QueriedPurchasesFillTheInventoryThenFinishAlsoWhenThereAreNone) {
  BillingEventRecorder recorder(runtime());
  client().QueryPurchases();
  // No purchases is a valid answer, so the queried event is raised here too. Without it a listener
  // could not tell that the query had finished.
  Send("OnPurchasesReceive", "");
  EXPECT_TRUE(log().Contains(LogLevel::Info, "InAppPurchaseManager, no purchases avaiable"));
  EXPECT_TRUE(client().Inventory().Purchases().empty());
  // Two records of nine fields. The second has state 2, pending, so it is held in the inventory
  // but does not count as purchased.
  Send("OnPurchasesReceive", std::string(kGem1) + "|gem2|com.tessily.vale|order-2|GPA.2|2|tok-2|sig|5|{}");
  const std::vector<tv::GooglePurchaseTemplate> held = client().Inventory().Purchases();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0].DeveloperPayload, "order-1");
  EXPECT_FALSE(client().Inventory().IsProductPurchased("gem2")) << "pending";
  // The two spaces after the code enclose an empty message.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"queried 0  -", "queried 0  -"}));
  EXPECT_TRUE(client().IsQueryPurchasesInProcess()) << "never cleared";
}

TEST_F(KRV_PurchaseManagerTest, ProductDetailsUpdateTheTemplatesAndUndescribedIdsKeepTheDefaults) {
  BillingEventRecorder recorder(runtime());
  client().AddProduct("gem3");
  Send("OnProductDetailsReceive", "");
  EXPECT_TRUE(recorder.events.empty()) << "an empty text does nothing";
  // Two products of seven fields each. The micros of gem1 give its price, 4990000 / 1000000 =
  // 4.99, while "abc" for gem3 falls back to 990000 and leaves its other fields as received.
  Send("OnProductDetailsReceive",
       "gem1|US$4.99|Gems|A bag|4990000|USD|{}|gem3|€1,09|Gold|Coins|abc|EUR|{\"p\":1}");
  tv::AndroidInventory& inventory = client().Inventory();
  EXPECT_EQ(inventory.GetProductDetails("gem1").LocalizedPrice(), "US$4.99");
  EXPECT_FLOAT_EQ(inventory.GetProductDetails("gem1").Price(), 4.99f);
  EXPECT_EQ(inventory.GetProductDetails("gem3").PriceAmountMicros(), 990000);
  EXPECT_EQ(inventory.GetProductDetails("gem3").PriceCurrencyCode(), "EUR");
  EXPECT_EQ(inventory.GetProductDetails("gem3").OriginalJson(), "{\"p\":1}");
  // The text does not describe gem9, so asking for it gives the default price.
  EXPECT_EQ(inventory.GetProductDetails("gem9").LocalizedPrice(), "0.99 $");
  EXPECT_EQ(inventory.GetProductsCount(), 3u);
  EXPECT_EQ(recorder.events, std::vector<std::string>{"details"});
}

// Subscribes itself by member, the way the platform set-up does, and unsubscribes on its first call.
struct OneShot {
  // Both pointers are borrowed from the test, which has to keep the event and the list alive as
  // long as this handler can be called.
  KRV_PurchaseManager::ResultEvent* event;
  std::vector<std::string>* calls;
  void OnBillingConnected(const BillingResult&) {
    calls->push_back("once");
    // Builds a new handler from the same method and object. Removal therefore depends on two such
    // handlers comparing equal, and it happens while the event is still going through its list.
    event->Remove(engine::Bind<&OneShot::OnBillingConnected>(this));
  }
};

TEST_F(KRV_PurchaseManagerTest, AHandlerMayRemoveItselfWhileRaised) {
  client();
  std::vector<std::string> calls;
  KRV_PurchaseManager::ResultEvent& setup = KRV_PurchaseManager::ActionBillingSetupFinished(runtime());
  OneShot oneShot{&setup, &calls};
  // Added first on purpose of order: its removal happens while the second handler is still waiting
  // for its turn. The first "stays" in the result shows that the second one is not skipped.
  setup.Add(engine::Bind<&OneShot::OnBillingConnected>(&oneShot));
  setup.Add(KRV_PurchaseManager::ResultEvent::Handler::FromFunction(
      [&calls](const BillingResult&) { calls.push_back("stays"); }));
  Send("OnBillingSetupFinishedCallback", "0|ok");
  Send("OnBillingSetupFinishedCallback", "0|ok");
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "stays", "stays"}));
}

TEST_F(KRV_PurchaseManagerTest, HandlersComeAndGoFromAnotherThreadWhileTheEventIsRaised) {
  client();
  KRV_PurchaseManager::ResultEvent& purchased = KRV_PurchaseManager::ActionProductPurchased(runtime());
  // Counts only the handler that stays. The ones added by the other thread do nothing, so the
  // total is exact however the two threads interleave.
  std::atomic<int> raised{0};
  purchased.Add(
      KRV_PurchaseManager::ResultEvent::Handler::FromFunction([&](const BillingResult&) { ++raised; }));
  std::atomic<bool> stop{false};
  std::thread other([&] {
    while (!stop) {
      // Kept in a variable so that Remove gets the handler that Add was given. The stop flag is
      // read only at the top of the loop, so a pass that has begun still removes what it added.
      const auto handler =
          KRV_PurchaseManager::ResultEvent::Handler::FromFunction([](const BillingResult&) {});
      purchased.Add(handler);
      purchased.Remove(handler);
    }
  });
  for (int i = 0; i < 200; ++i) purchased.Invoke(BillingResult(0, "ok"));
  stop = true;
  // The thread uses locals of this test by reference and has to end before they go. After the join
  // the last pass is complete, which makes the count of one handler reliable.
  other.join();
  EXPECT_EQ(raised, 200);
  EXPECT_EQ(purchased.Count(), 1u);
}

}  // namespace
}  // namespace plugin_tests
