// The tessily executable: boots the runtime headless and runs frames paced at the target frame rate.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "adventure/RegisterTypes.h"
#include "battle/RegisterTypes.h"
#include "crew/RegisterTypes.h"
#include "data/RegisterTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/SimulatedPlugin.h"
#include "framework/RegisterTypes.h"
#include "net/RegisterTypes.h"
#include "platform/RegisterTypes.h"
#include "port/RegisterTypes.h"
#include "progression/RegisterTypes.h"
#include "sailing/RegisterTypes.h"
#include "ship/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace {

constexpr const char* kStartScene = "Login";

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

bool ParseFrames(int argc, char** argv, long& frames) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || frames < 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 60;
  if (!ParseFrames(argc, argv, frames)) {
    std::fprintf(stderr, "usage: %s [--frames N]\n", argv[0]);
    return 2;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  const auto seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  engine::RegisterEngineTypes();
  tv::framework::RegisterTypes();
  tv::net::RegisterTypes();
  tv::data::RegisterTypes();
  tv::ui::RegisterTypes();
  tv::crew::RegisterTypes();
  tv::battle::RegisterTypes();
  tv::sailing::RegisterTypes();
  tv::adventure::RegisterTypes();
  tv::port::RegisterTypes();
  tv::progression::RegisterTypes();
  tv::platform::RegisterTypes();
  tv::ship::RegisterTypes();
  // Runs as Android, so the game's plug-in calls reach the desktop simulation of the plug-in.
  engine::Runtime runtime({engine::Clocks::System(), seed, engine::PlatformKind::Android, "Boot"});
  runtime.Service<engine::AssetStore>().SetRoot(AssetRoot());
  engine::HttpClient::Install(runtime);
  engine::SimulatedPlugin::Install(runtime);
  if (!runtime.Service<engine::SceneLoader>().OpenScene(kStartScene)) {
    std::fprintf(stderr, "tessily: cannot open the start scene %s\n", kStartScene);
    return 1;
  }

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  long ran = 0;
  while (ran < frames && !stopRequested) {
    const int fps = runtime.TargetFrameRate() > 0 ? runtime.TargetFrameRate() : 60;
    const auto frameLength = std::chrono::duration<double>(1.0 / fps);
    std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(frameLength));
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    ++ran;
    if (!runtime.Step(seconds)) break;
  }
  if (stopRequested) runtime.RequestQuit(), runtime.Step(0);
  std::printf("tessily: ran %ld frames in scene %s; no game is loaded yet\n", ran,
              runtime.ActiveScene().Name().c_str());
  return 0;
}
