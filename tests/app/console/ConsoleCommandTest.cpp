// The console's own commands: time (frames, wait, idle, what an action waits for and the toasts it
// raised), stop requests, log, help, quit, and lines it cannot read.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ConsoleTestSupport.h"
#include "app/console/Session.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/MessageQueue.h"
#include "engine/ui/Button.h"
#include "ui/UILitAlertWindow.h"

namespace console_test {
namespace {

// Feeds text lines to Execute and checks the returned output and flags, along with what happened
// in the runtime. Game time moves only by frames of 1/60 s, so results are exact: 0.5 s is 30
// frames, which after the first 5 makes 35. The settle tests hang work on a button's click and
// check that the tap returns only once that work is over. Tests that need a stop request, a fault
// handler or a log of their own build another console with changed options. The clock and log ring
// tests at the end do without the fixture.
TEST_F(ConsoleTest, FramesAndWaitAdvanceTheGameAtTheFrameRate) {
  const int64_t start = runtime().FrameCount();
  const double time = runtime().UnscaledTime();
  EXPECT_EQ(console.Execute("frames 5").output, "ran 5 frames\n");
  EXPECT_EQ(runtime().FrameCount(), start + 5);
  EXPECT_EQ(console.Execute("wait 0.5").output, "waited 0.5 s (30 frames)\n");
  EXPECT_EQ(runtime().FrameCount(), start + 35);
  EXPECT_NEAR(runtime().UnscaledTime() - time, 35.0 / 60, 1e-6);
  EXPECT_EQ(console.Execute("frames 0").output, "ran 0 frames\n");
}

// Covers the three outcomes of an idle wait: nothing to wait for, an opening that ends in time,
// and a limit that runs out first.
TEST_F(ConsoleTest, WaitUntilIdleEndsOnceTheOpeningHasFinished) {
  EXPECT_EQ(console.Execute("wait --until-idle").output, "idle after 0 frames\n");
  ui().ShowWindow("ConsolePopupWindow");
  ASSERT_FALSE(console.IsIdle()) << "the opening runs under the lock";
  const int64_t start = runtime().FrameCount();
  const tv::app::CommandResult result = console.Execute("wait --until-idle");
  EXPECT_TRUE(console.IsIdle());
  // The length of the opening is not fixed here, only bounded; the message must agree with the
  // frames really run.
  const int64_t ran = runtime().FrameCount() - start;
  EXPECT_GT(ran, 1);
  EXPECT_LT(ran, 60 * 10);
  EXPECT_EQ(result.output, "idle after " + std::to_string(ran) + " frames\n");

  // A limit shorter than the opening: not idle yet, and why.
  ui().HideWindow("ConsolePopupWindow");
  // Lets the closing finish, so that the next message names only what the new opening causes.
  console.RunUntilIdle(5);
  ui().ShowWindow("ConsolePopupWindow");
  EXPECT_EQ(console.Execute("wait 0.05 --until-idle").output,
            "not idle after 0.05 s (3 frames): 1 tween runs, the input lock is held\n");
}

// Starts the routines whose end an action waits for, or not.
class Chores : public engine::Behaviour {
 public:
  engine::Routine After(double seconds, std::function<void()> then) {
    co_await engine::WaitSeconds{seconds};
    then();
  }
  // The flag is read through the pointer at each check, so setting it later ends the wait.
  engine::Routine Until(const bool* done) {
    co_await engine::WaitUntil([done] { return *done; });
  }
};

// Opens the deck window and puts a Chores on its panel, so that a test can start routines, delayed
// calls and message handlers on a live object of the game.
class ConsoleSettleTest : public ConsoleTest {
 protected:
  ConsoleSettleTest() {
    Open("ConsoleDeckWindow");
    chores = Part("ConsoleDeckWindow", "Panel").AddComponent<Chores>();
  }
  // The first shown Star button's clicks.
  engine::Signal<>& FirstStar() {
    return Part("ConsoleDeckWindow", "Panel/Star").GetComponent<engine::Button>()->onClick;
  }
  tv::UILitAlertWindow& Toasts() { return *ui().GetWindow<tv::UILitAlertWindow>(); }

