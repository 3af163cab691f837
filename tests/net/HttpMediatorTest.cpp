// The answer router: the common rule, the two network alerts, and every handler with its follow-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "data/Config.h"
#include "data/GameSaveManager.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedFacebookLogin.h"
#include "engine/platform/SimulatedGoogleSignIn.h"
#include "engine/platform/SimulatedPlugin.h"
#include "engine/ui/Text.h"
#include "framework/AesCbc.h"
#include "framework/Base64.h"
#include "framework/UtilTime.h"
#include "net/HttpMediator.h"
#include "platform/UIUserDetailWindow.h"

namespace net_test {
namespace {

using tv::PlayerPrefsUtil;
using Calls = std::vector<std::string>;

// Runs the router in a world with windows, popups and the network link. A test either hands an
// answer straight to the router with Route or lets it come in through the fake client, which also
// exercises the transport and the pending table. Take then shows what reached the login module.
class HttpMediatorTest : public testing_support::WorldTest {
 protected:
  // The fake client has to be in place before SetUp boots the link. The members below are
  // initialised in their declared order before this body runs, so link is already valid here.
  HttpMediatorTest() { link.UseFakeHttpClient(); }

  ui_window_tests::Windows& windows = ui_window_tests::AddWindows(world);
  ui_window_tests::Popups& popups = ui_window_tests::AddPopups(world);
  NetLink& link = AddNetLink(world);

  void SetUp() override { link.BootLink(); }

  // Skips the wire, so no request needs to be pending and the record may be null. The length is
  // given in bytes, where the transport counts UTF-16 units. The two frames give the follow-ups
  // time to run.
  void Route(int32_t msgType, const std::string& json, std::shared_ptr<tv::DicReqInfo> reqInfo = nullptr) {
    link.mediator->HandleNetMsg(msgType, json, static_cast<int32_t>(json.size()), reqInfo);
    Frames(2);
  }
  // The recorded calls, then what the login module did since the last take: a login message sent
  // ("StartLogin" each), a binding that gave its login type back ("OnBindFailed <id>", from its warning)
  // and an account change begun ("ReloadLogin"; the flag is cleared for the next).
  Calls Take() {
    // The result is ordered by kind and not by time: logins first, then failed bindings, then the
    // account change.
    Calls out = std::move(calls);
    calls.clear();
    const std::vector<engine::FakeHttpClient::Sent> sent = link.http().Requests();
    // The index keeps its place between calls, so a login message is reported once. The comma in
    // the pattern matters: without it message 40971 would also match as a message starting with 4.
    for (; loginsSeen_ < sent.size(); ++loginsSeen_)
      if (ReadForm(sent[loginsSeen_].request.body).json.find(R"("msgType":4,)") != std::string::npos)
        out.push_back("StartLogin");
    const std::vector<engine::LogEntry>& entries = log().Entries();
    // A test may clear the log between two calls. With 12 entries seen and 3 left, the position
    // would lie past the end, so reading starts again at 0.
    if (logSeen_ > entries.size()) logSeen_ = 0;
    for (; logSeen_ < entries.size(); ++logSeen_) {
      const std::string& text = entries[logSeen_].text;
      const std::string prefix = "绑定失败 协议";
      // The prefix size is in bytes, so the cut falls right behind the Chinese text; two
      // characters are enough for the ids 32 and 35.
      if (text.starts_with(prefix)) out.push_back("OnBindFailed " + text.substr(prefix.size(), 2));
    }
    if (tv::LoginManager::isStartReload) out.push_back("ReloadLogin");
    tv::LoginManager::isStartReload = false;
    return out;
  }
  // A binding begun by a guest whose sign-in succeeded: its message (32 Facebook, 35 Google) is under
  // way with the social type set, and a failure gives the guest type back.
  void BindingUnderWay(int32_t msgType) {
    // The sign-in outcome is set before the binding starts, because the plug-in run below uses it.
    // Starting as a guest gives a failed binding a type to return to.
    link.SignInsAnswer("success");
    LoginAs(tv::ELoginType::Guest);
    // Any id other than 32 takes the Google path.
    msgType == 32 ? link.login()->BindFacebook() : link.login()->BindGoogle();
    link.RunPlugIn();
    // The social type, 3 for Facebook or 7 for Google, is already set while the server's answer is
    // outstanding; that is the state a refusal has to undo.
    ASSERT_EQ(link.user().GetLoginType(), msgType == 32 ? 3 : 7);
    (void)Take();
  }
  // Checks the type in memory and the stored one, since a difference between them would show up at
  // the next start.
  bool GuestAgain() { return link.user().GetLoginType() == 5 && StoredLoginType() == 5; }
  std::shared_ptr<tv::GameSaveManager> saves() {
    return tv::FrameworkEntry::GetModule<tv::GameSaveManager>();
  }
  // An upload of the profile in flight, so its end is visible.
  void UploadInFlight() {
    // Local saves are kept under the user id, so it is set before the save is written.
    link.user().SetUserId(9);
    saves()->SaveLocalData(tv::EGameSaveType::DataCenter_User, R"({"m_iLevel":3})");
    saves()->SendGameSave();
    // False means an upload is out; the tests watch for it to turn true again.
    ASSERT_FALSE(saves()->IsCanUpload());
  }
  // An empty optional means the entry is gone, which differs from an entry holding an empty text.
  std::optional<std::string> Stored(const tv::PrefText& entry) { return PlayerPrefsUtil::GetString(entry); }
  int32_t StoredLoginType() { return PlayerPrefsUtil::GetInt(PlayerPrefsUtil::LoginType); }
  // Sets the type in the user data and the count of login tries without sending a login. The count
  // matters because the third refused login is final.
  void LoginAs(tv::ELoginType type, int32_t tries = 1) {
    link.user().SetLoginType(static_cast<int32_t>(type));
    link.login()->loginTryTimes = tries;
  }

