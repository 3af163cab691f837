/*
 * Executes one text command per call against a running game and returns the text to print, along
 * with whether it worked and whether the game has ended. Execute splits the line into tokens,
 * Dispatch picks the command's method, and Finish adds the toasts and the end notice. Commands
 * that act on a control find it through TargetFinder, inject input and advance the game through
 * RunFrames, where stop requests and new toasts are picked up as well. Two pieces of state link
 * the calls: lastOutput_, which the expect commands search, and ended_, after which commands are
 * refused.
 */
#include "app/console/Console.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/console/ScreenReader.h"
#include "app/console/StatusReader.h"
#include "app/console/TargetFinder.h"
#include "data/DataCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/MessageQueue.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputInjector.h"
#include "framework/EventComponent.h"
#include "net/HttpMsgReq.h"
#include "net/SimpleMsgDispatchCenter.h"
#include "ui/LockWindow.h"
#include "ui/UI.h"

#if TV_DEBUG_TOOLS
#include "engine/debug/DebugConsole.h"
#endif

namespace tv::app {
namespace {

struct CommandInfo {
  const char* name;
  const char* usage;
  const char* summary;
};

// A row makes Execute accept the name, but Dispatch needs a branch for it too: a name listed only
// here falls through to the help text there. The two expect commands are the exception, since
// Execute handles them before Dispatch.
constexpr CommandInfo kCommands[] = {
    {"screen", "screen", "the visible windows, top first, with their labels and controls"},
    {"tap", "tap [--at] TARGET",
     "taps the centre of TARGET: a path (Window/child/...) or a control as screen names it; with --at the "
     "touch lands there whatever lies in front, and says what took it"},
    {"back", "back", "presses the back key"},
    {"type", "type TARGET TEXT", "enters TEXT into the input field TARGET (quote it to keep blanks)"},
    {"drag", "drag TARGET DX DY", "drags from TARGET's centre by DX, DY screen pixels (y up)"},
    {"hold", "hold TARGET SECONDS", "presses TARGET and lets go after SECONDS"},
    {"wait", "wait SECONDS | wait --until-idle [SECONDS]",
     "runs the game for SECONDS, or until it is idle (at most 10 s unless given)"},
    {"frames", "frames N", "runs N frames"},
    {"status", "status [--memory]",
     "the player: user, captain, level, currencies, bag, crew, stage, guide record, procedure; with --memory "
     "the game's peak and current resident memory instead"},
    {"log", "log [N] | log --errors",
     "the last N log lines (20 unless given), or the error lines kept and how many errors were logged in "
     "all"},
    {"debug", "debug list [CATEGORY] | get NAME | set NAME VALUE | press NAME | outcome NAME [VALUE]",
     "the debug options (NAME: a name or its list number) and the simulated platform's outcomes; changed "
     "values print as NAME = value"},
    {"server", "server fault ID[xCOUNT]:KIND[:ARG] | server saves",
     "the embedded local game server misbehaves on the next COUNT (1; * for all) requests of message ID "
     "(tessily --help lists the kinds); its copies of the player's save records beside the device's"},
    {"expect", "expect TEXT", "fails unless the last command's output holds TEXT (the rest of the line)"},
    {"expect-not", "expect-not TEXT", "fails when the last command's output holds TEXT"},
    {"help", "help", "this list"},
    {"quit", "quit", "quits the game, which saves its records"},
};

const CommandInfo* FindCommand(std::string_view name) {
  for (const CommandInfo& command : kCommands)
    if (name == command.name) return &command;
  return nullptr;
}

CommandResult Ok(std::string line) {
  return {true, false, std::move(line) + "\n"};
}

CommandResult Fail(std::string line) {
  return {false, false, std::move(line) + "\n"};
}

// The name has to be one from kCommands, because the lookup's result is used without a null test.
CommandResult Usage(std::string_view name) {
  return Fail(std::string("usage: ") + FindCommand(name)->usage);
}

// A finite decimal number, the whole token.
bool ParseNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && std::isfinite(value);
}

// Takes a whole decimal number and leaves its range to the caller: "-3" passes, while "3.5" and a
// number too large for 64 bits do not.
bool ParseCount(const std::string& text, int64_t& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

CommandResult BadNumber(std::string_view what, const std::string& text, std::string_view expected) {
  return Fail(std::string(what) + " must be " + std::string(expected) + ", not " + ScreenReader::Quote(text));
}

std::string FramesText(int64_t frames) {
  return std::to_string(frames) + (frames == 1 ? " frame" : " frames");
}

std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

}  // namespace

Console::Console(engine::Runtime& runtime, ConsoleOptions options, std::shared_ptr<const LogRing> log)
    : runtime_(runtime),
      fps_(options.framesPerSecond > 0 ? options.framesPerSecond : 60),
      options_(std::move(options)),
      log_(std::move(log)) {
  // The toasts already up were raised before the console began.
  NoteToasts();
  raisedToasts_.clear();
}

// Both clocks are manual ones, so game time does not follow the machine's clock after this point;
// only the UTC start value is read from the system.
engine::Clocks Console::StartClocks() {
  engine::Clocks clocks;
  clocks.monotonic = std::make_shared<engine::ManualMonotonicClock>(0.0);
  // From a whole second, so the game's sub-second phase is the same on every run.
  const int64_t now = engine::SystemUtcClock().UnixMicroseconds();
  clocks.utc = std::make_shared<engine::ManualUtcClock>(now - now % 1'000'000);
  return clocks;
}

std::string Console::Help() {
  size_t width = 0;
  for (const CommandInfo& command : kCommands)
    width = std::max(width, std::string_view(command.usage).size());
  std::string out;
  for (const CommandInfo& command : kCommands) {
    std::string usage = command.usage;
    usage.resize(width, ' ');
    out += usage + "  " + command.summary + "\n";
  }
  return out;
}

// Splits at blanks and tabs, with double quotes holding a token together. Each token keeps its
// start offset and whether it was quoted, because commands that take free text cut it from the
// original line instead of rejoining tokens. False means an unclosed quote, with the tokens before
// it already in the list.
bool Console::Tokenize(std::string_view line, Args& tokens, std::string& error) {
  size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) return true;
    // Only a quote at the token's start opens a quoted one; in a bare word such as a"b it is an
    // ordinary character.
    Token token{"", i, line[i] == '"'};
    if (!token.quoted) {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') token.text += line[i++];
      tokens.push_back(std::move(token));
      continue;
    }
    ++i;
    bool closed = false;
    while (i < line.size()) {
      const char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      // Inside quotes \n becomes a newline and a backslash before another character yields that
      // character, which is how a quote or a backslash gets into the text.
      if (c == '\\' && i < line.size()) {
        const char next = line[i++];
        token.text += next == 'n' ? '\n' : next;
      } else {
        token.text += c;
      }
    }
    if (!closed) {
      error = "a quote opened at column " + std::to_string(token.begin + 1) + " is not closed";
      return false;
    }
    tokens.push_back(std::move(token));
  }
}

