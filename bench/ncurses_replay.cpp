// vazizir-bench-ncurses FRAMES: ncurses draws the 80 x 25 pages of the file (2,000 cells each, the
// character byte and then the attribute byte, as text memory holds them) one after the other, each
// with one refresh, and writes the benchmark's mark after each, so that the benchmark can count
// what ncurses sends for each frame of the very screens the program showed.
#include <curses.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <vector>

#include "bench/ncurses_mark.h"
#include "platform/dos/screen.h"
#include "platform/terminal/cp437.h"

namespace {

// The PC's colour numbers in the ANSI order that ncurses' COLOR_ names follow.
constexpr std::array<short, 8> kAnsiOrder = {0, 4, 2, 6, 1, 5, 3, 7};

// A pair for each attribute, with bit 7 the bright background, as the program runs.
void InitPairs() {
  for (int attribute = 0; attribute < 256; ++attribute) {
    const auto foreground = static_cast<short>(kAnsiOrder[attribute & 7] + ((attribute & 8) != 0 ? 8 : 0));
    const auto background = static_cast<short>(kAnsiOrder[attribute >> 4 & 7] + ((attribute & 0x80) != 0 ? 8 : 0));
    init_pair(static_cast<short>(attribute + 1), foreground, background);
  }
}

void Draw(const std::vector<char>& bytes, std::size_t page) {
  for (int row = 1; row <= dos::kScreenRows; ++row) {
    for (int column = 1; column <= dos::kScreenColumns; ++column) {
      const std::size_t at = (page * dos::kScreenCells + static_cast<std::size_t>(dos::CellIndex(column, row))) * 2;
      const auto code = static_cast<std::uint8_t>(bytes[at]);
      const auto attribute = static_cast<std::uint8_t>(bytes[at + 1]);
      const wchar_t glyph[2] = {static_cast<wchar_t>(dos::Cp437Glyph(code)), L'\0'};
      cchar_t cell;
      setcchar(&cell, glyph, A_NORMAL, static_cast<short>(attribute + 1), nullptr);
      mvadd_wch(row - 1, column - 1, &cell);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: vazizir-bench-ncurses FRAMES\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t pages = bytes.size() / (2 * dos::kScreenCells);
  std::setlocale(LC_ALL, "");
  initscr();
  start_color();
  InitPairs();
  noecho();
  curs_set(0);
  leaveok(stdscr, TRUE);  // the program's cursor is hidden: ncurses need not put it back
  for (std::size_t page = 0; page < pages; ++page) {
    Draw(bytes, page);
    refresh();
    if (write(STDOUT_FILENO, bench::kNcursesFrameEnd.data(), bench::kNcursesFrameEnd.size()) < 0) return 1;
  }
  endwin();
  return 0;
}
