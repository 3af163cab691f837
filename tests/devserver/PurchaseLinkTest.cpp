// A real-money purchase end to end: the purchase flow over the real HTTP client and the whole server link
// against the local game server, with the store simulated by the desktop plug-in.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LocalLinkSupport.h"
#include "data/Config.h"
#include "devserver/DevServer.h"
#include "engine/core/Delegate.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/SimulatedBilling.h"
#include "engine/platform/SimulatedPurchaseStore.h"
#include "framework/LobbyEventArgs.h"
#include "net/HttpMsgReq.h"
#include "platform/PayManager.h"
#include "platform/ThirdSDK.h"
#include "tests/platform/ScreenTestSupport.h"

namespace net_test {
namespace {

using tv::EPayResult;
using tv::PayManager;

// Plays the game's side with its real HTTP client against a local server. Each request and its
// answer need frames to pass, so the tests wait with FramesUntil and then compare what the server
// recorded with what the player got.
class PurchaseLinkTest : public platform_screens::ScreenTest {
 protected:
  // No client is chosen here because StartLocalLink installs the real one.
  PurchaseLinkTest() : ScreenTest(HttpClientKind::None) {}

  void BeforeBoot() override {
    std::string error;
    server_ = StartLocalLink(runtime(), &error);
    // The fatal check leaves only this function, which is why TearDown tests the pointer before it
    // stops the server.
    ASSERT_NE(server_, nullptr) << error;
  }

  void SetUp() override {
    ScreenTest::SetUp();
    bus_->Subscribe(tv::InfullSuccessEventArgs::EventId, engine::Bind<&PurchaseLinkTest::OnInfull>(this),
                    true);
    // One product: 101 at a price of 99, awarding 2,100;1,5000. Each pair is a prop id and an
    // amount, here 100 diamonds (prop 2) and 5000 gold (prop 1).
    config_->infullList.LoadContent(
        "payId\tdesc\tawardType\tawardContent\tgooglePlayItemId\tUSDPrice\n101\tgems\t1\t2,100;1,5000\tgp."
        "gems\t99\n",
        runtime());
    world.Fill(config_->propList,
               ui_window_tests::TableText({"propId\tpropName\ttype", "1\t金币\t0", "2\t钻石\t0"}));
    // Stands in for the rewards window and adds up the entries it is given. One purchase of 101
    // has two entries, so granting it twice would give 4.
    tv::DataCenter::earnRewardsOpener = [this](tv::UIWindow&, const tv::DataCenter::RewardList& rewards,
                                               tv::PropSource,
                                               tv::DataCenter::CloseCallback) { granted += rewards.size(); };
    sdk_->InitGooglePay();

    tv::HttpMsgReq::SendGetInitReq();
    // The login is sent only after the first request has been answered and the login node has
    // moved on.
    ASSERT_TRUE(FramesUntil([&] { return link.login()->GetLoginNode() == tv::ELoginNode::InitResources; }));
    SetLoginType(static_cast<int32_t>(tv::ELoginType::Facebook));
    tv::HttpMsgReq::SendLoginReq("buyer", "buyer-key");
    // The user id rises above 0 once the login answer has been taken in; the purchase needs that
    // session.
    ASSERT_TRUE(FramesUntil([&] { return link.user().GetUserId() > 0; })) << link.AllLogText();
    // Drops the requests of the set-up, so the record starts with the purchase.
    server_->ClearRequests();
  }
  void TearDown() override {
    if (server_) server_->Stop();
    WorldTest::TearDown();
  }

  void OnInfull(const std::any&, const std::shared_ptr<tv::GameEventArgs>&) { ++infullEvents; }
  // Steps frames (0.1 s each) until the condition holds, under a generous wall-clock deadline.
  bool FramesUntil(const std::function<bool()>& done) {
    // Each step runs the bridge's waiting UI tasks before the frame, so calls from the simulated
    // plug-in can move on along with the answers of the server.
    return StepUntil(
        [this] {
          runtime().Service<engine::AndroidBridge>().RunPendingUiTasks();
          Frames(1);
        },
        done);
  }
  // Keeps the order of the record, so neighbouring entries can be compared by time.
  std::vector<tv::devserver::RecordedRequest> RequestsOf(int32_t msgType) {
    std::vector<tv::devserver::RecordedRequest> out;
    for (const auto& request : server_->Requests())
      if (request.msgType == msgType) out.push_back(request);
    return out;
  }
  bool AnsweredPolls(size_t count) {
    return RequestsOf(40971).size() >= count && !tv::HttpMsgReq::GetMsgReq(40971);
  }
  bool Called(const std::string& method) {
    // The list of calls grows until it is cleared, so a match may stem from an earlier purchase
    // unless ClearCalls ran in between.
    for (const engine::SimulatedCall& call : link.simulation().Calls())
      if (call.kind == engine::SimulatedCall::Kind::CallStatic && call.method == method) return true;
    return false;
  }

