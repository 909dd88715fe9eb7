// The key events of a Windows console as the key presses of the PC keyboard.
#pragma once

#include "platform/files/windows_sdk.h"

#include <optional>

#include "platform/dos/keyboard.h"

namespace dos {

// Nothing for a release, a modifier alone, or a character that code page 437 does not have.
// Alt with a letter or digit is the Alt key code, as DOS gave it; Alt Gr (Ctrl and Alt together)
// types its character.
[[nodiscard]] std::optional<KeyPress> TranslateKey(const KEY_EVENT_RECORD& event);

}  // namespace dos
