// The message layer: the ten sends, the pending table, the locking rule and the spinner.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "data/GameSaveManager.h"
#include "data/IHttpMsgReq.h"
#include "net/HttpMsgReq.h"

namespace net_test {
namespace {

using tv::HttpMsgReq;

// Every test starts with a booted link, whose fake HTTP client records the requests. A send
// therefore stays pending until the test answers it, fails it or clears the table.
class HttpMsgReqTest : public NetTest {
 protected:
  void SetUp() override { link.BootLink(); }

  // Gives null when no request of that type is pending. The table is looked up by message type, so
  // it holds one entry for a type however many requests of it are in flight.
  std::shared_ptr<tv::DicReqInfo> Pending(int32_t msgType) { return HttpMsgReq::GetMsgReq(msgType); }
};

// A plain substring search: it proves that a field and its value were written, but not where in
// the message they stand.
bool Has(const std::string& json, const std::string& part) {
  return json.find(part) != std::string::npos;
}

// Covers nine of the sends. The login is left to the next test because its fields depend on the
// login type.
TEST_F(HttpMsgReqTest, EachSendGoesOutAsItsMessageWithTheCatalogueLocking) {
  struct Case {
    const char* name;
    std::function<void()> send;
    int32_t msgType;
    bool locking;
    std::vector<std::string> parts;
  };
  // These values must be in place before the first send, since the init message takes its
  // versionNum and countryCode from them.
  link.dataCenter->m_sSystemVersion = "V1.0.4.0";
  link.dataCenter->m_dataCenterPhone.countryCode = "DE";
  const std::vector<Case> cases = {
      {"init",
       [] { HttpMsgReq::SendGetInitReq(); },
       1,
       true,
       {R"("agentId":100001)", R"("countryCode":"DE")", R"("platform":11)", R"("versionNum":"V1.0.4.0")",
        R"("languageCode":"CHN")", R"("noticeKey":"")"}},
      {"user info", [] { HttpMsgReq::SendUserInfoReq(); }, 5, true, {}},
      {"delete", [] { HttpMsgReq::SendDeleteUser(); }, 7, true, {}},
      {"bind facebook",
       [] { HttpMsgReq::SendBindFBReq("fb-1", "fb-token"); },
       32,
       true,
       {R"("openId":"fb-1")", R"("openKey":"fb-token")"}},
      {"bind google",
       [] { HttpMsgReq::SendBindGoogleReq("g-1", "g-token"); },
       35,
       true,
       {R"("googleUserID":"g-1")", R"("googleIdToken":"g-token")", R"("googleClientId":"client-id-7")"}},
      {"game save",
       [] {
         HttpMsgReq::SendGameSave({{"Sailing", "H4sI"}});
       },
       69,
       true,
       {R"("updateSave":{"Sailing":"H4sI"})"}},
      {"order poll",
       [] { HttpMsgReq::SendCheckInfullReq("ord-1"); },
       40971,
       false,
       {R"("centerOrderNo":"ord-1")"}},
      {"create order",
       [] {
         HttpMsgReq::SendCreateTridOrderReq(801, "shop", {{"tget", "5"}}, 51, 3, 9);
       },
       40972,
       true,
       {R"("IAPID":801)", R"("InfullType":51)", R"("infullScene":"shop")", R"("extendParame":{"tget":"5"})",
        R"("idfv":"")"}},
      {"receipt",
       [] { HttpMsgReq::SendSubmitGPReceiptReq("{\"a\":1}", "sig", "ord-1", true, false, 801); },
       40973,
       true,
       {R"("CenterOrderNo":"ord-1")", R"("ReceiptData":"{\"a\":1}")", R"("SignatureData":"sig")",
        R"("isSubscription":true)", R"("continueSubscription":false)", R"("subscriptionIapid":801)"}},
  };
  // No request is answered here, so the pending entries pile up. That does not block the later
  // cases because each one has its own message type.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = link.http().Count();
    c.send();
    // Exactly one request must be added. Stopping here on failure keeps the checks below from
    // reading the message of the case before.
    ASSERT_EQ(link.http().Count(), before + 1);
    const std::string json = link.LastForm().json;
    EXPECT_TRUE(Has(json, "\"msgType\":" + std::to_string(c.msgType))) << json;
    for (const std::string& part : c.parts) EXPECT_TRUE(Has(json, part)) << part << " in " << json;
    // An assertion rather than an expectation, because the next line dereferences the entry.
    ASSERT_NE(Pending(c.msgType), nullptr);
    // The order poll, 40971, is the one case that does not lock; the other eight do.
    EXPECT_EQ(Pending(c.msgType)->m_bLockWindow, c.locking);
    EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "测试发送消息 " + tv::HttpMsgId::Hex(c.msgType)));
  }
  EXPECT_FALSE(Has(link.LastForm().json, "PropId")) << "the prop id and the expiry are not sent";
}

