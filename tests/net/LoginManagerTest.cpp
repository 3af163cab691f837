// The login module's silent login from the stored credentials and its account bindings.
#include <gtest/gtest.h>

#include <string>

#include "NetTestSupport.h"
#include "data/PlayerPrefsUtil.h"
#include "framework/UtilTime.h"
#include "net/HttpMsgDefs.h"
#include "net/MsgBodyCodec.h"

namespace net_test {
namespace {

using tv::ELoginType;
using tv::PlayerPrefsUtil;

// The tests set stored preferences, start a login or binding, and then read back the message sent
// and the preferences left behind. Sign-ins take two steps: the test chooses the plug-in's result
// first and runs the plug-in after the binding call.
class LoginManagerTest : public NetTest {
 protected:
  void SetUp() override { link.BootLink(); }

  // The login message last sent, read back.
  tv::LoginReqDef SentLogin() {
    // Takes the last message whatever its type, so a login must be the latest thing sent when this
    // is called.
    const SentForm form = link.LastForm();
    return tv::MsgRecordJson::Read<tv::LoginReqDef>(form.json, tv::HttpMsgId::HANDLE_LOGIN);
  }
  // A missing entry and an empty one both come back as "", so a check for a non-empty text covers
  // the two at once.
  std::string Stored(const tv::PrefText& entry) { return PlayerPrefsUtil::GetString(entry).value_or(""); }
  int32_t StoredLoginType() { return PlayerPrefsUtil::GetInt(PlayerPrefsUtil::LoginType); }
  // Makes both halves recognisable by their prefix: "fb" stores "fb-name" and "fb-key", so a
  // message shows which pair it was filled from.
  void StorePair(const tv::PrefText& name, const tv::PrefText& key, std::string_view prefix) {
    PlayerPrefsUtil::SetString(name, std::string(prefix) + "-name");
    PlayerPrefsUtil::SetString(key, std::string(prefix) + "-key");
  }
};

TEST_F(LoginManagerTest, TheStoredTypePicksItsPairOrFallsBackToTheGuestPairKeepingTheType) {
  StorePair(PlayerPrefsUtil::GuestUserName, PlayerPrefsUtil::GuestPwd, "guest");
  StorePair(PlayerPrefsUtil::FbOpenId, PlayerPrefsUtil::FbOpenKey, "fb");
  StorePair(PlayerPrefsUtil::GoogleOpenId, PlayerPrefsUtil::GoogleOpenKey, "google");
  StorePair(PlayerPrefsUtil::AppleOpenId, PlayerPrefsUtil::AppleOpenKey, "apple");
  struct Case {
    int32_t storedType;
    std::string openId, googleUserID, appleUserID;
  };
  // Types 3, 7 and 9 each have a pair of their own and 5 is the guest. Types 4 and 12 have none,
  // so they send the guest pair but keep their own number as loginChannel.
  const Case cases[] = {
      {3, "fb-name", "", ""},    {7, "", "google-name", ""}, {9, "", "", "apple-name"},
      {5, "guest-name", "", ""}, {4, "guest-name", "", ""},  {12, "guest-name", "", ""},
  };
  int32_t tries = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedType);
    PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, c.storedType);
    link.login()->StartLogin();
    // The counter is not reset between the cases: it goes up by one with each StartLogin, from 1
    // to 6.
    EXPECT_EQ(link.login()->loginTryTimes, ++tries);
    EXPECT_EQ(link.user().GetLoginType(), c.storedType);
    const tv::LoginReqDef sent = SentLogin();
    EXPECT_EQ(sent.loginChannel, c.storedType);
    // Checking all three names, empty ones included, shows that just one pair was filled in.
    EXPECT_EQ(sent.openId.value_or(""), c.openId);
    EXPECT_EQ(sent.googleUserID.value_or(""), c.googleUserID);
    EXPECT_EQ(sent.appleUserID.value_or(""), c.appleUserID);
    // The login is left unanswered and would make the next one be refused, so its entry is dropped
    // before the next case.
    tv::HttpMsgReq::ClearReqMsg();
  }

  // A bound type whose pair is half empty logs in with the guest pair under its own type.
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::FbOpenKey, "");
  // The loop left 12 as the stored type. With 3 back and "fb-name" still stored, the empty key
  // alone causes the fallback.
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, 3);
  link.login()->StartLogin();
  EXPECT_EQ(SentLogin().openId, "guest-name");
  // The key has to come from the guest pair as well; a stored Facebook name must never be combined
  // with a guest key, or the other way round.
  EXPECT_EQ(SentLogin().openKey, "guest-key");
  EXPECT_EQ(SentLogin().loginChannel, 3);
  EXPECT_EQ(StoredLoginType(), 3) << "the type stays as read";
}

