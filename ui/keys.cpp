#include "ui/keys.h"

#include <vector>

#include "platform/dos/backend.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/mouse.h"
#include "ui/run_state.h"

namespace ui {

std::uint8_t ReadKeyCode() {
  if (!dos::KeyPressed()) return kNoKey;
  const std::uint8_t character = dos::ReadKey();
  if (character != 0) return character;
  const auto code = static_cast<std::uint8_t>(dos::ReadKey() | 0x80);
  if (code == kKeyMouse) LastMouse = dos::TakeMouse().value_or(dos::MouseEvent{});
  return code;
}

void DropMousePresses() {
  // What the host holds comes in first, without a key check: one that found nothing would take
  // the screen for the one the user waits at, and the next wait would block before the next
  // screen is drawn.
  dos::CurrentBackend().PumpInput(dos::InputWait::kCollect);
  std::vector<dos::KeyPress> keys;
  while (dos::KeyBuffered()) {
    const std::uint8_t character = dos::ReadKey();
    const std::uint8_t scan = character == 0 ? dos::ReadKey() : std::uint8_t{0};
    if (character == 0 && scan == dos::scan::kMouse) {
      static_cast<void>(dos::TakeMouse());
    } else {
      keys.push_back({character, scan});
    }
  }
  for (const dos::KeyPress& key : keys) dos::PushKey(key.character, key.scan);
}

}  // namespace ui
