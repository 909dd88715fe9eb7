// The mouse, as the program sees it: a press of a button or a notch of the wheel on a cell of the
// 80x25 screen. A press goes into the keyboard buffer as an extended key of its own (0 and
// scan::kMouse), so that it keeps its place among the keys typed around it, and a screen that
// takes no mouse drops it as it drops any key it does not know; what was pressed, and where, waits
// beside the keys until that key is read.
#pragma once

#include <cstdint>
#include <optional>

namespace dos {

enum class MouseButton : std::uint8_t {
  kLeft,
  kMiddle,
  kRight,
  kWheelUp,
  kWheelDown,
};

struct MouseEvent {
  MouseButton button = MouseButton::kLeft;
  int column = 1;  // 1..80
  int row = 1;     // 1..25
  friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// For the backends: one press into the keyboard buffer, behind the keys already there.
void PushMouse(const MouseEvent& event);

// What the mouse mark just read from the keyboard buffer stands for; each press is given out
// once, so the reader of the mark takes it at once.
[[nodiscard]] std::optional<MouseEvent> TakeMouse();

// VAZIZIR_MOUSE=0: the backends ask for no mouse, and a click is the terminal's or the console's
// own again (its selection); any other value, or none, leaves the mouse on.
[[nodiscard]] bool MouseTurnedOff();

// Takes what the host holds already, then every press of the mouse waiting out of the keyboard
// buffer, and keeps the keys around them in their order: a click aims at what the screen shows,
// so one made on a screen that took none must not land on the next.
void DropMousePresses();

}  // namespace dos
