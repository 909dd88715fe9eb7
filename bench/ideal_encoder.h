// The yardstick for the bytes of a frame: the fewest bytes that bring a terminal from one screen
// to the next with the means the renderer has (glyphs in UTF-8, SGR colours, the cursor moves
// CUP, CUF, CUB, CUU, CUD, CR and LF, and a block of rows that moved by one scrolled in a region
// of DECSTBM margins by CSI S or T, as in xterm). Every run of changed cells is reached by the
// cheapest move, or by sending the unchanged cells before it again where that is cheaper; colours
// change only where they show, by the shortest SGR (a space needs only its background). It carries
// the cursor and the colours from frame to frame, as a terminal does.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/dos/screen.h"
#include "platform/terminal/sgr.h"

namespace bench {

class IdealEncoder {
 public:
  // The bytes from `from`, the screen the terminal shows, to `to`. The cursor stays hidden.
  std::size_t Bytes(const dos::CellPage& from, const dos::CellPage& to, bool blinkOff);

 private:
  struct Position {
    int column;
    int row;
  };

  // `opened`: a row whose cells must all be sent (0: none).
  std::size_t Diff(const dos::CellPage& from, const dos::CellPage& to, int opened, dos::ColourMode mode);
  std::size_t MoveBytes(Position to) const;
  dos::Pen PenAt(const dos::CellPage& from, const dos::CellPage& to, int opened, Position at, dos::ColourMode mode) const;
  std::size_t CellBytes(const dos::CellPage& from, const dos::CellPage& to, int opened, Position at,
                        dos::ColourMode mode);

  std::optional<Position> cursor_;  // unknown at first, and after a glyph in the last column
  std::optional<dos::Pen> pen_;
};

}  // namespace bench