  Calls calls;
  size_t loginsSeen_ = 0;
  size_t logSeen_ = 0;
};

// ---------------------------------------------------------------- the common rule

TEST_F(HttpMediatorTest, AnAbortCodeEndsAnyAnswerButTheOrderPollWithTheServersText) {
  for (const int32_t code : {94, 97, 98, 122, 123}) {
    SCOPED_TRACE(code);
    log().Clear();
    // The answer holds a serverTime that the handler would act on, so the node staying at Launch
    // shows the rule stepped in first.
    Route(1, R"({"code":)" + std::to_string(code) + R"(,"serverTime":99,"errorMsg":"维护中 secret"})");
    EXPECT_EQ(link.AlertText(), "维护中 secret");
    EXPECT_EQ(link.login()->GetLoginNode(), tv::ELoginNode::Launch) << "the handler does not run";
    EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "异常,code=" + std::to_string(code) + " 协议1"));
    EXPECT_EQ(link.AllLogText().find("secret"), std::string::npos) << "the server's text is not logged";
    // The alert is closed so that the next code has to open its own.
    link.ClickAlert(true);
  }
  // The same kind of answer with a code outside the list: now the handler runs and moves the node
  // on.
  Route(1, R"({"code":99,"serverTime":99})");
  EXPECT_EQ(link.login()->GetLoginNode(), tv::ELoginNode::InitResources) << "other codes reach the handler";

  // A running purchase's poll answered with an abort code: the flow ends it with its own prompt.
  link.UseSimulatedStore();
  link.PurchaseUnderWay(101, 40971);
  // The loop above has logged the common rule's warning for code 97, which would spoil the check
  // that it is absent here.
  log().Clear();
  link.AnswerLast(R"({"code":97,"iInfullState":1,"errorMsg":"维护中"})");
  // The flow's own text with the code is shown and not the server's errorMsg, so the common rule
  // left this answer alone.
  EXPECT_EQ(link.AlertText(), "System error,code=97");
  EXPECT_FALSE(world.Logged(engine::LogLevel::Warning, "异常,code=97"));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "支付轮询回应失败  维护中"));
  EXPECT_FALSE(tv::PayManager::s_bPaying);
  EXPECT_FALSE(link.WaitShown());
  link.ClickAlert(true);
  EXPECT_EQ(link.payResults, (Calls{"Fail"}));

  // Cleared so that the empty log at the end speaks for these two messages alone.
  log().Clear();
  Route(4660, R"({"code":0})");
  Route(16, R"({"code":0})");
  EXPECT_EQ(link.Alert(), nullptr) << "unknown ids and the heartbeat are read and dropped";
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(HttpMediatorTest, AnAbortCodeFailsARunningPurchaseFirstAndTellsTheSaveAndBindingSendersAfterTheAlert) {
  link.UseSimulatedStore();
  // The order and receipt messages fall under the common rule, unlike the poll 40971, which the
  // flow ends itself.
  for (const int32_t msgType : {40972, 40973}) {
    SCOPED_TRACE(msgType);
    link.payResults.clear();
    link.PurchaseUnderWay(101, msgType);
    link.AnswerLast(R"({"code":98,"errorMsg":"x"})");
    EXPECT_FALSE(tv::PayManager::s_bPaying);
    EXPECT_EQ(link.AlertText(), "x");
    // Read while the alert is still open, so the purchase has failed without waiting for the
    // player.
    EXPECT_EQ(link.payResults, (Calls{"Fail"})) << "before the alert, without a prompt";
    link.ClickAlert(true);
    // Closing the alert adds no second result.
    EXPECT_EQ(link.payResults, (Calls{"Fail"}));
  }

  link.payResults.clear();
  // A purchase is left running while the abort code arrives for the save message 69, to show that
  // the failure stays with its own sender.
  link.PurchaseUnderWay(101, 40972);
  UploadInFlight();
  Route(69, R"({"code":98})");
  EXPECT_TRUE(tv::PayManager::s_bPaying) << "a purchase is not ended by another message";
  EXPECT_TRUE(link.payResults.empty());
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(saves()->IsCanUpload()) << "the upload is told it failed";
  EXPECT_FALSE(saves()->SentSaves().empty()) << "and keeps what it sent";
  link.ClickAlert(true);

  BindingUnderWay(32);
  Route(32, R"({"code":97})");
  EXPECT_TRUE(link.Alert());
  // Read before the click: the binding gets its failure while the alert is still open.
  EXPECT_EQ(Take(), (Calls{"OnBindFailed 32"}));
  EXPECT_TRUE(GuestAgain());
  link.ClickAlert(true);
  BindingUnderWay(35);
  Route(35, R"({"code":123})");
  EXPECT_EQ(Take(), (Calls{"OnBindFailed 35"}));
  EXPECT_TRUE(GuestAgain());
}

