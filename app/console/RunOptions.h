#pragma once
// The `tessily` command line: a command (run, the default, or help) and the options of run.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv::app {

struct RunOptions {
  enum class Command { Run, Help };

  Command command = Command::Run;
  // Console commands to run instead of the prompt.
  std::optional<std::string> script;
  // The game server to use instead of the embedded local one.
  std::optional<std::string> server;
  // Frames run once the lobby is reached, before its windows are printed.
  int64_t frames = 60;
  int32_t framesPerSecond = 60;
  // The runtime's random seed; the system time when unset.
  std::optional<uint64_t> seed;
  // The user data folder of the run (TESSILY_DATA_DIR).
  std::optional<std::string> dataDir;
  // Seconds the embedded local game server's clock runs ahead of the system's (behind when negative), so
  // a later launch can find time passed on the server.
  std::optional<int64_t> serverClockOffsetSeconds;
  // The embedded local game server's faults from its start, in the form its program takes
  // ("ID[xCOUNT]:KIND[:ARG]"), in the order given.
  std::vector<std::string> serverFaults;

  // The environment variable that sets serverClockOffsetSeconds when no option does.
  static constexpr const char* kServerClockOffsetVariable = "TESSILY_SERVER_CLOCK_OFFSET";
  // The value of an environment variable, or null when it is not set.
  using Environment = std::function<const char*(const char* name)>;

  // Reads the arguments after the program name. False, with a one-line reason, for anything it does not
  // take: an unknown command or option, a missing or malformed value, a server URL the HTTP client
  // would refuse.
  static bool Parse(int argc, const char* const* argv, RunOptions& options, std::string& reason);
  // Fills what the options left unset from the environment. False, with a one-line reason, for a
  // malformed value or one that the options make pointless.
  static bool ReadEnvironment(const Environment& environment, RunOptions& options, std::string& reason);
  // Why a fault text is not one the local game server takes ("" when it is), as a line beginning with
  // `source`.
  static std::string FaultRefusal(std::string_view source, std::string_view fault);
  // The usage line.
  static std::string Usage();
  // What `tessily --help` prints: the usage, the commands and options, and the console's commands.
  static std::string HelpText();
};

}  // namespace tv::app
