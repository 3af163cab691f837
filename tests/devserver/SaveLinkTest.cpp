// Save uploads over the client's whole server link against the local game server, through the parking of a
// message: the records that reach the server, and what the server then holds. The save module is driven
// with chosen module times; the link itself runs on the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "DevServerFixture.h"
#include "LocalLinkSupport.h"
#include "data/DataGameSave.h"
#include "data/GameSaveManager.h"
#include "data/JsonReader.h"
#include "data/UtilAesEncrypt.h"
#include "devserver/DevServer.h"
#include "engine/prefs/PreferenceStore.h"
#include "net/HttpMsgReq.h"
#include "net/LoginManager.h"
#include "net/MsgBodyCodec.h"
#include "net/NetTestSupport.h"

namespace net_test {
namespace {

using tv::EGameSaveType;
using tv::devserver::FaultAction;
using tv::devserver::FaultPlan;

class SaveLinkTest : public NetTest {
 protected:
  SaveLinkTest() : NetTest(HttpClientKind::None) {}

  void SetUp() override {
    std::string error;
    server_ = StartLocalLink(runtime(), &error);
    ASSERT_NE(server_, nullptr) << error;
    link.BootLink();
    // The transport gives up on a held answer long before the server's delay ends.
    link.dispatcher->timeouts.requestSeconds = 1;
    tv::HttpMsgReq::SendGetInitReq();
    ASSERT_TRUE(FramesUntil([&] { return link.login()->GetLoginNode() == tv::ELoginNode::InitResources; }));
  }
  void TearDown() override {
    if (server_) server_->Stop();
    WorldTest::TearDown();
  }

  bool FramesUntil(const std::function<bool()>& done) {
    return StepUntil([this] { Frames(1); }, done);
  }
  // Frames with the save module's update of the given length in each.
  bool UploadsUntil(const std::function<bool()>& done) {
    return StepUntil(
        [this] {
          Frames(1);
          Module(0.1f);
        },
        done);
  }
  void Module(float seconds) { tv::FrameworkEntry::Update(seconds, seconds); }
  std::shared_ptr<tv::GameSaveManager> saves() {
    return tv::FrameworkEntry::GetModule<tv::GameSaveManager>();
  }

  // A guest login of its own account; its user id.
  int32_t LogIn(const std::string& name) {
    link.user().SetLoginType(static_cast<int32_t>(tv::ELoginType::Guest));
    tv::HttpMsgReq::SendLoginReq(name, name + "-key");
    EXPECT_TRUE(FramesUntil([&] { return link.user().GetUserId() > 0 && !tv::HttpMsgReq::GetMsgReq(4); }))
        << link.AllLogText();
    return link.user().GetUserId();
  }
  // A save that leaves with the module's next update and ends parked by the transport, time-out alert up.
  void ParkedUpload(EGameSaveType key, const std::string& text) {
    saves()->SaveLocalData(key, text);
    Module(0.1f);
    ASSERT_FALSE(saves()->IsCanUpload());
    ASSERT_TRUE(FramesUntil([&] { return link.dispatcher->TimeOutCount() == 1 && link.Alert(); }))
        << link.AllLogText();
    ASSERT_NE(tv::HttpMsgReq::GetMsgReq(69).get(), nullptr);
  }