  Chores* chores = nullptr;
};

// Separates work that ends by itself, which holds up an action, from work that may go on forever,
// which must not. The repeating call and the open-ended routine started first keep running through
// the whole test and never show up in the reasons for not being idle.
TEST_F(ConsoleSettleTest, AnActionWaitsForTheRoutinesAndDelayedCallsThatEndByThemselves) {
  // A countdown and a routine waiting for the player never end by themselves: the window is idle.
  chores->InvokeRepeating(
      "countdown", [] {}, 1.0, 1.0);
  bool closed = false;
  chores->StartRoutine(chores->Until(&closed));
  EXPECT_EQ(console.Execute("wait --until-idle").output, "idle after 0 frames\n");

  // The pop-up opens 2 s, or 120 frames, after the click. The screen command that follows runs no
  // wait of its own, so it can only show the pop-up if the tap waited for it.
  FirstStar().Add([this] {
    chores->StartRoutine(chores->After(2.0, [this] { ui().ShowWindow("ConsolePopupWindow"); }));
  });
  const tv::app::CommandResult tap = console.Execute("tap Star[1]");
  EXPECT_TRUE(tap.ok) << tap.output;
  EXPECT_EQ(console.Execute("screen").output.rfind("ConsolePopupWindow (Top layer)\n", 0), 0u)
      << "the pop-up the routine opens 2 s after the tap";
  ui().HideWindow("ConsolePopupWindow");
  console.RunUntilIdle(5);

  // Both last 1 s, well beyond the 3 frames of the wait below, so each must be counted in its
  // message.
  chores->StartRoutine(chores->After(1.0, [] {}));
  chores->Invoke(
      "later", [] {}, 1.0);
  EXPECT_EQ(console.Execute("wait 0.05 --until-idle").output,
            "not idle after 0.05 s (3 frames): 1 routine runs, 1 delayed call is due\n");
  EXPECT_TRUE(console.Execute("wait --until-idle").ok);
  EXPECT_TRUE(console.IsIdle());

  // At most 10 s of game time.
  chores->StartRoutine(chores->After(60.0, [] {}));
  // The 60 s routine outlasts the limit, so the command gives up: 10 s make 600 frames, and the
  // count shows one more.
  EXPECT_EQ(console.Execute("back").output, "pressed the back key (601 frames)\n");
}

// Follows an answer through both stages in which it can be pending: as a message already posted
// with a delay, and as a plug-in call that has yet to post one.
TEST_F(ConsoleSettleTest, AnActionWaitsForThePlugInAnswersPostedToTheGame) {
  // A store's answer comes a frame after the call, as a message to a named object.
  std::vector<std::string> answers;
  // The messages below are addressed to "Panel", the object that carries this component, so they
  // arrive at this handler.
  chores->OnMessage("OnPurchaseFailCallback",
                    [&answers](const std::string& text) { answers.push_back(text); });
  auto& messages = runtime().Service<engine::MessageQueue>();
  FirstStar().Add([&] { messages.PostMessage("Panel", "OnPurchaseFailCallback", "6|error", 3); });
  const tv::app::CommandResult tap = console.Execute("tap Star[1]");
  EXPECT_TRUE(tap.ok) << tap.output;
  EXPECT_EQ(answers, std::vector<std::string>{"6|error"}) << "the tap settles once the answer is in";

  // The delay of 2 is spread over two waits. 0.01 s is 0.6 of a frame and runs as 1, which leaves
  // the answer due; the next wait needs 1 more frame to deliver it.
  messages.PostMessage("Panel", "OnPurchaseFailCallback", "1|cancel", 2);
  EXPECT_EQ(console.Execute("wait 0.01 --until-idle").output,
            "not idle after 0.01 s (1 frame): 1 plug-in answer is due\n");
  EXPECT_EQ(console.Execute("wait --until-idle").output, "idle after 1 frame\n");
  EXPECT_EQ(answers.size(), 2u);

  // The call itself runs on the plug-in's thread, which answers when it is done: the game is not idle
  // while a call waits for that thread or runs on it.
  auto& bridge = runtime().Service<engine::AndroidBridge>();
  // In manual mode a call stays queued until RunPendingUiTasks, which holds it under way for as
  // long as the test needs.
  bridge.SetUiThreadMode(engine::UiThreadMode::Manual);
  bridge.RunOnUiThread([&messages] { messages.PostMessage("Panel", "OnPurchaseFailCallback", "6|late", 1); });
  EXPECT_EQ(console.Execute("wait 0.05 --until-idle").output,
            "not idle after 0.05 s (3 frames): 1 plug-in call is under way\n");
  bridge.RunPendingUiTasks();
  // The call has run, but the message it posted still has its delay of 1 to go, hence one frame.
  EXPECT_EQ(console.Execute("wait --until-idle").output, "idle after 1 frame\n");
  EXPECT_EQ(answers.back(), "6|late");
  // Starts as true so that the final check fails if the call never ran.
  bool idleDuringCall = true;
  bridge.RunOnUiThread([&] { idleDuringCall = console.IsIdle(); });
  bridge.RunPendingUiTasks();
  EXPECT_FALSE(idleDuringCall);
}

// Checks which command a toast is reported with, and that the screen lists a toast only while it
// is showing.
TEST_F(ConsoleSettleTest, TheToastsAnActionRaisesEndItsOutputAndLiveOnesAreOnTheScreen) {
  FirstStar().Add([this] {
    Toasts().ShowWindow("Sold out", "Shop");
    // A list raises one toast per text, and an empty title is left out of the report together with
    // its colon.
    Toasts().ShowWindow(std::vector<std::string>{"Low tide", "High tide"}, "");
  });
  const std::string tapped = console.Execute("tap Star[1]").output;
  // The number of frames depends on how long the toasts last, so only the text before and after it
  // is compared.
  EXPECT_TRUE(tapped.starts_with("tapped ConsoleDeckWindow/Panel/Star[1] (")) << tapped;
  EXPECT_TRUE(
      tapped.ends_with(" frames)\ntoast \"Shop\": \"Sold out\"\ntoast \"Low tide\"\ntoast \"High tide\"\n"))
      << tapped;
  EXPECT_EQ(console.Execute("screen").output.find("toast"), std::string::npos) << "faded within the settle";

  // A toast raised outside a command is not the next command's, but the screen shows it while it lasts;
  // the toast window's own labels are not listed again.
  Toasts().ShowWindow("Welcome aboard", "Harbour");
  // The exact match shows that a toast raised between commands is not added to this one's output;
  // 30 frames are too few for it to fade.
  EXPECT_EQ(console.Execute("frames 30").output, "ran 30 frames\n");
  const std::string screen = console.Execute("screen").output;
  EXPECT_TRUE(screen.ends_with("toasts:\n  \"Harbour\": \"Welcome aboard\"\n")) << screen;
  // The first and last places found are the same, so the text is listed exactly once.
  EXPECT_EQ(screen.find("\"Welcome aboard\"\n"), screen.rfind("\"Welcome aboard\"\n")) << screen;
}

// The request turns true 30 frames from now, in the middle of an hour's wait. The wait must ask
// for it as it goes, report the 0.5 s it really ran, and end the session through the runtime's
// quit.
TEST_F(ConsoleTest, AStopRequestEndsAWaitAndTheSessionThroughTheGamesQuit) {
  int64_t stopAt = runtime().FrameCount() + 30;
  tv::app::ConsoleOptions options = TestOptions();
  options.stopRequested = [this, &stopAt] { return runtime().FrameCount() >= stopAt; };
  tv::app::Console stoppable(runtime(), options, ring);
  const tv::app::CommandResult wait = stoppable.Execute("wait 3600");
  EXPECT_TRUE(wait.ended);
  EXPECT_EQ(wait.output, "waited 0.5 s of 3600 s (30 frames)\nstop requested: the game has quit\n");
  EXPECT_TRUE(runtime().HasQuit());
  EXPECT_TRUE(stoppable.WasStopped());
  EXPECT_EQ(stoppable.Execute("screen").output, "the game has quit\n");
}

TEST_F(ConsoleTest, AStopRequestEndsAScriptWithTheCommandUnderWayOrBeforeTheNext) {
  bool stop = false;
  tv::app::ConsoleOptions options = TestOptions();
  options.stopRequested = [&stop] { return stop; };
  {
    tv::app::Console stoppable(runtime(), options, ring);
    ui().ShowWindow("ConsoleDeckWindow");
    // The click itself raises the request, so it arrives while the tap is under way. The tap still
    // reports its result, and the script's second line is never echoed.
    Part("ConsoleDeckWindow", "Panel/Star").GetComponent<engine::Button>()->onClick.Add([&stop] {
      stop = true;
    });
    std::istringstream script("tap Star[1]\nscreen\n");
    std::ostringstream out;
    // Ending on a stop request does not count as a failed script, so the result is 0.
    EXPECT_EQ(tv::app::Session::RunScript(stoppable, script, out), 0);
    EXPECT_EQ(out.str(),
              "> tap Star[1]\ntapped ConsoleDeckWindow/Panel/Star[1] (2 frames)\n"
              "stop requested: the game has quit\n");
    EXPECT_TRUE(runtime().HasQuit());
  }
  // Requested while no command ran: the next one runs nothing.
  engine::Runtime second;
  tv::app::Console waiting(second, options, nullptr);
  const tv::app::CommandResult screen = waiting.Execute("screen");
  EXPECT_TRUE(screen.ended);
  EXPECT_EQ(screen.output, "stop requested: the game has quit\n");
  EXPECT_TRUE(second.HasQuit());
}

TEST_F(ConsoleTest, MalformedLinesGiveOneLineAndRunNothing) {
  // Pairs each line with its whole message. Columns count from 1, so the quote in tap "Play stands
  // at 5. A range is quoted with its limits, and 1000001 is the first value above the upper one.
  // NaN has its own row because it compares false with both limits, so a check for "too small or
  // too large" would let it pass.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"dance", "unknown command \"dance\" (help lists the commands)"},
      {"\"screen\"", "unknown command \"screen\" (help lists the commands)"},
      {"tap \"Play", "a quote opened at column 5 is not closed"},
      {"frames x", "N must be a whole number from 0 to 1000000, not \"x\""},
      {"frames -1", "N must be a whole number from 0 to 1000000, not \"-1\""},
      {"frames 1.5", "N must be a whole number from 0 to 1000000, not \"1.5\""},
      {"frames 1000001", "N must be a whole number from 0 to 1000000, not \"1000001\""},
      {"frames", "usage: frames N"},
      {"wait", "usage: wait SECONDS | wait --until-idle [SECONDS]"},
      {"wait 1 2", "usage: wait SECONDS | wait --until-idle [SECONDS]"},
      {"wait soon", "SECONDS must be from 0 to 3600 s, not \"soon\""},
      {"wait -1", "SECONDS must be from 0 to 3600 s, not \"-1\""},
      {"wait nan", "SECONDS must be from 0 to 3600 s, not \"nan\""},
      {"wait 1e9", "SECONDS must be from 0 to 3600 s, not \"1e9\""},
      {"wait --until-idle x", "SECONDS must be from 0 to 3600 s, not \"x\""},
      {"log 0", "N must be a whole number above 0, not \"0\""},
      {"log many", "N must be a whole number above 0, not \"many\""},
      {"screen now", "usage: screen"},
      {"quit now", "usage: quit"},
      {"server fault", "usage: server fault ID[xCOUNT]:KIND[:ARG] | server saves"},
      {"server clock 60", "usage: server fault ID[xCOUNT]:KIND[:ARG] | server saves"},
      {"server fault 69:reset", "this run has no embedded local game server"},
  };
  for (const auto& c : cases) ExpectRefused(c.line, c.message);
  // The refused "quit now" in the table must not have asked the runtime to quit.
  EXPECT_FALSE(runtime().IsQuitRequested());
  // A line of blanks is no mistake: it succeeds and prints nothing.
  const tv::app::CommandResult empty = console.Execute("   ");
  EXPECT_TRUE(empty.ok);
  EXPECT_EQ(empty.output, "");
}

TEST_F(ConsoleTest, LogShowsTheLastLinesWithTheirLevels) {
  EXPECT_EQ(console.Execute("log").output, "the log is empty\n");
  for (int i = 1; i <= 25; ++i) ring->Write(engine::LogLevel::Info, "line " + std::to_string(i));
  ring->Write(engine::LogLevel::Warning, "low tide");
  ring->Write(engine::LogLevel::Error, "no ship");
  EXPECT_EQ(console.Execute("log 3").output, "[info] line 25\n[warning] low tide\n[error] no ship\n");
  const std::string twenty = console.Execute("log").output;
  EXPECT_TRUE(twenty.starts_with("[info] line 8\n")) << twenty;
  EXPECT_EQ(console.Execute("log 5000").output.rfind("[info] line 1\n", 0), 0u) << "all there is";

  tv::app::Console withoutLog(runtime(), TestOptions(), nullptr);
  EXPECT_EQ(withoutLog.Execute("log").output, "no log is kept in this session\n");
  EXPECT_EQ(withoutLog.Execute("log --errors").output, "no log is kept in this session\n");
}

// With room for 3 lines, the fifth one written pushes out "low tide" and "no ship". Two error
// lines are left to show, but the total still says 3, because it counts errors as they are
// written.
TEST_F(ConsoleTest, LogErrorsShowsTheErrorLinesKeptAndCountsEveryErrorLogged) {
  const auto small = std::make_shared<tv::app::LogRing>(3);
  tv::app::Console console(runtime(), TestOptions(), small);
  small->Write(engine::LogLevel::Warning, "low tide");
  EXPECT_EQ(console.Execute("log --errors").output, "the log holds no error\n");
  small->Write(engine::LogLevel::Error, "no ship");
  EXPECT_EQ(console.Execute("log --errors").output, "[error] no ship\nthe log holds 1 error\n");
  for (const char* line : {"no sail", "no crew"}) small->Write(engine::LogLevel::Error, line);
  small->Write(engine::LogLevel::Info, "ashore");
  EXPECT_EQ(console.Execute("log --errors").output,
            "[error] no sail\n[error] no crew\nthe log holds 3 errors\n")
      << "the first error has left the ring but still counts";
  EXPECT_EQ(console.Execute("log --errors 2").output, "usage: log [N] | log --errors\n");
}

// The newline put in front lets the first command match like the rest: each name must stand at the
// start of a line, not merely somewhere in a description.
TEST_F(ConsoleTest, HelpListsEveryCommand) {
  const std::string help = "\n" + console.Execute("help").output;
  for (const char* command :
       {"screen", "tap [--at] TARGET", "back", "type TARGET TEXT", "drag TARGET DX DY", "hold TARGET SECONDS",
        "wait SECONDS", "frames N", "status", "log [N] | log --errors", "debug list",
        "server fault ID[xCOUNT]:KIND[:ARG] | server saves", "expect TEXT", "expect-not TEXT", "help",
        "quit"})
    EXPECT_NE(help.find(std::string("\n") + command), std::string::npos) << command;
}

TEST_F(ConsoleTest, ServerFaultHandsTheFaultToTheRunsOwnServerAndSaysWhyOneIsRefused) {
  std::vector<std::string> faults;
  tv::app::ConsoleOptions options = TestOptions();
  // The handler's answer decides the result: an empty string means the fault was taken, and any
  // other text is printed as the reason for refusing it.
  options.serverFault = [&faults](std::string_view fault) -> std::string {
    if (fault == "69:bad") return "not a fault";
    faults.emplace_back(fault);
    return "";
  };
  tv::app::Console withServer(runtime(), options, nullptr);
  const int64_t frame = runtime().FrameCount();
  const tv::app::CommandResult set = withServer.Execute("server fault 69x2:code:500");
  EXPECT_TRUE(set.ok);
  EXPECT_EQ(set.output, "server fault 69x2:code:500 set\n");
  const tv::app::CommandResult refused = withServer.Execute("server fault 69:bad");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.output, "not a fault\n");
  // The handler receives the text after "server fault " as typed, count included, and the refused
  // fault is not among those kept.
  EXPECT_EQ(faults, std::vector<std::string>{"69x2:code:500"});
  EXPECT_EQ(runtime().FrameCount(), frame) << "the fault waits for the next command's frames";
}

