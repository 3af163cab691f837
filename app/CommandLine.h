#pragma once
// The command line of `tessily`: "[--frames N]", N the frames run once the lobby is reached.
#include <optional>

namespace tv::app {

struct RunOptions {
  static constexpr long kDefaultFrames = 60;
  long frames = kDefaultFrames;
};

inline constexpr const char* kUsage = "usage: tessily [--frames N]";

// None for anything else than the options above (a negative or non-decimal N included).
std::optional<RunOptions> ParseCommandLine(int argc, const char* const* argv);

}  // namespace tv::app
