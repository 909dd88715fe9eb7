// The screens the program should show, built cell by cell from what a user sees, so that a test
// compares the whole terminal and any stray cell, glyph or colour fails it.
#pragma once

#include <string_view>

#include "tests/e2e/screen_capture.h"

namespace e2e {

struct Colours {
  int fg;
  int bg;
};

// The PC attributes the program uses, as the SGR numbers the terminal should receive.
constexpr Colours kDefaultColours{kDefaultFg, kDefaultBg};
constexpr Colours kDesktop{34, 40};         // 0x01
constexpr Colours kTitleBar{30, 44};        // 0x10
constexpr Colours kShadow{30, 40};          // 0x00
constexpr Colours kMenuFrame{90, 107};      // 0xF8
constexpr Colours kMenuTitle{34, 107};      // 0xF1
constexpr Colours kMenuLine{30, 107};       // 0xF0
constexpr Colours kHighlight{97, 40};       // 0x0F
constexpr Colours kWarning{97, 41};         // 0x4F
constexpr Colours kWarningHighlight{30, 41};  // 0x40
constexpr Colours kGrey{37, 40};            // 0x07
constexpr Colours kWhite{97, 40};           // 0x0F
constexpr Colours kYellow{93, 40};          // 0x0E

// Writes a UTF-8 text from (column, row) on.
void Put(Screen& screen, int column, int row, std::string_view text, Colours colours);

// The title screen, with the main menu box over it and `highlighted` (1..7) its bright line.
Screen MainMenuScreen(int highlighted);
// The title screen with the red version warning over it.
Screen VersionWarningScreen();
// What the program leaves on the terminal after a normal end.
Screen FarewellScreen();

}  // namespace e2e
