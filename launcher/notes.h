// What the companion tells the user: on standard error, so that it never mixes with what the
// game or the editor shows, but for what the user asked to see.
#pragma once

#include <string_view>

namespace launcher {

// "vazizir: " and the text, in lines the terminal need not break (see line_wrap.h). The text of
// these is the user's (user_text.h): a name of the file layer in it has passed through UserText.
void Say(std::string_view text);

// Text the user asked for (the usage, the version, the backups), on standard output, its lines
// broken as Say's are.
void Print(std::string_view text);

// Whether Say or Print has told the user anything since the companion started, or since the
// program last took the screen, which covers what was told before it.
[[nodiscard]] bool NotesLeftToRead();
// The program is about to take the screen.
void CoverNotes();

// "Press Enter to go on." and a wait for a line of input. The end of the input ends the wait
// too, so that a run with its input from a file or a pipe goes on instead of hanging.
void WaitForEnter();

}  // namespace launcher
