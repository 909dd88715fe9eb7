// The console's modes put back after every run: a program ended by TerminateProcess runs no code
// of its own, and its exit code does not tell it from one that exited.
#include <windows.h>

#include "platform/process/process.h"

namespace dos::process {

namespace {

struct Kept {
  HANDLE handle = nullptr;
  DWORD mode = 0;
  bool found = false;  // the handle is a console's, and mode holds its modes
};
Kept Input;
Kept Output;

void Keep(Kept& kept, DWORD which) {
  kept.handle = GetStdHandle(which);
  kept.found = GetConsoleMode(kept.handle, &kept.mode) != 0;
}

void PutBack(const Kept& kept) {
  if (kept.found) SetConsoleMode(kept.handle, kept.mode);
}

}  // namespace

void KeepTerminalModes() {
  Keep(Input, STD_INPUT_HANDLE);
  Keep(Output, STD_OUTPUT_HANDLE);
}

bool GiveTerminalBack(const RunResult& /*run*/) {
  PutBack(Input);
  PutBack(Output);
  return false;
}

}  // namespace dos::process