// ---------------------------------------------------------------- transport notices

TEST_F(HttpMediatorTest, ASocketErrorClearsTheTableShowsTheNetworkAlertAndTellsTheSender) {
  // A purchase message's sender is the running purchase: it ends as failed at once, its wait window gone.
  struct Case {
    // One message, how to put it under way, and what its sender must be told. For a purchase the
    // telling shows in payResults, so told stays empty and the flag asks for the extra checks.
    int32_t msgType;
    std::function<void()> send;
    Calls told;
    bool purchase = false;
  };
  // Returns the sending step as a function. The id is captured by value, because the function runs
  // after this call has ended.
  const auto purchase = [this](int32_t msgType) {
    return [this, msgType] {
      link.UseSimulatedStore();
      // Results add up from case to case, and each purchase case expects a single "Fail".
      link.payResults.clear();
      (void)link.plugin_.billing->Store()->Take("gp.gems");  // the last case's charge, left held
      link.PurchaseUnderWay(101, msgType);
    };
  };
  const std::vector<Case> cases = {
      {32, [this] { BindingUnderWay(32); }, {"OnBindFailed 32"}},
      {35, [this] { BindingUnderWay(35); }, {"OnBindFailed 35"}},
      {40971, purchase(40971), {}, true},
      {40972, purchase(40972), {}, true},
      {40973, purchase(40973), {}, true},
      {5, [] { tv::HttpMsgReq::SendUserInfoReq(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.msgType);
    // The step has to leave the case's message as the client's newest request, since the reply
    // below goes to that one.
    c.send();
    // Cleared after sending, so the error text and the search for the secret cover the reply and
    // not the preparation.
    log().Clear();
    ASSERT_TRUE(link.http().Respond(link.http().Last().id, 502, "<html>body secret</html>", "Bad Gateway"));
    Frames(2);
    // The entry must be gone, or the next message with this id would be refused.
    EXPECT_EQ(tv::HttpMsgReq::GetMsgReq(c.msgType), nullptr);
    EXPECT_FALSE(link.SpinnerShown());
    EXPECT_EQ(link.AlertText(), "网络连接失败，请稍后再试");
    EXPECT_EQ(Take(), c.told);
    if (c.purchase) {
      EXPECT_FALSE(tv::PayManager::s_bPaying);
      EXPECT_FALSE(link.WaitShown());
      EXPECT_EQ(link.payResults, (Calls{"Fail"})) << "at once: the network alert has told the player";
    }
    // The body is replaced by its size: 6 bytes of opening tag, 11 of text and 7 of closing tag
    // make the 24. The transport's notice holds the full body, so the router has to cut it before
    // logging.
    EXPECT_TRUE(world.Logged(engine::LogLevel::Error,
                             "#ERR#网络连接错误 Request finished Successfully, but the server sent an error. "
                             "Status Code: 502-Bad Gateway Message: (24 bytes)|" +
                                 std::to_string(c.msgType) + "|0"));
    EXPECT_EQ(link.AllLogText().find("secret"), std::string::npos);
    link.ClickAlert(true);
    // These frames would bring out a resend if one were planned.
    Frames(3);
    EXPECT_EQ(link.http().Pending().size(), 0u) << "nothing is sent again";
  }

  UploadInFlight();
  // Status 200 with an unreadable body: the failure is in the content, yet it reaches the upload
  // like any other socket error.
  ASSERT_TRUE(link.http().Respond(link.http().Last().id, 200, "garbage"));
  Frames(2);
  EXPECT_TRUE(saves()->IsCanUpload()) << "an upload without an answer is told it failed";
  // The sent data is kept, so a later upload can carry it again.
  EXPECT_FALSE(saves()->SentSaves().empty());
}

TEST_F(HttpMediatorTest, AnAnswerThatDeciphersButDoesNotUnpackLeavesTheIdFreeToSendAgain) {
  tv::HttpMsgReq::SendUserInfoReq();
  // Properly encrypted, but the 10 bytes inside are no gzip, so the failure comes late in the
  // decoding, when the reply had already looked valid.
  const std::string sealed = tv::Base64::Encode(tv::AesCbc::Encrypt(
      {reinterpret_cast<const uint8_t*>(kKey), 16}, {reinterpret_cast<const uint8_t*>(kIv), 16},
      {reinterpret_cast<const uint8_t*>("plain text"), 10}));
  ASSERT_TRUE(link.http().Respond(link.http().Last().id, 200, sealed));
  Frames(2);
  EXPECT_EQ(link.AlertText(), "网络连接失败，请稍后再试");
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "#ERR#网络连接错误 Illegal data|5|0"));
  // Would be refused if the first record were still pending; the count of 2 shows that it went
  // out.
  tv::HttpMsgReq::SendUserInfoReq();
  EXPECT_EQ(link.http().Count(), 2u) << "the id is not refused for good";
}

