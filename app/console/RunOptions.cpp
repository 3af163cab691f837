/*
 * Turns the arguments after the program name, and then the environment, into a filled RunOptions
 * or a one-line reason for refusing them. Parse goes first: ReadEnvironment looks at the command,
 * server and clock offset it stored, and takes an offset from the environment only where none was
 * given. Numbers go through ParseWhole and fault texts through FaultRefusal, and the first bad
 * value ends the parsing. Parse may have changed some options before it answers false, so they are
 * meant for use only after true.
 */
#include "app/console/RunOptions.h"

#include <charconv>
#include <string_view>

#include "app/console/Console.h"
#include "devserver/FaultPlan.h"
#include "engine/net/HttpClient.h"

namespace tv::app {
namespace {

constexpr int64_t kMaxFramesPerSecond = 1000;
// A century either way: far beyond any use, and well inside what the server's millisecond clock holds.
constexpr int64_t kMaxClockOffsetSeconds = 100LL * 365 * 24 * 60 * 60;

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// for "12x" stop points at the x and the answer is false. Empty text, a leading blank or plus sign
// and a number too big for T fail as well, and so does a minus sign when T is unsigned.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && stop == text.data() + text.size();
}

// Whole seconds, negative too.
bool ParseClockOffset(std::string_view text, std::optional<int64_t>& offset, std::string& reason,
                      std::string_view source) {
  int64_t seconds = 0;
  // The limit works out to 3153600000, which needs 64 bits: "-90" is stored as -90, while
  // "3153600001" is refused and leaves offset as it was.
  if (!ParseWhole(text, seconds) || seconds < -kMaxClockOffsetSeconds || seconds > kMaxClockOffsetSeconds) {
    reason = std::string(source) + " needs a whole number of seconds from -" +
             std::to_string(kMaxClockOffsetSeconds) + " to " + std::to_string(kMaxClockOffsetSeconds) +
             ", not \"" + std::string(text) + "\"";
    return false;
  }
  offset = seconds;
  return true;
}

constexpr std::string_view kClockOffsetOption = "--server-clock-offset";
constexpr std::string_view kFaultOption = "--server-fault";

std::string OnlyForTheLocalServer(std::string_view source, std::string_view what = "moves the clock of") {
  return std::string(source) + " " + std::string(what) +
         " the embedded local game server, which --server does not use";
}

}  // namespace

std::string RunOptions::Usage() {
  return "usage: tessily [run] [--script FILE] [--server URL] [--frames N] [--frames-per-second N] [--seed "
         "N] "
         "[--data-dir DIR] [--server-clock-offset SECONDS] [--server-fault ID[xCOUNT]:KIND[:ARG]]... | "
         "tessily "
         "--help";
}

std::string RunOptions::HelpText() {
  return Usage() +
         "\n\n"
         "commands:\n"
         "  run    boots the game to the lobby and plays it at the console (the default)\n"
         "  help   this text (also --help)\n"
         "\n"
         "options of run:\n"
         "  --script FILE            runs the console commands in FILE, echoing each; exits 1 at the first "
         "failure\n"
         "  --server URL             the game server to use instead of the embedded local one\n"
         "  --frames N               frames run in the lobby before its windows are printed (60)\n"
         "  --frames-per-second N    the console's frame rate (60)\n"
         "  --seed N                 the random seed, for runs that repeat\n"
         "  --data-dir DIR           the user data folder (TESSILY_DATA_DIR)\n"
         "  --server-clock-offset SECONDS\n"
         "                           runs the embedded local game server's clock that far ahead (behind\n"
         "                           when negative); also TESSILY_SERVER_CLOCK_OFFSET\n"
         "  --server-fault ID[xCOUNT]:KIND[:ARG]\n"
         "                           the embedded local game server misbehaves on the next COUNT (1; * for\n"
         "                           all) requests of message ID; may be given again. The kinds:\n"
         "                           " +
         std::string(devserver::FaultPlan::kFaultKinds) + "\n"
         "\n"
         "On a terminal run opens the console; elsewhere it prints the lobby and exits.\n"
         "\n"
         "console commands:\n" +
         Console::Help();
}

