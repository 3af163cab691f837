// The platform services against the simulated plug-in on Android: billing set-up with the store's
// prices, the store's purchase results handed to the purchase flow, held purchases resumed, the device
// record, and the two sign-ins with their sign-outs; every set-up pass leaves one subscription of each
// handler.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedBilling.h"
#include "engine/platform/SimulatedFacebookLogin.h"
#include "engine/platform/SimulatedGoogleSignIn.h"
#include "engine/platform/SimulatedPlugin.h"
#include "platform/KRV_CommonManager.h"
#include "platform/KRV_PurchaseManager.h"
#include "platform/ThirdSDK.h"
#include "tests/net/NetTestSupport.h"

namespace {

using engine::BridgeValue;
using engine::LogLevel;
using Calls = std::vector<std::string>;
using tv::PayManager;
using tv::PlayerPrefsUtil;

// Tests the service that joins the purchase, device and sign-in clients to the game's own data,
// with a simulated plug-in and a fake HTTP client at its two ends. A purchase passes through both:
// the order is answered by hand, RunPlugIn lets the store reply, and a receipt request then
// appears among the sent requests. The helpers read calls, receipts and pay results, some of them
// resetting what they read so that the next step starts clean. The static purchase state of
// PayManager lasts from step to step, so each running purchase is checked to its end before
// another begins. Held purchases live in the simulated store and can be resumed until they are
// consumed.
class ThirdSDKTest : public net_test::NetTest {
 protected:
  void SetUp() override {
    link.BootLink();
    env_.Set("TESSILY_DATA_DIR", scratch_.Path().c_str());
    runtime().SetPlatform(engine::PlatformKind::Android);
    runtime().Service<engine::AndroidBridge>().SetUiThreadMode(engine::UiThreadMode::Manual);
    plugin_ = engine::SimulatedPlugin::Install(runtime());
    config_ = runtime().CreateObject("Config")->AddComponent<tv::Config>();
    // All three rows have the same USD price, so any difference in the local prices afterwards
    // comes from the store's answers.
    config_->infullList.LoadContent(
        "payId\tdesc\tgooglePlayItemId\tUSDPrice\n"
        "801\tcard\tgp.card\t499\n"
        "802\tpack\tgp.pack\t499\n"
        "803\tgems\tgp.gems\t499\n",
        runtime());
    sdk = runtime().CreateObject("ThirdSDK")->AddComponent<tv::ThirdSDK>();
  }
  // The static calls of one method since the last ClearCalls, with their arguments.
  std::vector<std::vector<BridgeValue>> CallsOf(const std::string& method) {
    // Reading does not clear the record, so several methods can be asked about in turn; the
    // simulation's ClearCalls marks a new start.
    std::vector<std::vector<BridgeValue>> out;
    for (const engine::SimulatedCall& call : link.simulation().Calls())
      if (call.kind == engine::SimulatedCall::Kind::CallStatic && call.method == method)
        out.push_back(call.args);
    return out;
  }
  Calls Methods() { return platform_test::TakeStaticMethods(link.simulation()); }
  Calls Take() {
    Calls out;
    // Reads the static reload flag and resets it, so that a reload in one case does not show up in
    // the next.
    if (tv::LoginManager::isStartReload) out.push_back("ReloadLogin");
    tv::LoginManager::isStartReload = false;
    return out;
  }
  // The receipt requests (40973) sent since the last look, as "<order number> <pay id>".
  Calls TakeReceipts() {
    Calls out;
    const std::vector<engine::FakeHttpClient::Sent> sent = link.http().Requests();
    // The position is kept between calls and moves past other requests too, so a receipt is
    // returned by one call only.
    for (; receiptsSeen_ < sent.size(); ++receiptsSeen_) {
      const std::string json = net_test::ReadForm(sent[receiptsSeen_].request.body).json;
      if (json.find(R"("msgType":40973)") == std::string::npos) continue;
      out.push_back(Field(json, "CenterOrderNo") + " " + Field(json, "subscriptionIapid"));
    }
    return out;
  }
  // A member's value in the JSON, quotes dropped.
  static std::string Field(const std::string& json, const std::string& name) {
    // Looks for the quoted name with its colon, so a name that merely ends the same way does not
    // match.
    const size_t at = json.find("\"" + name + "\":");
    if (at == std::string::npos) return "-";
    // The 3 covers two quotes and the colon: for "CenterOrderNo":"order-1" it skips 13 + 3
    // characters to the opening quote, which the next line steps over. The value ends at the next
    // quote, comma or brace, so it must not contain one; a number such as 802 ends at the comma or
    // brace.
    size_t begin = at + name.size() + 3;
    if (json[begin] == '"') ++begin;
    return json.substr(begin, json.find_first_of("\",}", begin) - begin);
  }
  // The running purchase ended since the last look: Fail reported (after its alert closed, when one
  // shows, whose text this returns) and no longer paying.
  std::string EndedWithAlert() {
    // Stays empty when no alert shows, which is how the cancelled case differs from a reported
    // failure.
    std::string text;
    if (link.Alert()) {
      text = link.AlertText();
      EXPECT_TRUE(link.payResults.empty()) << "Fail waits for the alert";
      link.ClickAlert(true);
    }
    EXPECT_FALSE(PayManager::s_bPaying);
    EXPECT_EQ(link.payResults, (Calls{"Fail"}));
    // Cleared so that the next purchase in the same test is again expected to report exactly one
    // Fail.
    link.payResults.clear();
    return text;
  }
  // The looked-up row is dereferenced at once, so callers must pass an id that SetUp put in the
  // table.
  const tv::ConfigInfull& Row(int32_t payId) { return *config_->infullList.GetInfullConfigById(payId); }
  tv::KRV_PurchaseClient& billing() { return tv::KRV_PurchaseManager::Client(runtime()); }
  size_t CountLogged(LogLevel level, std::string_view part) {
    size_t count = 0;
    for (const engine::LogEntry& entry : log().Entries())
      if (entry.level == level && entry.text.find(part) != std::string::npos) ++count;
    return count;
  }
  // State 1, the default, is a paid purchase and 2 a pending one. The payload holds the order
  // number, and the token is made from the product id so that each product has its own.
  static engine::SimulatedPurchaseStore::Purchase Held(std::string sku, std::string payload,
                                                       int32_t state = 1) {
    engine::SimulatedPurchaseStore::Purchase purchase;
    purchase.sku = std::move(sku);
    purchase.developerPayload = std::move(payload);
    purchase.state = state;
    purchase.token = "token-" + purchase.sku;
    purchase.originalJson = "{}";
    return purchase;
  }