// Later commands are answered but not run: they repeat that the game has quit and mark the session
// as ended.
TEST_F(ConsoleTest, QuitGoesThroughTheRuntimesQuitAndEndsTheSession) {
  const tv::app::CommandResult result = console.Execute("quit");
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.ended);
  EXPECT_TRUE(runtime().HasQuit());
  const tv::app::CommandResult after = console.Execute("screen");
  EXPECT_TRUE(after.ended);
  EXPECT_EQ(after.output, "the game has quit\n");
}

TEST(ConsoleClocksTest, StartAtTheSystemTimesWholeSecondAndMoveOnlyWithTheFrames) {
  const int64_t before = engine::SystemUtcClock().UnixMicroseconds();
  engine::RuntimeOptions options;
  options.clocks = tv::app::Console::StartClocks();
  engine::Runtime runtime(options);
  const engine::Clocks& clocks = runtime.GetClocks();
  const int64_t start = clocks.utc->UnixMicroseconds();
  // The start is cut to a whole second, so it may lie before the time just read: a reading of 5.7
  // s allows a start from 5.0 s. The next check only guards against a clock that is far off.
  EXPECT_GE(start, before - before % 1'000'000);
  EXPECT_LT(start - before, 60'000'000);
  EXPECT_EQ(start % 1'000'000, 0) << "the sub-second phase is the same on every run";
  const double monotonic = clocks.monotonic->Seconds();

  tv::app::Console console(runtime, TestOptions(), nullptr);
  EXPECT_EQ(console.Execute("wait 60").output, "waited 60 s (3600 frames)\n");
  EXPECT_NEAR(clocks.monotonic->Seconds() - monotonic, 60.0, 1e-6);
  // Whole microseconds per frame: a third of one each.
  EXPECT_NEAR(static_cast<double>(clocks.utc->UnixMicroseconds() - start), 60e6, 3600 / 3 + 1);
}

