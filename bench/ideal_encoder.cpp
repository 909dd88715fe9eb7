#include "bench/ideal_encoder.h"

#include <algorithm>
#include <string>

#include "platform/terminal/cell_pen.h"
#include "platform/terminal/cp437.h"
#include "platform/terminal/row_shift.h"

namespace bench {

namespace {

std::size_t Digits(int n) { return std::to_string(n).size(); }

// ESC [ n A/B/C/D, the count left out when it is 1.
std::size_t RelativeBytes(int n) { return 3 + (n > 1 ? Digits(n) : 0); }

// ESC [ row ; column H with the defaults left out.
std::size_t AbsoluteBytes(int column, int row) {
  if (column > 1) return 4 + Digits(row) + Digits(column);
  return row > 1 ? 3 + Digits(row) : 3;
}

std::size_t GlyphBytes(dos::Cell cell) {
  std::string glyph;
  dos::AppendUtf8(glyph, dos::Cp437Glyph(dos::CellChar(cell)));
  return glyph.size();
}

// ESC [ top ; bottom r, CSI S or T, ESC [ r.
std::size_t ScrollBytes(const dos::RowShift& shift) { return 4 + Digits(shift.top) + Digits(shift.bottom) + 3 + 3; }

bool Sent(const dos::CellPage& from, const dos::CellPage& to, int opened, int column, int row) {
  const auto index = static_cast<std::size_t>(dos::CellIndex(column, row));
  return row == opened || from[index] != to[index];
}

}  // namespace

std::size_t IdealEncoder::Bytes(const dos::CellPage& from, const dos::CellPage& to, bool blinkOff) {
  const dos::ColourMode mode{blinkOff, false};
  IdealEncoder best = *this;
  std::size_t bytes = best.Diff(from, to, 0, mode);
  for (const dos::RowShift& shift : dos::FindRowShifts(from, to, dos::kScreenRows)) {
    IdealEncoder trial = *this;
    // The margins set and set back leave the cursor at the top-left corner.
    trial.cursor_ = Position{1, 1};
    const std::size_t scrolled = ScrollBytes(shift) + trial.Diff(dos::Shifted(from, shift), to, shift.Opened(), mode);
    if (scrolled < bytes) {
      best = trial;
      bytes = scrolled;
    }
  }
  *this = best;
  return bytes;
}

std::size_t IdealEncoder::Diff(const dos::CellPage& from, const dos::CellPage& to, int opened, dos::ColourMode mode) {
  std::size_t bytes = 0;
  for (int row = 1; row <= dos::kScreenRows; ++row) {
    for (int column = 1; column <= dos::kScreenColumns; ++column) {
      if (!Sent(from, to, opened, column, row)) continue;
      const Position at{column, row};
      // Either move the cursor here, or send again the unchanged cells between it and here.
      std::size_t bridge = SIZE_MAX;
      if (cursor_ && cursor_->row == row && cursor_->column < column) {
        IdealEncoder trial = *this;
        bridge = 0;
        for (int gap = cursor_->column; gap < column; ++gap) bridge += trial.CellBytes(from, to, opened, {gap, row}, mode);
        bridge += dos::PenChangeBytes(trial.pen_, trial.PenAt(from, to, opened, at, mode));
      }
      const std::size_t move = MoveBytes(at) + dos::PenChangeBytes(pen_, PenAt(from, to, opened, at, mode));
      if (bridge < move) {
        for (int gap = cursor_->column; gap < column; ++gap) CellBytes(from, to, opened, {gap, row}, mode);
      }
      bytes += std::min(bridge, move);
      pen_ = PenAt(from, to, opened, at, mode);
      bytes += GlyphBytes(to[static_cast<std::size_t>(dos::CellIndex(column, row))]);
      cursor_.reset();
      if (column < dos::kScreenColumns) cursor_ = Position{column + 1, row};
    }
  }
  return bytes;
}

std::size_t IdealEncoder::MoveBytes(Position to) const {
  const std::size_t absolute = AbsoluteBytes(to.column, to.row);
  if (!cursor_) return absolute;
  // Down by line feeds (no output processing: the column stays) or CUD, up by CUU; then along
  // the row by CR to its start, or CUF and CUB.
  const int down = to.row - cursor_->row;
  std::size_t vertical = 0;
  if (down > 0) vertical = std::min<std::size_t>(static_cast<std::size_t>(down), RelativeBytes(down));
  if (down < 0) vertical = RelativeBytes(-down);
  const int along = to.column - cursor_->column;
  std::size_t horizontal = 0;
  if (along != 0) {
    horizontal = RelativeBytes(std::abs(along));
    if (to.column == 1) horizontal = 1;
    if (to.column > 1) horizontal = std::min(horizontal, 1 + RelativeBytes(to.column - 1));
  }
  return std::min(absolute, vertical + horizontal);
}

dos::Pen IdealEncoder::PenAt(const dos::CellPage& from, const dos::CellPage& to, int opened, Position at,
                             dos::ColourMode mode) const {
  return dos::PenForCell(to, at.column, at.row, dos::kScreenRows, mode, pen_,
                         [&](int column, int row) { return Sent(from, to, opened, column, row); });
}

// The bytes of one cell written where the cursor is, its colours included; the cursor moves on.
std::size_t IdealEncoder::CellBytes(const dos::CellPage& from, const dos::CellPage& to, int opened, Position at,
                                    dos::ColourMode mode) {
  const dos::Pen pen = PenAt(from, to, opened, at, mode);
  const std::size_t bytes = dos::PenChangeBytes(pen_, pen) + GlyphBytes(to[static_cast<std::size_t>(dos::CellIndex(at.column, at.row))]);
  pen_ = pen;
  if (cursor_) ++cursor_->column;
  return bytes;
}

}  // namespace bench
