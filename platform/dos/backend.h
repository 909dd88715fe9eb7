// The one seam between the DOS stand-in and the host: a terminal, or a script in a test.
#pragma once

#include <string_view>

namespace dos {

// How long PumpInput may take.
enum class InputWait {
  kCollect,     // only what has already arrived
  kUntilInput,  // the program is idle, waiting for the user: until a key, a signal or a resize
};

// Whether the program may take the screen, and if not, why.
enum class ClaimResult {
  kClaimed,
  kNotATerminal,          // standard input or output is something else
  kCannotPositionCursor,  // TERM says the terminal cannot (unset, or dumb)
};

class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;

  // Console output before the program has claimed the screen (the launch guard's lines): plain
  // text at the host's own cursor.
  virtual void WritePlain(std::string_view text) = 0;

  // Nothing is drawn or switched yet.
  virtual ClaimResult Claim() = 0;

  // Show TextMemory and Video as they are now.
  virtual void Present() = 0;

  // Move waiting input into the keyboard buffer.
  virtual void PumpInput(InputWait wait) = 0;

  // The frame has been presented; pass the time.
  virtual void Sleep(int ms) = 0;

  // End the process: leave the host as it was found, print the report (if any: lines of the
  // user's text, see user_text.h, each ended by '\n') on standard error. A report stands below the picture, on lines of its own, where the
  // shell goes on after it; without one the cursor stays where the program left it (the farewell,
  // the empty screen of a hand-off).
  [[noreturn]] virtual void Exit(int code, std::string_view report) = 0;
};

// The backend of this run, from StartRuntime on, with the screen not yet claimed.
void UseBackend(ConsoleBackend& backend);
[[nodiscard]] ConsoleBackend& CurrentBackend();

// Asks the backend for the screen, and keeps whether it was given.
[[nodiscard]] ClaimResult ClaimScreen();
// Until the screen is claimed, console output reaches the host as plain text and no frame goes
// out.
[[nodiscard]] bool ConsoleIsClaimed();

}  // namespace dos
