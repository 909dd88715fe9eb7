// The commands of the hand-off file. Trouble with one gives a message (and a wait for Enter where
// the user would otherwise miss it behind the restarted program) and the hand-off goes on.
#pragma once

#include <string_view>

namespace launcher {

// "CALL KYR.BAT": the command line in VAZIZIR_GAME, run by sh -c, the one text a shell reads; else
// dosbox with the game's batch file; else a note on how to set VAZIZIR_GAME.
void PlayGame();

// "CALL EDIT name": the file in the editor of VISUAL, else EDITOR, else the host's default one, as
// one argument.
void EditFile(std::string_view dosName);

// "ATTRIB +R name" and "ATTRIB -R name": the owner's write bit cleared or set.
void SetReadOnly(std::string_view dosName, bool readOnly);

}  // namespace launcher
