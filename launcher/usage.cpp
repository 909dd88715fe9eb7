#include "launcher/usage.h"

#include <string_view>

#include "launcher/build_info.h"
#include "platform/process/process.h"

namespace launcher {

namespace {

constexpr std::string_view kUsageHead = R"(Usage: vazizir [DIR] [-I] [DVQ]
       vazizir [DIR] --restore [RUN [FILE...]]
       vazizir --find
       vazizir --help | --version

Cheats for the pilots and management of the custom missions of the DOS game
KYR, on the game's own files, in a terminal of at least 80 x 24. It works in
the game's directory (where QX.EXE, PLTnnn.P and the *.M missions are): DIR,
or else the current directory, here
)";

constexpr std::string_view kUsageWords = R"(
  DIR           the game's directory, as cd DIR && vazizir; anywhere, once
  -I, /I        skip the check of the game's version
  DVQ           the developer directories C:\VORSK\KYR\ and C:\VORSK\KYR\SOURCE\
                (first among these words)
  --restore     the backups kept in VZBACKUP, with what each run did
  --restore RUN the files of that run put back as they were before it
  --restore RUN FILE...  those files of it alone
  --find        where the configurations of DOSBox, DOSBox Staging and DOSBox-X
                mount the game, and the command to start on each
  -h, --help    this text
  --version     the name and the version
Any other word is refused.

Keys: Up, Down, Home and End move the highlight, PgUp and PgDn by a page in a
list, and a letter or digit jumps to the next entry that begins with it. Enter
chooses (Space and Right too, in a menu); Esc goes back, and at the main menu
ends the program. F1 shows the keys of the screen. A click chooses a line or an
entry, the wheel moves the highlight, and a right click or a click beside the
box goes back as Esc does; only a key confirms a deletion.

)";

// The settings as each host's own command interpreter sets them and runs the game's command.
constexpr std::string_view kPosixSettings = R"(Settings, from the environment:
  VAZIZIR_GAME      the command that starts the game (Play KYR), run by sh -c;
                    without it the emulator whose configuration mounts the
                    game's directory, with that configuration; else dosbox
                    KYR.BAT -exit, when dosbox is installed
  VAZIZIR_DOSBOX_CONF  one more emulator configuration, read before the
                    emulators' own (~/.dosbox, ~/.config/dosbox, ~/.config/dosbox-x)
  VISUAL, EDITOR    the editor for missions, briefings and the readme; without
                    either sensible-editor or editor where either is on the
                    PATH, else nano where it is, else vi
  VAZIZIR_DRIVE_C   the host directory that drive C: stands for in DVQ's
                    directories (VAZIZIR_DRIVE_D for D:, and so on); without
                    it, the drive of the configuration that has C:\VORSK\KYR
  ESCDELAY          milliseconds a lone Esc waits for the rest of a key
                    sequence (default 50, 0 to 1000)
  VAZIZIR_BACKUPS   0: no backups before the changes
  VAZIZIR_MOUSE     0: no mouse, the terminal's own selection on a click
)";

constexpr std::string_view kWindowsSettings = R"(Settings, from the environment (set NAME=value before vazizir):
  VAZIZIR_GAME      the command line that starts the game (Play KYR), run by
                    cmd /s /c in the game's folder as you would type it, e.g.
                    set VAZIZIR_GAME=dosbox KYR.BAT -exit; without it the
                    emulator whose configuration mounts the game's folder, with
                    that configuration; else dosbox.exe KYR.BAT -exit, when
                    dosbox.exe is on the PATH
  VAZIZIR_DOSBOX_CONF  one more emulator configuration, read before the
                    emulators' own (in %LOCALAPPDATA%\DOSBox and \DOSBox-X)
  VISUAL, EDITOR    the editor for missions, briefings and the readme, a
                    program (.exe or .com) on the PATH or named with its
                    folder, a path with spaces in quotes, e.g.
                    set EDITOR="C:\Program Files\Notepad++\notepad++.exe"
                    -multiInst; notepad without either
  VAZIZIR_DRIVE_C   the folder that drive C: stands for in DVQ's directories;
                    without it, the drive of the configuration that has
                    C:\VORSK\KYR, else drive C: itself
  VAZIZIR_BACKUPS   0: no backups before the changes
  VAZIZIR_MOUSE     0: no mouse, the console's Quick Edit as you had it
)";

constexpr std::string_view kUsageBackups = R"(
Before it first changes a file in a run (a cheat, an aircraft change, a default
briefing, a deletion), the utility copies the file as it was into
VZBACKUP\<date>-<time>\ in the game's directory; the last 20 runs are kept. A
restore backs up the files it replaces first, so it can be undone the same way;
its last line names the run that undoes it.
)";

constexpr std::string_view kPosixEnd = R"(Files copied from a CD are read-only: the utility shows them and changes none;
chmod u+w * in the game's directory makes them writable.
Quit the game, or leave it at its menu, before changing its files. A DOS
emulator that is running may not see a change until its drive is rescanned or
it is started again.
More in the manual page: man vazizir.
)";

constexpr std::string_view kWindowsEnd = R"(Files copied from a CD are read-only: the utility shows them and changes none;
attrib -r *.* in the game's folder makes them writable.
Quit the game, or leave it at its menu, before changing its files. A DOS
emulator that is running may not see a change until its drive is rescanned or
it is started again.
More in the README.md that comes with vazizir.exe.
)";

}  // namespace

std::string UsageText(const std::string& gameDir) {
  const bool windows = dos::process::WindowsCommandWords();
  return std::string(kUsageHead) + "  " + gameDir + "\n" + std::string(kUsageWords) +
         std::string(windows ? kWindowsSettings : kPosixSettings) + std::string(kUsageBackups) +
         std::string(windows ? kWindowsEnd : kPosixEnd);
}

std::string VersionText() { return "vazizir " + std::string(kVersion) + "\n"; }

}  // namespace launcher
