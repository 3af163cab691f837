// The tessily executable: boots the game headless against the embedded local game server (or the one
// --server names), runs frames paced at the target frame rate until the lobby, then --frames N more, and
// then plays: on a terminal the console takes commands, --script runs them from a file, and anywhere
// else the lobby's screen is printed and the run ends.
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/BootObserver.h"
#include "app/GameTypes.h"
#if TV_DEBUG_TOOLS
#include "debug/DebugOptions.h"
#endif
#include "app/LocalGameServer.h"
#include "app/console/Console.h"
#include "app/console/LogRing.h"
#include "app/console/RunOptions.h"
#include "app/console/ScreenReader.h"
#include "app/console/Session.h"
#include "data/DataGameParam.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/SimulatedPlugin.h"

namespace {

constexpr const char* kStartScene = "Login";
constexpr const char* kPrompt = "tessily> ";
// Wall time the start-up may take before the run gives up.
constexpr std::chrono::seconds kLobbyTimeLimit{60};

// The shipped assets: TESSILY_ASSET_ROOT when set, else the source tree's assets folder.
std::string AssetRoot() {
  const char* fromEnvironment = std::getenv("TESSILY_ASSET_ROOT");
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return TV_DEFAULT_ASSET_ROOT;
}

// The stop signal that came, or 0.
volatile std::sig_atomic_t stopSignal = 0;

void OnSignal(int signal) {
  stopSignal = signal;
}

// Without restarting interrupted reads, so an interrupt at the prompt ends the input and the game quits
// as it does at the end of input. Every frame loop asks for a stop, and the game then quits through its
// own quit path, which saves its records.
void CatchStopSignals() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Steps frames of 1 / frames-per-second at that rate, each after the server requests and plug-in calls
// under way have ended (as the console does), so how long the machine takes changes neither the frames'
// lengths nor the frame an answer arrives on. Each step is followed by afterFrame; the loop ends when it
// answers true, after `limit` frames, at the deadline, on a signal or when the runtime quits. True when
// afterFrame ended it.
template <class AfterFrame>
bool RunPaced(engine::Runtime& runtime, int32_t framesPerSecond, long limit,
              std::chrono::steady_clock::time_point deadline, AfterFrame afterFrame) {
  using Clock = std::chrono::steady_clock;
  const double seconds = 1.0 / framesPerSecond;
  const auto frameLength =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  auto last = Clock::now();
  for (long ran = 0; ran < limit && !stopSignal && Clock::now() < deadline; ++ran) {
    std::this_thread::sleep_until(last + frameLength);
    tv::app::Console::AwaitOffLoopWork(runtime, [] { return stopSignal != 0; });
    last = Clock::now();
    if (!runtime.Step(seconds)) return false;
    if (afterFrame()) return true;
  }
  return false;
}

// The exit code of a run a stop signal ended, after a line naming the signal.
int StoppedBySignal() {
  std::printf("tessily: stopped by %s\n", stopSignal == SIGINT ? "SIGINT" : "SIGTERM");
  std::fflush(stdout);
  return 128 + stopSignal;
}

}  // namespace

