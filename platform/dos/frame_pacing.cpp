#include "platform/dos/frame_pacing.h"

#include "platform/dos/backend.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"

namespace dos {
namespace {

std::optional<Frame>& Shown = Machine.Shown;
std::optional<Frame>& LastCheck = Machine.LastCheck;
bool& KeyFoundSinceFrame = Machine.KeyFoundSinceFrame;
bool& Waiting = Machine.Waiting;

Frame Now() { return {TextMemory, Video}; }

bool ChangedSinceFrame() { return Shown != Now(); }

}  // namespace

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
