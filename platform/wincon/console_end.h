// How a run in the console ends. The console's control events (Ctrl-C, Ctrl-Break, the window
// closed, the user logging off) come on a thread of the system's while the main thread may be
// drawing: that thread only asks for the end, and the main thread, which alone draws, gives the
// console back and ends at its next frame, wait or pause. The console is given back once,
// whichever way out comes first.
#pragma once

#include "platform/files/windows_sdk.h"

#include <atomic>

namespace dos {

// The exit code of a run ended by a control event: the one Windows' own handler gives, which
// cmd shows as an interrupt.
inline constexpr int kEndedByControlEvent = static_cast<int>(STATUS_CONTROL_C_EXIT);

// How long the handler thread leaves the process to the main thread before the system's own
// handler ends it as it is: within the 5 seconds that Windows gives a closed window, and long
// enough for a frame, a file operation or a pause to come to a point where the end is seen.
inline constexpr DWORD kEndGraceMs = 4000;

class ConsoleEnd {
 public:
  // The event object for the main thread's waits; it lives as long as the process, since the
  // handler thread may set it up to the last moment.
  void Open();
  [[nodiscard]] HANDLE Wake() const { return wake_; }

  // The handler thread: true when the event ends the run (and the main thread is told so).
  [[nodiscard]] bool Ask(DWORD controlEvent);
  // The flag the drawing checks.
  [[nodiscard]] bool Asked() const { return asked_.load(); }

  // The console taken by the program, with something to give back from now on.
  void Taken();
  // True for the one way out that must give the console back: after Taken, the first call.
  [[nodiscard]] bool GiveBack();

 private:
  enum class State { kTheShells, kTaken, kGivenBack };

  HANDLE wake_ = nullptr;
  std::atomic<bool> asked_{false};
  std::atomic<State> state_{State::kTheShells};
};

}  // namespace dos