// The checks for a stop request and an ended game come before the parsing, so a command arriving
// then is not carried out. A blank line, a quote error and an unknown name return early and leave
// lastOutput_ alone, so a later expect still searches the output of the last dispatched command.
CommandResult Console::Execute(std::string_view line) {
  // Only what this command raises is its own.
  NoteToasts();
  raisedToasts_.clear();
  if (!ended_ && StopIfRequested()) return Finish({});
  if (ended_) return {false, true, "the game has quit\n"};
  Args tokens;
  std::string error;
  if (!Tokenize(line, tokens, error)) return Fail(error);
  if (tokens.empty()) return {};
  const std::string name = tokens.front().text;
  const Args args(tokens.begin() + 1, tokens.end());
  if (tokens.front().quoted || !FindCommand(name))
    return Fail("unknown command " + ScreenReader::Quote(name) + " (help lists the commands)");
  // Handled before Dispatch so that its own result does not replace lastOutput_: several expects
  // in a row test the same output.
  if (name == "expect" || name == "expect-not") return Expect(name == "expect", args, line);
  CommandResult result = Dispatch(name, args, line);
#if TV_DEBUG_TOOLS
  // Values the options changed behind the command's back print after it.
  if (auto* debugConsole = runtime_.FindService<engine::DebugConsole>())
    for (const std::string& change : debugConsole->TakeChangeLines()) result.output += change + "\n";
#endif
  // Stored after Finish and the change lines, so expect can also find toasts and changed debug
  // values.
  lastOutput_ = result.output;
  return result;
}

