// The companion that the user starts: it runs the program vazizir-main, installed in libexec or
// beside its own file, and carries out each hand-off the program asks for, until the program
// ends with another code, and gives back the terminal that a killed program could not. It also
// answers --help and --version, lists and puts back the backups with --restore, and may be given
// the game's directory.
#pragma once

#include <string>
#include <vector>

namespace launcher {

// argv0 as the companion was started; userArgs the user's parameters, handed on unchanged after
// the program's launch marker, less a game directory given first. The result is the companion's
// exit code: the program's last one, 128 + the signal that ended it, 127 when there is no
// program to start, 64 for a command line it cannot carry out, 75 when another vazizir works in
// the same game directory, 0 after the usage or version, or that of --restore.
[[nodiscard]] int RunCompanion(const std::string& argv0, const std::vector<std::string>& userArgs);

}  // namespace launcher
