// Code page 437 as a terminal shows it: the glyphs in UTF-8, and the ASCII stand-in for a
// terminal that cannot show them. The glyphs themselves are the file layer's code page.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/code_page.h"
#include "platform/files/utf8.h"

namespace dos {

// A printable ASCII character that keeps the picture readable: lines and corners of boxes,
// shades, blocks and arrows by shape, letters without their accents; only the question marks
// come out as '?'.
char Cp437AsciiStandIn(std::uint8_t code);

// The codes that come out as a space in both forms: such a cell shows its background alone.
constexpr bool ShowsOnlyBackground(std::uint8_t code) { return code == ' ' || code == 0x00 || code == 0xFF; }

}  // namespace dos
