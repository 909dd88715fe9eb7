// The PC's colour text page and the video state the BIOS switches leave behind. Both backends
// read these when they present a frame; nothing else in the program keeps screen state.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dos {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;
constexpr int kScreenCells = kScreenColumns * kScreenRows;

// Low byte the code page 437 character, high byte the attribute (background * 16 + foreground).
using Cell = std::uint16_t;
using CellPage = std::array<Cell, kScreenCells>;

constexpr Cell MakeCell(std::uint8_t character, std::uint8_t attribute) {
  return static_cast<Cell>(attribute << 8 | character);
}
constexpr std::uint8_t CellChar(Cell cell) { return static_cast<std::uint8_t>(cell & 0xFF); }
constexpr std::uint8_t CellAttr(Cell cell) { return static_cast<std::uint8_t>(cell >> 8); }

// How many rows of the screen a window of this size shows: 25, 24 (row 25 only ever holds the
// desktop), or 0 when it is too small for the screen. A size of 0 is a window that does not tell;
// it is trusted to fit.
constexpr int RowsShown(int windowColumns, int windowRows) {
  if (windowColumns == 0 || windowRows == 0) return kScreenRows;
  if (windowColumns < kScreenColumns || windowRows < kScreenRows - 1) return 0;
  return windowRows < kScreenRows ? windowRows : kScreenRows;
}

// In place of the screen while the window is smaller.
constexpr std::string_view kWindowTooSmall = "vazizir needs a window of at least 80 x 24: please make this one larger";

// Column and row count from 1, as the console's cursor positioning takes them.
constexpr int CellIndex(int column, int row) { return (row - 1) * kScreenColumns + (column - 1); }

// Segment B800h: 2000 cells, row-major.
inline CellPage TextMemory{};

struct VideoState {
  int cursorColumn = 1;
  int cursorRow = 1;
  bool cursorHidden = false;  // INT 10h function 01h with bit 5 of the start line set
  bool blinkOff = false;      // INT 10h function 1003h, BL = 0: attribute bit 7 is a bright background
  friend bool operator==(const VideoState&, const VideoState&) = default;
};
inline VideoState Video;

}  // namespace dos
