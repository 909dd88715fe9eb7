#include "platform/terminal/frame_renderer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/terminal/cell_pen.h"
#include "platform/terminal/cp437.h"

namespace dos {
namespace {

// SGR 0 before the clear: the terminal clears in its current background.
constexpr std::string_view kClear = "\x1b[0m\x1b[H\x1b[2J";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";

// ESC [ n and the final byte, the count left out when it is 1.
std::string Csi(int n, char final) {
  std::string sequence = "\x1b[";
  if (n > 1) sequence += std::to_string(n);
  sequence += final;
  return sequence;
}

}  // namespace

std::string FrameRenderer::Render(const CellPage& cells, const VideoState& video) {
  std::string out;
  const ColourMode mode{video.blinkOff, options_.linuxConsole};
  // Every pen depends on the blink mode, so a switch of it changes every cell with bit 7 set.
  const bool full = !frontValid_ || video.blinkOff != blinkOff_;
  if (full) {
    out += kClear;
    pen_.reset();
    cursor_ = Position{1, 1};
    cursorShown_.reset();
    frontValid_ = true;
    noticeShown_ = false;
    blinkOff_ = video.blinkOff;
    // The cleared terminal shows nothing the page has: no cell of the front buffer may match.
    std::ranges::transform(cells, front_.begin(), [](Cell cell) { return static_cast<Cell>(~cell); });
    Paint(out, cells, mode);
  } else if (const std::vector<RowShift> shifts =
                 options_.scrollRegion ? FindRowShifts(front_, cells, options_.rows) : std::vector<RowShift>{};
             shifts.empty()) {
    // Most frames, a key's highlight among them, move no block of rows: they are painted at once.
    Paint(out, cells, mode);
  } else {
    // Each way to the new page is tried on a copy of the renderer, and the shortest kept.
    FrameRenderer best = *this;
    best.Paint(out, cells, mode);
    for (const RowShift& shift : shifts) {
      FrameRenderer trial = *this;
      std::string bytes;
      trial.Scroll(bytes, shift);
      trial.Paint(bytes, cells, mode);
      if (bytes.size() < out.size()) {
        best = trial;
        out = std::move(bytes);
      }
    }
    *this = best;
  }
  const bool show = !video.cursorHidden && video.cursorRow <= options_.rows;
  if (show) {
    MoveTo(out, {video.cursorColumn, video.cursorRow});
    if (cursorShown_ != true) out += kShowCursor;
  } else if (cursorShown_ != false) {
    out += kHideCursor;
  }
  cursorShown_ = show;
  return out;
}

void FrameRenderer::Paint(std::string& out, const CellPage& cells, ColourMode mode) {
  for (int row = 1; row <= options_.rows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Position at{column, row};
      if (!Stale(cells, at)) continue;
      Reach(out, cells, at, mode);
      AppendCell(out, pen_, cells, at, mode);
      const auto index = static_cast<std::size_t>(CellIndex(column, row));
      front_[index] = cells[index];
      // After the last column a terminal 80 columns wide waits to wrap and a wider one has moved
      // on: where the next glyph lands is not known.
      cursor_.reset();
      if (column < kScreenColumns) cursor_ = Position{column + 1, row};
    }
  }
  openedRow_ = 0;
}

bool FrameRenderer::Stale(const CellPage& cells, Position at) const {
  const auto index = static_cast<std::size_t>(CellIndex(at.column, at.row));
  return at.row == openedRow_ || cells[index] != front_[index];
}

std::string FrameRenderer::Notice(std::string_view text) {
  std::string out(kClear);
  out += kHideCursor;
  out += text;
  Invalidate();
  noticeShown_ = true;
  return out;
}

std::string FrameRenderer::Leave(const VideoState& video) const {
  std::string out = "\x1b[0m";
  out += kShowCursor;
  if (noticeShown_) {
    out += "\r\n";
    return out;
  }
  out += CursorPosition({video.cursorColumn, std::min(video.cursorRow, options_.rows)});
  // The text cursor is on row 25 of a 24-row terminal: a line feed on its last row scrolls, as
  // the PC's screen did.
  if (video.cursorRow > options_.rows) out += '\n';
  return out;
}

