#include "platform/wincon/console_keys.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/dos/scan_codes.h"

namespace {

struct KeyCase {
  const char* what;
  WORD virtualKey;
  wchar_t typed;
  DWORD modifiers;
  std::optional<dos::KeyPress> key;
};

KEY_EVENT_RECORD Press(WORD virtualKey, wchar_t typed, DWORD modifiers) {
  KEY_EVENT_RECORD event{};
  event.bKeyDown = TRUE;
  event.wRepeatCount = 1;
  event.wVirtualKeyCode = virtualKey;
  event.uChar.UnicodeChar = typed;
  event.dwControlKeyState = modifiers;
  return event;
}

TEST(ConsoleKeysTest, KeysBecomeTheDosKeyCodes) {
  using dos::KeyPress;
  const KeyCase cases[] = {
      {"Up", VK_UP, 0, 0, KeyPress{0, dos::scan::kUp}},
      {"Down, on the number pad", VK_DOWN, 0, NUMLOCK_ON, KeyPress{0, dos::scan::kDown}},
      {"Home", VK_HOME, 0, 0, KeyPress{0, dos::scan::kHome}},
      {"End", VK_END, 0, 0, KeyPress{0, dos::scan::kEnd}},
      {"PgUp", VK_PRIOR, 0, 0, KeyPress{0, dos::scan::kPgUp}},
      {"PgDn", VK_NEXT, 0, 0, KeyPress{0, dos::scan::kPgDn}},
      {"F10", VK_F10, 0, 0, KeyPress{0, dos::scan::kF10}},
      {"Enter", VK_RETURN, L'\r', 0, KeyPress{13, 0}},
      {"Esc", VK_ESCAPE, 0x1B, 0, KeyPress{27, 0}},
      {"Esc without its character", VK_ESCAPE, 0, 0, KeyPress{27, 0}},
      {"Space", VK_SPACE, L' ', 0, KeyPress{' ', 0}},
      {"a letter", 'Y', L'y', 0, KeyPress{'y', 0}},
      {"a letter of the code page", 0, L'\u00E9', 0, KeyPress{0x82, 0}},
      {"Alt with a letter", 'P', L'p', LEFT_ALT_PRESSED, KeyPress{0, *dos::scan::AltScan('P')}},
      {"Alt with a digit", '1', L'1', RIGHT_ALT_PRESSED, KeyPress{0, 120}},
      {"Alt Gr types its character", 'Q', L'@', LEFT_CTRL_PRESSED | RIGHT_ALT_PRESSED, KeyPress{'@', 0}},
      {"Shift alone", VK_SHIFT, 0, SHIFT_PRESSED, std::nullopt},
      {"a character the code page lacks", 'E', L'\u20AC', 0, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dos::TranslateKey(Press(c.virtualKey, c.typed, c.modifiers)), c.key);
  }
}

TEST(ConsoleKeysTest, AReleaseIsNoKey) {
  KEY_EVENT_RECORD release = Press(VK_UP, 0, 0);
  release.bKeyDown = FALSE;
  EXPECT_EQ(dos::TranslateKey(release), std::nullopt);
}

}  // namespace