  // The envelope the server holds for the user under the record name, asked for outside the client; "" when
  // it holds none.
  std::string ServerCopy(int32_t userId, const std::string& token, const std::string& name) {
    const std::string json = R"({"userId":)" + std::to_string(userId) + R"(,"token":")" + token +
                             R"(","msgType":5,"timestamp":0,"language":1})";
    const std::string form =
        tv::MsgBodyCodec::BuildForm(tv::MsgBodyCodec::EncodeRequestData(json, kCipher), 1, 0);
    const tv::devserver::testing::HttpReply reply = tv::devserver::testing::PostForm(server_->Port(), form);
    const tv::MsgBodyCodec::Decoded answer = tv::MsgBodyCodec::DecodeAnswer(reply.body, kCipher);
    const std::optional<tv::JsonDocument> document = tv::JsonDocument::Parse(answer.text);
    if (!document) return "<no answer>";
    const std::optional<tv::JsonValue> code = document->Root().Find("code");
    if (code && code->Int32().value_or(-1) != 0) return "<refused>";
    const std::optional<tv::JsonValue> saves = document->Root().Find("gameSave");
    const std::optional<tv::JsonValue> packed = saves ? saves->Find(name) : std::nullopt;
    const std::optional<std::string_view> text = packed ? packed->String() : std::nullopt;
    return text ? tv::MsgBodyCodec::Unpack(*text).value_or("<not packed>") : "";
  }
  static std::string Envelope(int64_t version, const std::string& value) {
    tv::DataGameSave save;
    save.dataVersion = version;
    save.dataValue = value;
    return *save.ToJson();
  }

  std::unique_ptr<tv::devserver::DevServer> server_;
};

TEST_F(SaveLinkTest, ASaveMadeWhileAnUploadIsParkedReachesTheServerAfterThePlayersRetry) {
  const int32_t player = LogIn("saver");
  FaultAction held;
  held.delay = std::chrono::seconds(30);
  server_->Faults().Add(69, held, FaultPlan::kEveryRequest);
  ParkedUpload(EGameSaveType::Shop, "old");
  saves()->SaveLocalData(EGameSaveType::Gift, "new");

  // The module's own wait for the answer ends, and its resend of both records finds the message parked.
  Module(tv::GameSaveManager::kAnswerTimeoutSeconds);
  Module(tv::GameSaveManager::kFirstRetrySeconds);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                             "HttpMsgReq 上一个请求没有回应，不能再请求了 byMsgType = 45"));

  // The player retries; the parked request carries only the old record and is answered.
  server_->Faults().Clear();
  link.ClickAlert(true);
  ASSERT_TRUE(FramesUntil([&] { return !tv::HttpMsgReq::GetMsgReq(69); })) << link.AllLogText();

  ASSERT_TRUE(UploadsUntil([&] {
    return ServerCopy(player, link.user().GetUserToken(), "Gift") == Envelope(1, "new") &&
           saves()->IsCanUpload();
  })) << "the new record never went up";
  EXPECT_EQ(ServerCopy(player, link.user().GetUserToken(), "Shop"), Envelope(1, "old"));
  EXPECT_TRUE(saves()->SentSaves().empty());
}

TEST_F(SaveLinkTest, AnAccountChangeWhileAnUploadIsParkedLetsTheNextAccountsUploadsThrough) {
  const int32_t first = LogIn("first");
  const std::string firstToken = link.user().GetUserToken();
  // Every attempt's connection is reset: three attempts, then the request is parked.
  FaultAction reset;
  reset.reset = true;
  server_->Faults().Add(69, reset, FaultPlan::kEveryRequest);
  ParkedUpload(EGameSaveType::Shop, "first's");
  server_->Faults().Clear();

  link.login()->ReloadLogin();
  EXPECT_EQ(link.dispatcher->TimeOutCount(), 0u);
  EXPECT_EQ(tv::HttpMsgReq::GetMsgReq(69).get(), nullptr);
  tv::LoginManager::isStartReload = false;
  const int32_t second = LogIn("second");
  ASSERT_NE(second, first);

  saves()->SaveLocalData(EGameSaveType::Shop, "second's");
  ASSERT_TRUE(UploadsUntil([&] {
    return ServerCopy(second, link.user().GetUserToken(), "Shop") == Envelope(1, "second's");
  })) << link.AllLogText();
  EXPECT_EQ(ServerCopy(first, firstToken, "Shop"), "") << "the first account's request was dropped";
  const std::optional<std::string> kept = tv::UtilAesEncrypt::AesDecrypt(
      runtime().Service<engine::PreferenceStore>().GetText("Shop" + std::to_string(first)));
  EXPECT_EQ(kept, Envelope(1, "first's")) << "its record stays in its own local store";
}

}  // namespace
}  // namespace net_test
