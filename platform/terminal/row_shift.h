// Where the next frame shows a block of the terminal's rows one row higher or lower, as a list
// that scrolls by a line does: a scroll of the rows between two margins (DECSTBM, then scroll up
// or down) moves the whole block at once, and only the row it opens is painted. Found from the
// two pages alone, so that the program says nothing of its scrolling.
#pragma once

#include <vector>

#include "platform/dos/screen.h"

namespace dos {

struct RowShift {
  int top;     // the margins, rows from 1
  int bottom;
  bool up;     // the rows move up: the one opened is the bottom one
  int Opened() const { return up ? bottom : top; }
};

// Every block of at least two whole rows that the shift would spare repainting, each as long as
// the shift holds, and the block of rows where the shift makes the most cells right; `rows` is how
// many rows the terminal shows. Which of them is the cheapest is for the encoder to find out.
std::vector<RowShift> FindRowShifts(const CellPage& shown, const CellPage& next, int rows);

// A copy of `shown` as the terminal has it after the shift; the opened row keeps what it had, as
// it is to be painted whole.
CellPage Shifted(const CellPage& shown, const RowShift& shift);

}  // namespace dos
