// What the environment says about the terminal: whether it can position the cursor at all,
// whether it takes UTF-8, whether it is the Linux console, and how long a lone ESC waits for the
// rest of a sequence, whether it scrolls a region of rows, and whether the program asks it for
// the mouse.
#pragma once

namespace dos {

struct TerminalEnvironment {
  bool positionsCursor = false;
  bool utf8 = false;
  bool linuxConsole = false;
  bool scrollRegion = false;
  bool mouseReports = false;
  int escapeDelayMs = 0;
};

TerminalEnvironment ReadTerminalEnvironment();

// The values as getenv returns them; a null pointer is an unset variable.

// The first of LC_ALL, LC_CTYPE and LANG that is set names the character set.
bool LocaleIsUtf8(const char* lcAll, const char* lcCtype, const char* lang);
// A terminal of no known type (TERM unset or empty) or the dumb one prints what it gets.
bool PositionsCursor(const char* term);
bool IsLinuxConsole(const char* term);
// The terminals known to scroll the rows between two margins (DECSTBM) on their own: xterm, tmux,
// screen and the Linux console, and the types named after them.
bool ScrollsRegion(const char* term);
// The terminals known to report the mouse in the SGR form, or else in the X10 one: xterm and
// those that take its name (gnome-terminal, konsole, kitty, iTerm2 ...), tmux, screen, rxvt,
// alacritty, foot and WezTerm, and the types named after them. Not the Linux console, where the
// mouse is gpm's, for its own selection, nor a dumb terminal.
bool GivesMouseReports(const char* term);
// ESCDELAY in milliseconds, 0 to 1000 (larger values are cut to 1000); the default when it is
// unset or no number.
int EscapeDelayMs(const char* escDelay);

}  // namespace dos