// One method serves both commands: it succeeds when whether the text was found equals what the
// name asks for. A failure repeats the searched output, so the reader sees what was there instead.
CommandResult Console::Expect(bool present, const Args& args, std::string_view line) {
  const char* name = present ? "expect" : "expect-not";
  if (args.empty()) return Usage(name);
  // The text is the rest of the line as written, or one quoted token.
  std::string text =
      args.size() == 1 && args[0].quoted ? args[0].text : std::string(line.substr(args[0].begin));
  // Blanks at the line's end are dropped from unquoted text; a single quoted token keeps its own.
  // With a quoted first word and more after it, the quotes are part of the text.
  if (!args[0].quoted || args.size() > 1) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  }
  const bool holds = lastOutput_.find(text) != std::string::npos;
  if (holds == present) return Ok(std::string(present ? "found " : "not found ") + ScreenReader::Quote(text));
  std::string output = std::string(present ? "the last output does not hold " : "the last output holds ") +
                       ScreenReader::Quote(text) + ":\n" + lastOutput_;
  if (output.back() != '\n') output += "\n";
  return {false, false, output};
}

// Commands that may advance the game go through Finish, which reports toasts and a game that
// ended; screen, status, log and server run no frames and skip it, and quit builds its own ending.
// Execute has already checked the name, so what is left at the bottom is help.
CommandResult Console::Dispatch(const std::string& name, const Args& args, std::string_view line) {
  if (name == "screen") return Screen(args);
  if (name == "tap") return Finish(Tap(args));
  if (name == "back") return Finish(Back(args));
  if (name == "type") return Finish(Type(args, line));
  if (name == "drag") return Finish(Drag(args));
  if (name == "hold") return Finish(Hold(args));
  if (name == "wait") return Finish(Wait(args));
  if (name == "frames") return Finish(Frames(args));
  if (name == "status") return Status(args);
  if (name == "log") return Log(args);
  if (name == "quit") return Quit(args);
  if (name == "debug") return Finish(Debug(args, line));
  if (name == "server") return Server(args);
  if (!args.empty()) return Usage("help");
  return {true, false, Help()};
}

// Toasts come out in the order they were noted, ahead of the end notice. Clearing the list keeps a
// toast from being reported twice.
CommandResult Console::Finish(CommandResult result) {
  for (const std::string& toast : raisedToasts_) result.output += "toast " + toast + "\n";
  raisedToasts_.clear();
  if (ended_) {
    result.ended = true;
    result.output += stopped_ ? "stop requested: the game has quit\n" : "the game has quit\n";
  }
  return result;
}

bool Console::QuitRuntime(engine::Runtime& runtime, double frameSeconds) {
  runtime.RequestQuit();
  // The quit completes in the next frame; a few more cover a game that asks for one.
  for (int64_t i = 0; i < kQuitFrames && !runtime.HasQuit(); ++i) runtime.Step(frameSeconds);
  return runtime.HasQuit();
}

bool Console::QuitGame() {
  if (QuitRuntime(runtime_, 1.0 / fps_)) ended_ = true;
  return ended_;
}

// Answers true once at most: stopped_ makes further calls return false, so loops have to test
// ended_ as well. Without a stopRequested callback there is nothing to ask and the game runs on.
bool Console::StopIfRequested() {
  if (stopped_ || !options_.stopRequested || !options_.stopRequested()) return false;
  stopped_ = true;
  QuitGame();
  // The game is over whether or not its quit completed.
  ended_ = true;
  return true;
}

// Compares the toasts on screen with those of the previous call and records the text of the new
// ones. With A known and A and B showing, B is recorded and both are kept for next time. A toast
// that has gone is forgotten, so it counts as new when it shows again.
void Console::NoteToasts() {
  std::vector<engine::Ref<tv::UILitAlertItem>> live;
  for (tv::UILitAlertItem* toast : ScreenReader::Toasts()) {
    const engine::Ref<tv::UILitAlertItem> ref(toast);
    if (std::find(toasts_.begin(), toasts_.end(), ref) == toasts_.end())
      raisedToasts_.push_back(ScreenReader::ToastText(*toast));
    live.push_back(ref);
  }
  toasts_ = std::move(live);
}