TEST_F(HttpMediatorTest, TheTimeOutAlertRetriesWithTheSpinnerOrCancelsAndTellsTheSenders) {
  tv::HttpMsgReq::SendGetInitReq();
  ASSERT_TRUE(link.http().Fail(link.http().Last().id, engine::HttpRequestState::TimedOut));
  Frames(2);
  EXPECT_FALSE(link.SpinnerShown());
  EXPECT_EQ(link.AlertText(), "网络连接超时，请稍后再试");
  // A time-out leaves the player a choice, so the cancel button is shown beside the confirm
  // button.
  EXPECT_TRUE(link.Alert()->btnCancel->GetObject().IsActiveSelf());
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "#ERR#网络连接超时 Connection Timed Out!TimedOut|1|0"));
  // The record has to outlive the alert, because the retry sends this same request again.
  EXPECT_NE(tv::HttpMsgReq::GetMsgReq(1), nullptr) << "the pending request is kept";
  link.ClickAlert(true);
  EXPECT_TRUE(link.SpinnerShown()) << "a locking request in the start-up scene";
  ASSERT_EQ(link.http().Count(), 2u);
  EXPECT_EQ(link.LastForm().fields["times"], "1");
  // The retried request ends like a first one: its answer reaches the handler and moves the node.
  link.AnswerLast(R"({"code":0,"serverTime":5})");
  EXPECT_EQ(link.login()->GetLoginNode(), tv::ELoginNode::InitResources);

  link.UseSimulatedStore();
  link.PurchaseUnderWay(101, 40971);
  // The poll's id is kept now, because the upload started next becomes the newest request.
  const engine::HttpRequestId poll = link.http().Last().id;
  UploadInFlight();
  ASSERT_TRUE(link.http().Fail(link.http().Last().id, engine::HttpRequestState::ConnectionTimedOut));
  // Both requests time out before a frame runs, so one choice by the player has to settle the two
  // of them.
  ASSERT_TRUE(link.http().Fail(poll, engine::HttpRequestState::TimedOut));
  Frames(2);
  // A socket error ends the purchase at once, whereas a time-out leaves it running until the alert
  // is answered.
  EXPECT_TRUE(tv::PayManager::s_bPaying) << "the player's choice decides";
  // Cancelling drops the parked requests, and their ids lead back to the senders: 69 to the upload
  // and 40971 to the purchase.
  link.ClickAlert(false);
  EXPECT_EQ(tv::HttpMsgReq::GetMsgReq(69), nullptr);
  EXPECT_TRUE(saves()->IsCanUpload()) << "the dropped upload is told it failed";
  EXPECT_FALSE(tv::PayManager::s_bPaying) << "and so is the dropped poll's purchase";
  EXPECT_FALSE(link.WaitShown());
  EXPECT_EQ(link.payResults, (Calls{"Fail"}));
  EXPECT_EQ(link.dispatcher->TimeOutCount(), 0u);
}

// ---------------------------------------------------------------- start-up answers

