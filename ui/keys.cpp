#include "ui/keys.h"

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

}  // namespace ui
