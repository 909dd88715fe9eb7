#include "ui/keys.h"

#include "platform/dos/keyboard.h"

std::uint8_t ReadKeyCode() {
  if (!dos::KeyPressed()) return kNoKey;
  const std::uint8_t character = dos::ReadKey();
  if (character != 0) return character;
  return static_cast<std::uint8_t>(dos::ReadKey() | 0x80);
}
