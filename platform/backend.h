// The one seam between the DOS stand-in and the host: a terminal, or a script in a test.
#pragma once

#include <string_view>

namespace dos {

class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;

  // Console output before the program has claimed the screen (the launch guard's lines): plain
  // text at the host's own cursor.
  virtual void WritePlain(std::string_view text) = 0;

  // Whether the program may take the screen. Nothing is drawn or switched yet.
  virtual bool Claim() = 0;

  // Show TextMemory and Video as they are now.
  virtual void Present() = 0;

  // Move waiting input into the keyboard buffer. A positive timeout means the program is idle,
  // waiting for the user, for at most that long; 0 only collects what has already arrived.
  virtual void PumpInput(int timeoutMs) = 0;

  // The frame has been presented; pass the time.
  virtual void Sleep(int ms) = 0;

  // End the process: leave the host as it was found, print the line (if any) on standard error.
  [[noreturn]] virtual void Exit(int code, std::string_view errorLine) = 0;
};

}  // namespace dos
