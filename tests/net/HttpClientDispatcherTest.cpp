// The HTTP transport: the attempt on the wire, the outcome of every end state, parking, retry and cancel.
// The link.pump hands what the transport queues to a recording receiver.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "framework/AesCbc.h"
#include "framework/Base64.h"
#include "framework/Utf16.h"
#include "framework/UtilTime.h"
#include "net/HttpClientDispatcher.h"
#include "support/NetCodecFixture.h"

namespace net_test {
namespace {

using engine::HttpRequestState;
using testing_support::ReadNetCodecFixture;

// Records what the link.pump hands on: "answer <id> <json>" and "<status> <content>|<id>|<http status>".
class Receiver : public tv::IGameLogicCommand {
 public:
  // The length goes on the end of the string, so a test checks the count handed over together with
  // the text.
  void HandleNetMsg(int32_t msgType, const std::string& msg, int32_t length,
                    const std::shared_ptr<tv::DicReqInfo>& reqInfo) override {
    calls.push_back("answer " + std::to_string(msgType) + " " + msg + " " + std::to_string(length));
    // Kept apart from the strings and not emptied by Take, so a test can still compare the pointer
    // with the pending record after taking the calls.
    records.push_back(reqInfo);
  }
  void HandleInsideMsg(const std::string& statusName, const tv::SocketDetailInfo* detail) override {
    calls.push_back(
        statusName + " " +
        (detail ? detail->errorContent + "|" + std::to_string(detail->reqType) + "|" + detail->reqHttpStatus
                : "<none>"));
  }
  void UpdateFiftyMs() override {}
  void Dispose() override {}

  std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(calls);
    // A moved-from vector has no specified content, so it is cleared before the next call is
    // recorded.
    calls.clear();
    return out;
  }

  std::vector<std::string> calls;
  std::vector<std::shared_ptr<tv::DicReqInfo>> records;
};

class HttpClientDispatcherTest : public NetTest {
 protected:
  // The receiver is handed in at boot so that answers and notices land in its lists. The server
  // clock is pinned afterwards, which lets a test predict ts and timestamp as long as no frame has
  // run since.
  void SetUp() override {
    link.BootLink(&receiver);
    tv::UtilTime::JuageServerTimeOffset(kServerMs, runtime());
  }

  // Sends a user-information message (locking, head only) and returns its first attempt's id.
  engine::HttpRequestId SendInfo() {
    // The id is read from the client's newest request, so it belongs to this message only if the
    // send was accepted. Loops clear the pending table first for that reason.
    tv::HttpMsgReq::SendUserInfoReq();
    return link.http().Last().id;
  }
  std::string Times() { return link.LastForm().fields["times"]; }

