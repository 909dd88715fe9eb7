// A console window of the program's own. A program started by a double click in Explorer gets a
// console that nothing else is attached to, and Windows closes it with the program's end: a
// refusal, a fatal report or the usage would go with it unread. Started from a command prompt,
// or by the companion, the program shares its console, which stays; so does a terminal's window
// on POSIX, where nothing waits.
#pragma once

#include <cstdint>

namespace dos {

// Windows: whether the end waits for a key before the window closes. It does when
// consoleProcesses, as GetConsoleProcessList counts the processes attached to the console, is
// this one alone (0 is no console at all), and the end leaves something to read: notes of its
// own, or an exit status other than 0 and than that of an end the user asked for with Ctrl-C,
// Ctrl-Break or the window's close.
[[nodiscard]] bool WaitsBeforeClosing(std::uint32_t consoleProcesses, int exitStatus, bool notesLeftToRead);

// "Press any key to close this window" and a wait for a key, where WaitsBeforeClosing says so of
// the console as it is now. Keys typed before it do not count.
void HoldWindowForReading(int exitStatus, bool notesLeftToRead);

}  // namespace dos
