#include "platform/dos/frame_pacing.h"

#include <optional>

#include "platform/dos/backend.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/screen.h"

namespace dos {
namespace {

struct Screen {
  CellPage cells;
  VideoState video;
  friend bool operator==(const Screen&, const Screen&) = default;
};

std::optional<Screen> Shown;      // the last frame sent
std::optional<Screen> LastCheck;  // the screen at the last key check
bool KeyFoundSinceFrame = false;
// The last key check found no key, and no frame went out after it: the loop is waiting.
bool Waiting = false;

Screen Now() { return {TextMemory, Video}; }

bool ChangedSinceFrame() { return Shown != Now(); }

}  // namespace

void ResetFramePacing() {
  Shown.reset();
  LastCheck.reset();
  KeyFoundSinceFrame = false;
  Waiting = false;
}

void ShowFrame() {
  if (!ConsoleIsClaimed()) return;
  CurrentBackend().Present();
  Shown = Now();
  KeyFoundSinceFrame = false;
  Waiting = false;
}

void KeyChecked(bool found) {
  const bool settled = LastCheck == Now();
  LastCheck = Now();
  if (found) {
    KeyFoundSinceFrame = true;
    Waiting = false;
    return;
  }
  if ((settled || KeyFoundSinceFrame) && ChangedSinceFrame()) ShowFrame();
  Waiting = true;
}

void IdleHook() {
  if (ChangedSinceFrame()) {
    // Drawn since the last key check: the poll after this call checks again once it is done.
    if (LastCheck == Now()) ShowFrame();
    return;
  }
  // Keys typed ahead are input that is ready: the loop takes them at once, one per pass.
  if (KeyBuffered() || !Waiting) return;
  CurrentBackend().PumpInput(InputWait::kUntilInput);
}

}  // namespace dos
