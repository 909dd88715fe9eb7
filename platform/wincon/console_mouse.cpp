#include "platform/wincon/console_mouse.h"

#include <utility>

#include "platform/dos/screen.h"

namespace dos {

namespace {

// The left button first: a record that brings two down at once is one press.
constexpr std::pair<DWORD, MouseButton> kButtons[] = {
    {FROM_LEFT_1ST_BUTTON_PRESSED, MouseButton::kLeft},
    {RIGHTMOST_BUTTON_PRESSED, MouseButton::kRight},
    {FROM_LEFT_2ND_BUTTON_PRESSED, MouseButton::kMiddle},
};
constexpr DWORD kAllButtons = FROM_LEFT_1ST_BUTTON_PRESSED | RIGHTMOST_BUTTON_PRESSED | FROM_LEFT_2ND_BUTTON_PRESSED;
constexpr DWORD kModifiers = SHIFT_PRESSED | LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED | LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;

std::optional<MouseButton> Pressed(const MOUSE_EVENT_RECORD& event, DWORD heldBefore) {
  if ((event.dwEventFlags & MOUSE_HWHEELED) != 0) return std::nullopt;
  if ((event.dwEventFlags & MOUSE_WHEELED) != 0) {
    // The high word is the wheel's turn, signed: away from the user is up.
    const auto turn = static_cast<SHORT>(HIWORD(event.dwButtonState));
    if (turn == 0) return std::nullopt;
    return turn > 0 ? MouseButton::kWheelUp : MouseButton::kWheelDown;
  }
  // A move with the buttons held as before brings none down.
  const DWORD down = event.dwButtonState & ~heldBefore;
  for (const auto& [bit, button] : kButtons) {
    if ((down & bit) != 0) return button;
  }
  return std::nullopt;
}

}  // namespace

std::optional<MouseEvent> ConsoleMouse::Translate(const MOUSE_EVENT_RECORD& event, SMALL_RECT window, int rows) {
  const DWORD heldBefore = held_;
  // The wheel's word holds its turn where the buttons would be.
  if ((event.dwEventFlags & (MOUSE_WHEELED | MOUSE_HWHEELED)) == 0) held_ = event.dwButtonState & kAllButtons;
  const std::optional<MouseButton> button = Pressed(event, heldBefore);
  if (!button || (event.dwControlKeyState & kModifiers) != 0) return std::nullopt;
  // The window's cells from its top-left corner, where the screen is drawn, as the keys' screen is.
  const int column = event.dwMousePosition.X - window.Left + 1;
  const int row = event.dwMousePosition.Y - window.Top + 1;
  if (column < 1 || column > kScreenColumns || row < 1 || row > rows) return std::nullopt;
  return MouseEvent{*button, column, row};
}

}  // namespace dos