// CUP with the defaults left out: ESC[H is the top-left corner, ESC[5H column 1 of row 5.
std::string FrameRenderer::CursorPosition(Position target) {
  std::string move = "\x1b[";
  if (target.column > 1) {
    move += std::to_string(target.row) + ';' + std::to_string(target.column);
  } else if (target.row > 1) {
    move += std::to_string(target.row);
  }
  move += 'H';
  return move;
}

// The shortest way there: CUP, or from where the cursor is down by line feeds (no output
// processing, so the column stays) or CUD, up by CUU, then along the row by CUF or CUB, or by CR
// to its start and CUF from there.
std::string FrameRenderer::Move(Position target) const {
  std::string best = CursorPosition(target);
  if (!cursor_) return best;
  const auto shorter = [](std::string a, std::string b) { return b.size() < a.size() ? b : a; };
  const int down = target.row - cursor_->row;
  std::string vertical;
  if (down > 0) vertical = shorter(std::string(static_cast<std::size_t>(down), '\n'), Csi(down, 'B'));
  if (down < 0) vertical = Csi(-down, 'A');
  const int along = target.column - cursor_->column;
  std::string horizontal;
  if (along != 0) {
    horizontal = shorter(Csi(std::abs(along), along > 0 ? 'C' : 'D'),
                         target.column == 1 ? "\r" : "\r" + Csi(target.column - 1, 'C'));
  }
  return shorter(best, vertical + horizontal);
}

void FrameRenderer::MoveTo(std::string& out, Position target) {
  if (cursor_ == target) return;
  out += Move(target);
  cursor_ = target;
}

// Where the cursor stands before the cell on its row, sending the unchanged cells between again
// can be shorter than a move; each way is counted with the SGR the cell then needs.
void FrameRenderer::Reach(std::string& out, const CellPage& cells, Position target, ColourMode mode) {
  if (cursor_ == target) return;
  const std::string move = Move(target);
  if (cursor_ && cursor_->row == target.row && cursor_->column < target.column) {
    const std::size_t byMove = move.size() + PenChangeBytes(pen_, PenAt(cells, target, mode, pen_));
    std::string bridge;
    std::optional<Pen> pen = pen_;
    for (int column = cursor_->column; column < target.column && bridge.size() < byMove; ++column) {
      AppendCell(bridge, pen, cells, {column, target.row}, mode);
    }
    if (bridge.size() + PenChangeBytes(pen, PenAt(cells, target, mode, pen)) < byMove) {
      out += bridge;
      pen_ = pen;
      cursor_ = target;
      return;
    }
  }
  out += move;
  cursor_ = target;
}

Pen FrameRenderer::PenAt(const CellPage& cells, Position at, ColourMode mode, const std::optional<Pen>& current) const {
  return PenForCell(cells, at.column, at.row, options_.rows, mode, current,
                    [&](int column, int row) { return Stale(cells, {column, row}); });
}

void FrameRenderer::AppendCell(std::string& out, std::optional<Pen>& pen, const CellPage& cells, Position at,
                               ColourMode mode) const {
  const Pen next = PenAt(cells, at, mode, pen);
  AppendPenChange(out, pen, next);
  pen = next;
  const std::uint8_t code = CellChar(cells[static_cast<std::size_t>(CellIndex(at.column, at.row))]);
  if (options_.utf8) {
    AppendUtf8(out, Cp437Glyph(code));
  } else {
    out += Cp437AsciiStandIn(code);
  }
}

// The margins around the block, the scroll, and the margins back at the whole screen at once, so
// that no line feed of a later frame can scroll. Both DECSTBMs home the cursor. What the opened
// row shows depends on the terminal (the pen's background or the default one), so it is painted
// whole.
void FrameRenderer::Scroll(std::string& out, const RowShift& shift) {
  out += "\x1b[" + std::to_string(shift.top) + ';' + std::to_string(shift.bottom) + 'r';
  cursor_ = Position{1, 1};
  if (options_.linuxConsole) {
    // The Linux console knows no CSI S or T: a line feed at the bottom margin, a reverse index at
    // the top one.
    MoveTo(out, {1, shift.Opened()});
    out += shift.up ? "\n" : "\x1bM";
  } else {
    out += shift.up ? "\x1b[S" : "\x1b[T";
  }
  out += "\x1b[r";
  cursor_ = Position{1, 1};
  front_ = Shifted(front_, shift);
  openedRow_ = shift.Opened();
}

}  // namespace dos