TEST_F(HttpMediatorTest, TheInitAnswerSetsTheServerClockTheVersionsAndTheNode) {
  Route(1, R"({"code":0,"serverTime":1780000000123,"updateUrl":"V1.2.3.4","resVer":"r7"})");
  // Dividing by 1000 drops the 123 milliseconds and the little time the frames in Route add, so
  // the check does not depend on the frame length.
  EXPECT_EQ(tv::UtilTime::GetServerMSTime(runtime()) / 1000, 1'780'000'000);
  // Without an updateLevel the updateUrl field is taken as the version text.
  EXPECT_EQ(link.dataCenter->m_sSystemVersion, "V1.2.3.4");
  // The first three parts, 1, 2 and 3, give 123; the fourth does not count.
  EXPECT_EQ(link.dataCenter->m_intMainVersion, 123);
  EXPECT_EQ(link.dataCenter->m_sResVersion, "r7");
  EXPECT_EQ(link.login()->GetLoginNode(), tv::ELoginNode::InitResources);
}

TEST_F(HttpMediatorTest, AForcedUpdateShowsAnEmptyAlertWhoseConfirmOpensTheLinkAndStopsStartUp) {
  // With updateLevel 2 the same updateUrl field is a link to open and must not end up as the
  // version.
  Route(1, R"({"code":0,"serverTime":5,"updateLevel":2,"updateUrl":"store.example/app"})");
  EXPECT_EQ(link.AlertText(), "");
  EXPECT_FALSE(link.Alert()->btnCancel->GetObject().IsActiveSelf());
  // The node stays at Launch, so start-up does not go on behind the alert.
  EXPECT_EQ(link.login()->GetLoginNode(), tv::ELoginNode::Launch);
  EXPECT_TRUE(link.dataCenter->m_sSystemVersion.empty()) << "the link is no version text";
  link.ClickAlert(true);
  EXPECT_EQ(runtime().Service<engine::Device>().OpenedUrls(),
            (std::vector<std::string>{"https://store.example/app"}));
}

TEST_F(HttpMediatorTest, ASuccessfulLoginStoresThePairOfItsTypeAndMovesOn) {
  // Created before the first login so that it records the login event checked at the end.
  engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Create(runtime());
  struct Case {
    tv::ELoginType type;
    tv::PrefText id;
    tv::PrefText key;
  };
  // Ties each login type to its own pair of entries; a pair written under the wrong type would be
  // missing in the check below.
  const std::vector<Case> cases = {
      {tv::ELoginType::Guest, PlayerPrefsUtil::GuestUserName, PlayerPrefsUtil::GuestPwd},
      {tv::ELoginType::Facebook, PlayerPrefsUtil::FbOpenId, PlayerPrefsUtil::FbOpenKey},
      {tv::ELoginType::Google, PlayerPrefsUtil::GoogleOpenId, PlayerPrefsUtil::GoogleOpenKey},
      {tv::ELoginType::Apple, PlayerPrefsUtil::AppleOpenId, PlayerPrefsUtil::AppleOpenKey}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    LoginAs(c.type);
    // The case before has left the node at Preload, so it is moved back; otherwise the last check
    // could pass without the login moving anything.
    link.login()->SetLoginNode(tv::ELoginNode::InitResources);
    Route(4, R"({"code":0,"userId":9,"userToken":"tok-secret","openId":"name-1","openKey":"pass-secret"})");
    EXPECT_EQ(link.user().GetUserId(), 9);
    EXPECT_EQ(link.user().GetUserToken(), "tok-secret");
    EXPECT_EQ(link.user().GetOpenId(), "name-1");
    EXPECT_EQ(Stored(c.id), "name-1");
    EXPECT_EQ(Stored(c.key), "pass-secret");
    EXPECT_EQ(StoredLoginType(), static_cast<int32_t>(c.type));
    EXPECT_EQ(link.login()->GetLoginNode(), tv::ELoginNode::Preload);
  }
  EXPECT_TRUE(world.Logged(engine::LogLevel::Info, "玩家登录成功 UserID : 9"));
  // The log is not cleared in this test, so the search covers the four logins together.
  const std::string all = link.AllLogText();
  EXPECT_EQ(all.find("tok-secret"), std::string::npos);
  EXPECT_EQ(all.find("pass-secret"), std::string::npos);
  ASSERT_FALSE(sdk.Calls().empty());
  // The event carries the user id as text.
  EXPECT_EQ(sdk.Calls()[0], (engine::SdkCall{"login", R"({"login_id":"9"})"}));
}

// The re-sign-ins and the reminders go through the platform services to the simulated plug-in, on Android.
class HttpMediatorOnAndroidTest : public HttpMediatorTest {
 protected:
  // The base fixture boots the link first, then the simulated sign-ins are added, and the instance
  // is read last.
  void SetUp() override {
    HttpMediatorTest::SetUp();
    link.UseSimulatedSignIns();
    sdk = tv::ThirdSDK::instance;
  }
  // The plug-in methods called since the last look.
  Calls PlugInCalls() { return platform_test::TakeStaticMethods(link.simulation()); }

  tv::ThirdSDK* sdk = nullptr;
};

TEST_F(HttpMediatorOnAndroidTest, LoginErrorsLogInAgainAndNeverTurnABoundPlayerGuest) {
  // A guest pair is on hand as well, so a wrong fall back to the guest login would have something
  // to use and would show in the stored type.
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GuestUserName, "g-name");
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GuestPwd, "g-pass");
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::FbOpenId, "fb-name");
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GoogleOpenId, "google-name");
  // Throws away the calls made during set-up, so the list compared later holds just the
  // re-sign-in.
  PlugInCalls();

  // A bound player whose server refuses: the type and the stored pair stay.
  LoginAs(tv::ELoginType::Facebook);
  // LoginAs sets the user data; the stored type is written separately so that a change to it would
  // be noticed.
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, 3);
  // Code 99 leads to another login at once, with no platform sign-in in between.
  Route(4, R"({"code":99})");
  EXPECT_EQ(Take(), (Calls{"StartLogin"}));
  EXPECT_EQ(link.user().GetLoginType(), 3);
  EXPECT_EQ(StoredLoginType(), 3);
  EXPECT_EQ(Stored(PlayerPrefsUtil::FbOpenId), "fb-name");

  link.simulation().SetOutcome(engine::SimulatedFacebookLogin::kLoginOutcome, "error");
  LoginAs(tv::ELoginType::Facebook);
  // Code 109 asks for a new Facebook sign-in, so the login message has to wait until the plug-in
  // has replied.
  Route(4, R"({"code":109})");
  EXPECT_EQ(Take(), Calls{}) << "the login waits for the sign-in";
  link.RunPlugIn();
  // The old session is logged out before the new sign-in, in this order.
  EXPECT_EQ(PlugInCalls(), (Calls{"AN_Logout", "AN_Login"}));
  // The login is sent even though the sign-in failed, so the player is not left waiting.
  EXPECT_EQ(Take(), (Calls{"StartLogin"}));
  EXPECT_EQ(link.user().GetLoginType(), 3) << "a failed re-sign-in keeps the type";
  EXPECT_EQ(StoredLoginType(), 3);
  EXPECT_EQ(Stored(PlayerPrefsUtil::FbOpenId), "fb-name");

  link.simulation().SetOutcome(engine::SimulatedFacebookLogin::kLoginOutcome, "success");
  // Two tries are already counted, and the login expected below is still allowed.
  LoginAs(tv::ELoginType::Facebook, 2);
  Route(4, R"({"code":109})");
  link.RunPlugIn();
  EXPECT_EQ(Take(), (Calls{"StartLogin"}));
  // Copied here because the end of the test searches the log for the new id and key.
  const std::optional<std::string> fbId = Stored(PlayerPrefsUtil::FbOpenId);
  const std::optional<std::string> fbKey = Stored(PlayerPrefsUtil::FbOpenKey);
  ASSERT_TRUE(fbId && fbKey);
  EXPECT_NE(*fbId, "fb-name") << "the new sign-in's id is stored";
  EXPECT_FALSE(fbKey->empty());

  link.simulation().SetOutcome(engine::SimulatedGoogleSignIn::kSignInOutcome, "error");
  LoginAs(tv::ELoginType::Google);
  // Code 112 is the Google counterpart: a new sign-in first, then the login, and a failure leaves
  // the type and the stored id alone.
  Route(4, R"({"code":112})");
  link.RunPlugIn();
  EXPECT_EQ(Take(), (Calls{"StartLogin"}));
  EXPECT_EQ(link.user().GetLoginType(), 7);
  EXPECT_EQ(StoredLoginType(), 7);
  EXPECT_EQ(Stored(PlayerPrefsUtil::GoogleOpenId), "google-name");
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "google failed"));

  // A guest refused as new guest: its pair goes, so the next login makes a new one.
  LoginAs(tv::ELoginType::Guest);
  // Here the stored pair is useless, so it is removed before the login goes out again; no alert
  // bothers the player.
  Route(4, R"({"code":120})");
  EXPECT_EQ(Take(), (Calls{"StartLogin"}));
  EXPECT_FALSE(Stored(PlayerPrefsUtil::GuestUserName));
  EXPECT_FALSE(Stored(PlayerPrefsUtil::GuestPwd));
  EXPECT_EQ(link.Alert(), nullptr);
  // The log was not cleared in this test, so the search covers the successful sign-in that
  // produced the two values.
  const std::string all = link.AllLogText();
  EXPECT_EQ(all.find(*fbId), std::string::npos);
  EXPECT_EQ(all.find(*fbKey), std::string::npos);
}

