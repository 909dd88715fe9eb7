// One byte for every key: 0 none waiting, an ordinary key its character, an extended key
// 128 + its scan code.
#pragma once

#include <cstdint>

#include "platform/dos/scan_codes.h"

namespace ui {

enum KeyCode : std::uint8_t {
  kNoKey = 0,
  kKeyEnter = 13,
  kKeyEsc = 27,
  kKeySpace = 32,
  kKeyF1 = 128 + dos::scan::kF1,
  kKeyHome = 128 + dos::scan::kHome,
  kKeyUp = 128 + dos::scan::kUp,
  kKeyPgUp = 128 + dos::scan::kPgUp,
  kKeyLeft = 128 + dos::scan::kLeft,
  kKeyRight = 128 + dos::scan::kRight,
  kKeyEnd = 128 + dos::scan::kEnd,
  kKeyDown = 128 + dos::scan::kDown,
  kKeyPgDn = 128 + dos::scan::kPgDn,
  // A press of the mouse: LastMouse says which and where.
  kKeyMouse = 128 | dos::scan::kMouse,
};

// Never waits: 0 when no key is waiting, otherwise one key press taken from the buffer (for a
// press of the mouse, with LastMouse set to it).
std::uint8_t ReadKeyCode();

}  // namespace ui