TEST_F(LoginManagerTest, WithoutAnyPairANewGuestIdentitySharesOneClockReadingBetweenNameAndPassword) {
  // The forced numbers are used up in order, two for each login: first the name, then the
  // password.
  runtime().GetRandom().Force({12345678, 99999998, 10000000, 10000001});
  // Read before the login and compared with what the login writes, which works because no frame
  // runs in between and the clock stands still.
  const std::string millis = std::to_string(tv::UtilTime::GetLocalMSTime(runtime()));
  link.login()->StartLogin();
  EXPECT_EQ(SentLogin().openId, "g" + millis + "12345678");
  EXPECT_EQ(SentLogin().openKey, "p" + millis + "99999998");
  EXPECT_EQ(SentLogin().loginChannel, 5);
  tv::HttpMsgReq::ClearReqMsg();
  // The first login was never answered, so its identity was not stored. This call therefore finds
  // no pair again and makes a new one from the next two numbers.
  link.login()->StartLogin();
  EXPECT_EQ(SentLogin().openId, "g" + millis + "10000000") << "same millisecond, other random parts";
  EXPECT_EQ(SentLogin().openKey, "p" + millis + "10000001");
  EXPECT_FALSE(PlayerPrefsUtil::GetString(PlayerPrefsUtil::GuestUserName)) << "kept only once answered";
}

TEST_F(LoginManagerTest, ASignInForBindingStoresThePairAndSendsTheBindingWithoutLoggingTheToken) {
  // The result has to be chosen before the binding starts. The binding message goes out once
  // RunPlugIn has delivered the sign-in.
  link.SignInsAnswer("success");
  link.login()->BindFacebook();
  link.RunPlugIn();
  EXPECT_EQ(link.user().GetLoginType(), 3);
  EXPECT_EQ(StoredLoginType(), 3);
  const std::string fbId = Stored(PlayerPrefsUtil::FbOpenId);
  const std::string fbToken = Stored(PlayerPrefsUtil::FbOpenKey);
  // The comparisons below would hold for two empty texts as well, and a search for an empty text
  // always succeeds, so both halves must be non-empty first.
  ASSERT_FALSE(fbId.empty());
  ASSERT_FALSE(fbToken.empty());
  const auto fb = tv::MsgRecordJson::Read<tv::BindFBReqDef>(link.LastForm().json, 32);
  EXPECT_EQ(fb.msgType, 32);
  EXPECT_EQ(fb.openId, fbId);
  EXPECT_EQ(fb.openKey, fbToken);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Info, "Facebook登录成功"));

  // The Facebook binding is still unanswered. It does not hold this one up because the two have
  // different message types, 32 and 35.
  link.login()->BindGoogle();
  link.RunPlugIn();
  EXPECT_EQ(link.user().GetLoginType(), 7);
  EXPECT_EQ(StoredLoginType(), 7);
  const std::string googleId = Stored(PlayerPrefsUtil::GoogleOpenId);
  const std::string googleToken = Stored(PlayerPrefsUtil::GoogleOpenKey);
  ASSERT_FALSE(googleId.empty());
  ASSERT_FALSE(googleToken.empty());
  const auto google = tv::MsgRecordJson::Read<tv::BindGoogleReqDef>(link.LastForm().json, 35);
  EXPECT_EQ(google.msgType, 35);
  EXPECT_EQ(google.googleUserID, googleId);
  EXPECT_EQ(google.googleIdToken, googleToken);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Info, "Google登录成功"));
  // Collected after both sign-ins, so one search covers the log lines of either.
  const std::string all = link.AllLogText();
  EXPECT_EQ(all.find(fbToken), std::string::npos);
  EXPECT_EQ(all.find(googleToken), std::string::npos);
}

// The login panel signs out first (guest) and passes the type it had before; other callers restore the
// current type. A refused binding must not leave the player marked as bound.
TEST_F(LoginManagerTest, AFailedBindingPutsTheCallersTypeBack) {
  link.SignInsAnswer("success");
  tv::LoginManager::SetLoginType(ELoginType::Guest);
  // The current type is 5 and the binding sets 3, so the 7 expected below can come only from this
  // argument.
  link.login()->BindFacebook(ELoginType::Google);
  link.RunPlugIn();
  // The refusal goes straight to the mediator instead of through the HTTP client: the message type
  // is 32 and the non-zero code marks it as failed.
  link.mediator->HandleNetMsg(32, R"({"code":103})", 12, nullptr);
  EXPECT_EQ(link.user().GetLoginType(), 7);
  EXPECT_EQ(StoredLoginType(), 7);
  EXPECT_FALSE(Stored(PlayerPrefsUtil::FbOpenId).empty()) << "the social pair may stay";

  tv::LoginManager::SetLoginType(ELoginType::Guest);
  // Without an argument the type to return to is the current one, here guest, which is why 5 is
  // expected after the failure.
  link.login()->BindGoogle();
  link.RunPlugIn();
  ASSERT_TRUE(link.http().Respond(link.http().Last().id, 502, "", "Bad Gateway"));
  // The response is only queued by the fake client; the frames let the pump pick it up and report
  // the failed binding.
  Frames(2);
  EXPECT_EQ(link.user().GetLoginType(), 5) << "a transport failure gives the current type back";
  EXPECT_EQ(StoredLoginType(), 5);

  link.login()->OnBindFailed(35);
  EXPECT_EQ(link.user().GetLoginType(), 5) << "nothing to give back once done";
}

