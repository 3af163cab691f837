/*
 * Passes lines from a stream to the console and turns the results into an exit code. Both loops
 * hand over to QuitAtEnd when the input runs out. A script stops at its first failure, while the
 * prompt carries on.
 */
#include "app/console/Session.h"

#include <istream>
#include <ostream>
#include <string>

namespace tv::app {
namespace {

std::string_view Trimmed(std::string_view line) {
  // Counting \r as blank lets scripts with CRLF line ends run.
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = line.find_last_not_of(" \t\r");
  // Both positions are inclusive, hence the + 1: "  go " has first 2 and last 3, so length 2.
  return line.substr(first, last - first + 1);
}

// Quits at the end of input, unless the game already has.
int QuitAtEnd(Console& console, std::ostream& out) {
  if (console.HasEnded()) return 0;
  const CommandResult result = console.Execute("quit");
  out << result.output << std::flush;
  return result.ok ? 0 : 1;
}

}  // namespace

int Session::RunScript(Console& console, std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view command = Trimmed(line);
    if (command.empty() || command.front() == '#') continue;
    // Out before the command runs, which may take long.
    out << "> " << command << "\n" << std::flush;
    const CommandResult result = console.Execute(command);
    out << result.output << std::flush;
    // Tested before ended, so a command that fails and ends the game gives 1.
    if (!result.ok) return 1;
    if (result.ended) return 0;
  }
  return QuitAtEnd(console, out);
}

int Session::RunInteractive(Console& console, std::istream& in, std::ostream& out, std::string_view prompt) {
  std::string line;
  while (true) {
    out << prompt << std::flush;
    if (!std::getline(in, line)) {
      out << "\n";
      return QuitAtEnd(console, out);
    }
    const CommandResult result = console.Execute(Trimmed(line));
    out << result.output << std::flush;
    if (result.ended) return 0;
  }
}

}  // namespace tv::app
