#include "tests/e2e/expected_screens.h"

#include <algorithm>
#include <string>
#include <vector>

namespace e2e {

namespace {

constexpr std::string_view kProgramTitle = "Stratospheric Strike Wings Utility v0.9 BETA";

std::string Repeat(std::string_view glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

// Pads with spaces to a width in characters, not bytes.
std::string Pad(std::string_view text, int width) {
  const int length = static_cast<int>(SplitGlyphs(text).size());
  return std::string(text) + std::string(static_cast<std::size_t>(std::max(width - length, 0)), ' ');
}

// Centred with the odd space on the right.
std::string Centre(std::string_view text, int width) {
  const int spare = width - static_cast<int>(text.size());
  return std::string(static_cast<std::size_t>(spare / 2), ' ') + std::string(text) +
         std::string(static_cast<std::size_t>((spare + 1) / 2), ' ');
}

Screen FilledScreen(std::string_view glyph, std::uint8_t attribute) {
  Screen screen;
  for (int row = 1; row <= Screen::kRows; ++row) {
    Put(screen, 1, row, Repeat(glyph, Screen::kColumns), attribute);
  }
  return screen;
}

// A box's shadow is its frame (columns left..right, rows top..bottom) moved one column to the
// left and one row down, behind the frame.
void PutShadow(Screen& screen, int left, int top, int right, int bottom) {
  for (int row = top + 1; row <= bottom; ++row) Put(screen, left - 1, row, " ", attr::kShadow);
  Put(screen, left - 1, bottom + 1, Repeat(" ", right - left + 1), attr::kShadow);
}

}  // namespace

// The light shade everywhere, and the black-on-blue bar with the program's name.
Screen TitleScreen() {
  Screen screen = FilledScreen("░", attr::kDesktop);
  for (int row = 20; row <= 22; ++row) Put(screen, 10, row, Repeat(" ", 60), attr::kTitleBar);
  Put(screen, 18, 21, kProgramTitle, attr::kTitleBar);
  return screen;
}

void Put(Screen& screen, int column, int row, std::string_view text, Colours colours) {
  for (const std::string& glyph : SplitGlyphs(text)) {
    Cell& cell = screen.At(column++, row);
    cell.glyph = glyph;
    cell.fg = colours.fg;
    cell.bg = colours.bg;
    cell.bold = false;
  }
}

void Put(Screen& screen, int column, int row, std::string_view text, std::uint8_t attribute) {
  Put(screen, column, row, text, ColoursOf(attribute));
}

Screen MainMenuScreen(int highlighted) {
  struct Line {
    std::string text;
    std::uint8_t attribute;
  };
  const std::string rule = Repeat("─", 27);
  const std::vector<Line> lines{
      {Pad(" Pilot cheats", 26) + "►", attr::kMenuLine}, {Pad(" Modify custom missions", 26) + "►", attr::kMenuLine},
      {rule, attr::kMenuFrame},                          {" Play KYR", attr::kMenuLine},
      {rule, attr::kMenuFrame},                          {" View README", attr::kMenuLine},
      {" About", attr::kMenuLine},
  };
  Screen screen = TitleScreen();
  // Frame columns 4-34: a frame column on each side of a 29-column text area.
  Put(screen, 4, 2, Repeat("▀", 31), attr::kMenuFrame);
  Put(screen, 4, 3, " ", attr::kMenuFrame);
  Put(screen, 5, 3, Pad("  ■  Main Menu", 29), attr::kMenuTitle);
  Put(screen, 34, 3, " ", attr::kMenuFrame);
  Put(screen, 4, 4, Repeat("═", 31), attr::kMenuFrame);
  for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
    const Line& line = lines[static_cast<std::size_t>(i - 1)];
    const int row = 4 + i;
    Put(screen, 4, row, " ", attr::kMenuFrame);
    Put(screen, 5, row, Pad(" " + line.text, 29), i == highlighted ? attr::kHighlighted : line.attribute);
    Put(screen, 34, row, " ", attr::kMenuFrame);
  }
  Put(screen, 4, 12, Repeat("▄", 31), attr::kMenuFrame);
  PutShadow(screen, 4, 2, 34, 12);
  return screen;
}

Screen VersionWarningScreen() {
  const std::vector<std::string_view> lines{
      "This utility is made for Stratospheric Strike Wings, v1.0xx",
      "",
      "Warning: if you run another version of KYR, this utility",
      "might not work and might mess up your pilot or mission files,",
      "so make sure you have backed up those files!",
      "",
      "You can bypass this message by starting this program with VAZIZIR -I",
      "",
      "Press Enter to continue or Esc to quit ...",
  };
  constexpr int kHighlightedLine = 2;  // the first line the highlight may rest on
  Screen screen = TitleScreen();
  // Centred: frame columns 4-75, rows 5-15, a 70-column text area.
  Put(screen, 4, 5, " " + Repeat("─", 70) + " ", attr::kWarning);
  for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
    const int row = 5 + i;
    Put(screen, 4, row, " ", attr::kWarning);
    Put(screen, 5, row, " " + Centre(lines[static_cast<std::size_t>(i - 1)], 68) + " ",
        i == kHighlightedLine ? attr::kWarningHighlight : attr::kWarning);
    Put(screen, 75, row, " ", attr::kWarning);
  }
  Put(screen, 4, 15, " " + Repeat("─", 70) + " ", attr::kWarning);
  PutShadow(screen, 4, 5, 75, 15);
  return screen;
}

Screen FarewellScreen() {
  Screen screen = FilledScreen(" ", attr::kGrey);
  Put(screen, 1, 1, std::string(kProgramTitle) + std::string(28, ' ') + "6/May/96", attr::kYellow);
  Put(screen, 1, 4, "Send your comments, bugs, compliments or suggestions concerning this utility to:", attr::kGrey);
  Put(screen, 1, 6, "   The Author", attr::kWhite);
  Put(screen, 1, 7, "   email: ", attr::kGrey);
  Put(screen, 11, 7, "vazizir@example.org", attr::kWhite);
  Put(screen, 1, 9, "Special thanks go out to the following people:", attr::kGrey);
  Put(screen, 1, 11, "   Everyone who tested this", attr::kWhite);
  Put(screen, 1, 12, "   All the beta team", attr::kWhite);
  Put(screen, 1, 13, "   The community", attr::kWhite);
  Put(screen, 1, 15, "The newest version of this utility might be available on the following WWW page,", attr::kGrey);
  Put(screen, 1, 16, "where you will also find lots of other information on the game itself, and also ", attr::kGrey);
  Put(screen, 1, 17, "on two related flight games from the same makers. Check it out!", attr::kGrey);
  Put(screen, 1, 19, "   http://www.example.org/~author/vazizir.html", attr::kWhite);
  return screen;
}

Screen HandOffScreen() { return FilledScreen(" ", attr::kGrey); }

}  // namespace e2e