  platform_test::ScratchFolder scratch_;
  platform_test::ScopedEnv env_;
  engine::SimulatedPlugin plugin_;
  tv::Config* config_ = nullptr;
  tv::ThirdSDK* sdk = nullptr;
  // Index of the first HTTP request that TakeReceipts has not yet looked at.
  size_t receiptsSeen_ = 0;
};

// ---------------------------------------------------------------- billing

TEST_F(ThirdSDKTest, BillingConnectsWithTheStoreIdsInTableOrderAndTheRowsTakeTheStorePrices) {
  // Three kinds of product: gp.card is described here, gp.pack is left to the simulation's
  // default, and gp.gems is unknown to the store.
  plugin_.billing->SetProduct("gp.card", {"4,99 €", "", "", 4990000, "EUR"});
  plugin_.billing->MarkUnknown("gp.gems");
  sdk->InitGooglePay();
  link.RunPlugIn();
  // The ids are joined with commas in the order of the table rows.
  const std::vector<BridgeValue> ids{"gp.card,gp.pack,gp.gems", "", "gp.card,gp.pack,gp.gems", ""};
  EXPECT_EQ(CallsOf("AN_Connect"), (std::vector<std::vector<BridgeValue>>{ids}));
  EXPECT_EQ(Row(801).localPrice, "4,99 €");
  EXPECT_EQ(Row(801).localCurrency, "EUR");
  // The place of the dollar sign tells the source apart: $0.99 came from the store, while 0.99 $
  // is the row's own default.
  EXPECT_EQ(Row(802).localPrice, "$0.99");
  EXPECT_EQ(Row(803).localPrice, "0.99 $") << "a product the store did not describe keeps the defaults";
  EXPECT_EQ(Row(803).localCurrency, "USD");
  EXPECT_EQ(Row(803).GetShowPrice(), "0.99 $");
  EXPECT_TRUE(world.Logged(LogLevel::Info, "InApp OnPurchaseInitiatedResult: 0"));
  EXPECT_EQ(tv::KRV_PurchaseManager::ActionBillingSetupFinished(runtime()).Count(), 0u)
      << "the set-up handler goes after its first call";
}

TEST_F(ThirdSDKTest, EverySetUpPassLeavesOneSubscriptionOfEachHandler) {
  // A second pass repeats the whole set-up. Had it added its handlers beside the first ones, each
  // answer below would be handled twice.
  for (int pass = 0; pass < 2; ++pass) {
    sdk->InitGooglePay();
    sdk->InitGoogle();
    sdk->InitFB();
  }
  link.RunPlugIn();
  EXPECT_EQ(CountLogged(LogLevel::Info, "InApp OnPurchaseInitiatedResult"), 1u)
      << "two connect answers, one handler that removed itself after the first";
  // Google and Facebook each call AN_Init once a pass, which makes 2 x 2.
  EXPECT_EQ(CallsOf("AN_Init").size(), 4u);

  link.simulation().SetOutcome(engine::SimulatedBilling::kPurchaseOutcome, "cancel");
  link.OrderAndCharge(801, "order-1");
  EXPECT_FALSE(PayManager::s_bPaying);
  // A second handler for the failure would have added another Fail.
  EXPECT_EQ(link.payResults, (Calls{"Fail"})) << "one cancellation handled once";
  EXPECT_EQ(link.Alert(), nullptr);

  int facebook = 0;
  int google = 0;
  sdk->FBLogin([&](const tv::FacebookLoginResult&) { ++facebook; });
  sdk->GoogleLogin([&](const tv::GoogleSignResult&) { ++google; });
  link.RunPlugIn();
  EXPECT_EQ(facebook, 1);
  EXPECT_EQ(google, 1);

  // Moves past earlier receipts and empties the log, so that the counts below belong to the
  // resumed purchases alone.
  TakeReceipts();
  log().Clear();
  // One held product has a table row and one has none. The first shows its handling through a
  // receipt, the second through an error line, and each must appear exactly once.
  plugin_.billing->Store()->Hold(Held("gp.pack", "order-2"));
  plugin_.billing->Store()->Hold(Held("gp.lost", "order-3"));
  sdk->ResumeStorePurchases();
  link.RunPlugIn();
  EXPECT_EQ(TakeReceipts(), (Calls{"order-2 802"}));
  EXPECT_EQ(CountLogged(LogLevel::Error, "未找到计费点gp.lost"), 1u) << "the held purchases read once";
}

TEST_F(ThirdSDKTest, FailedPurchasesEndTheRunningPurchaseAndLogOnlyARealFailureOfAKnownProduct) {
  sdk->InitGooglePay();
  link.RunPlugIn();
  // Holding gp.pack beforehand makes the purchase of 802 fail as already owned even though the
  // outcome is set to success.
  plugin_.billing->Store()->Hold(Held("gp.pack", "order-0"));
  struct Case {
    const char* outcome;
    int32_t payId;
    const char* alert;     // "": Fail at once
    const char* errorLog;  // null: none
  };
  // Cancelling ends the purchase without alert or error line. A store error gives both, the line
  // naming code 6 and the pay id. An owned product gives the alert alone.
  const Case cases[] = {
      {"cancel", 801, "", nullptr},
      {"error", 801, "GooglePay Failed", "充值失败 Code 6,商品id801"},
      {"success", 802, "GooglePay Failed", nullptr},  // 7: already owned
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.outcome) + " " + std::to_string(c.payId));
    link.simulation().SetOutcome(engine::SimulatedBilling::kPurchaseOutcome, c.outcome);
    PayManager::StartPay(c.payId, link.PayRecorder());
    log().Clear();
    // The order's answer sends the flow on to the store, whose call then waits for RunPlugIn. The
    // log was cleared just before, so the count covers this result only.
    link.AnswerLast(R"({"code":0,"centerOrderNo":"order-1"})");
    link.RunPlugIn();
    EXPECT_EQ(log().Count(LogLevel::Error), c.errorLog ? 1u : 0u);
    if (c.errorLog) {
      EXPECT_TRUE(world.Logged(LogLevel::Error, c.errorLog));
    }
    EXPECT_EQ(EndedWithAlert(), c.alert);
  }

  // A store failure after the flow moved on to a pay id without a row is no failure of a known product.
  PayManager::StartPay(999, link.PayRecorder());
  // Pay id 999 has no row, so the purchase ends even though the order was granted. The current id
  // stays at 999, which the next step needs.
  link.AnswerLast(R"({"code":0,"centerOrderNo":"order-9"})");
  EXPECT_EQ(EndedWithAlert(), "Create order failed!");
  ASSERT_EQ(PayManager::s_curItemId, 999);
  log().Clear();
  link.simulation().SetOutcome(engine::SimulatedBilling::kPurchaseOutcome, "error");
  // Bought straight through the client, past the purchase flow, so the store's error arrives while
  // the current id is still 999: the alert shows, but no error line is written.
  billing().Purchase("gp.card", "order-9");
  link.RunPlugIn();
  EXPECT_EQ(link.AlertText(), "GooglePay Failed");
  EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(ThirdSDKTest, APurchasedProductSendsItsReceiptAndOneWithoutARowEndsThePurchaseAndStaysHeld) {
  sdk->InitGooglePay();
  link.RunPlugIn();
  PayManager::StartPay(802, link.PayRecorder());
  link.AnswerLast(R"({"code":0,"centerOrderNo":"order-7"})");
  // Counted after the order request and before the store answers, so the one additional request is
  // the receipt.
  const size_t sent = link.http().Count();
  link.RunPlugIn();
  ASSERT_EQ(link.http().Count(), sent + 1);
  const std::string json = link.LastForm().json;
  const tv::GooglePurchaseTemplate* purchase = billing().Inventory().GetPurchaseDetails("gp.pack");
  ASSERT_NE(purchase, nullptr);
  // Checked as raw text to pin down the types: the booleans and the pay id are unquoted. The
  // receipt data is JSON inside a JSON string, so its first inner quote appears with a backslash.
  for (const std::string& part :
       {std::string(R"("CenterOrderNo":"order-7")"), R"("SignatureData":")" + purchase->Signature + "\"",
        std::string(R"("isSubscription":false)"), std::string(R"("continueSubscription":false)"),
        std::string(R"("subscriptionIapid":802)"), std::string(R"("ReceiptData":"{\")")})
    EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
  EXPECT_TRUE(PayManager::s_bPaying) << "the purchase waits for the receipt's answer";
  EXPECT_TRUE(link.payResults.empty());

  link.simulation().ClearCalls();
  // This purchase succeeds in the store while 802 still waits for its receipt's answer. Without a
  // row it cannot be turned into a receipt, so the running purchase ends with an alert and the
  // product stays in the store, not consumed.
  billing().Purchase("gp.unlisted", "order-8");
  link.RunPlugIn();
  EXPECT_TRUE(world.Logged(LogLevel::Error, "未找到计费点gp.unlisted"));
  EXPECT_EQ(EndedWithAlert(), "GooglePay Failed") << "the running purchase does not stay paying";
  EXPECT_EQ(link.http().Count(), sent + 1) << "no receipt";
  EXPECT_TRUE(plugin_.billing->Store()->Holds("gp.unlisted"));
  EXPECT_TRUE(CallsOf("AN_Consume").empty());
}

