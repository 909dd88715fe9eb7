// Turns the text page into the bytes that bring the terminal up to date. Text memory is the back
// buffer; the renderer keeps the front buffer, what the terminal shows, and sends only the
// difference: the cells that changed, each reached by the shortest cursor move or by sending
// again the unchanged cells before it where that is shorter, an SGR only where the colours that
// show change, and a block of rows that moved by one row scrolled where the terminal can.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/screen.h"
#include "platform/terminal/row_shift.h"
#include "platform/terminal/sgr.h"

namespace dos {

struct RenderOptions {
  bool utf8 = true;           // otherwise ASCII stand-ins
  bool linuxConsole = false;  // TERM=linux*: eight colours
  int rows = kScreenRows;     // 24 on a 24-row terminal: row 25 only ever holds the desktop
  bool scrollRegion = false;  // DECSTBM, and CSI S and T (on the Linux console, LF and RI) in it
};

class FrameRenderer {
 public:
  explicit FrameRenderer(RenderOptions options) : options_(options) {}

  // The bytes of the next frame; none when nothing the user sees has changed.
  std::string Render(const CellPage& cells, const VideoState& video);

  // The next frame clears the terminal and paints every cell.
  void Invalidate() { frontValid_ = false; }
  void SetRows(int rows) {
    options_.rows = rows;
    Invalidate();
  }

  // In place of the screen while the window is too small: the terminal cleared and one line.
  std::string Notice(std::string_view text);

  // The last bytes of the run: default colours, the cursor shown at the text cursor, so that
  // what the program left on the screen stays and the shell goes on below it.
  std::string Leave(const VideoState& video) const;

 private:
  struct Position {
    int column;
    int row;
    friend bool operator==(const Position&, const Position&) = default;
  };

  static std::string CursorPosition(Position target);
  std::string Move(Position target) const;
  void MoveTo(std::string& out, Position target);
  void Reach(std::string& out, const CellPage& cells, Position target, ColourMode mode);
  [[nodiscard]] bool Stale(const CellPage& cells, Position at) const;
  [[nodiscard]] Pen PenAt(const CellPage& cells, Position at, ColourMode mode, const std::optional<Pen>& current) const;
  void AppendCell(std::string& out, std::optional<Pen>& pen, const CellPage& cells, Position at,
                  ColourMode mode) const;
  void Paint(std::string& out, const CellPage& cells, ColourMode mode);
  void Scroll(std::string& out, const RowShift& shift);

  RenderOptions options_;
  CellPage front_{};
  int openedRow_ = 0;  // a row that a scroll opened: what it shows is not known
  bool frontValid_ = false;
  bool noticeShown_ = false;
  bool blinkOff_ = false;  // the mode front_ was drawn in
  std::optional<Pen> pen_;
  std::optional<Position> cursor_;  // unknown after a write into the last column
  std::optional<bool> cursorShown_;
};

}  // namespace dos
