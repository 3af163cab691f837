#pragma once
// A world for the server-link tests: the shipped popups over the fixture UI root in the scene "Login",
// test deployment settings (16-character key and IV, a 32-character tester code), the fake HTTP client
// as the runtime's client, a data centre, and a boot object carrying the router and the pump (Init done,
// unless the test boots with its own receiver). Every settable handler of the stand-ins and every
// process-wide flag, the purchase flow's state among them, is reset with the world (TestWorld.h). A test
// that needs the store runs a real purchase over the simulated one (UseSimulatedStore, PurchaseUnderWay).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crew/RegisterTypes.h"
#include "data/Config.h"
#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "data/DeploymentSettings.h"
#include "data/RegisterTypes.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedFacebookLogin.h"
#include "engine/platform/SimulatedGoogleSignIn.h"
#include "engine/platform/SimulatedPlugin.h"
#include "framework/FrameworkEntry.h"
#include "net/HttpMediator.h"
#include "net/HttpMsgReq.h"
#include "net/LoginManager.h"
#include "net/MsgBodyCodec.h"
#include "net/RegisterTypes.h"
#include "net/SimpleMsgDispatchCenter.h"
#include "net/UIWaittingWindow.h"
#include "platform/PayManager.h"
#include "platform/RegisterTypes.h"
#include "platform/ThirdSDK.h"
#include "platform/UICheckInfullWaitWindow.h"
#include "ship/RegisterTypes.h"
#include "tests/support/TestDeployment.h"
#include "tests/ui/PopupTestSupport.h"
#include "ui/DataCenterWindowHooks.h"
#include "ui/UIAlertWindow.h"

namespace net_test {

using testing_support::TestWorld;

// The window tests' helpers that need no world.
using ui_window_tests::ChildNames;
using ui_window_tests::ListNames;
using ui_window_tests::lock;
using ui_window_tests::Locked;
using ui_window_tests::MakeAtlas;
using ui_window_tests::SpriteName;
using ui_window_tests::TakeEvents;
using ui_window_tests::ui;

inline constexpr const char* kKey = testing_support::kTestKey;
inline constexpr const char* kIv = testing_support::kTestIv;
inline constexpr const char* kTesterCode = testing_support::kTestTesterCode;
inline const tv::MsgCipherKey kCipher{kKey, kIv};

// The fields of a sent form ("v" deciphered and unpacked into "json").
struct SentForm {
  std::map<std::string, std::string> fields;
  std::string json;
};

inline SentForm ReadForm(std::string_view form) {
  SentForm out;
  for (size_t start = 0; start <= form.size();) {
    size_t end = form.find('&', start);
    if (end == std::string_view::npos) end = form.size();
    const std::string_view part = form.substr(start, end - start);
    const size_t equals = part.find('=');
    out.fields[std::string(part.substr(0, equals))] =
        equals == std::string_view::npos ? "" : std::string(part.substr(equals + 1));
    start = end + 1;
  }
  const tv::MsgBodyCodec::Decoded decoded = tv::MsgBodyCodec::DecodeRequestData(out.fields["v"], kCipher);
  if (decoded.status == tv::MsgBodyCodec::DecodeStatus::Ok) out.json = decoded.text;
  return out;
}

// The server link's part of a world: the popups part, the data, crew, ship and net classes registered, the
// test deployment and the scene "Login"; the HTTP client comes with UseFakeHttpClient.
class NetLink {
 public:
  explicit NetLink(TestWorld& world) : popups(ui_window_tests::AddPopups(world)), world_(world) {
    tv::DataCenter::earnRewardsOpener = tv::ui::DefaultEarnRewardsOpener();
    tv::data::RegisterTypes();
    // The data centre's crew and ship records come with their folders.
    tv::crew::RegisterTypes();
    tv::ship::RegisterTypes();
    tv::net::RegisterTypes();
    tv::FrameworkEntry::Shutdown();
    world_.runtime().SetService(testing_support::TestDeployment("https://game.example/data/handleMsg.do?"));
    world_.runtime().SwitchActiveScene("Login");
  }
  void UseFakeHttpClient() {
    http_ = &world_.runtime().SetService<engine::IHttpClient>(
        std::make_shared<engine::FakeHttpClient>(world_.runtime()));
  }
  // The UI, the data centre and the boot object with the router and the pump. With a receiver, the pump
  // hands its messages to it instead of the router.
  void BootLink(tv::IGameLogicCommand* receiver = nullptr) {
    popups.BootShipped();
    dataCenter = world_.runtime().CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    engine::Object* boot = world_.runtime().CreateObject("GlobalObject");
    mediator = boot->AddComponent<tv::HttpMediator>();
    pump = boot->AddComponent<tv::SimpleMsgDispatchCenter>();
    pump->Init(receiver ? receiver : mediator);
    dispatcher = pump->GetHttpDispatcher();
    world_.log().Clear();
  }