TEST_F(HttpMsgReqTest, LoginCredentialsGoIntoTheFieldsOfTheLoginTypeAndTheRestStayNull) {
  struct Case {
    tv::ELoginType type;
    std::vector<std::string> set;
    std::vector<std::string> null;
  };
  // The same two arguments, "name" and "pass", land in a different pair of fields for each type.
  // The second list names fields of other types, which must stay null and not pick up a copy of
  // the credentials.
  const std::vector<Case> cases = {
      {tv::ELoginType::Guest,
       {R"("openId":"name")", R"("openKey":"pass")", R"("loginChannel":5)"},
       {"googleUserID", "googleIdToken", "googleClientId", "appleUserID", "appleIdentityToken", "cdnIP"}},
      {tv::ELoginType::Facebook,
       {R"("openId":"name")", R"("openKey":"pass")"},
       {"googleUserID", "appleUserID"}},
      {tv::ELoginType::Google,
       {R"("googleUserID":"name")", R"("googleIdToken":"pass")", R"("googleClientId":"client-id-7")",
        R"("loginChannel":7)"},
       {"openId", "openKey", "appleUserID", "appleIdentityToken"}},
      {tv::ELoginType::Apple,
       {R"("appleUserID":"name")", R"("appleIdentityToken":"pass")"},
       {"openId", "openKey", "googleUserID", "googleClientId"}},
  };
  link.dataCenter->m_dataCenterPhone.languageCode = "de";
  link.dataCenter->m_dataCenterPhone.versionCode = 104;
  link.user().SetAttributionStatus("Organic");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The login is a locking message, so without this clear the second case would be refused and
    // the checks would read the login of the case before.
    HttpMsgReq::ClearReqMsg();
    // The type is not an argument of the send: SendLoginReq takes it from the user data, so it has
    // to be set first.
    link.user().SetLoginType(static_cast<int32_t>(c.type));
    HttpMsgReq::SendLoginReq("name", "pass");
    const std::string json = link.LastForm().json;
    for (const std::string& part : c.set) EXPECT_TRUE(Has(json, part)) << part << " in " << json;
    // The field must be present with the value null; leaving it out of the message would fail too.
    for (const std::string& field : c.null) EXPECT_TRUE(Has(json, "\"" + field + "\":null")) << field;
    EXPECT_TRUE(Has(json, R"("languageCode":"de")")) << "the device's language code";
    EXPECT_TRUE(Has(json, R"("clientVersion":"V1.0.4.0")"));
    EXPECT_TRUE(Has(json, R"("androidCodeVersion":104)"));
    EXPECT_TRUE(Has(json, R"("afStatus":"Organic")"));
  }
}

// The two rules differ by locking: a second login is dropped while the first is pending, whereas a
// second poll is sent and takes over the entry.
TEST_F(HttpMsgReqTest, ALockingSendOfAPendingIdIsRefusedAndAPollReplacesItsEntry) {
  HttpMsgReq::SendLoginReq("a", "b");
  HttpMsgReq::SendLoginReq("a", "b");
  EXPECT_EQ(link.http().Count(), 1u);
  EXPECT_TRUE(
      world.Logged(engine::LogLevel::Warning, "HttpMsgReq 上一个请求没有回应，不能再请求了 byMsgType = 4"));

  HttpMsgReq::SendCheckInfullReq("first");
  const auto firstPoll = link.http().Last().id;
  // Holding the pointer keeps the old entry alive, so the new one cannot get the same address and
  // the comparison below is reliable.
  const auto firstEntry = Pending(40971);
  HttpMsgReq::SendCheckInfullReq("second");
  // One login and two polls; the refused login adds nothing.
  EXPECT_EQ(link.http().Count(), 3u);
  EXPECT_NE(Pending(40971), firstEntry) << "the later poll replaces the entry";
  // The answer belongs to the first poll, yet the entry it removes is the one of the second,
  // because entries are found by message type and not by request.
  link.Answer(firstPoll, R"({"code":0,"iInfullState":0})");
  EXPECT_EQ(Pending(40971), nullptr) << "the first answer to arrive removes it";
}

TEST_F(HttpMsgReqTest, TheSpinnerShowsForALockingSendInTheLoginSceneUntilNoLockingEntryRemains) {
  // The poll stays unanswered to the end, so the last check also shows that a pending entry
  // without locking does not keep the spinner up.
  HttpMsgReq::SendCheckInfullReq("o");
  EXPECT_FALSE(link.SpinnerShown()) << "not for a non-locking send";
  HttpMsgReq::SendGetInitReq();
  const auto init = link.http().Last().id;
  HttpMsgReq::SendUserInfoReq();
  const auto info = link.http().Last().id;
  EXPECT_TRUE(link.SpinnerShown());
  link.Answer(init, R"({"code":0})");
  EXPECT_TRUE(link.SpinnerShown()) << "another locking request is pending";
  // A non-zero code ends the wait just as a zero one does: the entry goes and, as the last locking
  // one, takes the spinner with it.
  link.Answer(info, R"({"code":1})");
  EXPECT_FALSE(link.SpinnerShown());
}

