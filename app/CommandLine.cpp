/*
 * Turns the arguments into run options; a repeated --frames overwrites the earlier value, and the
 * first argument that does not fit makes the whole parse fail.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <string_view>

namespace tv::app {

std::optional<RunOptions> ParseCommandLine(int argc, const char* const* argv) {
  RunOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--frames" || i + 1 >= argc) return std::nullopt;
    const char* text = argv[++i];
    char* end = nullptr;
    const long frames = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || frames < 0) return std::nullopt;
    options.frames = frames;
  }
  return options;
}

}  // namespace tv::app