int main(int argc, char** argv) {
  tv::app::RunOptions options;
  std::string reason;
  if (!tv::app::RunOptions::Parse(argc - 1, argv + 1, options, reason) ||
      !tv::app::RunOptions::ReadEnvironment([](const char* name) { return std::getenv(name); }, options,
                                            reason)) {
    std::fprintf(stderr, "tessily: %s; %s\n", reason.c_str(), tv::app::RunOptions::Usage().c_str());
    return 2;
  }
  if (options.command == tv::app::RunOptions::Command::Help) {
    std::fputs(tv::app::RunOptions::HelpText().c_str(), stdout);
    return 0;
  }
  std::ifstream script;
  if (options.script) {
    script.open(*options.script);
    if (!script) {
      std::fprintf(stderr, "tessily: cannot read the script %s; %s\n", options.script->c_str(),
                   tv::app::RunOptions::Usage().c_str());
      return 2;
    }
  }
  if (options.dataDir) setenv("TESSILY_DATA_DIR", options.dataDir->c_str(), 1);
  const bool terminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
  CatchStopSignals();

  // The console keeps the log; off a terminal every line still goes to stderr as well.
  const std::shared_ptr<engine::LogSink> stderrSink = engine::Log::SetSink(nullptr);
  const auto log =
      std::make_shared<tv::app::LogRing>(tv::app::LogRing::kDefaultCapacity, terminal ? nullptr : stderrSink);
  engine::Log::SetSink(log);

  const uint64_t seed = options.seed.value_or(
      static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  tv::app::RegisterGameTypes();
  // Runs as Android, so the game's plug-in calls reach the desktop simulation of the plug-in.
  engine::Runtime runtime({tv::app::Console::StartClocks(), seed, engine::PlatformKind::Android, "Boot"});
  runtime.Service<engine::AssetStore>().SetRoot(AssetRoot());
  engine::HttpClient::Install(runtime);
  engine::SimulatedPlugin::Install(runtime);
#if TV_DEBUG_TOOLS
  tv::debug::Install(runtime);
#endif

  std::unique_ptr<tv::app::LocalGameServer> localServer;
  if (options.server) {
    tv::DataGameParam::s_sLobbyUrl = *options.server;
  } else {
    const tv::app::LocalGameServer::Setup setup{
        .clockOffset = std::chrono::seconds(options.serverClockOffsetSeconds.value_or(0)),
        .faults = options.serverFaults};
    tv::app::LocalGameServer::Started local = tv::app::LocalGameServer::StartFor(runtime, setup);
    if (!local.error.empty()) {
      std::fprintf(stderr, "tessily: cannot start the local game server: %s\n", local.error.c_str());
      return 1;
    }
    localServer = std::move(local.server);
    if (!localServer && (options.serverClockOffsetSeconds || !options.serverFaults.empty())) {
      std::fprintf(
          stderr,
          "tessily: the server clock offset and faults need the embedded local game server, and %s is "
          "not a loopback http endpoint\n",
          tv::DataGameParam::GetLobbyUrl(runtime).c_str());
      return 2;
    }
    if (localServer) std::printf("tessily: local game server at %s\n", localServer->Url().c_str());
  }

  tv::app::BootObserver observer(
      stdout, terminal ? tv::app::BootObserver::Display::OneLine : tv::app::BootObserver::Display::Lines);
  observer.NoteStoredAccounts();
  if (!runtime.Service<engine::SceneLoader>().OpenScene(kStartScene)) {
    std::fprintf(stderr, "tessily: cannot open the start scene %s\n", kStartScene);
    return 1;
  }

  const auto deadline = std::chrono::steady_clock::now() + kLobbyTimeLimit;
  if (!RunPaced(runtime, options.framesPerSecond, LONG_MAX, deadline,
                [&] { return observer.AfterFrame(); })) {
    observer.PrintStopped();
    if (!runtime.HasQuit()) tv::app::Console::QuitRuntime(runtime, 1.0 / options.framesPerSecond);
    return stopSignal ? StoppedBySignal() : 1;
  }
  RunPaced(runtime, options.framesPerSecond, options.frames, std::chrono::steady_clock::time_point::max(),
           [] { return false; });
  observer.PrintLobbyReport();
  std::fflush(stdout);

  tv::app::ConsoleOptions consoleOptions{.framesPerSecond = options.framesPerSecond,
                                         .stopRequested = [] { return stopSignal != 0; }};
  if (localServer) {
    consoleOptions.serverFault = [server = localServer.get()](std::string_view fault) {
      std::string refusal = tv::app::RunOptions::FaultRefusal("server fault", fault);
      if (refusal.empty()) server->AddFault(fault);
      return refusal;
    };
    consoleOptions.serverSaves = [server = localServer.get()](int32_t userId) {
      return server->Saves(userId);
    };
  }
  tv::app::Console console(runtime, std::move(consoleOptions), log);
  console.RunUntilIdle(tv::app::Console::kSettleSeconds);
  int code = 0;
  if (console.HasEnded()) {
    code = console.WasStopped() ? 0 : 1;
  } else if (options.script) {
    code = tv::app::Session::RunScript(console, script, std::cout);
  } else if (terminal) {
    std::cout << "type help for the commands\n";
    code = tv::app::Session::RunInteractive(console, std::cin, std::cout, kPrompt);
  } else {
    std::cout << tv::app::ScreenReader::Describe() << std::flush;
    code = console.Execute("quit").ok ? 0 : 1;
  }
  return console.WasStopped() ? StoppedBySignal() : code;
}
