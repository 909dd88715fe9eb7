// The game's own files, looked for where a run worked, for a user who started it somewhere else.
#pragma once

#include <string>

namespace launcher {

// After the program's end: when the game's directory holds none of the game's files (QX.EXE, a
// pilot file, a mission), one line that names gameDir, its host path, and says how to name the
// right one. Nothing when it holds one, or cannot be searched (the program has told why).
void SayWhenNoGame(bool developer, const std::string& gameDir);

}  // namespace launcher