TEST(LogRingTest, KeepsTheLastLinesItIsGivenAsTheLogsSink) {
  auto ring = std::make_shared<tv::app::LogRing>();
  const auto previous = engine::Log::SetSink(ring);
  for (int i = 0; i < 1005; ++i) engine::Log::Info("line " + std::to_string(i));
  engine::Log::Error("last");
  engine::Log::SetSink(previous);
  engine::Log::Info("after");
  ASSERT_EQ(ring->Size(), 1000u);
  const auto lines = ring->Last(1000);
  EXPECT_EQ(lines.front(), (engine::LogEntry{engine::LogLevel::Info, "line 6"}));
  EXPECT_EQ(lines.back(), (engine::LogEntry{engine::LogLevel::Error, "last"}));
}

// The smaller ring drops "a" when "b" arrives, but the next sink has received both: passing on
// does not depend on what a ring keeps.
TEST(LogRingTest, PassesLinesOnToTheNextSink) {
  auto next = std::make_shared<tv::app::LogRing>(2);
  tv::app::LogRing ring(1, next);
  ring.Write(engine::LogLevel::Info, "a");
  ring.Write(engine::LogLevel::Warning, "b");
  EXPECT_EQ(ring.Last(5), (std::vector<engine::LogEntry>{{engine::LogLevel::Warning, "b"}}));
  EXPECT_EQ(next->Last(5),
            (std::vector<engine::LogEntry>{{engine::LogLevel::Info, "a"}, {engine::LogLevel::Warning, "b"}}));
}

}  // namespace
}  // namespace console_test