// ------------------------------------------------------------------------------------- frames

size_t Console::ServerAnswersAwaited() const {
  const size_t pending = tv::HttpMsgReq::GetTable(runtime_).m_dicSendReqMsg.size();
  // A request parked after its time-out keeps its entry while the alert asks the player to retry or give
  // up: no answer comes until then.
  const tv::SimpleMsgDispatchCenter* pump = tv::SimpleMsgDispatchCenter::instance;
  const tv::HttpClientDispatcher* transport = pump ? pump->GetHttpDispatcher() : nullptr;
  const size_t parked = transport ? transport->TimeOutCount() : 0;
  // The test keeps the unsigned difference from wrapping round: 3 pending with 1 parked gives 2,
  // and more parked than pending gives 0.
  return pending > parked ? pending - parked : 0;
}

bool Console::AwaitingServer() const {
  return ServerAnswersAwaited() > 0;
}

int32_t Console::QueuedEvents() {
  // A fired event is delivered at the next event pass: until then its handlers' work is still to come.
  return tv::EventComponent::instance ? tv::EventComponent::instance->EventCount() : 0;
}

size_t Console::PlugInCallsUnderWay() const {
  const auto* bridge = runtime_.FindService<engine::AndroidBridge>();
  return bridge ? bridge->UnfinishedUiTaskCount() : 0;
}

// Waits in real time while no frame runs, so that the real duration of requests and plug-in calls
// is not turned into extra game frames. It returns when both kinds have ended, on a stop request
// or at the deadline, and does not say which.
void Console::AwaitOffLoopWork(engine::Runtime& runtime, const std::function<bool()>& stopRequested) {
  // Slices, so a stop request is still seen within a frame's length or so.
  constexpr auto kSlice = std::chrono::milliseconds(20);
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(kOffLoopWaitSeconds));
  auto* http = dynamic_cast<engine::HttpClient*>(runtime.FindService<engine::IHttpClient>());
  const auto* bridge = runtime.FindService<engine::AndroidBridge>();
  while (std::chrono::steady_clock::now() < deadline) {
    const bool requestsEnded = !http || http->WaitForRunningRequests(kSlice);
    const bool callsEnded = !bridge || bridge->WaitForUiTasks(kSlice);
    if ((requestsEnded && callsEnded) || (stopRequested && stopRequested())) return;
  }
}

size_t Console::PlugInAnswersDue() const {
  const auto* messages = runtime_.FindService<engine::MessageQueue>();
  return messages ? messages->PendingCount() : 0;
}

// Busy names a reason for each condition tested here. A new condition belongs in both, or wait
// --until-idle would report that the game is not idle and give no reason.
bool Console::IsIdle() const {
  if (engine::TweenManager::Of(runtime_).SelfEndingCount() > 0) return false;
  if (runtime_.SelfEndingRoutineCount() > 0 || runtime_.SelfEndingInvokeCount() > 0) return false;
  if (tv::LockWindow::instance && !tv::LockWindow::instance->lockSet.empty()) return false;
  if (QueuedEvents() > 0 || PlugInCallsUnderWay() > 0 || PlugInAnswersDue() > 0) return false;
  return !AwaitingServer();
}

// Joins the reasons with commas: two tweens and one queued event read "2 tweens run, 1 event waits
// for delivery". An idle game gives an empty text.
std::string Console::Busy() const {
  std::vector<std::string> reasons;
  if (const size_t tweens = engine::TweenManager::Of(runtime_).SelfEndingCount())
    reasons.push_back(std::to_string(tweens) + (tweens == 1 ? " tween runs" : " tweens run"));
  if (const size_t routines = runtime_.SelfEndingRoutineCount())
    reasons.push_back(std::to_string(routines) + (routines == 1 ? " routine runs" : " routines run"));
  if (const size_t invokes = runtime_.SelfEndingInvokeCount())
    reasons.push_back(std::to_string(invokes) +
                      (invokes == 1 ? " delayed call is due" : " delayed calls are due"));
  if (tv::LockWindow::instance && !tv::LockWindow::instance->lockSet.empty())
    reasons.push_back("the input lock is held");
  if (const int32_t queued = QueuedEvents())
    reasons.push_back(std::to_string(queued) + (queued == 1 ? " event waits" : " events wait") +
                      " for delivery");
  if (const size_t calls = PlugInCallsUnderWay())
    reasons.push_back(std::to_string(calls) +
                      (calls == 1 ? " plug-in call is under way" : " plug-in calls are under way"));
  if (const size_t due = PlugInAnswersDue())
    reasons.push_back(std::to_string(due) +
                      (due == 1 ? " plug-in answer is due" : " plug-in answers are due"));
  if (const size_t pending = ServerAnswersAwaited())
    reasons.push_back(std::to_string(pending) + (pending == 1 ? " server answer is" : " server answers are") +
                      " awaited");
  std::string out;
  for (size_t i = 0; i < reasons.size(); ++i) out += (i ? ", " : "") + reasons[i];
  return out;
}

