// The game's own files, looked for where a run worked, for a user who started it somewhere else.
#pragma once

#include <string>

namespace launcher {

// After the program's end: when the game's directory holds none of the game's files (QX.EXE, a
// pilot file, a mission), one line that names gameDir, as the user reads it, and says how to
// name the right one: where the player's emulators have the game, when no directory was named
// and they have it. Nothing when it holds one, or cannot be searched (the program has told why).
void SayWhenNoGame(bool developer, bool named, const std::string& gameDir);

// After the program's end: when the game's directory (hostDir, its host path) holds game files
// whose names code page 437 cannot write, which the lists therefore leave out, one line that
// names the first of them and tells how many there are.
void SayWhenNamesLeftOut(const std::string& hostDir);

}  // namespace launcher
