// The terminal device itself: its modes, its size, its bytes, and the signals that concern it.
// There is one terminal and one set of signal handlers per process, so these are free functions
// over process state.
#pragma once

#include <string>
#include <string_view>

namespace dos::tty {

// Standard input and output both.
bool IsTerminal();

// No echo, no line editing, no translation either way; the interrupt keys still signal; with
// mouseReports, the terminal reports the presses of the mouse among the keys. The first call
// saves the terminal's own modes and installs the handlers that give them back, the mouse
// reports turned off, when the process is ended, stopped or crashes.
void EnterRawMode(bool mouseReports);

// The mouse reports turned off, the bytes, then the saved modes.
void Restore(std::string_view bytes);

// All of the bytes in one write, as far as the device takes them.
void Write(int fd, std::string_view bytes);

struct WindowSize {
  int columns = 0;  // 0: the terminal does not tell
  int rows = 0;
};
WindowSize QueryWindowSize();

// Appends what standard input has ready, without waiting. False once the terminal is gone
// (end of file, hang-up).
bool ReadReady(std::string& bytes);

// Until standard input has bytes, a signal needs the program, or the time is up.
constexpr int kNoTimeout = -1;
void WaitForInput(int timeoutMs);

// What the signals asked for since the last call.
struct Signals {
  bool resized = false;
  bool continued = false;  // the terminal must be taken again
};
Signals TakeSignals();

}  // namespace dos::tty