TEST_F(HttpMediatorOnAndroidTest, AGoogleLoginAnswered112ThreeTimesEndsInTheFinalFailureWhichQuits) {
  // Counting starts at zero and the first login is sent by hand, so the whole run up to the limit
  // is seen.
  LoginAs(tv::ELoginType::Google, 0);
  link.login()->StartLogin();
  // The first and second refusals each bring another login through a new sign-in, making three;
  // the third refusal brings the alert and no fourth login.
  for (int answer = 1; answer <= 3; ++answer) {
    Route(4, R"({"code":112})");
    link.RunPlugIn();
  }
  EXPECT_EQ(Take(), (Calls{"StartLogin", "StartLogin", "StartLogin"})) << "three logins at most";
  EXPECT_EQ(link.AlertText(), "登录失败");
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "登录失败"));
  EXPECT_TRUE(link.Alert()->btnCancel->GetObject().IsActiveSelf());
  // Cancelling the final alert asks the application to quit.
  link.ClickAlert(false);
  EXPECT_TRUE(runtime().IsQuitRequested());
}

TEST_F(HttpMediatorOnAndroidTest,
       TheUserInformationTakesTheAccountMergesEveryServerSaveAndAlwaysReachesTheLobbyNode) {
  // A server save as it travels: packed JSON with a version and a value, where the value is itself
  // JSON in text form and needs its own escaping.
  const std::string profile = tv::MsgBodyCodec::Pack(R"({"dataVersion":4,"dataValue":"{\"m_iLevel\":12}"})");
  // Three saves are sent along: a good one, a well-packed one under an unknown name, and a known
  // name whose content cannot be unpacked. The last two must be logged and passed over without
  // stopping the rest of the answer.
  Route(5, std::string(R"({"code":0,"userId":31,"regDate":1700000000,"keyTester":")") + kTesterCode +
               R"(","enableAndroidLocalPush":1,"infull":[{"itemId":801,"buyCount":2}],"gameSave":{)"
               R"("DataCenter_User":")" +
               profile + R"(","NoSuchRecord":")" + profile + R"(","Sailing":"not packed"}})");
  EXPECT_EQ(link.user().GetUserId(), 31);
  EXPECT_EQ(link.user().GetIsTester(), 1);
  EXPECT_EQ(link.user().GetRegDate(), 1'700'000'000);
  EXPECT_TRUE(link.user().enableAndroidLocalPush);
  ASSERT_NE(link.user().GetDataInfullDetail(801), nullptr);
  EXPECT_EQ(link.user().GetDataInfullDetail(801)->buyCount, 2);
  // The id 31 has to be taken over before the saves are merged, or the version would be stored
  // under the previous account.
  EXPECT_EQ(saves()->GetGameSaveDataVersion(tv::EGameSaveType::DataCenter_User), 4)
      << "stored under the id of this answer";
  EXPECT_EQ(saves()->GetLocalData(tv::EGameSaveType::DataCenter_User), R"({"m_iLevel":12})");
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "云存档无法解析，name=NoSuchRecord"));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "云存档无法解析，name=Sailing"));
  // The reminders pass through the plug-in, so it has to run before they can be read back.
  link.RunPlugIn();
  std::vector<int32_t> reminders;
  for (const auto& reminder : link.plugin_.common->Reminders()) reminders.push_back(reminder.id);
  EXPECT_EQ(reminders, (std::vector<int32_t>{2, 3})) << "the two daily reminders scheduled";
  EXPECT_EQ(link.plugin_.common->NotificationInitFlag(), true) << "with the answer's local-push flag";
  EXPECT_EQ(link.login()->GetLoginNode(), tv::ELoginNode::Lobby);

  // A code that does not match takes the tester mark away again.
  Route(5, R"({"code":0,"userId":31,"keyTester":"another code"})");
  EXPECT_EQ(link.user().GetIsTester(), 0);
  // Moved back so that an unwanted step to the lobby would show after the refused answer.
  link.login()->SetLoginNode(tv::ELoginNode::Preload);
  Route(5, R"({"code":103,"userId":40})");
  EXPECT_EQ(link.user().GetUserId(), 31) << "a non-zero code changes nothing";
  EXPECT_EQ(link.login()->GetLoginNode(), tv::ELoginNode::Preload);
  EXPECT_EQ(link.AllLogText().find(kTesterCode), std::string::npos);
}

