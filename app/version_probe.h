// The check that the game's executable is the release whose files this utility knows.
#pragma once

namespace app {

// Whether QX.EXE holds the expected version text at its fixed place; false on any failure.
bool GameVersionMatches();
// The warning box; false when the user leaves it with Esc.
bool ConfirmVersionWarning();

}  // namespace app
