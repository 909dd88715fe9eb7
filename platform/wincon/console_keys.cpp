#include "platform/wincon/console_keys.h"

#include <utility>

#include "platform/dos/scan_codes.h"
#include "platform/files/code_page.h"

namespace dos {

namespace {

constexpr std::pair<WORD, std::uint8_t> kExtendedKeys[] = {
    {VK_UP, scan::kUp},     {VK_DOWN, scan::kDown},   {VK_LEFT, scan::kLeft},  {VK_RIGHT, scan::kRight},
    {VK_HOME, scan::kHome}, {VK_END, scan::kEnd},     {VK_PRIOR, scan::kPgUp}, {VK_NEXT, scan::kPgDn},
    {VK_INSERT, scan::kIns}, {VK_DELETE, scan::kDel},
};

constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;

}  // namespace

std::optional<KeyPress> TranslateKey(const KEY_EVENT_RECORD& event) {
  if (!event.bKeyDown) return std::nullopt;
  const WORD key = event.wVirtualKeyCode;
  for (const auto& [virtualKey, code] : kExtendedKeys) {
    if (key == virtualKey) return KeyPress{0, code};
  }
  if (key >= VK_F1 && key <= VK_F10) return KeyPress{0, static_cast<std::uint8_t>(scan::kF1 + (key - VK_F1))};
  const bool alt = (event.dwControlKeyState & kAlt) != 0 && (event.dwControlKeyState & kCtrl) == 0;
  if (alt && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) {
    return KeyPress{0, *scan::AltScan(static_cast<char>(key))};
  }
  // Wine's console on a Unix terminal gives a lone Esc byte as the key alone, without its
  // character: the key is Esc all the same.
  if (key == VK_ESCAPE) return KeyPress{0x1B, 0};
  const wchar_t typed = event.uChar.UnicodeChar;
  if (typed == 0) return std::nullopt;
  // Enter, Backspace, Tab and Esc come as their control characters, as DOS had them.
  if (typed < 0x20) return KeyPress{static_cast<std::uint8_t>(typed), 0};
  const std::optional<std::uint8_t> code = Cp437FromUnicode(static_cast<char32_t>(typed));
  if (!code) return std::nullopt;
  return KeyPress{*code, 0};
}

}  // namespace dos