// Advances the game by at most count frames and returns how many ran, fewer when the game ends or
// a stop is requested. The frames spent on the quit after a stop request are not counted.
int64_t Console::RunFrames(int64_t count) {
  const double frame = 1.0 / fps_;
  int64_t ran = 0;
  while (ran < count && !ended_ && !StopIfRequested()) {
    if (options_.awaitOffLoopWork) AwaitOffLoopWork(runtime_, options_.stopRequested);
    ++ran;
    if (!runtime_.Step(frame)) ended_ = true;
    // Looked for after each frame, since a toast may be gone again by the end of the command.
    NoteToasts();
  }
  return ran;
}

// Idleness is tested before each frame, so a game that is idle already runs none. Frames go one at
// a time in order to stop as soon as the game is idle; at 60 frames a second a limit of 10 s is
// 600 frames.
int64_t Console::RunUntilIdle(double maxSeconds) {
  const int64_t limit = SecondsToFrames(maxSeconds);
  int64_t ran = 0;
  // Asked even when the game is idle already.
  if (StopIfRequested()) return ran;
  while (ran < limit && !ended_ && !IsIdle()) ran += RunFrames(1);
  return ran;
}

// Rounds to the nearest frame: at 60 frames a second 0.51 s is 30.6 and gives 31, and 0.005 s
// gives 0.
int64_t Console::SecondsToFrames(double seconds) const {
  return static_cast<int64_t>(std::llround(seconds * fps_));
}

// ------------------------------------------------------------------------------------- commands

CommandResult Console::Screen(const Args& args) {
  if (!args.empty()) return Usage("screen");
  return {true, false, ScreenReader::Describe()};
}

// The touch goes to the target's point even when something covers it, and the cover decides the
// answer afterwards: without --at that is a failure, with it a success that names what took the
// touch.
CommandResult Console::Tap(const Args& args) {
  const bool at = !args.empty() && args[0].text == "--at" && !args[0].quoted;
  if (args.size() != (at ? 2u : 1u)) return Usage("tap");
  const TargetFinder::Aim aim = TargetFinder::Take(runtime_, args.back().text);
  if (!aim.error.empty()) return Fail(aim.error);
  engine::InputInjector(runtime_).Tap(aim.point);
  const int64_t frames = RunFrames(2) + Settle();
  if (at) {
    const std::string takenBy = aim.coveredBy.empty() ? aim.path : aim.coveredBy;
    return Ok("tapped at " + aim.path + ", taken by " + takenBy + " (" + FramesText(frames) + ")");
  }
  if (!aim.coveredBy.empty())
    return Fail("the tap on " + aim.path + " hit " + aim.coveredBy + " instead (" + FramesText(frames) + ")");
  return Ok("tapped " + aim.path + " (" + FramesText(frames) + ")");
}

CommandResult Console::Back(const Args& args) {
  if (!args.empty()) return Usage("back");
  // In the login scene the key is not sent and no frame runs, yet the command succeeds and says
  // so.
  if (runtime_.ActiveScene().Name() == tv::UI::kLoginScene)
    return Ok("the back key does nothing in the " + std::string(tv::UI::kLoginScene) + " scene");
  engine::InputInjector(runtime_).BackKey();
  const int64_t frames = RunFrames(1) + Settle();
  return Ok("pressed the back key (" + FramesText(frames) + ")");
}

