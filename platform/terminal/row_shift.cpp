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

}  // namespace

std::vector<RowShift> FindRowShifts(const CellPage& shown, const CellPage& next, int rows) {
  std::vector<RowShift> shifts;
  AddRuns(shifts, shown, next, rows, 1);
  AddRuns(shifts, shown, next, rows, -1);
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