  // Runs on Android with the simulated plug-in, so the sign-ins answer through the platform services
  // frames later (see RunPlugIn). Once per test; later calls keep the first set-up.
  void UseSimulatedSignIns() {
    if (signInData_) return;
    signInData_ = std::make_unique<platform_test::ScratchFolder>();
    signInEnv_.Set("TESSILY_DATA_DIR", signInData_->Path().c_str());
    world_.runtime().SetPlatform(engine::PlatformKind::Android);
    world_.runtime().Service<engine::AndroidBridge>().SetUiThreadMode(engine::UiThreadMode::Manual);
    plugin_ = engine::SimulatedPlugin::Install(world_.runtime());
    tv::ThirdSDK* sdk = tv::ThirdSDK::instance;
    if (!sdk) sdk = world_.runtime().CreateObject("ThirdSDK")->AddComponent<tv::ThirdSDK>();
    sdk->InitGoogle();
    sdk->InitFB();
    RunPlugIn();
  }
  // Sets how the simulated Facebook login and Google sign-in answer: "success", "cancel" or "error".
  void SignInsAnswer(const std::string& outcome) {
    UseSimulatedSignIns();
    simulation().SetOutcome(engine::SimulatedFacebookLogin::kLoginOutcome, outcome);
    simulation().SetOutcome(engine::SimulatedGoogleSignIn::kSignInOutcome, outcome);
  }
  // Runs the plug-in's waiting calls, then the frames that deliver their answers.
  void RunPlugIn() {
    world_.runtime().Service<engine::AndroidBridge>().RunPendingUiTasks();
    world_.Frames(2);
  }
  engine::PluginSimulation& simulation() { return world_.runtime().Service<engine::PluginSimulation>(); }

