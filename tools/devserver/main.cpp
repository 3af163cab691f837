// tessily-devserver: the local game server on 127.0.0.1 until SIGINT or SIGTERM.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/DeploymentSettings.h"
#include "devserver/DecimalText.h"
#include "devserver/DevServer.h"
#include "framework/DefaultLogHelper.h"
#include "framework/FrameworkLog.h"

namespace {

using tv::devserver::DevServer;
using tv::devserver::DevServerOptions;
using tv::devserver::FaultPlan;

// The port of the development endpoint in the shipped deployment settings.
constexpr int kDefaultPort = 8650;
constexpr const char* kDefaultSettings = "assets/deployment.json";

constexpr const char* kUsage =
    "usage: tessily-devserver [--port N] [--db PATH|:memory:] [--settings FILE]\n"
    "                         [--force-update] [--update-url TEXT] [--no-local-push] [--no-tester]\n"
    "                         [--clock-offset-ms N] [--fault ID[xCOUNT]:KIND[:ARG]]... [--order-script "
    "POLLS:STATE]...\n"
    "  faults: code:CODE[:MESSAGE]  delay:MS  http:STATUS  reset  "
    "garbage:empty|not-base64|not-gzip|not-json\n"
    "  COUNT is a number of requests or * for all; an order script settles one new order after POLLS\n"
    "  pending polls with STATE (1 paid, another number failed).\n";

// The clock offset, faults and order scripts stand beside the options because main can apply them
// only to a server that has started.
struct CommandLine {
  DevServerOptions options;
  std::string settingsPath = kDefaultSettings;
  std::optional<long long> clockOffsetMs;
  std::vector<FaultPlan::Parsed> faults;
  std::vector<tv::devserver::OrderScript> orderScripts;
};

// Gives none at the first flag or argument it cannot use, and main then prints the usage. A
// repeated single-value flag keeps the last value, while faults and order scripts add up in the
// order given.
std::optional<CommandLine> Parse(int argc, char** argv) {
  CommandLine line;
  line.options.port = kDefaultPort;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Moves the loop's own index on, so the argument is not read as a flag in the next round. It
    // must run at most once per flag.
    const auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (flag == "--force-update") {
      line.options.switches.forceUpdate = true;
      continue;
    }
    if (flag == "--no-local-push") {
      line.options.switches.enableAndroidLocalPush = false;
      continue;
    }
    if (flag == "--no-tester") {
      line.options.switches.tester = false;
      continue;
    }
    // Flags without an argument have to be handled above this line, or they would swallow the next
    // word or fail at the end of the line.
    const std::optional<std::string_view> argument = value();
    if (!argument) return std::nullopt;
    if (flag == "--port") {
      const std::optional<int> port = tv::devserver::ParseDecimal<int>(*argument);
      // 0 passes too; by socket convention it asks the system for a free port.
      if (!port || *port < 0 || *port > 65535) return std::nullopt;
      line.options.port = *port;
    } else if (flag == "--db") {
      line.options.database = std::string(*argument);
    } else if (flag == "--settings") {
      line.settingsPath = std::string(*argument);
    } else if (flag == "--update-url") {
      line.options.switches.updateUrl = std::string(*argument);
    } else if (flag == "--clock-offset-ms") {
      line.clockOffsetMs = tv::devserver::ParseDecimal<long long>(*argument);
      // An empty offset also stands for an absent flag, so without this test a mistyped number
      // would be ignored silently.
      if (!line.clockOffsetMs) return std::nullopt;
    } else if (flag == "--fault") {
      std::optional<FaultPlan::Parsed> fault = FaultPlan::ParseFault(*argument);
      if (!fault) return std::nullopt;
      line.faults.push_back(std::move(*fault));
    } else if (flag == "--order-script") {
      const std::optional<tv::devserver::OrderScript> script = FaultPlan::ParseOrderScript(*argument);
      if (!script) return std::nullopt;
      line.orderScripts.push_back(*script);
    } else {
      return std::nullopt;
    }
  }
  return line;
}

// None means that the file could not be opened; an empty file gives an empty text.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<CommandLine> line = Parse(argc, argv);
  if (!line) {
    std::fputs(kUsage, stderr);
    // 2 marks a bad command line, 1 below a server that did not start.
    return 2;
  }
  // The settings reader logs through the game's log facade.
  tv::FrameworkLog::SetLogHelper(std::make_shared<tv::DefaultLogHelper>());
  // A file that cannot be opened does not end the program here: the empty optional goes on to the
  // settings reader.
  const std::optional<std::string> settingsText = ReadFile(line->settingsPath);
  const tv::DeploymentSettings settings =
      tv::DeploymentSettings::Read(settingsText, &tv::DeploymentSettings::ProcessEnvironment);
  DevServerOptions options = DevServerOptions::FromSettings(settings);
  // The settings fill the options first and the command line then overrides these three. A new
  // flag stored in line->options has no effect until it is copied here as well.
  options.port = line->options.port;
  options.database = line->options.database;
  options.switches = line->options.switches;
  options.recordRequests = false;
  options.log = [](std::string_view text) {
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  };

  // Blocked here, so that every server thread inherits the mask and the signals wait for sigwait below.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // While SIGPIPE is blocked, a write to a connection the client has closed fails with an error
  // and does not end the process.
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  std::string error;
  std::unique_ptr<DevServer> server = DevServer::Start(std::move(options), &error);
  if (!server) {
    std::fprintf(stderr, "tessily-devserver: %s\n", error.c_str());
    return 1;
  }
  if (line->clockOffsetMs) server->SetClockOffset(std::chrono::milliseconds(*line->clockOffsetMs));
  for (const FaultPlan::Parsed& fault : line->faults)
    server->Faults().Add(fault.msgType, fault.action, fault.count);
  for (const tv::devserver::OrderScript& script : line->orderScripts) server->Faults().AddOrderScript(script);

  // Comes after the offset, faults and scripts are in place, and is flushed because stdout to a
  // pipe is buffered. A program that waits for this line can therefore send requests that already
  // meet them.
  std::printf("tessily-devserver: listening on %s\n", server->Url().c_str());
  std::fflush(stdout);
  // Removes SIGPIPE from the set to wait for, but not from the thread's mask. It stays blocked,
  // yet a pending one cannot end sigwait and stop the server.
  sigdelset(&signals, SIGPIPE);
  int received = 0;
  sigwait(&signals, &received);
  server->Stop();
  return 0;
}
