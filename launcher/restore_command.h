// vazizir --restore: the way back from the backups the program makes in the game directory's
// VZBACKUP before it changes a game file.
#pragma once

#include <string>
#include <vector>

namespace launcher {

// In the current directory, the game's: with no run, the runs kept and what each did; with one,
// its files put back (those of fileTexts alone, when any are named), a line for each, and last
// the run that undoes the restore. 0 when all went well, 1 when there is no such run or a file
// could not be put back. The run and the files are named in the user's text (user_text.h).
[[nodiscard]] int RunRestore(const std::string& runText, const std::vector<std::string>& fileTexts);

}  // namespace launcher