namespace console_test {
namespace {

// Text to look for is trimmed and loses its surrounding quotes, while blanks inside it stay. A
// failed check prints the output it searched, so a script's log shows what was there instead.
TEST_F(ConsoleTest, ExpectChecksTheLastCommandsOutputAndShowsItWhenTheCheckFails) {
  ASSERT_TRUE(console.Execute("frames 2").ok);
  struct Case {
    const char* line;
    bool ok;
    const char* output;
  };
  const Case cases[] = {
      {"expect ran 2 frames", true, "found \"ran 2 frames\"\n"},
      {"expect  2 frames  ", true, "found \"2 frames\"\n"},
      {"expect \"ran 2\"", true, "found \"ran 2\"\n"},
      {"expect-not ran 3", true, "not found \"ran 3\"\n"},
      {"expect ran 3", false, "the last output does not hold \"ran 3\":\nran 2 frames\n"},
      {"expect-not frames", false, "the last output holds \"frames\":\nran 2 frames\n"},
      {"expect", false, "usage: expect TEXT\n"},
  };
  // All of these checks search the same "ran 2 frames", although each prints something itself; a
  // check that replaced the last output would break the ones after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const tv::app::CommandResult result = console.Execute(c.line);
    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(result.output, c.output);
  }
  // The checks read the last other command, whatever checks ran since.
  ASSERT_TRUE(console.Execute("frames 1").ok);
  EXPECT_TRUE(console.Execute("expect ran 1 frame").ok);
}

}  // namespace
}  // namespace console_test