  static constexpr int64_t kServerMs = 1'780'000'000'000;
  Receiver receiver;
};

TEST_F(HttpClientDispatcherTest, AnAttemptPostsTheEncodedFormWithItsHeaderTimeOutsAndTag) {
  // The identity has to be set before the send, because the message head is filled then; the three
  // values come back in the JSON compared at the end of the test.
  link.user().SetUserId(77);
  link.user().SetUserToken("t-1");
  link.dataCenter->m_dataCenterPhone.uuid = "uuid-5";
  SendInfo();
  const engine::FakeHttpClient::Sent sent = link.http().Last();
  EXPECT_EQ(sent.request.url, "https://game.example/data/handleMsg.do?");
  EXPECT_EQ(sent.request.method, engine::HttpMethod::Post);
  EXPECT_EQ(sent.request.headers, (std::vector<std::pair<std::string, std::string>>{
                                      {"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}}));
  EXPECT_DOUBLE_EQ(sent.request.connectTimeoutSeconds, 5);
  EXPECT_DOUBLE_EQ(sent.request.timeoutSeconds, 10);
  EXPECT_TRUE(sent.request.disableCache);
  EXPECT_EQ(sent.request.tag, tv::HttpMsgReq::GetMsgReq(5)) << "the pending record rides along";

  const SentForm form = link.LastForm();
  EXPECT_EQ(sent.request.body.rfind("v=", 0), 0u);
  EXPECT_EQ(form.fields.at("times"), "1") << "the counter is raised before the first attempt leaves";
  EXPECT_EQ(form.fields.at("ts"), std::to_string(kServerMs));
  // Form decoding reads a bare plus as a space, which would damage the encoded value, so none may
  // be left in the field.
  EXPECT_EQ(form.fields.at("v").find('+'), std::string::npos) << "a plus travels as %2b";
  // The comparison is of the whole text, so it fixes the order of the head's keys as well as their
  // values.
  EXPECT_EQ(form.json, R"({"userId":77,"token":"t-1","msgType":5,"timestamp":)" + std::to_string(kServerMs) +
                           R"(,"language":1,"uuid2":"uuid-5"})");
}

TEST_F(HttpClientDispatcherTest, AGetPutsTheFormAfterTheUrl) {
  // The record is built by hand and given straight to the dispatcher, without HttpMsgReq; the
  // counter still stands at 1 in the form.
  auto reqInfo = std::make_shared<tv::DicReqInfo>();
  reqInfo->m_reqMsg = std::make_shared<tv::HeartBeatReqDef>();
  link.dispatcher->SendMsg(reqInfo, 16, tv::ConnectionType::GET);
  const engine::FakeHttpClient::Sent sent = link.http().Last();
  EXPECT_EQ(sent.request.method, engine::HttpMethod::Get);
  EXPECT_TRUE(sent.request.body.empty());
  EXPECT_EQ(sent.request.url.rfind("https://game.example/data/handleMsg.do?v=", 0), 0u);
  EXPECT_NE(sent.request.url.find("&times=1&ts="), std::string::npos);
}

TEST_F(HttpClientDispatcherTest, ABodyPackedByTheStandardToolsIsReadAsTheAnswer) {
  const auto id = SendInfo();
  // The added newline is what command-line Base64 tools leave at the end of their output, and
  // decoding has to put up with it.
  ASSERT_TRUE(link.http().Respond(id, 200, ReadNetCodecFixture("login_request.b64") + "\n"));
  Frames(1);
  const std::string json = ReadNetCodecFixture("login_request.json");
  // The length counts UTF-16 units and not bytes: a text such as 维护中 takes 9 bytes in UTF-8 but
  // counts as 3.
  EXPECT_EQ(receiver.Take(),
            (std::vector<std::string>{"answer 5 " + json + " " + std::to_string(tv::Utf16::Length(json))}));
  ASSERT_EQ(receiver.records.size(), 1u);
  // The answer carries the same record object that is pending under id 5, not an equal copy.
  EXPECT_EQ(receiver.records[0], tv::HttpMsgReq::GetMsgReq(5));
  EXPECT_EQ(link.dispatcher->ActiveCount(), 0u);
}

TEST_F(HttpClientDispatcherTest, ABodyThatIsNotAJsonObjectAnswerIsIllegalData) {
  // Encrypted with the right key and vector, so Base64 and deciphering succeed and the failure
  // comes from the unzip step.
  const std::string notGzip = tv::Base64::Encode(tv::AesCbc::Encrypt(
      {reinterpret_cast<const uint8_t*>(kKey), 16}, {reinterpret_cast<const uint8_t*>(kIv), 16},
      {reinterpret_cast<const uint8_t*>("not gzip"), 8}));
  // The notice is the same for all the cases, so the logged text is what shows which step refused
  // the body.
  struct Case {
    const char* name;
    std::string body;
    const char* logged;
  };
  // The bodies get further down the decoding steps from case to case: no bytes, 4 bytes that are
  // no Base64, a cipher text without gzip, and at last proper packing around a JSON array or
  // around no JSON.
  const std::vector<Case> cases = {
      {"empty", "", "AESCrypt.Decrypt, exp: the answer does not decipher (0x5, 0 bytes)"},
      {"not Base64", "!!!!", "AESCrypt.Decrypt, exp: the answer does not decipher (0x5, 4 bytes)"},
      {"deciphers but does not gunzip", notGzip, "解压字符串失败，0x5"},
      {"gzip of a JSON array", tv::MsgBodyCodec::EncodeAnswer("[1,2]", kCipher),
       "The answer is no JSON object"},
      {"gzip of no JSON", tv::MsgBodyCodec::EncodeAnswer("<html>", kCipher), "The answer is no JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last two cases expect the same log text, so an entry left from the one before would hide
    // a missing one.
    log().Clear();
    // The receiver does not tidy the pending table as the router does, so the record of id 5 has
    // to be removed here before that id can be sent again.
    tv::HttpMsgReq::ClearReqMsg();
    const auto id = SendInfo();
    ASSERT_TRUE(link.http().Respond(id, 200, c.body));
    Frames(1);
    // The last field is 0 although the reply came with status 200.
    EXPECT_EQ(receiver.Take(), (std::vector<std::string>{"socketError Illegal data|5|0"}))
        << "the router hears of it, so the id's entry goes";
    EXPECT_TRUE(world.Logged(engine::LogLevel::Error, c.logged));
    // Neither active nor parked: an unreadable answer is finished and leaves nothing for a later
    // retry.
    EXPECT_EQ(link.dispatcher->ActiveCount(), 0u);
    EXPECT_EQ(link.dispatcher->TimeOutCount(), 0u);
  }
}

TEST_F(HttpClientDispatcherTest, AStatusOutsideTwoHundredIsOneSocketErrorAndNotRetried) {
  const auto id = SendInfo();
  ASSERT_TRUE(link.http().Respond(id, 500, "boom", "Internal Server Error"));
  // One frame is enough for a resend in the error test, so three frames with the count still at 1
  // show that none is coming.
  Frames(3);
  // The notice carries the reply's body, here "boom", in full; shortening it for the log is left
  // to the router.
  EXPECT_EQ(receiver.Take(),
            (std::vector<std::string>{"socketError Request finished Successfully, but the server "
                                      "sent an error. Status Code: 500-Internal Server Error "
                                      "Message: boom|5|0"}));
  EXPECT_EQ(link.http().Count(), 1u);
  EXPECT_EQ(link.dispatcher->ActiveCount(), 0u);
}

TEST_F(HttpClientDispatcherTest, ErrorsAreSentAgainUntilTheThirdAttemptThenParked) {
  // A request that completes while still marked Processing takes the same path as a plain error.
  for (const HttpRequestState state : {HttpRequestState::Error, HttpRequestState::Processing}) {
    SCOPED_TRACE(engine::HttpRequestStateName(state));
    tv::HttpMsgReq::ClearReqMsg();
    // The client keeps the requests of the first round, so the second round counts from 3 and not
    // from 0.
    const size_t before = link.http().Count();
    SendInfo();
    // Read before a frame runs, so it equals the timestamp the head was just filled with.
    const int64_t timestamp = tv::UtilTime::GetServerMSTime(runtime());
    std::string lastTs;
    for (int attempt = 1; attempt <= 3; ++attempt) {
      ASSERT_EQ(link.http().Count(), before + attempt);
      EXPECT_EQ(Times(), std::to_string(attempt));
      EXPECT_NE(link.LastForm().json.find("\"timestamp\":" + std::to_string(timestamp)), std::string::npos)
          << "the head is filled once";
      EXPECT_NE(link.LastForm().fields["ts"], lastTs) << "ts is taken again for every attempt";
      lastTs = link.LastForm().fields["ts"];
      ASSERT_TRUE(link.http().Fail(link.http().Last().id, state, "connection reset"));
      // This frame takes the failure and sends the next attempt, and it moves the clock on, which
      // is why ts differs while the head's timestamp stays.
      Frames(1);
    }
    EXPECT_EQ(link.http().Count(), before + 3) << "no fourth attempt";
    // Nothing was taken inside the loop, so this single entry also shows that the first two
    // failures gave no notice.
    EXPECT_EQ(receiver.Take(), (std::vector<std::string>{"socketTimeOut Connection Timed Out!TimedOut|5|0"}));
    EXPECT_EQ(link.dispatcher->ActiveCount(), 0u);
    EXPECT_EQ(link.dispatcher->TimeOutCount(), 1u);
    // The parked request is dropped, or the second round would find two of them.
    link.dispatcher->ClearTimeOutRequests();
  }
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "Request Finished with Error! connection reset"));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "0x5: req.State: Processing"));
}

TEST_F(HttpClientDispatcherTest, TimeOutsParkAtOnceAndARetryStartsCountingAgain) {
  // Unlike an error, a time-out is not sent again by itself: one failure and one frame lead to the
  // parked list.
  for (const HttpRequestState state : {HttpRequestState::ConnectionTimedOut, HttpRequestState::TimedOut}) {
    SCOPED_TRACE(engine::HttpRequestStateName(state));
    tv::HttpMsgReq::ClearReqMsg();
    const auto id = SendInfo();
    ASSERT_TRUE(link.http().Fail(id, state));
    Frames(1);
    EXPECT_EQ(receiver.Take(), (std::vector<std::string>{"socketTimeOut Connection Timed Out!TimedOut|5|0"}));
    EXPECT_EQ(link.dispatcher->TimeOutCount(), 1u);

    // The record moves from the parked list to the active one within the call; no frame is needed.
    link.dispatcher->TimeOutRequestRetry();
    EXPECT_EQ(link.dispatcher->TimeOutCount(), 0u);
    EXPECT_EQ(link.dispatcher->ActiveCount(), 1u);
    EXPECT_EQ(Times(), "1") << "a retry from the alert counts from 1 again";
    link.AnswerLast(R"({"code":0})");
    EXPECT_EQ(receiver.Take().size(), 1u);
  }
  // The receiver gets the same notice for both states, and the log is where they differ.
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "Connection Timed Out!"));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "Processing the request Timed Out!"));
}