TEST_F(ThirdSDKTest, ResumingHandsEachPaidHeldPurchaseWithAnOrderAndARowToThePurchaseFlow) {
  sdk->InitGooglePay();
  link.RunPlugIn();
  // Only the first qualifies: gp.lost has no row, gp.pack is pending with state 2, and gp.gems has
  // no order number in its payload.
  for (const auto& held : {Held("gp.card", "order-1"), Held("gp.lost", "order-2"),
                           Held("gp.pack", "order-3", 2), Held("gp.gems", "")})
    plugin_.billing->Store()->Hold(held);
  link.simulation().ClearCalls();
  sdk->ResumeStorePurchases();
  link.RunPlugIn();
  EXPECT_EQ(Methods(), (Calls{"AN_QueryPurchases"}));
  // One receipt for four held purchases. The one without a row is logged and stays held, so it can
  // be picked up later.
  EXPECT_EQ(TakeReceipts(), (Calls{"order-1 801"})) << "pending and payload-less ones wait";
  EXPECT_TRUE(PayManager::s_bPaying) << "re-submitted as a purchase";
  EXPECT_EQ(PayManager::s_curItemId, 801);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "未找到计费点gp.lost"));
  EXPECT_TRUE(plugin_.billing->Store()->Holds("gp.lost"));
  EXPECT_NE(billing().Inventory().GetPurchaseDetails("gp.lost"), nullptr);

  // Handed over again while its receipt is out: the running order is not sent twice.
  sdk->ResumeStorePurchases();
  link.RunPlugIn();
  EXPECT_TRUE(TakeReceipts().empty());

  // The receipt got no answer: nothing consumed, so at the next lobby entry it is handed over again.
  ASSERT_TRUE(link.http().Respond(link.http().Last().id, 502, "", "Bad Gateway"));
  Frames(2);
  link.ClickAlert(true);
  EXPECT_FALSE(PayManager::s_bPaying);
  EXPECT_TRUE(plugin_.billing->Store()->Holds("gp.card"));
  sdk->ResumeStorePurchases();
  link.RunPlugIn();
  EXPECT_EQ(TakeReceipts(), (Calls{"order-1 801"}));
}

