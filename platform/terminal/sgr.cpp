#include "platform/terminal/sgr.h"

#include <array>

namespace dos {
namespace {

// The PC numbers its colours blue = 1, red = 4; ANSI numbers them red = 1, blue = 4.
constexpr std::array<std::uint8_t, 8> kAnsiOrder = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::uint8_t Ansi(int pcColour) {
  return kAnsiOrder[static_cast<std::size_t>(pcColour & 7)];
}

void AppendParameter(std::string& out, bool& first, int value) {
  if (!first) out += ';';
  first = false;
  out += std::to_string(value);
}

}  // namespace

Pen PenFor(std::uint8_t attribute, ColourMode mode) {
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4 & 0x07;
  const bool brightForeground = foreground >= 8;
  const bool bit7 = (attribute & 0x80) != 0;
  Pen pen;
  pen.background = static_cast<std::uint8_t>(40 + Ansi(background));
  if (mode.linuxConsole) {
    // The Linux console shows bold as the bright foreground and, with its blinking off, blink as
    // the bright background: so both modes of the PC come out right.
    pen.foreground = static_cast<std::uint8_t>(30 + Ansi(foreground));
    pen.bold = brightForeground;
    pen.blink = bit7;
    return pen;
  }
  pen.foreground = static_cast<std::uint8_t>((brightForeground ? 90 : 30) + Ansi(foreground));
  if (mode.blinkOff) {
    if (bit7) pen.background = static_cast<std::uint8_t>(100 + Ansi(background));
  } else {
    pen.blink = bit7;
  }
  return pen;
}

Pen PenForBlank(std::uint8_t attribute, ColourMode mode, const std::optional<Pen>& current,
                const std::optional<Pen>& next) {
  Pen pen = PenFor(attribute, mode);
  // Blink stays: on the Linux console it is the bright background.
  const auto serves = [&pen](const std::optional<Pen>& other) {
    return other && other->background == pen.background && other->blink == pen.blink;
  };
  if (serves(current)) return *current;
  if (serves(next)) return *next;
  // A pen that loses blink starts from a reset, where a kept bold would only cost bytes.
  if (current && !(current->blink && !pen.blink)) {
    pen.foreground = current->foreground;
    pen.bold = current->bold;
  }
  return pen;
}

void AppendPenChange(std::string& out, const std::optional<Pen>& from, const Pen& to) {
  if (from == to) return;
  std::string parameters;
  bool first = true;
  // Bold and blink can only be switched off together with everything else (SGR 22 and 25 are
  // not known to every terminal), so losing one starts from a reset.
  const bool reset = !from || (from->bold && !to.bold) || (from->blink && !to.blink);
  if (reset) AppendParameter(parameters, first, 0);
  if (to.bold && (reset || !from->bold)) AppendParameter(parameters, first, 1);
  if (to.blink && (reset || !from->blink)) AppendParameter(parameters, first, 5);
  if (reset || from->foreground != to.foreground) AppendParameter(parameters, first, to.foreground);
  if (reset || from->background != to.background) AppendParameter(parameters, first, to.background);
  out += "\x1b[";
  out += parameters;
  out += 'm';
}

std::size_t PenChangeBytes(const std::optional<Pen>& from, const Pen& to) {
  std::string change;
  AppendPenChange(change, from, to);
  return change.size();
}

}  // namespace dos
