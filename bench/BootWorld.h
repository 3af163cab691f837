#pragma once
// The game as it starts on a new device, for the benchmarks that need the whole of it (the caller
// registers every class first, as tv::app::RegisterGameTypes does): the shipped assets, run as Android over
// the desktop plug-in simulation with manual clocks and an in-memory preference store, and the local game
// server answering in-process (no sockets) after each frame. A frame is the client's part (the plug-in's
// waiting calls and one Runtime::Step) and then the server's part, so a benchmark can time them apart. The
// process-wide flags the start-up sets are reset when the world goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
#include "net/ProcedureLobby.h"

namespace bench_support {

inline const tv::MsgCipherKey kCipher{"0123456789abcdef", "fedcba9876543210"};
inline constexpr const char* kTesterCode = "TesterAccessCode0123456789abcdef";
inline constexpr double kFrameSeconds = 1.0 / 60;

// The game's log lines (plug-in calls, logins) go nowhere while measured; the errors and warnings are
// counted, so a benchmark can show that the way it measured went cleanly.
class QuietLog {
 public:
  QuietLog() : previous_(engine::Log::SetSink(discard_)) {}
  ~QuietLog() { engine::Log::SetSink(previous_); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

  int64_t Errors() const { return discard_->errors; }
  int64_t Warnings() const { return discard_->warnings; }

 private:
  struct Discard final : engine::LogSink {
    void Write(engine::LogLevel level, std::string_view) override {
      errors += level == engine::LogLevel::Error;
      warnings += level == engine::LogLevel::Warning;
    }
    int64_t errors = 0;
    int64_t warnings = 0;
  };
  std::shared_ptr<Discard> discard_ = std::make_shared<Discard>();
  std::shared_ptr<engine::LogSink> previous_;
};

class BootWorld {
 public:
  // The server outlives the world: its store keeps the accounts of earlier worlds, as a server would.
  BootWorld(tv::devserver::InProcessServer& server, uint64_t seed)
      : runtime_(Options(seed)), server_(server) {
    runtime_.SetService(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    runtime_.Service<engine::AssetStore>().SetRoot(TV_BENCH_ASSET_ROOT);
    auto settings = std::make_shared<tv::DeploymentSettings>();
    settings->PRIVATE_KEY = kCipher.key;
    settings->IV = kCipher.iv;
    settings->KEY_TESTER = kTesterCode;
    settings->LOBBYURL_USA = "http://127.0.0.1:0/data/handleMsg.do?";
    runtime_.SetService(settings);
    http_ = &static_cast<engine::FakeHttpClient&>(
        runtime_.SetService<engine::IHttpClient>(std::make_shared<engine::FakeHttpClient>(runtime_)));
    bridge_ = &runtime_.Service<engine::AndroidBridge>();
    bridge_->SetUiThreadMode(engine::UiThreadMode::Manual);
    engine::SimulatedPlugin::Install(runtime_);
    server_.ForgetClient();
  }
  ~BootWorld() {
    tv::FrameworkEntry::Shutdown();
    tv::DataGameParam::s_sLobbyUrl.clear();
    tv::LoginManager::isStartReload = false;
  }
  BootWorld(const BootWorld&) = delete;
  BootWorld& operator=(const BootWorld&) = delete;

  bool OpenLogin() { return runtime_.Service<engine::SceneLoader>().OpenScene("Login"); }
  // The client's part of a frame: the plug-in's waiting calls, then one step.
  void ClientFrame() {
    RunPendingUiTasks();
    runtime_.Step(kFrameSeconds);
  }
  void RunPendingUiTasks() { bridge_->RunPendingUiTasks(); }
  // The server's part: every pending request answered, to arrive in the next frame.
  void Serve() { server_.Serve(*http_); }
  void Frame() {
    ClientFrame();
    Serve();
  }
  // Frames until the condition holds; false when it still does not after maxFrames.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  static bool InLobby() {
    const auto* procedures = tv::ProcedureComponent::instance;
    return procedures && std::dynamic_pointer_cast<tv::ProcedureLobby>(procedures->CurrentProcedure());
  }

  engine::Runtime& runtime() { return runtime_; }
  tv::devserver::InProcessServer& server() { return server_; }

 private:
  static engine::RuntimeOptions Options(uint64_t seed) {
    engine::RuntimeOptions options;
    options.clocks = engine::Clocks::Manual(1'767'225'600'000'000, 0);  // 2026-01-01 00:00:00 UTC
    options.randomSeed = seed;
    options.platform = engine::PlatformKind::Android;
    options.firstSceneName = "Boot";
    return options;
  }

  engine::Runtime runtime_;
  tv::devserver::InProcessServer& server_;
  engine::FakeHttpClient* http_ = nullptr;
  engine::AndroidBridge* bridge_ = nullptr;
};

}  // namespace bench_support
