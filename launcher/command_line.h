// The companion's own part of the command line: its options, and the game directory it may be
// given. Everything else is the program's and reaches it unchanged. Every word is the user's text
// (user_text.h), as typed.
#pragma once

#include <string>
#include <vector>

namespace launcher {

enum class Request { Run, Help, Version, Restore, Find, Refuse };

struct CommandLine {
  Request request = Request::Run;
  std::string gameDir;                   // as given; "" for the current directory
  std::vector<std::string> programArgs;  // the user's parameters less the game directory, in their order
  std::string restoreRun;                // the run --restore is to put back; "" to list the runs
  std::vector<std::string> restoreFiles;  // the files of it to put back; none: all of them
  std::string trouble;                   // why the command line is refused
};

// --help (or -h) and --version count in any position, help first. --find takes nothing else. --restore takes the game
// directory before it and nothing else, and after it the run to put back and the files of it,
// or none. Otherwise each word is a parameter of the program's (-I or /I, DVQ, in any case),
// which keeps its place among them, or the game directory, which may stand anywhere, once. Any
// other word (another option, a directory that is not there, a second directory) is refused
// before anything starts, and the refusal names it.
[[nodiscard]] CommandLine ReadCommandLine(const std::vector<std::string>& userArgs);

}  // namespace launcher