bool RunOptions::Parse(int argc, const char* const* argv, RunOptions& options, std::string& reason) {
  int i = 0;
  // Without arguments the options stay as they came in. A first argument that begins with a dash
  // and is no help word leaves i at 0, so the loop below reads it as an option.
  if (i < argc) {
    const std::string_view first = argv[i];
    if (first == "run") {
      ++i;
    } else if (first == "help" || first == "--help" || first == "-h") {
      options.command = Command::Help;
      // argc counts the help word itself, so more than 1 means that something follows it.
      if (argc > 1) {
        reason = "help takes no arguments";
        return false;
      }
      return true;
    } else if (!first.starts_with("-")) {
      reason = "unknown command \"" + std::string(first) + "\"";
      return false;
    }
  }
  for (; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name == "--help" || name == "-h") {
      // Help does not end the parsing here: the arguments after it are still checked, so "run
      // --help --seed x" fails over the seed.
      options.command = Command::Help;
      continue;
    }
    const bool known = name == "--script" || name == "--server" || name == "--frames" ||
                       name == "--frames-per-second" || name == "--seed" || name == "--data-dir" ||
                       name == kClockOffsetOption || name == kFaultOption;
    if (!known) {
      reason = "unknown option \"" + std::string(name) + "\"";
      return false;
    }
    if (i + 1 >= argc) {
      reason = std::string(name) + " needs a value";
      return false;
    }
    // The next argument is the value whatever it looks like: "--seed --frames" offers "--frames"
    // as the seed, which ParseWhole refuses. Stepping i here keeps the loop from reading the value
    // as an option.
    const std::string value = argv[++i];
    if (name == "--script") {
      options.script = value;
    } else if (name == "--server") {
      if (const std::string refusal = engine::HttpClient::Refusal(value); !refusal.empty()) {
        reason = "--server " + value + ": " + refusal;
        return false;
      }
      options.server = value;
    } else if (name == "--frames") {
      // The number lands in options before its range is checked, so "-5" leaves -5 there when this
      // fails.
      if (!ParseWhole(value, options.frames) || options.frames < 0) {
        reason = "--frames needs a whole number of 0 or more, not \"" + value + "\"";
        return false;
      }
    } else if (name == "--frames-per-second") {
      if (!ParseWhole(value, options.framesPerSecond) || options.framesPerSecond < 1 ||
          options.framesPerSecond > kMaxFramesPerSecond) {
        reason = "--frames-per-second needs a whole number from 1 to " + std::to_string(kMaxFramesPerSecond) +
                 ", not \"" + value + "\"";
        return false;
      }
    } else if (name == "--seed") {
      uint64_t seed = 0;
      if (!ParseWhole(value, seed)) {
        reason = "--seed needs a whole number of 0 or more, not \"" + value + "\"";
        return false;
      }
      options.seed = seed;
    } else if (name == kClockOffsetOption) {
      if (!ParseClockOffset(value, options.serverClockOffsetSeconds, reason, kClockOffsetOption))
        return false;
    } else if (name == kFaultOption) {
      // An empty answer means the fault is accepted. Faults add up when the option is repeated,
      // while the other options keep the last value given.
      reason = FaultRefusal(kFaultOption, value);
      if (!reason.empty()) return false;
      options.serverFaults.push_back(value);
    } else if (value.empty()) {
      // Only --data-dir is left by now. An option added to `known` needs its own branch above this
      // one, or its value would be taken as the data folder.
      reason = "--data-dir needs a folder";
      return false;
    } else {
      options.dataDir = value;
    }
  }
  // Checked after the loop because the two options may come in either order. Presence is what
  // counts, so even an offset of 0 is refused beside --server.
  if (options.server && options.serverClockOffsetSeconds) {
    reason = OnlyForTheLocalServer(kClockOffsetOption);
    return false;
  }
  if (options.server && !options.serverFaults.empty()) {
    reason = OnlyForTheLocalServer(kFaultOption, "sets a fault of");
    return false;
  }
  return true;
}

std::string RunOptions::FaultRefusal(std::string_view source, std::string_view fault) {
  if (devserver::FaultPlan::ParseFault(fault)) return "";
  return std::string(source) + " needs " + std::string(devserver::FaultPlan::kFaultForm) +
         " with KIND one of " + std::string(devserver::FaultPlan::kFaultKinds) + ", not \"" +
         std::string(fault) + "\"";
}

bool RunOptions::ReadEnvironment(const Environment& environment, RunOptions& options, std::string& reason) {
  // Returns before the variable is read, so a malformed value cannot turn a request for help into
  // a failure.
  if (options.command == Command::Help) return true;
  const char* offset = environment(kServerClockOffsetVariable);
  // An empty value counts as unset, as a shell's `NAME= tessily` means.
  if (!offset || !*offset || options.serverClockOffsetSeconds) return true;
  if (options.server) {
    reason = OnlyForTheLocalServer(kServerClockOffsetVariable);
    return false;
  }
  return ParseClockOffset(offset, options.serverClockOffsetSeconds, reason, kServerClockOffsetVariable);
}

}  // namespace tv::app