TEST_F(HttpClientDispatcherTest, CancellingDropsTheParkedRequestsAndNamesTheirIds) {
  tv::HttpMsgReq::SendGameSave({});
  ASSERT_TRUE(link.http().Fail(link.http().Last().id, HttpRequestState::TimedOut));
  tv::HttpMsgReq::SendCheckInfullReq("o");
  ASSERT_TRUE(link.http().Fail(link.http().Last().id, HttpRequestState::ConnectionTimedOut));
  Frames(1);
  // The ids, 69 for the save and 40971 for the order check, come back in the order the requests
  // failed, so the caller can tell their senders.
  EXPECT_EQ(link.dispatcher->ClearTimeOutRequests(), (std::vector<int32_t>{69, 40971}));
  EXPECT_EQ(link.dispatcher->TimeOutCount(), 0u);
  link.dispatcher->TimeOutRequestRetry();
  EXPECT_EQ(link.http().Count(), 2u) << "nothing parked is left to send";
}

TEST_F(HttpClientDispatcherTest, AnAbortedAttemptYieldsNothing) {
  const auto id = SendInfo();
  // An abort is no failure to recover from: it gives no notice, no resend and no parked request,
  // just a log line.
  link.http().Abort(id);
  Frames(2);
  EXPECT_TRUE(receiver.Take().empty());
  EXPECT_EQ(link.dispatcher->ActiveCount(), 0u);
  EXPECT_EQ(link.dispatcher->TimeOutCount(), 0u);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "Request Aborted! "));
}