TEST_F(HttpMsgReqTest, AnAnswerAfterAClearStillHidesTheSpinner) {
  HttpMsgReq::SendGetInitReq();
  ASSERT_TRUE(link.SpinnerShown());
  // Clearing empties the table but does not cancel the HTTP request, so its answer can still
  // arrive and finds no entry.
  HttpMsgReq::ClearReqMsg();
  link.AnswerLast(R"({"code":0,"serverTime":1})");
  EXPECT_FALSE(link.SpinnerShown()) << "no locking entry is left, so nothing may keep the spinner up";
  EXPECT_EQ(link.login()->GetLoginNode(), tv::ELoginNode::InitResources) << "the answer is still routed";
}

TEST_F(HttpMsgReqTest, NoSpinnerOutsideTheLoginScene) {
  // Both objects must outlive the scene switch. Without the pump the message would not be sent at
  // all, and a missing spinner would prove nothing about the scene.
  runtime().KeepAcrossScenes(&ui().GetObject());
  runtime().KeepAcrossScenes(&link.pump->GetObject());
  runtime().SwitchActiveScene("Lobby");
  HttpMsgReq::SendGameSave({});
  // Shows that the locking message did go out, so the scene is what keeps the spinner away.
  EXPECT_EQ(link.http().Count(), 1u);
  EXPECT_FALSE(link.SpinnerShown());
}

TEST_F(HttpMsgReqTest, ClearingLogsIdsAndRecordNamesButNeverARecord) {
  // The token goes into the head of the messages and the other texts into their bodies, so a log
  // line that printed a whole record would contain one of them.
  link.user().SetUserToken("tok-secret-1");
  HttpMsgReq::SendBindFBReq("fb-id", "fb-secret-2");
  HttpMsgReq::SendCheckInfullReq("order-9");
  HttpMsgReq::ClearReqMsg();
  EXPECT_EQ(Pending(32), nullptr);
  EXPECT_EQ(Pending(40971), nullptr);
  // The ids are logged in hexadecimal without a prefix: 32 is 20, and 40971 is A00B.
  EXPECT_TRUE(world.Logged(engine::LogLevel::Info, "QX_KdHttpMsgReq:ClearReqMsg 20 BindFBReqDef"));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Info, "QX_KdHttpMsgReq:ClearReqMsg A00B CheckInfullReqDef"));
  // Collected after the clear, so the lines logged by the sends are searched along with those of
  // the clear.
  const std::string all = link.AllLogText();
  for (const char* secret :
       {"tok-secret-1", "fb-secret-2", "order-9", "fb-id", tv::DataGameParam::PRIVATE_KEY().c_str()})
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

TEST_F(HttpMsgReqTest, TheSaveModuleUploadsThroughTheInstalledSeamAndIsToldOfARefusal) {
  // The save module knows only this interface, so the test finds it in the service registry as
  // well instead of calling HttpMsgReq directly.
  tv::IHttpMsgReq* seam = runtime().FindService<tv::IHttpMsgReq>();
  ASSERT_NE(seam, nullptr);
  EXPECT_TRUE(seam->SendGameSave({{"DataCenter_User", "H4sIAAAA"}}));
  EXPECT_TRUE(Has(link.LastForm().json, R"("msgType":69)"));
  EXPECT_TRUE(Has(link.LastForm().json, R"("updateSave":{"DataCenter_User":"H4sIAAAA"})"));

  // A different save is refused too: the lock goes by message type 69, not by content. The false
  // result tells the caller that this save was not taken.
  EXPECT_FALSE(seam->SendGameSave({{"Shop", "H4sIBBBB"}})) << "the first one still waits for its answer";
  EXPECT_EQ(link.http().Count(), 1u);
  runtime().DestroyNow(&link.pump->GetObject());
  // The first upload is still pending and would itself cause a refusal. With the table cleared,
  // the missing pump is the only reason left for the false result.
  HttpMsgReq::ClearReqMsg();
  EXPECT_FALSE(seam->SendGameSave({{"Shop", "H4sIBBBB"}})) << "no server link";
}

TEST_F(HttpMsgReqTest, WithoutAPumpNothingIsSentOrKept) {
  runtime().DestroyNow(&link.pump->GetObject());
  HttpMsgReq::SendGetInitReq();
  EXPECT_EQ(link.http().Count(), 0u);
  // No entry may stay behind for a message that was never sent: no answer would come to remove it,
  // and as a locking one it would block every later init message.
  EXPECT_EQ(Pending(1), nullptr);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "No server link: message 1 is not sent"));
}

}  // namespace
}  // namespace net_test
