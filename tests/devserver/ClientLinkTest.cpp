// The client's whole server link against the local game server: the real HTTP client, the transport
// and link.pump, the message layer and the router, over loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LocalLinkSupport.h"
#include "devserver/DevServer.h"
#include "engine/net/HttpClient.h"
#include "net/HttpMediator.h"
#include "net/HttpMsgReq.h"
#include "net/LoginManager.h"
#include "net/NetTestSupport.h"

namespace net_test {
namespace {

// Builds the base without an HTTP client, because the local link brings the real one. Each test
// gets its own server, so recorded requests and faults do not carry over.
class ClientLinkTest : public NetTest {
 protected:
  ClientLinkTest() : NetTest(HttpClientKind::None) {}

  void SetUp() override {
    std::string error;
    // The server has to be up before the link boots. If it does not start, the assertion skips the
    // test body but TearDown still runs, which is why that checks the pointer.
    server_ = StartLocalLink(runtime(), &error);
    ASSERT_NE(server_, nullptr) << error;
    link.BootLink();
  }
  void TearDown() override {
    // Stopping first also ends an answer that the server is still holding back, such as the
    // 30-second one below.
    if (server_) server_->Stop();
    WorldTest::TearDown();
  }

  // Steps frames until the condition holds, under a generous wall-clock deadline.
  bool FramesUntil(const std::function<bool()>& done) {
    return StepUntil([this] { Frames(1); }, done);
  }
  tv::ELoginNode Node() { return link.login()->GetLoginNode(); }
  // Sends init and steps until its answer is in, which leaves the connection kept alive for the next.
  void WarmLink() {
    tv::HttpMsgReq::SendGetInitReq();
    ASSERT_TRUE(FramesUntil([&] { return Node() == tv::ELoginNode::InitResources; })) << link.AllLogText();
    // Forgets the warm-up, so that later checks of requests and log lines see only what the test
    // itself causes.
    server_->ClearRequests();
    log().Clear();
  }
  // Sends init again and steps until it is answered or parked behind the time-out alert.
  void InitAnsweredOrParked() {
    tv::HttpMsgReq::SendGetInitReq();
    // Message 1 is init. Its pending entry disappears once it is answered, while a parked request
    // keeps the entry and raises the alert, so one of the two conditions ends the wait.
    ASSERT_TRUE(FramesUntil([&] { return link.Alert() || !tv::HttpMsgReq::GetMsgReq(1); }))
        << link.AllLogText();
  }
  // The attempt number carried by each recorded request, in the order of the record. It stays
  // optional so that a request without one is not mistaken for a number.
  std::vector<std::optional<int32_t>> SentTimes() {
    std::vector<std::optional<int32_t>> times;
    for (const tv::devserver::RecordedRequest& request : server_->Requests()) times.push_back(request.times);
    return times;
  }

  std::unique_ptr<tv::devserver::DevServer> server_;
};

TEST_F(ClientLinkTest, InitAndAGuestLoginReachTheRouterFromTheLocalServer) {
  tv::HttpMsgReq::SendGetInitReq();
  ASSERT_TRUE(FramesUntil([&] { return Node() == tv::ELoginNode::InitResources; })) << link.AllLogText();
  EXPECT_EQ(tv::HttpMsgReq::GetMsgReq(1), nullptr) << "the answer cleared its pending entry";

  link.user().SetLoginType(static_cast<int32_t>(tv::ELoginType::Guest));
  tv::HttpMsgReq::SendLoginReq("client-made-name", "client-made-key");
  ASSERT_TRUE(FramesUntil([&] { return Node() == tv::ELoginNode::Preload; })) << link.AllLogText();
  EXPECT_GT(link.user().GetUserId(), 0);
  EXPECT_FALSE(link.user().GetUserToken().empty());
  EXPECT_EQ(link.AllLogText().find(link.user().GetUserToken()), std::string::npos)
      << "the token never reaches the log";

  const std::vector<tv::devserver::RecordedRequest> seen = server_->Requests();
  // Exactly two requests: init and one login. A retry or a double send would raise the count even
  // if the login succeeded.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].msgType, 1);
  EXPECT_EQ(seen[1].msgType, 4);
  EXPECT_EQ(seen[1].times, 1);
}

TEST_F(ClientLinkTest, AResetOnAKeptAliveConnectionIsOneAttemptAndTheThirdParksTheRequest) {
  WarmLink();
  tv::devserver::FaultAction reset;
  reset.reset = true;
  // Arms the reset for message 1 three times, enough to fail every attempt before the request is
  // parked.
  server_->Faults().Add(1, reset, 3);

  InitAnsweredOrParked();
  // An HTTP client that quietly resends after a reset on a reused connection would make a number
  // appear twice, for example 1, 1, 2.
  EXPECT_EQ(SentTimes(), (std::vector<std::optional<int32_t>>{1, 2, 3})) << "no attempt was sent twice";
  EXPECT_EQ(link.AlertText(), tv::HttpMediator::kNetTimeOutText);
  EXPECT_EQ(link.dispatcher->TimeOutCount(), 1u);
  std::vector<std::string> failures;
  for (const std::string& warning : log().Texts(engine::LogLevel::Warning))
    if (warning.starts_with("Request Finished with Error! ")) failures.push_back(warning);
  // One warning for each attempt, so no reset was swallowed on the way up.
  ASSERT_EQ(failures.size(), 3u) << link.AllLogText();
  for (const std::string& failure : failures) EXPECT_NE(failure.find("reset"), std::string::npos) << failure;
}

TEST_F(ClientLinkTest, ARequestTimeOutOnAKeptAliveConnectionIsNoConnectTimeOut) {
  WarmLink();
  // Half a second against a 30-second answer. The connection is already open from the warm-up, so
  // the limit that runs out is the one for the request, not the one for connecting.
  link.dispatcher->timeouts.requestSeconds = 0.5;
  tv::devserver::FaultAction slow;
  slow.delay = std::chrono::seconds(30);  // the server's stop ends it
  server_->Faults().Add(1, slow);

  InitAnsweredOrParked();
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Processing the request Timed Out!"))
      << link.AllLogText();
  EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "Connection Timed Out!"));
  EXPECT_EQ(link.AlertText(), tv::HttpMediator::kNetTimeOutText);
  // Unlike a reset, which is tried three times, a request time-out parks the message after its
  // first attempt.
  EXPECT_EQ(SentTimes(), (std::vector<std::optional<int32_t>>{1}));
}

}  // namespace
}  // namespace net_test
