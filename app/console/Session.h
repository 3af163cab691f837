#pragma once
// Feeds a console from a stream: a script, or a person at a terminal.
#include <iosfwd>
#include <string_view>

#include "app/console/Console.h"

namespace tv::app {

class Session {
 public:
  // Runs the script's command lines in order, echoing each ("> " + line) and then its output. Blank lines
  // and lines whose first non-blank character is "#" are skipped. Stops at `quit`, or at the first
  // command that fails (exit code 1); at the end of the script the game quits as `quit` does. Returns the
  // exit code.
  static int RunScript(Console& console, std::istream& in, std::ostream& out);
  // Reads a command a line at a time after the prompt and prints its output; a failure does not end
  // the session, an empty line does nothing, and the end of input quits as `quit` does. Returns the exit
  // code: 0 once the game has quit.
  static int RunInteractive(Console& console, std::istream& in, std::ostream& out, std::string_view prompt);
};

}  // namespace tv::app