// ---------------------------------------------------------------- account answers

TEST_F(HttpMediatorTest, DeletingForgetsOnlyThisAccountThenChangesAccount) {
  link.user().SetUserId(9);
  LoginAs(tv::ELoginType::Facebook);
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, 3);
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::FbOpenId, "fb");
  saves()->SaveLocalData(tv::EGameSaveType::DataCenter_User, "{}");
  // Written directly under the name with the id 8 on its end, as the save of another account; the
  // one above goes under DataCenter_User9.
  PlayerPrefsUtil::SaveEncryptData("DataCenter_User8", "{}");
  // A refusal leaves the account as it was: no account change and the stored id still there.
  Route(7, R"({"code":1})");
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(Stored(PlayerPrefsUtil::FbOpenId));

  Route(7, R"({"code":0})");
  EXPECT_EQ(Take(), (Calls{"ReloadLogin"}));
  EXPECT_FALSE(Stored(PlayerPrefsUtil::FbOpenId));
  EXPECT_FALSE(PlayerPrefsUtil::HasData("DataCenter_User9"));
  EXPECT_TRUE(PlayerPrefsUtil::HasData("DataCenter_User8")) << "another account's save stays";
}

TEST_F(HttpMediatorTest, ABindingAnswerRewardsThenChangesAccountWhenTheRewardsClose) {
  engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Create(runtime());
  std::vector<std::string> shown;
  tv::DataCenter::CloseCallback close;
  // Stands in for the rewards window: it notes the number of rewards and their source, and keeps
  // the callback so the test decides when the window closes.
  tv::DataCenter::earnRewardsOpener = [&](tv::UIWindow&, const tv::DataCenter::RewardList& rewards,
                                          tv::PropSource source, tv::DataCenter::CloseCallback call) {
    shown.push_back(std::to_string(rewards.size()) + " " + std::to_string(static_cast<int>(source)));
    close = std::move(call);
  };
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GuestUserName, "g");
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GuestPwd, "p");

  Route(32, R"({"code":0})");
  EXPECT_FALSE(Stored(PlayerPrefsUtil::GuestUserName));
  EXPECT_FALSE(Stored(PlayerPrefsUtil::GuestPwd));
  // The award text is a single entry, hence the 1; the 32 here is the number of the source and not
  // the message id.
  EXPECT_EQ(shown, (std::vector<std::string>{"1 32"})) << "2,30 with the source BindAccount";
  EXPECT_TRUE(Take().empty()) << "no account change before the rewards close";
  // Calling an empty function object would throw, so the test stops here if none was handed over.
  ASSERT_TRUE(close);
  close();
  EXPECT_EQ(Take(), (Calls{"ReloadLogin"}));
  bool reported = false;
  // The event is looked for among the recorded calls and not at a fixed place, so others may come
  // before or after it.
  for (const engine::SdkCall& call : sdk.Calls())
    reported |=
        call.arguments.find(R"("name":"BindAccount","properties":{"bind_type":1002)") != std::string::npos;
  EXPECT_TRUE(reported);

  // Loaded as the window manager keeps it: the answer redraws it.
  engine::Object* detailObject = runtime().CreateObject("UIUserDetailWindow");
  auto* detail = detailObject->AddComponent<tv::UIUserDetailWindow>();
  detail->windowName = "UIUserDetailWindow";
  detail->txtName =
      engine::Ref<engine::Text>(runtime().CreateObject("Name", detailObject)->AddComponent<engine::Text>());
  // The window goes into its layer's list by hand, under the name it is looked up by.
  ui().GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(detail);
  // Set after the window was built, so the text can show this name only if the answer makes the
  // window redraw.
  link.user().m_sName = "Captain";
  Route(35, R"({"code":0})");
  EXPECT_EQ(detail->txtName->GetText(), "Captain");
}