// The field, its state and a possible cover are checked before EnterText, so a command refused for
// one of them has entered nothing.
CommandResult Console::Type(const Args& args, std::string_view line) {
  if (args.size() < 2) return Usage("type");
  // The text is the rest of the line as written, or one quoted token.
  std::string text =
      args.size() == 2 && args[1].quoted ? args[1].text : std::string(line.substr(args[1].begin));
  // type Name "Ann Lee" enters the words without the quotes, while unquoted text keeps its inner
  // blanks as written and loses only those at the end.
  if (!args[1].quoted || args.size() > 2) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  }
  const TargetFinder::Aim aim = TargetFinder::Take(runtime_, args[0].text);
  if (!aim.error.empty()) return Fail(aim.error);
  engine::InputField* field = aim.object->GetComponent<engine::InputField>();
  if (!field) field = aim.object->FindComponentBelow<engine::InputField>();
  if (!field || !field->IsActiveAndEnabled()) return Fail(aim.path + " is no input field");
  if (!field->IsInteractable()) return Fail(aim.path + " is not interactable, so nothing was typed");
  // EnterText is given the field and not a point on the screen, so the cover has to be tested
  // here.
  if (!aim.coveredBy.empty())
    return Fail(aim.path + " is covered by " + aim.coveredBy + ", so nothing was typed");
  // The frames below may destroy the field, so the raw pointer is not used after them; kept is
  // tested instead before the text is read back.
  const engine::Ref<engine::InputField> kept(field);
  engine::InputInjector(runtime_).EnterText(*field, text);
  const int64_t frames = RunFrames(1) + Settle();
  const std::string reads = kept ? ", which now reads " + ScreenReader::Quote(kept->GetText()) : "";
  return Ok("typed into " + aim.path + reads + " (" + FramesText(frames) + ")");
}

CommandResult Console::Drag(const Args& args) {
  if (args.size() != 3) return Usage("drag");
  double dx = 0;
  double dy = 0;
  if (!ParseNumber(args[1].text, dx)) return BadNumber("DX", args[1].text, "a number of pixels");
  if (!ParseNumber(args[2].text, dy)) return BadNumber("DY", args[2].text, "a number of pixels");
  const TargetFinder::Aim aim = TargetFinder::Take(runtime_, args[0].text);
  if (!aim.error.empty()) return Fail(aim.error);
  const engine::Vector2 to{aim.point.x + static_cast<float>(dx), aim.point.y + static_cast<float>(dy)};
  engine::InputInjector(runtime_).Drag(aim.point, to, kDragFrames);
  const int64_t frames = RunFrames(kDragFrames + 2) + Settle();
  if (!aim.coveredBy.empty())
    return Fail("the drag from " + aim.path + " started on " + aim.coveredBy + " instead (" +
                FramesText(frames) + ")");
  return Ok("dragged " + aim.path + " by (" + args[1].text + ", " + args[2].text + ") (" +
            FramesText(frames) + ")");
}

CommandResult Console::Hold(const Args& args) {
  if (args.size() != 2) return Usage("hold");
  double seconds = 0;
  if (!ParseNumber(args[1].text, seconds) || seconds <= 0 || seconds > kMaxHoldSeconds)
    return BadNumber("SECONDS", args[1].text, "above 0 and at most " + SecondsText(kMaxHoldSeconds));
  const TargetFinder::Aim aim = TargetFinder::Take(runtime_, args[0].text);
  if (!aim.error.empty()) return Fail(aim.error);
  engine::InputInjector injector(runtime_);
  injector.Press(0, aim.point);
  // At least one frame lies between press and release: 0.005 s at 60 frames a second rounds to 0
  // and is raised to 1.
  int64_t frames = RunFrames(std::max<int64_t>(1, SecondsToFrames(seconds)));
  injector.Release(0);
  frames += RunFrames(1) + Settle();
  if (!aim.coveredBy.empty())
    return Fail("the hold on " + aim.path + " pressed " + aim.coveredBy + " instead (" + FramesText(frames) +
                ")");
  return Ok("held " + aim.path + " for " + SecondsText(seconds) + " (" + FramesText(frames) + ")");
}

