#pragma once
// The login's state that other subsystems read. For now only the account-reload flag the window
// protocol needs; the start-up subsystem owns this class and completes it.

namespace tv {

class LoginManager {
 public:
  // Set while an account reload is under way (from the start of the reload until the lobby procedure
  // returns the start-up chain to its entrance). While it is set, every window Hide finishes at once,
  // without its closing animation and without locking.
  static inline bool isStartReload = false;
};

}  // namespace tv