TEST_F(LoginManagerTest, AFailedSignInAlertsAndPutsTheCallersTypeBack) {
  link.SignInsAnswer("error");
  tv::LoginManager::SetLoginType(ELoginType::Guest);
  // The type passed in is the one being bound, so the result is 3 although the current type is
  // guest: the caller's value wins over the current one.
  link.login()->BindFacebook(ELoginType::Facebook);
  link.RunPlugIn();
  EXPECT_EQ(link.AlertText(), "Facebook登录失败");
  EXPECT_EQ(link.user().GetLoginType(), 3);
  EXPECT_EQ(StoredLoginType(), 3);
  // A failed sign-in ends the binding before any message is built, so the type is put back without
  // waiting for a server answer.
  EXPECT_EQ(link.http().Count(), 0u) << "no binding message";
  // Closes the first alert, so the text read next belongs to the Google sign-in.
  link.ClickAlert(true);

  tv::LoginManager::SetLoginType(ELoginType::Guest);
  link.login()->BindGoogle(ELoginType::Google);
  link.RunPlugIn();
  EXPECT_EQ(link.AlertText(), "Google登录失败");
  EXPECT_EQ(StoredLoginType(), 7);
}

// Nothing of the old account stays in the server link: its requests in flight and parked, and an answer
// and a failure decoded but not yet handed on, are dropped with their entries, and their senders hear of
// it as of a cancel. Here the deletion answer changes the account in the middle of the link.pump's run.
TEST_F(LoginManagerTest, AnAccountChangeDropsTheOldAccountsRequestsAndTellsTheirSenders) {
  link.SignInsAnswer("success");
  tv::LoginManager::SetLoginType(ELoginType::Guest);
  // Called without a type, so the binding remembers guest, the type that must be back at the end.
  link.login()->BindFacebook();
  link.RunPlugIn();
  ASSERT_EQ(StoredLoginType(), 3) << "the binding message is under way";
  // Kept because later sends change what Last returns, and the state of this request is looked up
  // at the end.
  const engine::HttpRequestId binding = link.http().Last().id;
  tv::HttpMsgReq::SendUserInfoReq();
  ASSERT_TRUE(link.http().Fail(link.http().Last().id, engine::HttpRequestState::TimedOut));
  Frames(2);
  // The timed-out request now sits parked in the dispatcher, the state that has to be emptied
  // besides the requests in flight.
  ASSERT_EQ(link.dispatcher->TimeOutCount(), 1u);
  tv::HttpMsgReq::SendDeleteUser();
  const engine::HttpRequestId deletion = link.http().Last().id;
  tv::HttpMsgReq::SendGetInitReq();
  const engine::HttpRequestId init = link.http().Last().id;
  tv::HttpMsgReq::SendGameSave({{"Shop", "H4sI"}});
  // The three results are queued before any frame runs, the deletion first. When it changes the
  // account, the init answer and the upload failure are still waiting in the same run, which is
  // the case under test.
  ASSERT_TRUE(link.http().Respond(deletion, 200, tv::MsgBodyCodec::EncodeAnswer(R"({"code":0})", kCipher)));
  ASSERT_TRUE(link.http().Respond(init, 200,
                                  tv::MsgBodyCodec::EncodeAnswer(R"({"code":0,"serverTime":1})", kCipher)));
  ASSERT_TRUE(link.http().Respond(link.http().Last().id, 502, "", "Bad Gateway"));
  Frames(2);

  ASSERT_TRUE(tv::LoginManager::isStartReload);
  // A routed init answer would have moved the login on to this node, so any other node shows that
  // it was dropped.
  EXPECT_NE(static_cast<int32_t>(link.login()->GetLoginNode()),
            static_cast<int32_t>(tv::ELoginNode::InitResources))
      << "the old init answer was dropped";
  EXPECT_EQ(link.dispatcher->ActiveCount(), 0u);
  EXPECT_EQ(link.dispatcher->TimeOutCount(), 0u);
  // The types stand for the four fates: 1 was answered but not handed on, 5 was parked, 32 was in
  // flight, and 69 had failed.
  for (const int32_t id : {1, 5, 32, 69}) EXPECT_EQ(tv::HttpMsgReq::GetMsgReq(id).get(), nullptr) << id;
  // Starts as true so that the check also fails if the binding is not found among the recorded
  // requests.
  bool bindingPending = true;
  for (const engine::FakeHttpClient::Sent& sent : link.http().Requests())
    if (sent.id == binding) bindingPending = sent.pending;
  EXPECT_FALSE(bindingPending) << "the binding's attempt was aborted";
  EXPECT_EQ(StoredLoginType(), 5) << "the unfinished binding gave the guest type back";
  EXPECT_EQ(link.Alert(), nullptr) << "the old upload's failure shows no network alert";

  // The old request of this same type was parked. Had its entry survived the change, the lock
  // would refuse this one.
  tv::HttpMsgReq::SendUserInfoReq();
  EXPECT_NE(tv::HttpMsgReq::GetMsgReq(5).get(), nullptr) << "the next account's messages go out";
}

}  // namespace
}  // namespace net_test