TEST_F(HttpClientDispatcherTest, ACompletionFromAnotherThreadChangesNothingBeforeTheMainLoopTakesIt) {
  const auto id = SendInfo();
  const std::string body = tv::MsgBodyCodec::EncodeAnswer(R"({"code":0})", kCipher);
  // The thread is joined before the checks, so the completion has certainly happened and the
  // unchanged lists are not a matter of timing.
  std::thread([&] { EXPECT_TRUE(link.http().Respond(id, 200, body)); }).join();
  EXPECT_EQ(link.dispatcher->ActiveCount(), 1u) << "the request lists change on the main loop only";
  // The message queue is still empty too; the result is waiting for the frame that follows.
  EXPECT_FALSE(link.dispatcher->GetMsg());
  Frames(1);
  EXPECT_EQ(link.dispatcher->ActiveCount(), 0u);
  EXPECT_EQ(receiver.Take().size(), 1u);
}

TEST_F(HttpClientDispatcherTest, WhileQuittingResultsAreDroppedAndDestructionAbortsWhatIsActive) {
  const auto first = SendInfo();
  // The flag is static and shared with the rest of the process, so it is set back below before the
  // second half of the test.
  tv::DataGameParam::bQuit = true;
  ASSERT_TRUE(link.http().Respond(first, 200, tv::MsgBodyCodec::EncodeAnswer(R"({"code":0})", kCipher)));
  Frames(1);
  EXPECT_TRUE(receiver.Take().empty());
  tv::DataGameParam::bQuit = false;

  // This request stays unanswered, so the dispatcher is destroyed with an attempt active.
  tv::HttpMsgReq::SendGetInitReq();
  const auto second = link.http().Last().id;
  runtime().Destroy(link.dispatcher);
  Frames(2);
  EXPECT_TRUE(link.http().Pending().empty());
  // Respond finds no pending request under the id and returns false.
  EXPECT_FALSE(link.http().Respond(second, 200, "")) << "it was aborted";
}

// The kind of client is chosen in the base constructor, so running without one needs a fixture of
// its own.
class WithoutHttpClientTest : public NetTest {
 protected:
  WithoutHttpClientTest() : NetTest(HttpClientKind::None) {}
  void SetUp() override { link.BootLink(&receiver); }

  Receiver receiver;
};

TEST_F(WithoutHttpClientTest, AnAttemptEndsAsAnErrorAndIsParked) {
  tv::HttpMsgReq::SendUserInfoReq();
  // The error is logged within the send itself, while the notice and the parking are checked after
  // a frame. The receiver sees the same notice as for a time-out.
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "0x5: not sent, no HTTP client"));
  Frames(1);
  EXPECT_EQ(receiver.Take(), (std::vector<std::string>{"socketTimeOut Connection Timed Out!TimedOut|5|0"}));
  EXPECT_EQ(link.dispatcher->TimeOutCount(), 1u);
}

}  // namespace
}  // namespace net_test
