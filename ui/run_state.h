// What the box engine and its dialogs change while the program runs, in one record, so that a run
// in the same process (a test, a headless run) starts from the values of a fresh process with one
// assignment, and a field added here is reset with the others.
#pragma once

#include <cstdint>

#include "platform/dos/bios.h"
#include "platform/dos/mouse.h"
#include "ui/box.h"

namespace ui {

struct RunState {
  // The line a box highlights at its first draw; every first draw sets it back to 1.
  std::uint8_t NextBoxLine = 1;
  // The key the last poll read (0 when none was waiting), and the line it left highlighted.
  std::uint8_t LastKey = 0;
  std::uint8_t LastMenuLine = 0;
  // The press of the mouse the last kKeyMouse read stood for.
  dos::MouseEvent LastMouse;
  // Every open box loop ends at once and closes its box; set only by a hand-off.
  bool LeaveMenus = false;
  // The box the wait box, a message and a confirmation share: only one of them is open at a time.
  BoxRef DialogRef;
  // The register block the cursor switches fill; the fields they do not set keep what they held.
  dos::Registers VideoRegs;
  friend bool operator==(const RunState&, const RunState&) = default;
};

inline RunState Run;

// The names the rest of the program knows them by.
inline std::uint8_t& NextBoxLine = Run.NextBoxLine;
inline std::uint8_t& LastKey = Run.LastKey;
inline std::uint8_t& LastMenuLine = Run.LastMenuLine;
inline dos::MouseEvent& LastMouse = Run.LastMouse;
inline bool& LeaveMenus = Run.LeaveMenus;
inline BoxRef& DialogRef = Run.DialogRef;
inline dos::Registers& VideoRegs = Run.VideoRegs;

// Every field to its value at load time; an open dialog box is freed, not given back to the screen.
void ResetRunState();

}  // namespace ui
