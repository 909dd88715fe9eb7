/*
 * Keeps the DOS text cursor and writes characters into the text page at it. Write stores one cell
 * per character and moves the cursor on, going through NewLine at the right edge, which scrolls
 * once the bottom row is reached. Before the console is claimed, text goes straight to the backend
 * and neither page nor cursor changes.
 */
#include "platform/dos/console.h"

#include <algorithm>

#include "platform/dos/backend.h"
#include "platform/dos/screen.h"

namespace dos {
namespace {

void ScrollUp() {
  // The ranges overlap, which std::copy allows here because the destination begins before the
  // source.
  std::copy(TextMemory.begin() + kScreenColumns, TextMemory.end(), TextMemory.begin());
  std::fill(TextMemory.end() - kScreenColumns, TextMemory.end(), MakeCell(' ', ConsoleAttr));
}

void NewLine() {
  Video.cursorColumn = 1;
  if (Video.cursorRow == kScreenRows) {
    ScrollUp();
  } else {
    ++Video.cursorRow;
  }
}

}  // namespace

void ResetConsole() { ConsoleAttr = 0x07; }

void GotoXY(int column, int row) {
  // A position off the screen leaves the cursor where it was, so CellIndex stays inside the page.
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
  Video.cursorColumn = column;
  Video.cursorRow = row;
}

int WhereX() { return Video.cursorColumn; }
int WhereY() { return Video.cursorRow; }

void ClrScr() {
  TextMemory.fill(MakeCell(' ', ConsoleAttr));
  Video.cursorColumn = 1;
  Video.cursorRow = 1;
}

void Write(std::string_view text) {
  if (!ConsoleIsClaimed()) {
    CurrentBackend().WritePlain(text);
    return;
  }
  for (const char c : text) {
    TextMemory[static_cast<std::size_t>(CellIndex(Video.cursorColumn, Video.cursorRow))] =
        MakeCell(static_cast<std::uint8_t>(c), ConsoleAttr);
    // The wrap comes with the write into column 80, not with the next character: filling 80,25
    // scrolls at once.
    if (Video.cursorColumn == kScreenColumns) {
      NewLine();
    } else {
      ++Video.cursorColumn;
    }
  }
}

void WriteLn(std::string_view text) {
  Write(text);
  if (!ConsoleIsClaimed()) {
    CurrentBackend().WritePlain("\n");
    return;
  }
  NewLine();
}

}  // namespace dos
