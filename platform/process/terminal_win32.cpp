// The console's modes put back after every run: a program ended by TerminateProcess runs no code
// of its own, and its exit code does not tell it from one that exited. So is the size of a
// buffer larger than its window, which the program makes the window's size while it runs.
#include "platform/files/windows_sdk.h"

#include <algorithm>
#include <optional>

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
// The buffer's size, where it was not its window's.
std::optional<COORD> BufferSize;

COORD WindowSize(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  return {static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1),
          static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1)};
}

bool WindowSized(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  const COORD window = WindowSize(info);
  return info.dwSize.X == window.X && info.dwSize.Y == window.Y;
}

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
  // Put back with the extended flags, so that Quick Edit, which the program turns off for its
  // mouse, comes back as found even from a console that leaves that flag out of its answer.
  Input.mode |= ENABLE_EXTENDED_FLAGS;
  Keep(Output, STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (Output.found && GetConsoleScreenBufferInfo(Output.handle, &info) && !WindowSized(info)) BufferSize = info.dwSize;
}

bool GiveTerminalBack(const RunResult& /*run*/) {
  PutBack(Input);
  PutBack(Output);
  // Still the window's size: the program did not give it back, and the rows above the window,
  // which it alone held, are lost; the size comes back, for the shell's history to come.
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (BufferSize && GetConsoleScreenBufferInfo(Output.handle, &info) && WindowSized(info)) {
    const COORD window = WindowSize(info);
    SetConsoleScreenBufferSize(Output.handle, {std::max(BufferSize->X, window.X), std::max(BufferSize->Y, window.Y)});
  }
  return false;
}

}  // namespace dos::process
