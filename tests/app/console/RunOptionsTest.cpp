// The `tessily` command line: run by default, its options, help, and one-line reasons for the rest.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/console/RunOptions.h"

namespace {

using tv::app::RunOptions;

// Checks how command-line arguments and one environment variable become run options, and the exact
// reason given when they are refused. The list handed over starts at the first real argument, with
// no program name before it. A successful parse fills the options, while a refused one returns
// false and leaves its explanation in the reason. The environment is read in a second step on
// options already parsed, so that an explicit option can win over the variable.
bool Parse(std::vector<const char*> args, RunOptions& options, std::string& reason) {
  return RunOptions::Parse(static_cast<int>(args.size()), args.data(), options, reason);
}

TEST(RunOptionsTest, RunIsTheDefaultAndTakesItsOptions) {
  RunOptions options;
  std::string reason;
  ASSERT_TRUE(Parse({}, options, reason));
  EXPECT_EQ(options.command, RunOptions::Command::Run);
  EXPECT_EQ(options.frames, 60);
  EXPECT_EQ(options.framesPerSecond, 60);
  EXPECT_FALSE(options.script || options.server || options.seed || options.dataDir ||
               options.serverClockOffsetSeconds);

  // The seed is the largest unsigned 64-bit value, which would not fit a signed number. Zero
  // frames is accepted here, whereas the frame rate has to be at least 1.
  ASSERT_TRUE(Parse({"run", "--script", "play.txt", "--server", "https://game.example/api", "--frames", "0",
                     "--frames-per-second", "30", "--seed", "18446744073709551615", "--data-dir", "/tmp/d"},
                    options, reason))
      << reason;
  EXPECT_EQ(options.command, RunOptions::Command::Run);
  EXPECT_EQ(options.script, "play.txt");
  EXPECT_EQ(options.server, "https://game.example/api");
  EXPECT_EQ(options.frames, 0);
  EXPECT_EQ(options.framesPerSecond, 30);
  EXPECT_EQ(options.seed, 18446744073709551615u);
  EXPECT_EQ(options.dataDir, "/tmp/d");

  // A fresh object is used because the earlier one holds a server, and the clock offset and faults
  // belong to the embedded server only.
  RunOptions local;
  ASSERT_TRUE(Parse({"--server-clock-offset", "7200"}, local, reason)) << reason;
  EXPECT_EQ(local.serverClockOffsetSeconds, 7200);
  // The leading minus belongs to the value here and must not make it look like another option.
  ASSERT_TRUE(Parse({"--server-clock-offset", "-60"}, local, reason)) << reason;
  EXPECT_EQ(local.serverClockOffsetSeconds, -60);
  // Repeating this option adds to the list in the order given, and the texts are kept as typed.
  ASSERT_TRUE(Parse({"--server-fault", "69:reset", "--server-fault", "1x*:delay:200"}, local, reason))
      << reason;
  EXPECT_EQ(local.serverFaults, (std::vector<std::string>{"69:reset", "1x*:delay:200"}));

  RunOptions withoutCommand;
  ASSERT_TRUE(Parse({"--server", "http://127.0.0.1:9000/"}, withoutCommand, reason));
  EXPECT_EQ(withoutCommand.server, "http://127.0.0.1:9000/");
}

TEST(RunOptionsTest, HelpListsTheCommandsOptionsAndConsoleCommands) {
  // The first entry spells out its type so that the other braced lists become vectors as well.
  for (const std::vector<const char*>& args :
       {std::vector<const char*>{"--help"}, {"help"}, {"run", "--help"}}) {
    RunOptions options;
    std::string reason;
    ASSERT_TRUE(Parse(args, options, reason)) << args.front();
    EXPECT_EQ(options.command, RunOptions::Command::Help) << args.front();
  }
  const std::string help = RunOptions::HelpText();
  // The heading and "screen" are matched across the line break, so screen has to stay the first
  // console command listed.
  for (const char* part : {"  run ", "--script FILE", "--server URL", "--frames-per-second N", "--seed N",
                           "--data-dir DIR", "--server-clock-offset SECONDS", "TESSILY_SERVER_CLOCK_OFFSET",
                           "--server-fault ID[xCOUNT]:KIND[:ARG]", "garbage:empty|not-base64",
                           "console commands:\nscreen", "tap [--at] TARGET"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

TEST(RunOptionsTest, BadArgumentsGiveOneLineReasons) {
  // Each reason is compared as a whole, so any change in the wording of a message has to be made
  // here too. The offset 9223372036854775807 still fits a signed 64-bit number and is refused for
  // its range, while "2h" is refused as no whole number.
  const struct {
    std::vector<const char*> args;
    const char* reason;
  } cases[] = {
      {{"play"}, "unknown command \"play\""},
      {{"run", "--fast"}, "unknown option \"--fast\""},
      {{"run", "extra"}, "unknown option \"extra\""},
      {{"--script"}, "--script needs a value"},
      {{"--frames", "-1"}, "--frames needs a whole number of 0 or more, not \"-1\""},
      {{"--frames", "ten"}, "--frames needs a whole number of 0 or more, not \"ten\""},
      {{"--frames-per-second", "0"}, "--frames-per-second needs a whole number from 1 to 1000, not \"0\""},
      {{"--frames-per-second", "60.5"},
       "--frames-per-second needs a whole number from 1 to 1000, not \"60.5\""},
      {{"--seed", "-3"}, "--seed needs a whole number of 0 or more, not \"-3\""},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--server", "http://game.example/"},
       "--server http://game.example/: plain http to host 'game.example' refused: only 127.0.0.1, ::1 and "
       "localhost"},
      {{"help", "run"}, "help takes no arguments"},
      {{"--server-clock-offset", "2h"},
       "--server-clock-offset needs a whole number of seconds from -3153600000 to 3153600000, not \"2h\""},
      {{"--server-clock-offset", "9223372036854775807"},
       "--server-clock-offset needs a whole number of seconds from -3153600000 to 3153600000, not "
       "\"9223372036854775807\""},
      {{"--server-clock-offset", "60", "--server", "http://127.0.0.1:9000/"},
       "--server-clock-offset moves the clock of the embedded local game server, which --server does not "
       "use"},
      {{"--server-fault", "69:drop"},
       "--server-fault needs ID[xCOUNT]:KIND[:ARG] with KIND one of code:CODE[:MESSAGE], delay:MS, "
       "http:STATUS, reset, garbage:empty|not-base64|not-gzip|not-json, not \"69:drop\""},
      {{"--server-fault", "69x0:reset"},
       "--server-fault needs ID[xCOUNT]:KIND[:ARG] with KIND one of code:CODE[:MESSAGE], delay:MS, "
       "http:STATUS, reset, garbage:empty|not-base64|not-gzip|not-json, not \"69x0:reset\""},
      {{"--server", "http://127.0.0.1:9000/", "--server-fault", "69:reset"},
       "--server-fault sets a fault of the embedded local game server, which --server does not use"},
  };
  for (const auto& c : cases) {
    // New options and an empty reason for each case keep one refusal from colouring the next.
    RunOptions options;
    std::string reason;
    EXPECT_FALSE(Parse(c.args, options, reason)) << c.reason;
    EXPECT_EQ(reason, c.reason);
  }
}

TEST(RunOptionsTest, TheEnvironmentSetsTheServerClockOffsetThatNoOptionSets) {
  const auto environment = [](const char* value) {
    return [value](const char* name) {
      return std::string_view(name) == RunOptions::kServerClockOffsetVariable ? value : nullptr;
    };
  };
  // An empty reason marks a case that must succeed. An empty variable counts as unset, and with
  // "--server-clock-offset 60" the variable's 3600 is passed over, leaving 60. Help succeeds even
  // with the unreadable "soon".
  const struct {
    std::vector<const char*> args;
    const char* value;
    std::optional<int64_t> offset;
    const char* reason;
  } cases[] = {
      {{}, "3600", 3600, ""},
      {{}, nullptr, std::nullopt, ""},
      {{}, "", std::nullopt, ""},
      {{"--server-clock-offset", "60"}, "3600", 60, ""},
      {{},
       "soon",
       std::nullopt,
       "TESSILY_SERVER_CLOCK_OFFSET needs a whole number of seconds from -3153600000 to 3153600000, not "
       "\"soon\""},
      {{"--server", "http://127.0.0.1:9000/"},
       "60",
       std::nullopt,
       "TESSILY_SERVER_CLOCK_OFFSET moves the clock of the embedded local game server, which --server does "
       "not use"},
      {{"--help"}, "soon", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    RunOptions options;
    std::string reason;
    // Parsing has to succeed in every case, even with --server, because the clash with the
    // variable only shows once the environment is read.
    ASSERT_TRUE(Parse(c.args, options, reason)) << reason;
    // The call must return true exactly when the expected reason is empty.
    EXPECT_EQ(RunOptions::ReadEnvironment(environment(c.value), options, reason), *c.reason == 0)
        << (c.value ? c.value : "unset");
    EXPECT_EQ(reason, c.reason);
    // Checked after refusals too: a variable that is turned down must leave the offset unset.
    EXPECT_EQ(options.serverClockOffsetSeconds, c.offset) << (c.value ? c.value : "unset");
  }
}

}  // namespace
