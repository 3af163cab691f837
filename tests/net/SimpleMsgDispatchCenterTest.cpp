// The link.pump: what Init sets up, its cadence, and the order and isolation of what it hands on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "data/IHttpMsgReq.h"
#include "net/SimpleMsgDispatchCenter.h"

namespace net_test {
namespace {

// Writes every call down as text in one list, so a test can compare kinds, ids and order at once.
class Receiver : public tv::IGameLogicCommand {
 public:
  void HandleNetMsg(int32_t msgType, const std::string&, int32_t,
                    const std::shared_ptr<tv::DicReqInfo>&) override {
    // Recorded before the throw, so a raising answer still appears in the list.
    calls.push_back("answer " + std::to_string(msgType));
    if (msgType == throwOn) throw std::runtime_error("bad answer");
  }
  void HandleInsideMsg(const std::string& statusName, const tv::SocketDetailInfo* detail) override {
    // -1 stands for a status message that came without details.
    calls.push_back(statusName + " " + std::to_string(detail ? detail->reqType : -1));
  }
  void UpdateFiftyMs() override { calls.push_back("update"); }
  void Dispose() override {}

  std::vector<std::string> calls;
  int32_t throwOn = -1;
};

class SimpleMsgDispatchCenterTest : public NetTest {
 protected:
  int Updates() const {
    int count = 0;
    for (const std::string& call : receiver.calls) count += call == "update";
    return count;
  }
  // Leaves out the updates, whose number depends on the frames run rather than on the messages.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const std::string& call : receiver.calls)
      if (call != "update") out.push_back(call);
    return out;
  }
  std::string Body(std::string_view json) { return tv::MsgBodyCodec::EncodeAnswer(json, kCipher); }

  Receiver receiver;
};

TEST_F(SimpleMsgDispatchCenterTest, InitAddsTheTransportOnTheLobbyUrlAndInstallsTheUploadSeam) {
  // Set before BootLink, which runs Init, and different from the deployment's address, so the URL
  // check below shows which of the two was used.
  tv::DataGameParam::s_sLobbyUrl = "https://other.example/data/handleMsg.do?";
  link.BootLink(&receiver);
  ASSERT_NE(link.dispatcher, nullptr);
  EXPECT_EQ(&link.dispatcher->GetObject(), &link.pump->GetObject());
  EXPECT_EQ(link.pump->GetDispatcher(), static_cast<tv::IDispatcher*>(link.dispatcher));
  EXPECT_EQ(link.dispatcher->GetUrl(), "https://other.example/data/handleMsg.do?");
  EXPECT_NE(dynamic_cast<tv::HttpMsgReq::SaveUpload*>(runtime().FindService<tv::IHttpMsgReq>()), nullptr);
  EXPECT_TRUE(link.pump->m_bIsAction);
}

TEST_F(SimpleMsgDispatchCenterTest, ThePumpRunsAtOnceThenEveryFiftyMillisecondsOfScaledTime) {
  link.BootLink(&receiver);
  receiver.calls.clear();
  ASSERT_TRUE(Frames(1, 1.0 / 60));
  EXPECT_EQ(Updates(), 1) << "at once";
  ASSERT_TRUE(Frames(60, 1.0 / 60));
  // 50 ms is three frames of 1/60 s, so 60 frames add 20 updates to the first one.
  EXPECT_EQ(Updates(), 21) << "then every third frame at 60 fps";

  receiver.calls.clear();
  runtime().SetTimeScale(0);
  Frames(30, 1.0 / 60);
  EXPECT_EQ(Updates(), 0) << "it halts while the time scale is 0";
  runtime().SetTimeScale(1);
  // Half a second spans ten periods, yet gives one update: missed runs are not made up.
  Frames(1, 0.5);
  EXPECT_EQ(Updates(), 1) << "at most once a frame";
}

TEST_F(SimpleMsgDispatchCenterTest, AnswersGoBeforeStatusMessagesAndARaisingAnswerEndsOnlyThisRunsAnswers) {
  link.BootLink(&receiver);
  tv::HttpMsgReq::SendGetInitReq();
  const auto init = link.http().Last().id;
  tv::HttpMsgReq::SendLoginReq("a", "b");
  const auto loginId = link.http().Last().id;
  tv::HttpMsgReq::SendUserInfoReq();
  const auto info = link.http().Last().id;
  tv::HttpMsgReq::SendDeleteUser();
  const auto remove = link.http().Last().id;
  // The failure arrives first and the answers after it, so the expected list shows that the pump's
  // order, not the order of arrival, puts answers ahead of status messages.
  link.http().Respond(remove, 500, "x");
  link.http().Respond(init, 200, Body(R"({"code":0})"));
  link.http().Respond(loginId, 200, Body(R"({"code":0})"));
  link.http().Respond(info, 200, Body(R"({"code":0})"));
  // Message 4 is the login, the second of three waiting answers. Its exception is logged and holds
  // back answer 5, but the status message and the update of the same run still go out.
  receiver.throwOn = 4;
  receiver.calls.clear();
  Frames(1);
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"answer 1", "answer 4", "socketError 7", "update"}));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "msgtype -> 4 bad answer"));
  receiver.calls.clear();
  Frames(1);
  // throwOn is still 4, so a second delivery of the login answer would show up here; the raising
  // answer is not tried again.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"answer 5"})) << "the rest waits for the next run";
  receiver.calls.clear();
  Frames(3);
  EXPECT_TRUE(Messages().empty()) << "each is handled once";
}

TEST_F(SimpleMsgDispatchCenterTest, ADestroyedReceiverIsNeverCalled) {
  // Without a receiver of its own the test uses the router, a component that can be destroyed
  // while the pump lives on.
  link.BootLink();
  tv::HttpMsgReq::SendGetInitReq();
  // The answer is already in when the router goes, so the pump has something to deliver and nobody
  // to take it.
  link.http().Respond(link.http().Last().id, 200, Body(R"({"code":0,"serverTime":5})"));
  runtime().DestroyNow(link.mediator);
  EXPECT_EQ(link.pump->GameLogicCommand(), nullptr);
  EXPECT_TRUE(Frames(2));
  // The login node has not moved, so the waiting answer had no effect.
  EXPECT_EQ(link.login()->GetLoginNode(), tv::ELoginNode::Launch);
}

}  // namespace
}  // namespace net_test
