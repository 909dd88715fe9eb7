// The pen a cell of the page is drawn with: its own colours, or for a cell that shows its
// background alone, whichever pen with that background spares the most: the terminal's, or the
// one of the next glyph sent.
#pragma once

#include <optional>

#include "platform/dos/screen.h"
#include "platform/terminal/cp437.h"
#include "platform/terminal/sgr.h"

namespace dos {

// `sent(column, row)`: whether that cell goes out in this frame; `rows`, how many rows do.
template <typename Sent>
Pen PenForCell(const CellPage& cells, int column, int row, int rows, ColourMode mode, const std::optional<Pen>& current,
               Sent sent) {
  const Cell cell = cells[static_cast<std::size_t>(CellIndex(column, row))];
  if (!ShowsOnlyBackground(CellChar(cell))) return PenFor(CellAttr(cell), mode);
  const Pen kept = PenForBlank(CellAttr(cell), mode, current, std::nullopt);
  if (kept == current) return kept;
  // The next glyph sent, on this row or a later one; a blank sent before it in other colours
  // makes a change of its own, and what comes after that is its concern.
  for (int index = CellIndex(column, row) + 1; index < rows * kScreenColumns; ++index) {
    const Cell glyph = cells[static_cast<std::size_t>(index)];
    if (!sent(index % kScreenColumns + 1, index / kScreenColumns + 1)) continue;
    if (!ShowsOnlyBackground(CellChar(glyph))) return PenForBlank(CellAttr(cell), mode, current, PenFor(CellAttr(glyph), mode));
    if (PenForBlank(CellAttr(glyph), mode, kept, std::nullopt) != kept) break;
  }
  return kept;
}

}  // namespace dos
