// The client's whole server link against the local game server: the real HTTP client, the transport
// and pump, the message layer and the router, over loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "LocalLinkSupport.h"
#include "devserver/DevServer.h"
#include "engine/net/HttpClient.h"
#include "net/HttpMsgReq.h"
#include "net/LoginManager.h"
#include "net/NetTestSupport.h"

namespace net_test {
namespace {

class ClientLinkTest : public NetTest {
 protected:
  ClientLinkTest() : NetTest(HttpClientKind::None) {}

  void SetUp() override {
    std::string error;
    server_ = StartLocalLink(runtime(), &error);
    ASSERT_NE(server_, nullptr) << error;
    BootLink();
  }
  void TearDown() override {
    if (server_) server_->Stop();
  }

  // Steps frames until the condition holds, under a generous wall-clock deadline.
  bool FramesUntil(const std::function<bool()>& done) {
    return StepUntil([this] { Frames(1); }, done);
  }
  tv::ELoginNode Node() { return login()->GetLoginNode(); }

  std::unique_ptr<tv::devserver::DevServer> server_;
};

TEST_F(ClientLinkTest, InitAndAGuestLoginReachTheRouterFromTheLocalServer) {
  tv::HttpMsgReq::SendGetInitReq();
  ASSERT_TRUE(FramesUntil([&] { return Node() == tv::ELoginNode::InitResources; })) << AllLogText();
  EXPECT_EQ(tv::HttpMsgReq::GetMsgReq(1), nullptr) << "the answer cleared its pending entry";

  user().SetLoginType(static_cast<int32_t>(tv::ELoginType::Guest));
  tv::HttpMsgReq::SendLoginReq("client-made-name", "client-made-key");
  ASSERT_TRUE(FramesUntil([&] { return Node() == tv::ELoginNode::Preload; })) << AllLogText();
  EXPECT_GT(user().GetUserId(), 0);
  EXPECT_FALSE(user().GetUserToken().empty());
  EXPECT_EQ(AllLogText().find(user().GetUserToken()), std::string::npos) << "the token never reaches the log";

  const std::vector<tv::devserver::RecordedRequest> seen = server_->Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].msgType, 1);
  EXPECT_EQ(seen[1].msgType, 4);
  EXPECT_EQ(seen[1].times, 1);
}

}  // namespace
}  // namespace net_test