// ---------------------------------------------------------------- device information

TEST_F(ThirdSDKTest, TheFirstDeviceIdSeenStaysTheGamesDeviceId) {
  // Gives the second case a known fallback for a plug-in that reports no device id.
  engine::AnalyticsSdk::Create(runtime()).SetDistinctDeviceId("analytics-7");
  struct Case {
    std::optional<std::string> stored;
    std::string pluginId;
    std::string expected;
  };
  // The stored id comes first, then the plug-in's, then the analytics id. In the last case dev-2
  // arrives but first-id stays.
  const Case cases[] = {
      {std::nullopt, "dev-1", "dev-1"},
      {std::nullopt, "", "analytics-7"},
      {"first-id", "dev-2", "first-id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pluginId);
    // Each pass stores the id it settled on, so the preference is set anew for each case; an empty
    // string counts as nothing stored.
    PlayerPrefsUtil::SetString(PlayerPrefsUtil::PhoneImei, c.stored.value_or(""));
    plugin_.common->SetDeviceDetails(
        {"14", "Pixel 8", "google", c.pluginId, "Carrier", "WIFI", "US", "en", "ad-1", "1.0.4", 42});
    int arrived = 0;
    sdk->InitDeviceInfo([&] { ++arrived; });
    link.RunPlugIn();
    const tv::DataCenterPhone& phone = link.dataCenter->m_dataCenterPhone;
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(phone.uuid, c.expected);
    EXPECT_EQ(PlayerPrefsUtil::GetString(PlayerPrefsUtil::PhoneImei), c.expected);
    EXPECT_EQ(phone.model, "Pixel 8");
    EXPECT_EQ(phone.versionName, "1.0.4");
    EXPECT_EQ(phone.versionCode, 42);
    EXPECT_EQ(phone.gaid, "ad-1");
    EXPECT_EQ(phone.platform, "ANDROID");
    // The callback is dropped once it has run, so arrived stays at 1.
    EXPECT_EQ(sdk->onDeviceInfoCB, nullptr);
  }

  // The handler went with the answer: a later answer changes nothing.
  plugin_.common->SetDeviceDetails({"15", "Other", "maker", "dev-9", "", "", "", "", "", "2.0", 50});
  tv::KRV_CommonManager::Client(runtime()).GetDeviceInfo();
  link.RunPlugIn();
  EXPECT_EQ(link.dataCenter->m_dataCenterPhone.model, "Pixel 8");
}

// ---------------------------------------------------------------- sign-ins

TEST_F(ThirdSDKTest, SignInsLogOutOfFacebookFirstAndHandTheResultsOverWithoutLoggingIds) {
  sdk->InitGoogle();
  sdk->InitFB();
  link.RunPlugIn();
  // Google was set up first and passes its client id; Facebook's call follows without arguments.
  // CallsOf matches by method name alone, so the two appear in one list.
  EXPECT_EQ(CallsOf("AN_Init"), (std::vector<std::vector<BridgeValue>>{{"client-id-7"}, {}}));
  link.simulation().ClearCalls();

  std::vector<tv::FacebookLoginResult> facebook;
  sdk->FBLogin([&](const tv::FacebookLoginResult& result) { facebook.push_back(result); });
  link.RunPlugIn();
  // Facebook's login is preceded by a logout, whereas the Google attempts below make a single call
  // each.
  EXPECT_EQ(Methods(), (Calls{"AN_Logout", "AN_Login"}));
  ASSERT_EQ(facebook.size(), 1u);
  EXPECT_EQ(facebook[0].Response, 0);
  EXPECT_FALSE(facebook[0].userId.empty());

  std::vector<tv::GoogleSignResult> google;
  // The outcome stays set until changed, so it is put back to success before the second attempt.
  link.simulation().SetOutcome(engine::SimulatedGoogleSignIn::kSignInOutcome, "cancel");
  sdk->GoogleLogin([&](const tv::GoogleSignResult& result) { google.push_back(result); });
  link.RunPlugIn();
  link.simulation().SetOutcome(engine::SimulatedGoogleSignIn::kSignInOutcome, "success");
  sdk->GoogleLogin([&](const tv::GoogleSignResult& result) { google.push_back(result); });
  link.RunPlugIn();
  EXPECT_EQ(Methods(), (Calls{"AN_SignIn", "AN_SignIn"}));
  ASSERT_EQ(google.size(), 2u);
  EXPECT_EQ(google[0].Response, 1) << "a refusal reaches the login code unchanged";
  ASSERT_TRUE(google[1].GetCredential());
  EXPECT_TRUE(world.Logged(LogLevel::Info, "OnSignInFinished: 0"));

  // Goes through all entries since SetUp, so lines written during set-up and by the refused
  // attempt are covered too.
  for (const engine::LogEntry& entry : log().Entries()) {
    EXPECT_EQ(entry.text.find(facebook[0].userId), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find(facebook[0].accessToken), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find(google[1].GetCredential()->GoogleIdToken), std::string::npos) << entry.text;
  }
}

TEST_F(ThirdSDKTest, SigningOutLeavesAGuestAndWithReloadStartsTheLoginOver) {
  struct Case {
    bool facebook;
    bool isReload;
    const char* method;
    Calls expected;
  };
  // Both services are signed out with and without a reload; only the reload cases may set the flag
  // that Take reports.
  const Case cases[] = {
      {true, false, "AN_Logout", {}},
      {true, true, "AN_Logout", {"ReloadLogin"}},
      {false, false, "AN_SignOut", {}},
      {false, true, "AN_SignOut", {"ReloadLogin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + (c.isReload ? " reload" : ""));
    // 3 is the login type bound to Facebook here and 7 the one for Google; after signing out both
    // become 5, the guest.
    const int32_t bound = c.facebook ? 3 : 7;
    link.user().SetLoginType(bound);
    // The type is kept in the user record and in the preferences, so both start out bound before
    // the sign-out changes them.
    PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, bound);
    link.simulation().ClearCalls();
    c.facebook ? sdk->FBLoginOut(c.isReload) : sdk->GoogleLoginOut(c.isReload);
    link.RunPlugIn();
    EXPECT_EQ(Methods(), (Calls{c.method}));
    // The account change replaces the user record, so only the stored type tells after a reload.
    if (!c.isReload) {
      EXPECT_EQ(link.user().GetLoginType(), 5);
    }
    EXPECT_EQ(PlayerPrefsUtil::GetInt(PlayerPrefsUtil::LoginType), 5);
    EXPECT_EQ(Take(), c.expected);
  }
}

TEST_F(ThirdSDKTest, TheServiceObjectIsKeptAcrossScenes) {
  // The component registers itself as the static instance, and its object sits in the scene of
  // survivors, which a scene change leaves in place.
  EXPECT_EQ(tv::ThirdSDK::instance, sdk);
  EXPECT_EQ(sdk->GetObject().GetScene(), &runtime().Survivors());
}

}  // namespace