TEST_F(HttpMediatorTest, ABindingAwardOfNoEntriesChangesAccountAtOnce) {
  auto* config = runtime().CreateObject("Config")->AddComponent<tv::Config>();
  // The value is a lone separator, so splitting it gives no reward entries; the columns after it
  // are left empty.
  config->wordParamDic.LoadContent(
      "Key\tValue\tminVersion\tmaxVersion\tplatform\nbind_account_award\t|\t\t\t\n", runtime());
  Route(35, R"({"code":0})");
  // With no rewards there is no window whose closing could start the account change, so it begins
  // right away.
  EXPECT_EQ(Take(), (Calls{"ReloadLogin"}));
}

TEST_F(HttpMediatorTest, BindingRefusalsAlertAndGiveTheLoginTypeBackAndAnotherBoundAccountChangesAccount) {
  // Code 111 is treated as a way forward and not as a refusal: the account changes without an
  // alert.
  Route(32, R"({"code":111})");
  EXPECT_EQ(Take(), (Calls{"ReloadLogin"}));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Info, "重新绑定"));
  EXPECT_EQ(link.Alert(), nullptr);

  BindingUnderWay(32);
  Route(32, R"({"code":103,"errorMsg":"bad token"})");
  // The alert names the service and adds the server's text, which the common rule's alert shows
  // without a prefix.
  EXPECT_EQ(link.AlertText(), "Facebook登录失败：bad token");
  EXPECT_EQ(Take(), (Calls{"OnBindFailed 32"}));
  EXPECT_TRUE(GuestAgain());
  // The guest type comes back, but the social id that the sign-in stored is not removed.
  EXPECT_TRUE(Stored(PlayerPrefsUtil::FbOpenId)) << "the social pair may stay";
  link.ClickAlert(true);
  BindingUnderWay(35);
  Route(35, R"({"code":99,"errorMsg":"e"})");
  EXPECT_EQ(link.AlertText(), "Google登录失败：e");
  EXPECT_EQ(Take(), (Calls{"OnBindFailed 35"}));
  EXPECT_TRUE(GuestAgain());
}

// ---------------------------------------------------------------- saves and purchases

TEST_F(HttpMediatorTest, TheSaveAnswerEndsTheUploadEitherWay) {
  UploadInFlight();
  // Routed by hand with the pending record; success frees the upload and empties the list of sent
  // saves.
  Route(69, R"({"code":0})", tv::HttpMsgReq::GetMsgReq(69));
  EXPECT_TRUE(saves()->IsCanUpload());
  EXPECT_TRUE(saves()->SentSaves().empty());

  UploadInFlight();
  // The profile changes while the upload is out, so the refusal arrives when there is newer data
  // than what was sent.
  saves()->SaveLocalData(tv::EGameSaveType::DataCenter_User, R"({"m_iLevel":4})");
  Frames(1);
  Route(69, R"({"code":103,"errorMsg":"quota secret"})");
  EXPECT_TRUE(saves()->IsCanUpload());
  EXPECT_FALSE(saves()->SentSaves().empty()) << "kept for the retry";
  // The code is logged for diagnosis, while the server's text is kept out.
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "上报数据失败 code=103"));
  EXPECT_EQ(link.AllLogText().find("quota secret"), std::string::npos);
}

TEST_F(HttpMediatorTest, PurchaseAnswersGoToThePurchaseFlowWithTheirRequests) {
  link.UseSimulatedStore();
  // The purchase passes through three messages: the order 40972, the receipt 40973 after the store
  // has charged, and the poll 40971. An answer to one brings on the next.
  link.PurchaseUnderWay(101, 40972);
  link.AnswerLast(R"({"code":0,"centerOrderNo":"ORD1"})");
  // The simulated store finishes the charge here; until then there is no receipt to send.
  link.RunPlugIn();
  ASSERT_EQ(link.LastMsg(), 40973) << "the order's answer reached the flow, which charged the store";
  // The receipt request writes the key with a capital C and the poll with a small one, so the two
  // checks differ on purpose.
  EXPECT_TRUE(link.LastHas(R"("CenterOrderNo":"ORD1")"));
  link.AnswerLast(R"({"code":0,"centerOrderNo":"ORD1"})");
  ASSERT_EQ(link.LastMsg(), 40971) << "the receipt's answer starts the poll";
  EXPECT_TRUE(link.LastHas(R"("centerOrderNo":"ORD1")"));
  EXPECT_TRUE(link.WaitShown());
  // The purchase's own receipt was no continuation; this is the state the second half has to
  // change.
  EXPECT_FALSE(tv::PayManager::s_bContinueSubscription);

  // The flow reads the continuation flag from the receipt request the answer belongs to.
  tv::HttpMsgReq::SendSubmitGPReceiptReq("r", "s", "ORD1", true, true, 101);
  link.AnswerLast(R"({"code":0,"centerOrderNo":"ORD2"})");
  EXPECT_TRUE(tv::PayManager::s_bContinueSubscription);
  EXPECT_EQ(link.LastMsg(), 40971);
  EXPECT_TRUE(link.LastHas(R"("centerOrderNo":"ORD2")"));
  EXPECT_TRUE(link.payResults.empty()) << "still running";
}

}  // namespace
}  // namespace net_test
