// The characters and the words that the screens share: code page 437 glyphs, the blue desktop
// under every box, and the program's title.
#pragma once

#include <cstdint>

#include "platform/dos/screen.h"

// The right-pointing triangle at the end of a line that leads on to another box.
constexpr char kRightTriangle = '\x10';
// The picker's marks that more rows lie above or below its window.
constexpr char kUpTriangle = '\x1E';
constexpr char kDownTriangle = '\x1F';
// The separator lines of the main menu and the About box.
constexpr char kHorizontalLine = '\xC4';
// The mark before the title of every pick list.
constexpr char kTripleBar = '\xF0';
// The mark before the main menu's title.
constexpr char kSquare = '\xFE';

// The desktop: the light shade in blue on black, filling the screen behind the boxes.
constexpr std::uint8_t kLightShade = 0xB0;
constexpr std::uint8_t kDesktopAttr = 0x01;
constexpr dos::Cell kDesktopCell = dos::MakeCell(kLightShade, kDesktopAttr);

// The light, medium and dark shades, which a closing box gives back as the desktop cell.
constexpr bool IsShade(std::uint8_t character) { return character >= kLightShade && character <= 0xB2; }

constexpr const char* kProgramTitle = "Stratospheric Strike Wings Utility v0.9 BETA";
