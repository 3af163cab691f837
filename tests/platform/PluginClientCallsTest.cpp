// Each client operation reaches the plug-in's static method of the same name with its arguments in order,
// through the proxies: the void ones on the UI thread, the two with a result at once on the calling thread.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PluginTestSupport.h"
#include "engine/core/Object.h"
#include "framework/AndroidNative.h"
#include "framework/FrameworkException.h"
#include "platform/AN_BillingProxy.h"
#include "platform/AN_FacebookLoginProxy.h"
#include "platform/AN_GoogleSignInProxy.h"
#include "platform/AndroidPictureChoose.h"
#include "platform/KRV_CommonManager.h"
#include "platform/KRV_FacebookLoginManager.h"
#include "platform/KRV_GoogleSignInManager.h"
#include "platform/KRV_PurchaseManager.h"

namespace plugin_tests {
namespace {

using engine::BridgeValue;
using engine::CallThread;
using engine::SimulatedCall;

// The class names come from the proxies' own constants, so these tests check which class a call
// goes to, not how its name is spelled.
constexpr const char* kCommon = tv::AndroidNative::CLASS_NAME;
constexpr const char* kFacebook = tv::AN_FacebookLoginProxy::CLASS_NAME;
constexpr const char* kGoogle = tv::AN_GoogleSignInProxy::CLASS_NAME;
constexpr const char* kBilling = tv::AN_BillingProxy::CLASS_NAME;

class PluginClientCallsTest : public PluginTest {
 protected:
  // Handlers are registered per class and method, which keeps the AN_Init of Facebook apart from
  // that of Google. The void methods get an empty handler, which returns no answer; the two
  // methods whose result is read get one that returns a value.
  PluginClientCallsTest() {
    for (const auto& [cls, methods] : std::vector<std::pair<const char*, std::vector<const char*>>>{
             {kCommon,
              {"AN_GetDeviceInfo", "NotificationInit", "NotificationRegister", "NotificationUnregister",
               "AN_ChooseImage"}},
             {kFacebook, {"AN_Init", "AN_Login", "AN_Logout"}},
             {kGoogle, {"AN_Init", "AN_SignIn", "AN_SignOut"}},
             {kBilling, {"AN_Connect", "AN_QueryPurchases", "AN_Purchase", "AN_Subscribe", "AN_Consume"}},
         })
      for (const char* method : methods) simulation().SetHandler(cls, method, {});
    simulation().SetHandler(kCommon, "AN_GetCutout", [](const auto&, auto&) {
      return BridgeValue(std::vector<int32_t>{96, 0});
    });
    simulation().SetHandler(kBilling, "AN_IsFeatureSupported",
                            [](const auto&, auto&) { return BridgeValue(true); });
  }
};

TEST_F(PluginClientCallsTest, VoidOperationsCallTheirStaticMethodOnTheUiThread) {
  tv::KRV_CommonClient& common = tv::KRV_CommonManager::Client(runtime());
  tv::KRV_FacebookLogin& facebook = tv::KRV_FacebookLoginManager::Client(runtime());
  tv::KRV_SignInClient& google = tv::KRV_GoogleSignInManager::Client(runtime());
  tv::KRV_PurchaseClient& billing = tv::KRV_PurchaseManager::Client(runtime());
  // The picker is a component, not a client from a manager, so it first needs an object in the
  // runtime, created under the receiver name.
  auto* picker = runtime()
                     .CreateObject(tv::AndroidPictureChoose::kReceiverName)
                     ->AddComponent<tv::AndroidPictureChoose>();
  // Each row pairs a call with the class, method and argument list it must produce. The lambdas
  // capture the clients and the picker by reference, so they may only run while this test's locals
  // are alive.
  struct Case {
    std::function<void()> call;
    const char* cls;
    const char* method;
    std::vector<BridgeValue> args;
  };
  // Purchase and Subscribe appear twice because the shorter form must still send two arguments:
  // Purchase("gem1") arrives as "gem1" and an empty string. One row calls
  // AndroidNative::CallStatic directly, to show that it queues for the UI thread just as the
  // client methods do.
  const Case cases[] = {
      {[&] { common.GetDeviceInfo(); }, kCommon, "AN_GetDeviceInfo", {}},
      {[&] { common.NotificationInit(true); }, kCommon, "NotificationInit", {true}},
      {[&] { common.NotificationRegister(2, "Tessily Vale", "title", "content", 30, true); },
       kCommon,
       "NotificationRegister",
       {2, "Tessily Vale", "title", "content", 30, true}},
      {[&] { common.NotificationUnregister(2); }, kCommon, "NotificationUnregister", {2}},
      {[&] { picker->ChooseImage(); }, kCommon, "AN_ChooseImage", {}},
      {[] { tv::AndroidNative::CallStatic(kCommon, "AN_GetDeviceInfo"); }, kCommon, "AN_GetDeviceInfo", {}},
      {[&] { facebook.Init(); }, kFacebook, "AN_Init", {}},
      {[&] { facebook.Login(); }, kFacebook, "AN_Login", {}},
      {[&] { facebook.Logout(); }, kFacebook, "AN_Logout", {}},
      {[&] { google.Init("client-id"); }, kGoogle, "AN_Init", {"client-id"}},
      {[&] { google.SignIn(); }, kGoogle, "AN_SignIn", {}},
      {[&] { google.SignOut(); }, kGoogle, "AN_SignOut", {}},
      {[&] { billing.Connect("a,b", "", "a,b", ""); }, kBilling, "AN_Connect", {"a,b", "", "a,b", ""}},
      {[&] { billing.QueryPurchases(); }, kBilling, "AN_QueryPurchases", {}},
      {[&] { billing.Purchase("gem1"); }, kBilling, "AN_Purchase", {"gem1", ""}},
      {[&] { billing.Purchase("gem2", "order-7"); }, kBilling, "AN_Purchase", {"gem2", "order-7"}},
      {[&] { billing.Subscribe("sub1"); }, kBilling, "AN_Subscribe", {"sub1", ""}},
      {[&] { billing.Subscribe("sub2", "order-8"); }, kBilling, "AN_Subscribe", {"sub2", "order-8"}},
      {[&] { billing.Consume("gem2"); }, kBilling, "AN_Consume", {"gem2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // Calls recorded for the previous row are dropped here; otherwise the comparison with a single
    // expected call would fail from the second row on.
    simulation().ClearCalls();
    c.call();
    // Nothing may be recorded before the queue runs, so an operation that called the plug-in
    // straight away would fail here even with the right arguments.
    EXPECT_TRUE(StaticCalls().empty()) << "waits for the UI thread";
    bridge().RunPendingUiTasks();
    // The whole list is compared, so a repeated or additional static call fails as surely as a
    // wrong argument or thread.
    EXPECT_EQ(StaticCalls(), (std::vector<SimulatedCall>{{SimulatedCall::Kind::CallStatic, c.cls, c.method,
                                                          c.args, CallThread::Ui}}));
  }
}

TEST_F(PluginClientCallsTest, TheCallsWithAResultAnswerAtOnce) {
  EXPECT_EQ(tv::AndroidNative::GetCutout(), (std::vector<int32_t>{96, 0}));
  EXPECT_TRUE(tv::KRV_PurchaseManager::Client(runtime()).IsFeatureSupported("subscriptions"));
  // The queue of UI tasks is never run in this test, so finding both calls here shows that they
  // did not wait for it. The list also fixes their order and their thread.
  EXPECT_EQ(StaticCalls(),
            (std::vector<SimulatedCall>{
                {SimulatedCall::Kind::CallStatic, kCommon, "AN_GetCutout", {}, CallThread::Calling},
                {SimulatedCall::Kind::CallStatic,
                 kBilling,
                 "AN_IsFeatureSupported",
                 {"subscriptions"},
                 CallThread::Calling},
            }));
  // Swapping in an empty handler takes the answer away. The result must then be nullopt, which a
  // caller can tell apart from an empty list of insets. This follows the list check because it
  // makes another GetCutout call.
  simulation().SetHandler(kCommon, "AN_GetCutout", {});
  EXPECT_EQ(tv::AndroidNative::GetCutout(), std::nullopt) << "no answer";
}

TEST_F(PluginClientCallsTest, BillingStateFlagsAndTheUnimplementedConsume) {
  tv::KRV_PurchaseClient& billing = tv::KRV_PurchaseManager::Client(runtime());
  EXPECT_FALSE(billing.IsConnectingToServiceInProcess());
  EXPECT_FALSE(billing.IsQueryPurchasesInProcess());
  billing.Connect("a", "", "a", "");
  billing.QueryPurchases();
  // Both flags rise within the calls themselves, while the UI tasks are still waiting, so a caller
  // can see an operation in progress before the plug-in has been reached.
  EXPECT_TRUE(billing.IsConnectingToServiceInProcess());
  EXPECT_TRUE(billing.IsQueryPurchasesInProcess());
  // Starting a connection does not count as being connected, and nothing has reported success yet.
  EXPECT_FALSE(billing.IsConnected());
  // Only the form with false as second argument throws; Consume with the product alone is
  // forwarded, as the table of void operations shows.
  EXPECT_THROW(billing.Consume("gem1", false), tv::FrameworkException);
  // The queue has to run before the check below. A consume call queued ahead of the throw would
  // otherwise stay unseen, and the loop would pass over an empty list.
  bridge().RunPendingUiTasks();
  for (const SimulatedCall& call : StaticCalls()) EXPECT_NE(call.method, "AN_Consume");
}

}  // namespace
}  // namespace plugin_tests
