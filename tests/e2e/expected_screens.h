// The screens the program should show, built cell by cell from what a user sees, so that a test
// compares the whole terminal and any stray cell, glyph or colour fails it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tests/e2e/names.h"

namespace e2e {

struct Colours {
  int fg;
  int bg;
};

// What the terminal shows before and after the program, and around its plain-text output.
constexpr Colours kDefaultColours{kDefaultFg, kDefaultBg};

// A PC attribute as the SGR numbers the terminal should receive: the blink bit, as on a VGA
// set for 16 backgrounds, makes the background bright.
constexpr Colours ColoursOf(std::uint8_t attribute) {
  // The ANSI number of each PC colour, from black, blue, green, cyan, red, magenta, brown, grey.
  constexpr std::array<int, 8> kAnsi{0, 4, 2, 6, 1, 5, 3, 7};
  const int fg = attribute & 0x0F;
  const int bg = attribute >> 4;
  return {(fg & 8 ? 90 : 30) + kAnsi[static_cast<std::size_t>(fg & 7)],
          (bg & 8 ? 100 : 40) + kAnsi[static_cast<std::size_t>(bg & 7)]};
}

// Writes a UTF-8 text from (column, row) on.
void Put(Screen& screen, int column, int row, std::string_view text, Colours colours);
void Put(Screen& screen, int column, int row, std::string_view text, std::uint8_t attribute);

// The title screen alone: the desktop the boxes stand on, all that is left once the main menu
// has closed.
Screen TitleScreen();
// The title screen, with the main menu box over it and `highlighted` (1..7) its bright line.
Screen MainMenuScreen(int highlighted);
// The title screen with the red version warning over it.
Screen VersionWarningScreen();
// What the program leaves on the terminal after a normal end.
Screen FarewellScreen();
// What it leaves when it hands off to the companion: the screen cleared, grey on black.
Screen HandOffScreen();

}  // namespace e2e