// The option and the number may come in either order. Without --until-idle the number is required;
// with it the number replaces the default limit.
CommandResult Console::Wait(const Args& args) {
  bool untilIdle = false;
  const Token* number = nullptr;
  for (const Token& arg : args) {
    // A repeated --until-idle is not taken as the option: it passes for the number and is refused
    // as one, or as a surplus argument if a number is already there.
    if (arg.text == "--until-idle" && !untilIdle) {
      untilIdle = true;
    } else if (!number) {
      number = &arg;
    } else {
      return Usage("wait");
    }
  }
  if (!untilIdle && !number) return Usage("wait");
  double seconds = kIdleWaitSeconds;
  if (number && (!ParseNumber(number->text, seconds) || seconds < 0 || seconds > kMaxWaitSeconds))
    return BadNumber("SECONDS", number->text, "from 0 to " + SecondsText(kMaxWaitSeconds));
  if (!untilIdle) {
    // At 60 frames a second 3 s are 180 frames; if the game ends after 90, the answer reads "1.5 s
    // of 3 s".
    const int64_t frames = SecondsToFrames(seconds);
    const int64_t ran = RunFrames(frames);
    // Cut short by the end of the game: what did run.
    const std::string waited =
        ran == frames ? SecondsText(seconds)
                      : SecondsText(static_cast<double>(ran) / fps_) + " of " + SecondsText(seconds);
    return Ok("waited " + waited + " (" + FramesText(ran) + ")");
  }
  const int64_t frames = RunUntilIdle(seconds);
  if (ended_ || IsIdle()) return Ok("idle after " + FramesText(frames));
  // Running out of time is still a success, so a script that needs an idle game has to check the
  // text with expect.
  return Ok("not idle after " + SecondsText(seconds) + " (" + FramesText(frames) + "): " + Busy());
}

CommandResult Console::Frames(const Args& args) {
  if (args.size() != 1) return Usage("frames");
  int64_t count = 0;
  if (!ParseCount(args[0].text, count) || count < 0 || count > kMaxFrames)
    return BadNumber("N", args[0].text, "a whole number from 0 to " + std::to_string(kMaxFrames));
  return Ok("ran " + FramesText(RunFrames(count)));
}

CommandResult Console::Status(const Args& args) {
  if (args.size() == 1 && args[0].text == "--memory") return {true, false, StatusReader::MemoryLines()};
  if (!args.empty()) return Usage("status");
  return {true, false, StatusReader::Describe()};
}

CommandResult Console::Log(const Args& args) {
  if (args.size() > 1) return Usage("log");
  if (args.size() == 1 && args[0].text == "--errors") {
    if (!log_) return Fail("no log is kept in this session");
    std::string out;
    // Goes through all the entries the ring still holds. An error pushed out of it is no longer
    // listed but stays in the written count, so the total below can exceed the lines shown.
    for (const engine::LogEntry& entry : log_->Last(log_->Capacity()))
      if (entry.level == engine::LogLevel::Error) out += std::string("[error] ") + entry.text + "\n";
    // Worded so that a script's `expect` of one count never matches another.
    const size_t errors = log_->WrittenCount(engine::LogLevel::Error);
    out += errors == 0 ? "the log holds no error\n"
                       : "the log holds " + std::to_string(errors) + (errors == 1 ? " error\n" : " errors\n");
    return {true, false, out};
  }
  int64_t count = static_cast<int64_t>(kDefaultLogLines);
  if (!args.empty() && (!ParseCount(args[0].text, count) || count < 1))
    return BadNumber("N", args[0].text, "a whole number above 0");
  if (!log_) return Fail("no log is kept in this session");
  std::string out;
  for (const engine::LogEntry& entry : log_->Last(static_cast<size_t>(count)))
    out += std::string("[") + engine::LogLevelName(entry.level) + "] " + entry.text + "\n";
  if (out.empty()) out = "the log is empty\n";
  return {true, false, out};
}

// Bypasses Finish and sets the end flag itself, so the answer carries no separate end notice. A
// quit that does not complete is a failure and leaves the flag unset.
CommandResult Console::Quit(const Args& args) {
  if (!args.empty()) return Usage("quit");
  if (!QuitGame()) return Fail("the game did not quit");
  raisedToasts_.clear();
  // The whole run's peak, its quit included.
  return {true, true, "quit\n" + StatusReader::PeakMemoryLine()};
}

