// The pen a cell of the page is drawn with: its own colours, or for a cell that shows its
// background alone, whichever pen with that background spares the most: the terminal's, or the
// one of the glyph that follows in the same run of cells sent.
#pragma once

#include <optional>

#include "platform/screen.h"
#include "platform/terminal/cp437.h"
#include "platform/terminal/sgr.h"

namespace dos {

// `sent(column)`: whether the cell at that column of the row goes out in this frame.
template <typename Sent>
Pen PenForCell(const CellPage& cells, int column, int row, ColourMode mode, const std::optional<Pen>& current,
               Sent sent) {
  const Cell cell = cells[static_cast<std::size_t>(CellIndex(column, row))];
  if (!ShowsOnlyBackground(CellChar(cell))) return PenFor(CellAttr(cell), mode);
  const Pen kept = PenForBlank(CellAttr(cell), mode, current, std::nullopt);
  if (kept == current) return kept;
  for (int next = column + 1; next <= kScreenColumns; ++next) {
    const Cell glyph = cells[static_cast<std::size_t>(CellIndex(next, row))];
    if (ShowsOnlyBackground(CellChar(glyph))) continue;
    if (!sent(next)) break;
    return PenForBlank(CellAttr(cell), mode, current, PenFor(CellAttr(glyph), mode));
  }
  return kept;
}

}  // namespace dos
