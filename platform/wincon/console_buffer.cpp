#include "platform/wincon/console_buffer.h"

#include <algorithm>

namespace dos {

namespace {

// Older Windows refuse to copy more than 64 KB of cells in one call: a part at a time.
constexpr int kCellsPerCall = 8192;

constexpr SHORT Short(int value) { return static_cast<SHORT>(value); }

// Rows of `width` cells between `cells` and the buffer from firstRow on, with ReadConsoleOutputW
// or WriteConsoleOutputW.
template <typename Cell, typename Copy>
[[nodiscard]] bool InParts(HANDLE output, Cell* cells, int width, int firstRow, int rows, Copy copy) {
  const int perCall = std::max(1, kCellsPerCall / std::max(width, 1));
  for (int done = 0; done < rows; done += perCall) {
    const int part = std::min(perCall, rows - done);
    SMALL_RECT region{0, Short(firstRow + done), Short(width - 1), Short(firstRow + done + part - 1)};
    if (!copy(output, cells + static_cast<std::size_t>(done) * static_cast<std::size_t>(width),
              COORD{Short(width), Short(part)}, COORD{0, 0}, &region)) {
      return false;
    }
  }
  return true;
}

bool SameSize(COORD a, COORD b) { return a.X == b.X && a.Y == b.Y; }

}  // namespace

COORD SizeOf(const SMALL_RECT& window) { return {Short(window.Right - window.Left + 1), Short(window.Bottom - window.Top + 1)}; }

BufferGiveBack PlanGiveBack(COORD found, SHORT foundTop, COORD window) {
  BufferGiveBack plan;
  plan.size = {std::max(found.X, window.X), std::max(found.Y, window.Y)};
  // Where the window stood, unless the window has grown past the buffer's end: then it ends at
  // the end, and the oldest rows of the history go.
  plan.top = std::min(foundTop, Short(plan.size.Y - window.Y));
  plan.historyFrom = Short(foundTop - plan.top);
  return plan;
}

void WindowSizedBuffer::Take(HANDLE output, COORD size, const SMALL_RECT& window) {
  const COORD shown = SizeOf(window);
  if (SameSize(size, shown)) return;
  history_.resize(static_cast<std::size_t>(size.X) * static_cast<std::size_t>(window.Top));
  // A history that cannot be read first stays where it is, and the buffer with it.
  if (!InParts(output, history_.data(), size.X, 0, window.Top, ReadConsoleOutputW) ||
      !SetConsoleScreenBufferSize(output, shown)) {
    history_.clear();
    return;
  }
  found_ = size;
  foundTop_ = window.Top;
  fitted_ = true;
}

void WindowSizedBuffer::Follow(HANDLE output) const {
  CONSOLE_SCREEN_BUFFER_INFO now{};
  if (!fitted_ || !GetConsoleScreenBufferInfo(output, &now)) return;
  const COORD shown = SizeOf(now.srWindow);
  if (!SameSize(now.dwSize, shown)) SetConsoleScreenBufferSize(output, shown);
}

SHORT WindowSizedBuffer::GiveBack(HANDLE output, WORD attributes) {
  CONSOLE_SCREEN_BUFFER_INFO now{};
  if (!fitted_ || !GetConsoleScreenBufferInfo(output, &now)) return 0;
  fitted_ = false;
  const COORD shown = SizeOf(now.srWindow);
  std::vector<CHAR_INFO> picture(static_cast<std::size_t>(shown.X) * static_cast<std::size_t>(shown.Y));
  const BufferGiveBack plan = PlanGiveBack(found_, foundTop_, shown);
  if (!InParts(output, picture.data(), shown.X, now.srWindow.Top, shown.Y, ReadConsoleOutputW) ||
      !SetConsoleScreenBufferSize(output, plan.size)) {
    return 0;
  }
  // Whatever the console moved about in the resize is written over: below the history, only the
  // picture, as the window shows it.
  DWORD done = 0;
  const DWORD below = static_cast<DWORD>(plan.size.Y - plan.top) * static_cast<DWORD>(plan.size.X);
  const COORD from{0, plan.top};
  FillConsoleOutputCharacterW(output, L' ', below, from, &done);
  FillConsoleOutputAttribute(output, attributes, below, from, &done);
  // A part that cannot be written back leaves that part blank; the rest comes back all the same.
  const CHAR_INFO* kept = history_.data() + static_cast<std::size_t>(plan.historyFrom) * static_cast<std::size_t>(found_.X);
  static_cast<void>(InParts(output, kept, found_.X, 0, plan.top, WriteConsoleOutputW));
  static_cast<void>(InParts(output, picture.data(), shown.X, plan.top, shown.Y, WriteConsoleOutputW));
  history_ = {};
  const SMALL_RECT window{0, plan.top, Short(shown.X - 1), Short(plan.top + shown.Y - 1)};
  SetConsoleWindowInfo(output, TRUE, &window);
  return Short(plan.top - now.srWindow.Top);
}

}  // namespace dos
