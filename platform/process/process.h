// The host services a companion program needs around the DOS program it runs: starting a
// program and waiting for its end, the terminal given back after a program that could not,
// finding programs, the owner's write bit that stands for ATTRIB +R, the interrupt keys, and a
// line of input. The POSIX side is in the *_posix.cpp files, the Windows side in the *_win32.cpp
// files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dos::process {

// How a run ended, in the numbers a POSIX shell reports: the exit code, 128 + the signal that
// ended the program, 127 when there is no such program and 126 when it cannot be started.
struct RunResult {
  int status = 0;
  // Why the program could not be started, in the host's words, as the user's text (user_text.h);
  // "" when it ran.
  std::string failure;
  int signal = 0;  // the signal that ended it; 0 when it exited, as always on Windows
};

// The words of this program's command line as the user's text (user_text.h), its own name first:
// main's argv as it is on POSIX; on Windows the words of the UTF-16 command line, whatever their
// characters, rather than main's, which the ANSI code page has turned characters it lacks into '?'.
[[nodiscard]] std::vector<std::string> UserArguments(int argc, const char* const* argv);

// Runs argv[0] (looked up on PATH when it has no '/') with the arguments argv, this program's
// environment, standard streams and current directory, and waits for its end. A signal that
// interrupts the wait does not end it. On Windows each argument is quoted as the C runtime reads
// it back, and no batch file is run: cmd would read its arguments as commands.
// startIn, when given, is the program's current directory instead (the game's directory stays
// this program's).
[[nodiscard]] RunResult Run(const std::vector<std::string>& argv, const std::string& startIn = {});

// A command line the user wrote, by the host's command interpreter: sh -c, or cmd /s /c.
[[nodiscard]] RunResult RunCommandLine(const std::string& command);

// The editor without VISUAL and EDITOR: sensible-editor or editor where either is on the PATH,
// else nano where it is, else vi; notepad on Windows.
[[nodiscard]] std::string DefaultEditor();

// Whether a setting's words are those of a Windows command line rather than of a POSIX shell.
[[nodiscard]] bool WindowsCommandWords();

// argv as one Windows command line, each argument quoted so that the C runtime (and
// CommandLineToArgvW) gives it back unchanged; the first, the program, only where it has a blank.
[[nodiscard]] std::string WindowsCommandLine(const std::vector<std::string>& argv);

// The terminal as the companion finds it, kept before it runs the first program, for a program
// that cannot give it back: on POSIX the modes of standard input when that is a terminal, on
// Windows the modes of the console's input and output.
void KeepTerminalModes();

// After each run of the program, the terminal given back where the program could not do it:
// SIGKILL leaves it raw, the cursor hidden and the colours set. The modes kept come back, and
// on a terminal output the colours and the cursor, on a fresh line; true then, for the user to
// be told. After another signal the program has given it back itself, and only the modes are set
// again. On Windows, where nothing tells a program ended by TerminateProcess from one that
// exited, the console's modes come back after every run, and the result is false.
[[nodiscard]] bool GiveTerminalBack(const RunResult& run);

// The file name of the program called name: name itself, or with ".exe" on Windows.
[[nodiscard]] std::string ProgramFile(std::string_view name);

// The executable file that a name without '/' stands for on PATH, as `command -v` finds it (an
// empty entry is the current directory); "" when there is none.
[[nodiscard]] std::string FindOnPath(std::string_view name);

// The test `test -x` makes.
[[nodiscard]] bool IsExecutable(const std::string& path);

// The running program's own file, from its argv[0]: looked up on PATH when it has no '/', with
// every symbolic link resolved; argv0 as it is when that fails.
[[nodiscard]] std::string OwnPath(const std::string& argv0);

// Clears (writable false) or sets the owner's write bit, on Windows sets or clears the read-only
// attribute, and leaves every other bit as it is; false when the host refuses.
[[nodiscard]] bool SetOwnerWritable(const std::string& path, bool writable);

// From now on the interrupt and quit keys, meant for a program this one runs, leave this one
// running, while every program it runs gets their usual effect. A signal that was ignored when
// this program started stays ignored, for its programs too, as a shell leaves it.
void OutliveInterrupts();

// Reads standard input up to the end of a line or of the input, or until the interrupt or quit
// key. Byte by byte, so that nothing behind that line is taken from the program that reads the
// input next.
void SkipInputLine();

}  // namespace dos::process
