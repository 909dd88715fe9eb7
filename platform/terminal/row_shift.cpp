#include "platform/terminal/row_shift.h"

#include <algorithm>

namespace dos {
namespace {

bool SameRow(const CellPage& a, int rowA, const CellPage& b, int rowB) {
  const auto first = a.begin() + CellIndex(1, rowA);
  return std::equal(first, first + kScreenColumns, b.begin() + CellIndex(1, rowB));
}

// The runs of rows r with next[r] == shown[r + by], each taken when it spares two rows or more.
void AddRuns(std::vector<RowShift>& shifts, const CellPage& shown, const CellPage& next, int rows, int by) {
  const int first = by > 0 ? 1 : 2;
  const int last = by > 0 ? rows - 1 : rows;
  int start = 0;
  int spared = 0;
  for (int row = first; row <= last + 1; ++row) {
    if (row <= last && SameRow(next, row, shown, row + by)) {
      if (start == 0) start = row;
      if (!SameRow(next, row, shown, row)) ++spared;
      continue;
    }
    if (start != 0 && spared >= 2) {
      shifts.push_back(by > 0 ? RowShift{start, row, true} : RowShift{start - 1, row - 1, false});
    }
    start = 0;
    spared = 0;
  }
}

// Roughly the bytes that bring a row of the terminal from one row's cells to another's: a move
// before each run of changed cells (or the cells between, where there are few), a colour change
// where the attribute changes, a glyph of one byte in ASCII and of three above it.
int RowBytes(const CellPage& shown, int shownRow, const CellPage& next, int nextRow) {
  constexpr int kMove = 4;
  constexpr int kColour = 6;
  int bytes = 0;
  int last = -kScreenColumns;
  int attribute = -1;
  for (int column = 1; column <= kScreenColumns; ++column) {
    const Cell cell = next[static_cast<std::size_t>(CellIndex(column, nextRow))];
    if (cell == shown[static_cast<std::size_t>(CellIndex(column, shownRow))]) continue;
    bytes += std::min(kMove, 3 * (column - last - 1));
    if (CellAttr(cell) != attribute) bytes += kColour;
    bytes += CellChar(cell) < 0x80 ? 1 : 3;
    attribute = CellAttr(cell);
    last = column;
  }
  return bytes;
}

// A list in a box moves by a row while what lies beside the box stays, and neighbouring entries
// may differ in a few cells only: no whole row is shifted, yet the shift may spare most of the
// bytes. The block of rows where it spares the most (the largest sum, row by row, of the bytes
// without the shift less those with it) is taken when it spares more than the scroll costs.
void AddBestBlock(std::vector<RowShift>& shifts, const CellPage& shown, const CellPage& next, int rows, int by) {
  constexpr int kScrollBytes = 16;
  const int first = by > 0 ? 1 : 2;
  const int last = by > 0 ? rows - 1 : rows;
  int best = 0;
  int bestStart = 0;
  int bestEnd = 0;
  int sum = 0;
  int start = first;
  for (int row = first; row <= last; ++row) {
    if (sum <= 0) {
      sum = 0;
      start = row;
    }
    sum += RowBytes(shown, row, next, row) - RowBytes(shown, row + by, next, row);
    if (sum > best) {
      best = sum;
      bestStart = start;
      bestEnd = row;
    }
  }
  if (best <= kScrollBytes || bestEnd == bestStart) return;
  const RowShift shift = by > 0 ? RowShift{bestStart, bestEnd + 1, true} : RowShift{bestStart - 1, bestEnd, false};
  const auto same = [&shift](const RowShift& other) {
    return other.top == shift.top && other.bottom == shift.bottom && other.up == shift.up;
  };
  if (std::ranges::none_of(shifts, same)) shifts.push_back(shift);
}

}  // namespace

std::vector<RowShift> FindRowShifts(const CellPage& shown, const CellPage& next, int rows) {
  std::vector<RowShift> shifts;
  for (const int by : {1, -1}) {
    AddRuns(shifts, shown, next, rows, by);
    AddBestBlock(shifts, shown, next, rows, by);
  }
  return shifts;
}

CellPage Shifted(const CellPage& shown, const RowShift& shift) {
  CellPage page = shown;
  const auto row = [&page](int r) { return page.begin() + CellIndex(1, r); };
  if (shift.up) {
    std::copy(row(shift.top + 1), row(shift.bottom + 1), row(shift.top));
  } else {
    std::copy_backward(row(shift.top), row(shift.bottom), row(shift.bottom + 1));
  }
  return page;
}

}  // namespace dos
