// One byte for every key: 0 none waiting, an ordinary key its character, an extended key
// 128 + its scan code.
#pragma once

#include <cstdint>

enum KeyCode : std::uint8_t {
  kNoKey = 0,
  kKeyEnter = 13,
  kKeyEsc = 27,
  kKeySpace = 32,
  kKeyHome = 199,
  kKeyUp = 200,
  kKeyPgUp = 201,
  kKeyLeft = 203,
  kKeyRight = 205,
  kKeyEnd = 207,
  kKeyDown = 208,
  kKeyPgDn = 209,
};

// Never waits: 0 when no key is waiting, otherwise one key press taken from the buffer.
std::uint8_t ReadKeyCode();