  std::unique_ptr<tv::devserver::DevServer> server_;
  std::vector<std::string> results;
  size_t granted = 0;
  int infullEvents = 0;
};

TEST_F(PurchaseLinkTest, AnOrderIsChargedCheckedPolledAndGrantedOnce) {
  // Two polls are answered as pending and the third as paid, which makes the three polls expected
  // below.
  server_->Faults().AddOrderScript({2, 1});
  PayManager::StartPay(101, [this](EPayResult result) {
    // Every call of the callback adds an entry, so the comparison below also fails when the result
    // is reported twice.
    results.push_back(result == EPayResult::Success ? "Success" : "Fail");
  });
  ASSERT_TRUE(FramesUntil([&] { return !results.empty(); })) << link.AllLogText();
  EXPECT_EQ(results, (std::vector<std::string>{"Success"}));

  const auto orders = RequestsOf(40972);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_NE(orders[0].json.find(R"("IAPID":101)"), std::string::npos) << orders[0].json;
  const auto receipts = RequestsOf(40973);
  ASSERT_EQ(receipts.size(), 1u);
  const std::string& receipt = receipts[0].json;
  const std::string order = PayManager::s_sOrderNumber;
  ASSERT_FALSE(order.empty());
  // The receipt is a string inside the request's JSON, hence the escaped quotes around
  // developerPayload. It has to name the same order as CenterOrderNo.
  for (const std::string& part :
       {R"("CenterOrderNo":")" + order + "\"", std::string(R"("SignatureData":")"),
        std::string(R"("isSubscription":false)"), std::string(R"("continueSubscription":false)"),
        std::string(R"("subscriptionIapid":101)"), R"(\"developerPayload\":\")" + order + R"(\")"})
    EXPECT_NE(receipt.find(part), std::string::npos) << part << " in " << receipt;
  const auto polls = RequestsOf(40971);
  ASSERT_EQ(polls.size(), 3u) << "two pending answers, then paid";
  // ts is the client's own time in milliseconds, so the gap is measured between the sendings and
  // not between the answers.
  for (size_t i = 1; i < polls.size(); ++i) EXPECT_GE(*polls[i].ts - *polls[i - 1].ts, 1000) << "1 s apart";

  EXPECT_EQ(link.user().GetTotalInfullNum(), 1);
  EXPECT_EQ(granted, 2u);
  EXPECT_EQ(link.user().GetDiamond(), 100);
  EXPECT_EQ(link.user().GetGold(), 5000);
  ASSERT_NE(link.user().GetDataInfullDetail(101), nullptr);
  tv::FrameworkEntry::Update(0.1f, 0.1f);
  EXPECT_EQ(infullEvents, 1);
  // The purchase may still be held when the result is reported, so its consumption is waited for
  // separately.
  ASSERT_TRUE(FramesUntil([&] { return plugin_.billing->Store()->Held().empty(); })) << "consumed";
  EXPECT_TRUE(Called("AN_Purchase"));
  EXPECT_TRUE(Called("AN_Consume"));
  EXPECT_FALSE(PayManager::s_bPaying);

  // The server's total does not grow above what this run saw: the goods are not granted again.
  link.user().SetTotalInfullNum(50);
  results.clear();
  // The first purchase has already called AN_Consume. Without this the wait below would take that
  // old call for the new one.
  link.simulation().ClearCalls();
  // The server counts this as the player's second paid order, so its total of 2 stays under the 50
  // set above and gives no rise.
  PayManager::StartPay(101, [this](EPayResult) { results.push_back("called"); });
  // The callback is expected to stay silent, so the wait looks at the end of paying and the
  // consumption instead of at the results.
  ASSERT_TRUE(FramesUntil([&] { return !PayManager::s_bPaying && Called("AN_Consume"); }))
      << link.AllLogText();
  ASSERT_TRUE(FramesUntil([&] { return plugin_.billing->Store()->Held().empty(); }));
  EXPECT_TRUE(results.empty());
  // The purchase was consumed, yet the rewards and the diamonds stand where the first purchase
  // left them.
  EXPECT_EQ(granted, 2u);
  EXPECT_EQ(link.user().GetDiamond(), 100);
  // The higher local total is kept and not lowered to the server's value.
  EXPECT_EQ(link.user().GetTotalInfullNum(), 50);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "充值异常，玩家总充值金额无变化2"));
}

}  // namespace
}  // namespace net_test