CommandResult Console::Server(const Args& args) {
  if (args.size() == 1 && args[0].text == "saves") {
    if (!options_.serverSaves) return Fail("this run has no embedded local game server");
    const int32_t user =
        tv::DataCenter::instance ? tv::DataCenter::instance->m_dataCenterUser->GetUserId() : 0;
    return {true, false, StatusReader::SavesBeside(options_.serverSaves(user))};
  }
  if (args.size() != 2 || args[0].text != "fault") return Usage("server");
  if (!options_.serverFault) return Fail("this run has no embedded local game server");
  // serverFault answers with the reason for a refusal; an empty text means the fault was accepted.
  if (const std::string refusal = options_.serverFault(args[1].text); !refusal.empty()) return Fail(refusal);
  return Ok("server fault " + args[1].text + " set");
}

CommandResult Console::Debug(const Args& args, std::string_view line) {
#if TV_DEBUG_TOOLS
  if (args.empty()) return Usage("debug");
  const std::string& verb = args[0].text;
  // Outcomes belong to the plug-in simulation, so this verb comes before the lookup of the debug
  // console and works without one.
  if (verb == "outcome") {
    if (args.size() != 2 && args.size() != 3) return Usage("debug");
    auto& simulation = runtime_.Service<engine::PluginSimulation>();
    if (args.size() == 3) {
      simulation.SetOutcome(args[1].text, args[2].text);
      return Ok("outcome " + args[1].text + " = " + args[2].text);
    }
    const std::optional<std::string> value = simulation.FindOutcome(args[1].text);
    return Ok("outcome " + args[1].text + (value ? " = " + *value : " is not set"));
  }
  auto* debugConsole = runtime_.FindService<engine::DebugConsole>();
  if (!debugConsole) return Fail("no debug options are installed");
  if (verb == "list") {
    if (args.size() > 2) return Usage("debug");
    debugConsole->ShowPanel();
    const std::vector<const engine::DebugConsole::Member*> list = debugConsole->List();
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
      const engine::DebugConsole::Member& member = *list[i];
      if (args.size() == 2 && member.category != args[1].text) continue;
      // The number is the place in the full list, also when a category filters it, so that get,
      // set and press can take it in place of the name.
      out += std::to_string(i + 1) + " [" + member.category + "] " + member.name +
             (engine::DebugConsole::IsButton(member) ? " (button)"
                                                     : " = " + engine::DebugConsole::ValueText(member)) +
             "\n";
    }
    if (out.empty()) return Fail("no debug option in the category " + ScreenReader::Quote(args[1].text));
    return {true, false, out};
  }
  if (verb != "get" && verb != "set" && verb != "press") return Usage("debug");
  // get and press take exactly a name; set needs a value too and may have more words, which only a
  // text option accepts further down.
  if (args.size() < 2 || (verb == "set" ? args.size() < 3 : args.size() != 2)) return Usage("debug");
  const engine::DebugConsole::Member* member = debugConsole->Find(args[1].text);
  if (!member) return Fail("no debug option named " + ScreenReader::Quote(args[1].text));
  std::string error;
  if (verb == "get") {
    if (engine::DebugConsole::IsButton(*member)) return Fail(member->name + " is a button (press it)");
    return Ok(member->name + " = " + engine::DebugConsole::ValueText(*member));
  }
  if (verb == "press") {
    if (!debugConsole->Press(*member, error)) return Fail(error);
    const int64_t frames = RunFrames(1) + Settle();
    return Ok("pressed " + member->name + " (" + FramesText(frames) + ")");
  }
  // A text takes the rest of the line as written (or one quoted token); the other kinds one token.
  const bool text = member->kind == engine::DebugConsole::Kind::Text;
  // For a text option the value is cut from the line at its own offset, so the blanks between its
  // words are passed on as written.
  std::string value = args[2].text;
  if (text && !(args.size() == 3 && args[2].quoted)) {
    value = std::string(line.substr(args[2].begin));
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
  } else if (!text && args.size() != 3) {
    return Usage("debug");
  }
  if (!debugConsole->Set(*member, value, error)) return Fail(error);
  const int64_t frames = RunFrames(1) + Settle();
  // The value is read back from the option, so the answer shows what it holds after the frames and
  // not the text typed.
  return Ok("set " + member->name + " = " + engine::DebugConsole::ValueText(*member) + " (" +
            FramesText(frames) + ")");
#else
  (void)args;
  (void)line;
  return Fail("debug tools are not part of this build");
#endif
}

}  // namespace tv::app
