#pragma once
// What `tessily` prints of the start-up, read from outside the game after each frame: each procedure as
// it becomes current with the login node ("tessily: ProcedureSplash (node 20)"), and at the lobby the
// account and the visible windows. The game itself prints nothing. Main loop only.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "net/LoginManager.h"

namespace tv::app {

class BootObserver {
 public:
  static constexpr const char* kLobbyProcedure = "ProcedureLobby";

  explicit BootObserver(std::FILE* out) : out_(out) {}

  // Before the start scene opens: the login types with a credential pair stored on this device, so the
  // lobby line can tell an account made by this run from one the device held.
  void NoteStoredAccounts();
  // After a frame: prints the current procedure when it changed. True while the lobby procedure is
  // current.
  bool AfterFrame();
  // "tessily: lobby reached: user <id>, login type <type>, new account|same account", then the visible
  // windows, top layer first and the top of each layer first.
  void PrintLobbyReport() const;
  // "tessily: stopped in <procedure> (node <N>)".
  void PrintStopped() const;

  // The current procedure's class name, "none" before the chain has started.
  static std::string CurrentProcedureName();
  static ELoginNode CurrentNode();
  // Visible windows by name, top layer first and the top of each layer first.
  static std::vector<std::string> VisibleWindows();

 private:
  std::FILE* out_;
  std::string current_;
  std::set<ELoginType> storedAccounts_;
};

}  // namespace tv::app
