#pragma once
// A world for the start-up tests: the shipped Login scene with every class registered, run as Android over
// the desktop plug-in simulation, manual clocks and an in-memory preference store, and the local game
// server's answers without a network: each frame the fake HTTP client's pending requests are decoded and
// answered by the server's message handler over an in-memory store. Process-wide flags are reset before
// and after each test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "data/DeploymentSettings.h"
#include "devserver/InProcessServer.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/SimulatedPlugin.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/FrameworkEntry.h"
#include "framework/ProcedureComponent.h"
#include "net/LoginManager.h"
#include "net/MsgBodyCodec.h"
#include "tests/support/TestDeployment.h"

namespace startup_test {

inline constexpr const char* kKey = testing_support::kTestKey;
inline constexpr const char* kIv = testing_support::kTestIv;
inline constexpr const char* kTesterCode = testing_support::kTestTesterCode;

inline void ResetProcessState() {
  tv::FrameworkEntry::Shutdown();
  tv::DataGameParam::s_sLobbyUrl.clear();
  tv::DataGameParam::bQuit = false;
  tv::LoginManager::isStartReload = false;
}

class StartupTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  StartupTest() : runtime_(Options()) {
    ResetProcessState();
    tv::app::RegisterGameTypes();
    runtime_.SetService(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    runtime_.Service<engine::AssetStore>().SetRoot(AssetRoot());
    runtime_.SetService(testing_support::TestDeployment("http://127.0.0.1:0/data/handleMsg.do?"));
    http_ = &runtime_.SetService<engine::IHttpClient>(std::make_shared<engine::FakeHttpClient>(runtime_));
    runtime_.Service<engine::AndroidBridge>().SetUiThreadMode(engine::UiThreadMode::Manual);
    plugin_ = engine::SimulatedPlugin::Install(runtime_);
  }
  ~StartupTest() override { ResetProcessState(); }

  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.clocks = engine::Clocks::Manual(1'767'225'600'000'000, 0);  // 2026-01-01 00:00:00 UTC
    options.randomSeed = 12345;
    options.platform = engine::PlatformKind::Android;
    options.firstSceneName = "Boot";
    return options;
  }
  static std::string SourceRoot() {
    const char* source = std::getenv("TV_SOURCE_DIR");
    return source && *source ? source : ".";
  }
  static std::string AssetRoot() { return SourceRoot() + "/assets"; }

  void OpenLogin() { ASSERT_TRUE(runtime_.Service<engine::SceneLoader>().OpenScene("Login")); }
  // One frame (the plug-in's waiting calls first), then the server answers what is pending and the
  // filter lets through.
  bool Frame() {
    runtime_.Service<engine::AndroidBridge>().RunPendingUiTasks();
    const bool running = runtime_.Step(kFrame);
    server.Serve(http(), accept);
    ObserveProcedure();
    return running;
  }
  // Frames until the condition holds; false after maxFrames.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i)
      if (!Frame()) return false;
    return done();
  }
  // Whether an error line contains the text.
  bool ErrorLogged(std::string_view part) const {
    for (const std::string& text : log_.Texts(engine::LogLevel::Error))
      if (text.find(part) != std::string::npos) return true;
    return false;
  }
  bool UntilProcedure(const std::string& name, int maxFrames = 600) {
    return FramesUntil([&] { return Procedure() == name; }, maxFrames);
  }
  bool Frames(int n) {
    for (int i = 0; i < n; ++i)
      if (!Frame()) return false;
    return true;
  }

  static std::string Procedure() {
    if (!tv::ProcedureComponent::instance) return "none";
    const auto current = tv::ProcedureComponent::instance->CurrentProcedure();
    return current ? engine::ClassNameOf(typeid(*current)) : "none";
  }
  std::shared_ptr<tv::LoginManager> login() { return tv::FrameworkEntry::GetModule<tv::LoginManager>(); }
  tv::DataCenterUser& user() { return *tv::DataCenter::instance->m_dataCenterUser; }
  engine::FakeHttpClient& http() { return *static_cast<engine::FakeHttpClient*>(http_); }
  engine::Runtime& runtime() { return runtime_; }
  engine::LogCapture& log() { return log_; }
  std::string AllLogText() const {
    std::string all;
    for (const engine::LogEntry& entry : log_.Entries()) all += entry.text + "\n";
    return all;
  }

  // Each procedure as it became current, with the login node then: "ProcedureSplash 20".
  std::vector<std::string> procedures;
  // Which message ids the server answers (all while empty); the others wait.
  std::function<bool(int32_t msgType)> accept;

 private:
  void ObserveProcedure() {
    const std::string name = Procedure();
    if (name == "none" || (!procedures.empty() && procedures.back().starts_with(name + " "))) return;
    procedures.push_back(name + " " + std::to_string(static_cast<int>(login()->GetLoginNode())));
  }

  engine::LogCapture log_;
  engine::Runtime runtime_;
  engine::IHttpClient* http_ = nullptr;

 protected:
  engine::SimulatedPlugin plugin_;
  tv::devserver::InProcessServer server{{kKey, kIv}, kTesterCode};
};

}  // namespace startup_test
