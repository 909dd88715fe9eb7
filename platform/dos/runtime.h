// The DOS runtime around the program: its command line, its end, the clock and the generator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/backend.h"
#include "platform/files/dos_error.h"

namespace dos {

// Before the first statement of the program: every piece of platform state to its power-on value.
// arguments are the host's command-line arguments, without the program name.
void StartRuntime(ConsoleBackend& backend, const std::vector<std::string>& arguments);

int ParamCount();
// Parameter i from 1; an empty text outside 1..ParamCount().
std::string ParamStr(int i);

// After the launch guard: take the screen, or end with a one-line error and exit code 1 when
// standard input or output is no terminal, or a terminal that cannot position the cursor.
void ClaimConsole();

// The program's end with its exit code; the last frame stays on the screen. errorLine, when
// given, goes to standard error after the terminal is restored, below the picture, broken
// between words where it is wider than the screen.
[[noreturn]] void Halt(int code, std::string_view errorLine = {});

// The fatal input/output error report: "Runtime error 5: access denied (VAZIZIR.DAT)", exit code
// the error number. A relative name that is not there comes with the directory it was looked
// for in: "Runtime error 2: file not found (PLT001.P in /home/pat/kyr)".
[[noreturn]] void FatalIoError(DosError error, const std::string& fileName);

// Show the frame, then wait; the user sees what the program drew so far.
void Delay(int ms);

// A uniform number 0..n-1 from a generator with the same seed on every run; 0 when n <= 0.
int Random(int n);

}  // namespace dos
