#pragma once
// The console: plays the running game by text. `screen` reads what the phone would show; the action
// commands touch it by name through the engine's input injector, so every touch takes the path a finger
// would (TargetFinder aims, the event system delivers). The world is turn-based at the prompt: frames
// run only inside a command, each 1 / frames-per-second long.
//
// An action (tap, back, type, drag, hold) runs the frames its input needs (the injector acts from the
// next frame on; a tap presses and releases on two frames) and then goes on until the game is idle, at
// most kSettleSeconds of game time, so a screen read next shows the settled result. Idle: no tween, routine
// or delayed call that ends by itself is under way (an endless tween such as the ship view's scrolling
// scenery, a routine waiting on a condition such as a pop-up being closed, and repeating calls such as
// countdowns may never end, so they do not count), no fired event or plug-in answer waits for its delivery,
// no plug-in call is under way, the input lock is free and no server answer is awaited (a request parked
// under the time-out alert waits for the player's retry, so it does not count).
// Frames run back to back. Work done off the main loop (a server request in flight, a plug-in call on the
// plug-in thread) is waited for before the next frame, at most kOffLoopWaitSeconds of wall time: its answer
// then arrives on the frame after it was asked for however loaded the machine is, so a seeded run plays
// the same on every machine.
//
// Toasts fade within the settle, so each command that runs frames ends its output with a line for every
// toast raised meanwhile ("toast " and the toast as ScreenReader::ToastText prints it).
//
// A stop request (options.stopRequested, asked before every frame and every command) quits the game
// through its own quit path, as `quit` does, and ends the session.
//
// A command that cannot be carried out (unknown, malformed, naming nothing, or a touch that something
// else took) fails with one line; only the last kind has touched anything.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/console/LogRing.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "ui/UILitAlertItem.h"

namespace tv::app {

struct ConsoleOptions {
  int32_t framesPerSecond = 60;
  // Off in tests, whose server answers come from the test itself.
  bool awaitOffLoopWork = true;
  // True once the game should stop (a signal came); none never stops.
  std::function<bool()> stopRequested;
  // Sets a fault of the game server the run started itself (`server fault`): "" once set, else why not.
  // None when the run has no server of its own.
  std::function<std::string(std::string_view fault)> serverFault;
  // That server's cloud saves of an account (record name -> packed envelope) for `server saves`.
  std::function<std::vector<std::pair<std::string, std::string>>(int32_t userId)> serverSaves;
};

struct CommandResult {
  bool ok = true;
  // The game has quit: the session is over.
  bool ended = false;
  // Lines, each ending in a line break.
  std::string output;
};

class Console {
 public:
  static constexpr double kSettleSeconds = 10.0;
  // The default limit of `wait --until-idle`.
  static constexpr double kIdleWaitSeconds = 10.0;
  // Frames the game's quit may take.
  static constexpr int64_t kQuitFrames = 10;
  static constexpr double kMaxWaitSeconds = 3600.0;
  static constexpr double kMaxHoldSeconds = 60.0;
  static constexpr int64_t kMaxFrames = 1'000'000;
  static constexpr int32_t kDragFrames = 10;
  static constexpr size_t kDefaultLogLines = 20;
  // The longest a frame waits for a server request or a plug-in call to end.
  static constexpr double kOffLoopWaitSeconds = 30.0;

  // The clocks of a console's runtime: manual monotonic and UTC clocks started from the system time's
  // whole second, which each frame advances by its length (so `wait 60` runs back to back while frame
  // time and the embedded server's time stay in step), and the system's time zone.
  static engine::Clocks StartClocks();

  // The log may be null: `log` then says that none is kept.
  Console(engine::Runtime& runtime, ConsoleOptions options = {},
          std::shared_ptr<const LogRing> log = nullptr);

