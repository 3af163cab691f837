// The tessily executable: boots the game headless against the embedded local game server (or the
// configured one), runs frames paced at the target frame rate until the lobby, then --frames N more, and
// prints each procedure, the account and the lobby's windows.
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/BootObserver.h"
#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "app/LocalGameServer.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/SimulatedPlugin.h"

namespace {

constexpr const char* kStartScene = "Login";
// Wall time the start-up may take before the run gives up.
constexpr std::chrono::seconds kLobbyTimeLimit{60};

// The shipped assets: TESSILY_ASSET_ROOT when set, else the source tree's assets folder.
std::string AssetRoot() {
  const char* fromEnvironment = std::getenv("TESSILY_ASSET_ROOT");
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return TV_DEFAULT_ASSET_ROOT;
}

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
  stopRequested = 1;
}

// Steps frames at the target frame rate. Each step is followed by afterFrame; the loop ends when it
// answers true, after `limit` frames, at the deadline, on a signal or when the runtime quits. True when
// afterFrame ended it.
template <class AfterFrame>
bool RunPaced(engine::Runtime& runtime, long limit, std::chrono::steady_clock::time_point deadline,
              AfterFrame afterFrame) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (long ran = 0; ran < limit && !stopRequested && Clock::now() < deadline; ++ran) {
    const int fps = runtime.TargetFrameRate() > 0 ? runtime.TargetFrameRate() : 60;
    const auto frameLength = std::chrono::duration<double>(1.0 / fps);
    std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(frameLength));
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    if (!runtime.Step(seconds)) return false;
    if (afterFrame()) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<tv::app::RunOptions> options = tv::app::ParseCommandLine(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s\n", tv::app::kUsage);
    return 2;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  const auto seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  tv::app::RegisterGameTypes();
  // Runs as Android, so the game's plug-in calls reach the desktop simulation of the plug-in.
  engine::Runtime runtime({engine::Clocks::System(), seed, engine::PlatformKind::Android, "Boot"});
  runtime.Service<engine::AssetStore>().SetRoot(AssetRoot());
  engine::HttpClient::Install(runtime);
  engine::SimulatedPlugin::Install(runtime);

  tv::app::LocalGameServer::Started local = tv::app::LocalGameServer::StartFor(runtime);
  if (!local.error.empty()) {
    std::fprintf(stderr, "tessily: cannot start the local game server: %s\n", local.error.c_str());
    return 1;
  }
  if (local.server) std::printf("tessily: local game server at %s\n", local.server->Url().c_str());

  tv::app::BootObserver observer(stdout);
  observer.NoteStoredAccounts();
  if (!runtime.Service<engine::SceneLoader>().OpenScene(kStartScene)) {
    std::fprintf(stderr, "tessily: cannot open the start scene %s\n", kStartScene);
    return 1;
  }

  const auto deadline = std::chrono::steady_clock::now() + kLobbyTimeLimit;
  if (!RunPaced(runtime, LONG_MAX, deadline, [&] { return observer.AfterFrame(); })) {
    observer.PrintStopped();
    return 1;
  }
  RunPaced(runtime, options->frames, std::chrono::steady_clock::time_point::max(), [] { return false; });
  observer.PrintLobbyReport();
  std::fflush(stdout);
  return 0;
}
