// The start-up chain from the shipped Login scene to the lobby procedure on the sample content, frames
// stepped back to back against the local game server's answers in-process (no sockets), beside the bare
// work on the same bytes: reading the configuration tables, the localisation, the two scenes and the UI
// root from disk and inflating and deciphering the server's answers of one boot. The aim: the boot at
// most 3x the bare reads, the rest being the table parsing, the scene and window building and the
// frames themselves.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "data/Config.h"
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

namespace {

const tv::MsgCipherKey kCipher{"0123456789abcdef", "fedcba9876543210"};
constexpr const char* kTesterCode = "TesterAccessCode0123456789abcdef";
constexpr int kMaxFrames = 2000;

struct Boot {
  int frames = 0;
  // The answers the server sent, for the bare comparison.
  std::vector<std::string> answers;
};

// One boot in a fresh world (a new device: a new guest account on the running server).
Boot BootOnce(tv::devserver::InProcessServer& server) {
  engine::RuntimeOptions options;
  options.clocks = engine::Clocks::Manual(1'767'225'600'000'000, 0);
  options.randomSeed = 7;
  options.platform = engine::PlatformKind::Android;
  options.firstSceneName = "Boot";
  engine::Runtime runtime(options);
  runtime.SetService(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
  runtime.Service<engine::AssetStore>().SetRoot(TV_BENCH_ASSET_ROOT);
  auto settings = std::make_shared<tv::DeploymentSettings>();
  settings->PRIVATE_KEY = kCipher.key;
  settings->IV = kCipher.iv;
  settings->KEY_TESTER = kTesterCode;
  settings->LOBBYURL_USA = "http://127.0.0.1:0/data/handleMsg.do?";
  runtime.SetService(settings);
  auto& http = static_cast<engine::FakeHttpClient&>(
      runtime.SetService<engine::IHttpClient>(std::make_shared<engine::FakeHttpClient>(runtime)));
  engine::AndroidBridge& bridge = runtime.Service<engine::AndroidBridge>();
  bridge.SetUiThreadMode(engine::UiThreadMode::Manual);
  engine::SimulatedPlugin::Install(runtime);
  server.ForgetClient();

  if (!runtime.Service<engine::SceneLoader>().OpenScene("Login")) throw std::runtime_error("no Login scene");
  int frames = 0;
  for (;; ++frames) {
    const auto* procedures = tv::ProcedureComponent::instance;
    if (procedures && std::dynamic_pointer_cast<tv::ProcedureLobby>(procedures->CurrentProcedure())) break;
    if (frames == kMaxFrames) throw std::runtime_error("the lobby was not reached");
    bridge.RunPendingUiTasks();
    runtime.Step(1.0 / 60);
    server.Serve(http);
  }
  tv::FrameworkEntry::Shutdown();
  tv::DataGameParam::s_sLobbyUrl.clear();
  tv::LoginManager::isStartReload = false;
  return {frames, server.answerBodies};
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files the boot reads whole: the tables the configuration registry loads, the localisation, the
// scenes and the UI root.
std::vector<std::string> BootFiles() {
  std::vector<std::string> files;
  tv::Config config;
  for (const tv::ConfigSlot& slot : config.Slots())
    files.push_back(std::string(TV_BENCH_ASSET_ROOT) + "/" + std::string(slot.dataPath.filePath));
  for (const char* key :
       {"MulLanguage/CN/mul_CN.txt", "Scenes/Login.json", "Scenes/Lobby.json", "UI/UIRoot.prefab.json"})
    files.push_back(std::string(TV_BENCH_ASSET_ROOT) + "/" + key);
  return files;
}

// The boot's log lines (plug-in calls, logins) go nowhere while measured.
class QuietLog {
 public:
  QuietLog() : previous_(engine::Log::SetSink(std::make_shared<Discard>())) {}
  ~QuietLog() { engine::Log::SetSink(previous_); }

 private:
  struct Discard final : engine::LogSink {
    void Write(engine::LogLevel, std::string_view) override {}
  };
  std::shared_ptr<engine::LogSink> previous_;
};

void BM_BootToLobby(benchmark::State& state) {
  tv::app::RegisterGameTypes();
  const QuietLog quiet;
  tv::devserver::InProcessServer server(kCipher, kTesterCode);
  int frames = 0;
  for (auto _ : state) frames = BootOnce(server).frames;
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToLobby)->Unit(benchmark::kMillisecond);

void BM_ReadInflateDecipherTheSameBytes(benchmark::State& state) {
  tv::app::RegisterGameTypes();
  const QuietLog quiet;
  tv::devserver::InProcessServer server(kCipher, kTesterCode);
  const std::vector<std::string> answers = BootOnce(server).answers;
  const std::vector<std::string> files = BootFiles();
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& file : files) {
      const std::string text = ReadFile(file);
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
    for (const std::string& body : answers) {
      const tv::MsgBodyCodec::Decoded decoded = tv::MsgBodyCodec::DecodeAnswer(body, kCipher);
      bytes += body.size();
      benchmark::DoNotOptimize(decoded.text.data());
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadInflateDecipherTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
