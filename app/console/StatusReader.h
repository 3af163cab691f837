#pragma once
// The player's state in a few lines, read from the data centre's records: user id, captain name, level
// and experience, gold, diamonds, the bag's item count with each item's id and count, the crew count, the
// ship (level, seated crew of its seats, the captain), the completed main-stage index, the current main-line
// task with its progress, the beginner guide's stored record, and the procedure the game is in. Apart, the
// process's resident memory.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tv::app {

class StatusReader {
 public:
  static std::string Describe();
  // The current procedure's class name; "none" before the chain runs.
  static std::string CurrentProcedure();

  // Resident memory in kB, from the process's own accounting.
  struct Memory {
    std::optional<int64_t> peakKb;
    std::optional<int64_t> currentKb;
  };
  // The high-water mark and the current size from /proc/self/status; the peak from getrusage when that
  // file says nothing.
  static Memory ReadMemory();
  // The VmHWM and VmRSS lines of a /proc/<pid>/status text; a line that is missing or unreadable gives
  // none.
  static Memory ParseProcStatus(std::string_view text);
  // "peak resident memory: 41.2 MB" and "resident memory: 38.9 MB" (1 MB = 1024 kB), "unknown" for what
  // cannot be read.
  static std::string MemoryLines();
  static std::string PeakMemoryLine();
};

}  // namespace tv::app