  // The simulated plug-in as for the sign-ins, with the store connected over one product row (101, a
  // type-1 product of store id "gp.gems") and the purchase windows loadable. Once per test.
  void UseSimulatedStore() {
    if (storeConfig_) return;
    UseSimulatedSignIns();
    tv::platform::RegisterTypes();
    storeConfig_ = world_.runtime().CreateObject("Config")->AddComponent<tv::Config>();
    storeConfig_->infullList.LoadContent(
        "payId\tdesc\tawardType\tawardContent\tgooglePlayItemId\tUSDPrice\n"
        "101\tgems\t1\t2,100\tgp.gems\t99\n",
        world_.runtime());
    tv::ThirdSDK::instance->InitGooglePay();
    RunPlugIn();
  }
  // A callback recording each purchase result in payResults.
  tv::PayManager::PayCallBack PayRecorder() {
    return [this](tv::EPayResult result) {
      payResults.push_back(result == tv::EPayResult::Success ? "Success" : "Fail");
    };
  }
  // The message id of the last request, and whether its JSON holds the part.
  int32_t LastMsg() {
    const std::string json = LastForm().json;
    const size_t at = json.find("\"msgType\":");
    return at == std::string::npos ? 0 : std::stoi(json.substr(at + 10));
  }
  bool LastHas(std::string_view part) { return LastForm().json.find(part) != std::string::npos; }
  // Starts the purchase and answers the order; the simulated store then charges and the receipt goes out.
  void OrderAndCharge(int32_t payId, const std::string& order = "ORD-1") {
    tv::PayManager::StartPay(payId, PayRecorder());
    ASSERT_EQ(LastMsg(), 40972);
    AnswerLast(R"({"code":0,"centerOrderNo":")" + order + "\"}");
    RunPlugIn();
  }
  // Through the receipt to the first poll.
  void ToFirstPoll(int32_t payId, const std::string& order = "ORD-1") {
    OrderAndCharge(payId, order);
    ASSERT_EQ(LastMsg(), 40973);
    AnswerLast(R"({"code":0,"centerOrderNo":")" + order + "\"}");
    ASSERT_EQ(LastMsg(), 40971);
  }
  // A purchase of the product running with the message (40972 order, 40973 receipt, 40971 first poll)
  // sent last and not answered.
  void PurchaseUnderWay(int32_t payId, int32_t msgType) {
    if (msgType == 40972) {
      tv::PayManager::StartPay(payId, PayRecorder());
    } else if (msgType == 40973) {
      OrderAndCharge(payId);
    } else {
      ToFirstPoll(payId);
    }
    ASSERT_EQ(LastMsg(), msgType);
    ASSERT_TRUE(tv::PayManager::s_bPaying);
  }
  bool WaitShown() { return ui().IsWindowVisible<tv::UICheckInfullWaitWindow>(); }

  engine::FakeHttpClient& http() { return static_cast<engine::FakeHttpClient&>(*http_); }
  tv::DataCenterUser& user() { return *dataCenter->m_dataCenterUser; }
  std::shared_ptr<tv::LoginManager> login() { return tv::FrameworkEntry::GetModule<tv::LoginManager>(); }

  // The last request's form, read back.
  SentForm LastForm() { return ReadForm(http().Last().request.body); }
  // Answers the request with the JSON, as the server would, and lets the pump take it.
  void Answer(engine::HttpRequestId id, std::string_view json) {
    ASSERT_TRUE(http().Respond(id, 200, tv::MsgBodyCodec::EncodeAnswer(json, kCipher)));
    world_.Frames(1);
  }
  void AnswerLast(std::string_view json) { Answer(http().Last().id, json); }

  bool SpinnerShown() {
    auto* spinner = ui().FindWindow<tv::UIWaittingWindow>();
    return spinner && spinner->IsVisible();
  }
  tv::UIAlertWindow* Alert() {
    auto* alert = ui().FindWindow<tv::UIAlertWindow>();
    return alert && alert->IsVisible() ? alert : nullptr;
  }
  std::string AlertText() {
    tv::UIAlertWindow* alert = Alert();
    return alert ? alert->txtMsg->GetText() : "<no alert>";
  }
  // Clicks the open alert's button and lets the closing finish (its action runs then).
  void ClickAlert(bool confirm) {
    tv::UIAlertWindow* alert = Alert();
    ASSERT_NE(alert, nullptr);
    world_.Frames(4);
    confirm ? alert->OnClickConfirm() : alert->OnClickCancel();
    world_.Frames(4);
  }
  // Every logged text, for the leak checks.
  std::string AllLogText() {
    std::string all;
    for (const engine::LogEntry& entry : world_.log().Entries()) all += entry.text + "\n";
    return all;
  }

  engine::IHttpClient* http_ = nullptr;
  tv::DataCenter* dataCenter = nullptr;
  tv::HttpMediator* mediator = nullptr;
  tv::SimpleMsgDispatchCenter* pump = nullptr;
  tv::HttpClientDispatcher* dispatcher = nullptr;
  std::unique_ptr<platform_test::ScratchFolder> signInData_;
  platform_test::ScopedEnv signInEnv_;
  engine::SimulatedPlugin plugin_;
  tv::Config* storeConfig_ = nullptr;
  std::vector<std::string> payResults;
  ui_window_tests::Popups& popups;

 private:
  TestWorld& world_;
};
inline NetLink& AddNetLink(TestWorld& world) {
  return world.Add<NetLink>();
}

enum class HttpClientKind { Fake, None };

class NetTest : public testing_support::WorldTest {
 protected:
  using HttpClientKind = net_test::HttpClientKind;

  explicit NetTest(HttpClientKind client = HttpClientKind::Fake) {
    if (client == HttpClientKind::Fake) link.UseFakeHttpClient();
  }

  ui_window_tests::Windows& windows = ui_window_tests::AddWindows(world);
  ui_window_tests::Popups& popups = ui_window_tests::AddPopups(world);
  NetLink& link = AddNetLink(world);
};

}  // namespace net_test
