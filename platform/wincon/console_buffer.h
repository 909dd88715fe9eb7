// The console's screen buffer made the size of its window while the program runs, so that every
// change of the window's size changes the buffer's too, which the console reports as an event:
// the classic console's buffer of thousands of lines reports nothing when its window only gets
// smaller. At the end the buffer is given back as it was found, with the rows above the window
// (the shell's history), which a buffer the window's size cannot hold, and the program's picture
// where the window then shows it.
#pragma once

#include "platform/files/windows_sdk.h"

#include <vector>

namespace dos {

// The size of the window that the console gives as its first and last rows and columns.
[[nodiscard]] COORD SizeOf(const SMALL_RECT& window);

// Where a buffer given back puts what it holds.
struct BufferGiveBack {
  COORD size{};           // as found, or wider or taller where the window has grown past it
  SHORT top = 0;          // the window's first row, and the picture's
  SHORT historyFrom = 0;  // the first of the rows kept from above the window that still fits
};

// found and foundTop: the buffer's size and its window's first row when the program took it;
// window: the window's size at the end.
[[nodiscard]] BufferGiveBack PlanGiveBack(COORD found, SHORT foundTop, COORD window);

class WindowSizedBuffer {
 public:
  // Keeps the buffer's size and the rows above its window, then makes it the window's size; a
  // buffer that already is, as in Windows Terminal, stays as it is and is followed by the
  // console itself.
  void Take(HANDLE output, COORD size, const SMALL_RECT& window);
  // After a resize: the buffer the window's size again wherever the console left it otherwise.
  void Follow(HANDLE output) const;
  // The buffer as found, with the picture that the window shows now at the window's place in
  // it, cleared below in these colours; the rows by which the picture has moved down.
  [[nodiscard]] SHORT GiveBack(HANDLE output, WORD attributes);

 private:
  COORD found_{};
  SHORT foundTop_ = 0;
  std::vector<CHAR_INFO> history_;  // the rows above the window as found, found_.X wide
  bool fitted_ = false;
};

}  // namespace dos
