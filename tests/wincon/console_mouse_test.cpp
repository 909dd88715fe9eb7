#include "platform/wincon/console_mouse.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/dos/screen.h"

namespace {

using dos::MouseButton;
using dos::MouseEvent;

struct Record {
  DWORD buttons;
  DWORD flags;
  SHORT x;  // the buffer's cell, from 0
  SHORT y;
  DWORD modifiers = 0;
};

MOUSE_EVENT_RECORD Event(const Record& record) {
  MOUSE_EVENT_RECORD event{};
  event.dwButtonState = record.buttons;
  event.dwEventFlags = record.flags;
  event.dwMousePosition = {record.x, record.y};
  event.dwControlKeyState = record.modifiers;
  return event;
}

constexpr DWORD kLeft = FROM_LEFT_1ST_BUTTON_PRESSED;
constexpr DWORD kRight = RIGHTMOST_BUTTON_PRESSED;
constexpr DWORD kMiddle = FROM_LEFT_2ND_BUTTON_PRESSED;
// The high word of the button state is the wheel's turn: 120 a notch, negative towards the user.
constexpr DWORD kNotchUp = static_cast<DWORD>(120) << 16;
constexpr DWORD kNotchDown = static_cast<DWORD>(static_cast<WORD>(-120)) << 16;

struct MouseCase {
  const char* what;
  std::vector<Record> records;
  std::vector<std::optional<MouseEvent>> presses;  // one a record
};

TEST(ConsoleMouseTest, ButtonsThatGoDownAndTheWheelArePresses) {
  const SMALL_RECT window{0, 0, 79, 24};
  const MouseCase cases[] = {
      {"a click, the release after it",
       {{kLeft, 0, 0, 0}, {0, 0, 0, 0}},
       {MouseEvent{MouseButton::kLeft, 1, 1}, std::nullopt}},
      {"right and middle, in the far corner",
       {{kRight, 0, 79, 24}, {0, 0, 79, 24}, {kMiddle, 0, 40, 10}},
       {MouseEvent{MouseButton::kRight, 80, 25}, std::nullopt, MouseEvent{MouseButton::kMiddle, 41, 11}}},
      {"a move with the button held, then a second button",
       {{kLeft, 0, 5, 5}, {kLeft, MOUSE_MOVED, 6, 5}, {kLeft | kRight, 0, 6, 5}, {0, MOUSE_MOVED, 7, 5}},
       {MouseEvent{MouseButton::kLeft, 6, 6}, std::nullopt, MouseEvent{MouseButton::kRight, 7, 6}, std::nullopt}},
      {"a double click is a second press",
       {{kLeft, 0, 2, 3}, {0, 0, 2, 3}, {kLeft, DOUBLE_CLICK, 2, 3}},
       {MouseEvent{MouseButton::kLeft, 3, 4}, std::nullopt, MouseEvent{MouseButton::kLeft, 3, 4}}},
      {"the wheel, which leaves a held button held",
       {{kLeft, 0, 1, 1}, {kNotchUp | kLeft, MOUSE_WHEELED, 9, 9}, {kNotchDown, MOUSE_WHEELED, 9, 9},
        {kLeft, MOUSE_MOVED, 9, 9}},
       {MouseEvent{MouseButton::kLeft, 2, 2}, MouseEvent{MouseButton::kWheelUp, 10, 10},
        MouseEvent{MouseButton::kWheelDown, 10, 10}, std::nullopt}},
      {"the wheel tilted, or turned by nothing",
       {{kNotchUp, MOUSE_HWHEELED, 1, 1}, {0, MOUSE_WHEELED, 1, 1}},
       {std::nullopt, std::nullopt}},
      {"with Shift, Ctrl or Alt, and the lock keys that change nothing",
       {{kLeft, 0, 1, 1, SHIFT_PRESSED}, {0, 0, 1, 1}, {kLeft, 0, 1, 1, LEFT_CTRL_PRESSED}, {0, 0, 1, 1},
        {kNotchUp, MOUSE_WHEELED, 1, 1, RIGHT_ALT_PRESSED}, {kLeft, 0, 1, 1, NUMLOCK_ON | CAPSLOCK_ON}},
       {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, MouseEvent{MouseButton::kLeft, 2, 2}}},
      {"beside and below the screen",
       {{kLeft, 0, 80, 0}, {0, 0, 80, 0}, {kLeft, 0, 0, 25}, {0, 0, 0, 25}, {kNotchDown, MOUSE_WHEELED, 100, 3}},
       {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(c.what);
    dos::ConsoleMouse mouse;
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_EQ(mouse.Translate(Event(c.records[i]), window, dos::kScreenRows), c.presses[i]) << "record " << i;
    }
  }
}

// The screen stands at the window's top-left corner, wherever the window is in its buffer, and
// has only the rows the window shows: none behind the size notice.
TEST(ConsoleMouseTest, CellsAreTheWindowsFromItsCorner) {
  const SMALL_RECT window{10, 300, 109, 323};
  const std::pair<Record, std::optional<MouseEvent>> cases[] = {
      {{kLeft, 0, 10, 300}, MouseEvent{MouseButton::kLeft, 1, 1}},
      {{kLeft, 0, 89, 323}, MouseEvent{MouseButton::kLeft, 80, 24}},
      {{kLeft, 0, 90, 310}, std::nullopt},
      {{kLeft, 0, 9, 310}, std::nullopt},
      {{kLeft, 0, 20, 299}, std::nullopt},
      {{kLeft, 0, 20, 324}, std::nullopt},
  };
  for (const auto& [record, press] : cases) {
    dos::ConsoleMouse mouse;
    EXPECT_EQ(mouse.Translate(Event(record), window, 24), press) << record.x << "," << record.y;
  }
  dos::ConsoleMouse behindTheNotice;
  EXPECT_EQ(behindTheNotice.Translate(Event({kLeft, 0, 10, 300}), window, 0), std::nullopt);
}

}  // namespace
