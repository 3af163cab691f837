#pragma once
// The player's state in a few lines, read from the data centre's records: user id, captain name, level
// and experience, gold, diamonds, the bag's item count, the crew count, the ship (level, seated crew of
// its seats, the captain), the completed main-stage index, the current main-line task
// with its progress, and the procedure the game is in.
#include <string>

namespace tv::app {

class StatusReader {
 public:
  static std::string Describe();
  // The current procedure's class name; "none" before the chain runs.
  static std::string CurrentProcedure();
};

}  // namespace tv::app
