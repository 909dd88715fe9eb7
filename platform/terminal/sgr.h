// The PC's sixteen colours as terminal colours (SGR): which pen an attribute needs, and the
// shortest select-graphic-rendition sequence from one pen to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace dos {

// A pen in SGR terms: foreground 30-37 or 90-97, background 40-47 or 100-107.
struct Pen {
  std::uint8_t foreground = 37;
  std::uint8_t background = 40;
  bool bold = false;
  bool blink = false;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct ColourMode {
  bool blinkOff = false;      // attribute bit 7 is a bright background, not blinking
  bool linuxConsole = false;  // eight colours only: bold and blink stand for the bright halves
};

Pen PenFor(std::uint8_t attribute, ColourMode mode);

// The pen for a cell that shows its background alone, where any foreground and bold will do: the
// terminal's pen when its background serves; else the pen of the next glyph sent when its
// background serves, so that one SGR does for both; else the terminal's pen with the background
// changed.
Pen PenForBlank(std::uint8_t attribute, ColourMode mode, const std::optional<Pen>& current,
                const std::optional<Pen>& next);

// Appends the SGR that turns the terminal's pen from `from` (unknown: nullopt) into `to`;
// nothing when they are the same.
void AppendPenChange(std::string& out, const std::optional<Pen>& from, const Pen& to);
[[nodiscard]] std::size_t PenChangeBytes(const std::optional<Pen>& from, const Pen& to);

}  // namespace dos
