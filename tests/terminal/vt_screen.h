// Just enough of a terminal to replay what the renderer sends: glyphs at the cursor with the
// wrap an 80-column terminal defers to the next glyph, CR and LF, CUP, CUU, CUD, CUF, CUB, ED 2,
// SGR, cursor visibility, and the scroll region: DECSTBM, SU and SD, IND and RI, and a line feed at
// the bottom margin. Lines a scroll opens are blank in the pen's background, as xterm's are.
// Anything else, and any control byte outside a sequence, is recorded as an error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/sgr.h"

namespace vt {

// The terminal's default colours, before any SGR and after SGR 0.
constexpr dos::Pen kDefaultPen{39, 49, false, false};

struct Cell {
  char32_t glyph = U' ';
  dos::Pen pen = kDefaultPen;
};

class Screen {
 public:
  Screen(int columns, int rows);

  void Feed(std::string_view bytes);

  const Cell& At(int column, int row) const;
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  bool CursorVisible() const { return cursorVisible_; }
  // Scrolls of the whole screen, and of a region that DECSTBM set (the whole screen, perhaps).
  int Scrolls() const { return scrolls_; }
  int RegionScrolls() const { return regionScrolls_; }
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  void Sequence(std::string_view parameters, char final);
  void Select(std::string_view parameters);
  void Print(char32_t glyph);
  void LineFeed();
  void Escape(char final);
  void ScrollRegion(int by);  // up when positive
  bool InRegion() const { return row_ >= top_ && row_ <= bottom_; }

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  int column_ = 1;
  int row_ = 1;
  bool wrapPending_ = false;
  bool cursorVisible_ = true;
  dos::Pen pen_ = kDefaultPen;
  int top_ = 1;  // the margins
  int bottom_;
  bool regionSet_ = false;
  int scrolls_ = 0;
  int regionScrolls_ = 0;
  std::vector<std::string> errors_;
};

}  // namespace vt
