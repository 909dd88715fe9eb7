// The mouse events of a Windows console as the presses of the mouse on the screen.
#pragma once

#include "platform/files/windows_sdk.h"

#include <optional>

#include "platform/dos/mouse.h"

namespace dos {

// A console reports the buttons held, not which one went down: each event is held against the
// one before it.
class ConsoleMouse {
 public:
  // The press that the event makes on the screen drawn at the window's top-left corner in `rows`
  // rows (0 while the notice shows): a button that went down, or a notch of the wheel. Nothing for
  // a move, a release, the wheel tilted sideways, a press with Shift, Ctrl or Alt (as on a
  // terminal, where those are the terminal's own), or a cell off the screen.
  [[nodiscard]] std::optional<MouseEvent> Translate(const MOUSE_EVENT_RECORD& event, SMALL_RECT window, int rows);

 private:
  DWORD held_ = 0;
};

}  // namespace dos