  // Before a frame: waits for the runtime's server requests in flight and its plug-in calls under way to
  // end, at most kOffLoopWaitSeconds of wall time or until stopRequested (may be empty) answers true.
  static void AwaitOffLoopWork(engine::Runtime& runtime, const std::function<bool()>& stopRequested);

  // The game's own quit, as `quit` does it: requested, then frames of that length until it has quit,
  // kQuitFrames at most. False when it did not quit.
  static bool QuitRuntime(engine::Runtime& runtime, double frameSeconds);

  // Runs one command line. An empty line does nothing.
  CommandResult Execute(std::string_view line);
  // The command list, one line each.
  static std::string Help();

  bool IsIdle() const;
  // Runs frames until the game is idle, at most `maxSeconds` of game time; returns the frames run.
  int64_t RunUntilIdle(double maxSeconds);
  // Runs up to `count` frames; fewer once the game has quit or a stop was requested. Returns the frames
  // run.
  int64_t RunFrames(int64_t count);
  bool HasEnded() const { return ended_; }
  // Whether a stop request ended the game.
  bool WasStopped() const { return stopped_; }
  int32_t FramesPerSecond() const { return fps_; }

 private:
  struct Token {
    std::string text;
    size_t begin;
    bool quoted;
  };
  using Args = std::vector<Token>;

  // Splits at blanks; a token opened by a double quote runs to the next unescaped one and reads the
  // escapes \" (quote), \n (line break) and backslash-backslash inside. False, with the reason, for a
  // quote left open.
  static bool Tokenize(std::string_view line, Args& tokens, std::string& error);

  CommandResult Screen(const Args& args);
  CommandResult Tap(const Args& args);
  CommandResult Back(const Args& args);
  CommandResult Type(const Args& args, std::string_view line);
  CommandResult Drag(const Args& args);
  CommandResult Hold(const Args& args);
  CommandResult Wait(const Args& args);
  CommandResult Frames(const Args& args);
  CommandResult Status(const Args& args);
  CommandResult Log(const Args& args);
  CommandResult Quit(const Args& args);
  CommandResult Server(const Args& args);
  // Without the debug switch it only fails, saying the tools are not built.
  CommandResult Debug(const Args& args, std::string_view line);
  CommandResult Dispatch(const std::string& name, const Args& args, std::string_view line);
  // expect / expect-not: the output of the last command other than these two holds the text, or not.
  CommandResult Expect(bool present, const Args& args, std::string_view line);

  // The frames after an action's input: to idle, at most kSettleSeconds.
  int64_t Settle() { return RunUntilIdle(kSettleSeconds); }
  // Requests sent and not answered, less those parked after a time-out (they wait for the player).
  size_t ServerAnswersAwaited() const;
  bool AwaitingServer() const;
  // What keeps the game from being idle, for `wait --until-idle`.
  std::string Busy() const;
  // Events fired and not yet delivered.
  static int32_t QueuedEvents();
  // The plug-in's calls that wait for its thread or run on it, and its answers (a store's purchase
  // result) posted to the game and not yet delivered: a call answers before it ends.
  size_t PlugInCallsUnderWay() const;
  size_t PlugInAnswersDue() const;
  int64_t SecondsToFrames(double seconds) const;
  // The toasts raised since the last call and the end of the game, appended to a command's output.
  CommandResult Finish(CommandResult result);
  // QuitRuntime on this runtime; the game has ended once it is true.
  bool QuitGame();
  // The first time a stop is asked for: the game quits and ends. True then.
  bool StopIfRequested();
  // After a frame: a toast in use now that was not after the frame before is a new one.
  void NoteToasts();

  engine::Runtime& runtime_;
  const int32_t fps_;
  const ConsoleOptions options_;
  const std::shared_ptr<const LogRing> log_;
  bool ended_ = false;
  bool stopped_ = false;
  std::vector<engine::Ref<tv::UILitAlertItem>> toasts_;
  std::vector<std::string> raisedToasts_;
  std::string lastOutput_;
};

}  // namespace tv::app
