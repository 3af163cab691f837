#pragma once
// What `tessily` prints of the start-up, read from outside the game after each frame: each procedure as
// it becomes current with the login node ("tessily: ProcedureSplash (node 20)"), and at the lobby the
// account and the visible windows. On a terminal the procedures are one line instead, rewritten in place
// as it changes: "tessily: starting 45%, ProcedurePreload (node 60)", the percentage the start window
// shows (100% once the lobby is reached). The game itself prints nothing. Main loop only.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "net/LoginManager.h"

namespace tv::app {

class BootObserver {
 public:
  static constexpr const char* kLobbyProcedure = "ProcedureLobby";

  enum class Display { Lines, OneLine };

  explicit BootObserver(std::FILE* out, Display display = Display::Lines) : out_(out), display_(display) {}

  // Before the start scene opens: the login types with a credential pair stored on this device, so the
  // lobby line can tell an account made by this run from one the device held.
  void NoteStoredAccounts();
  // After a frame: prints the current procedure when it changed (or rewrites the one line when that
  // changed). True while the lobby procedure is current.
  bool AfterFrame();
  // "tessily: lobby reached: user <id>, login type <type>, new account|same account", then the visible
  // windows, top layer first and the top of each layer first. The one line ends first.
  void PrintLobbyReport();
  // "tessily: stopped in <procedure> (node <N>)", then, while the game's alert is up, what it says:
  // "tessily: the game shows "<title>": "<message>"". The one line ends first.
  void PrintStopped();

  // The current procedure's class name, "none" before the chain has started.
  static std::string CurrentProcedureName();
  static ELoginNode CurrentNode();
  // Visible windows by name, top layer first and the top of each layer first.
  static std::vector<std::string> VisibleWindows();
  // The percentage the start window shows, or -1 while it is not loaded.
  static int32_t StartProgress();
  // The alert dialog while it is up, its title and message quoted as the console quotes; else empty.
  static std::string ShownAlert();

 private:
  void RewriteLine();
  void EndLine();

  std::FILE* out_;
  Display display_;
  std::string current_;
  // The one line as last written; empty when none is open.
  std::string line_;
  std::set<ELoginType> storedAccounts_;
};

}  // namespace tv::app
