// The hand-off: the program never starts another program itself. It writes the commands into
// VAZIZIR0.BAT, unwinds every box and ends with exit code 200; the companion carries the file out
// and starts the program again.
#pragma once

#include <string>

namespace session {

void PlayHandOff();
void ReadmeHandOff();
// Opens a game file (GameDir and its name) in the editor; the next start comes back into the
// mission list.
void EditorHandOff(const std::string& fileName);

}  // namespace session
