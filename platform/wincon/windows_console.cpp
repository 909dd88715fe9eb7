#include "platform/wincon/windows_console.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "platform/files/code_page.h"
#include "platform/files/user_text.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/wincon/console_cells.h"
#include "platform/wincon/console_keys.h"

namespace dos {

namespace {

// What the console was before the program took it, for every way out: one process, one console.
struct Saved {
  HANDLE output = nullptr;
  HANDLE input = nullptr;
  DWORD inputMode = 0;
  DWORD outputMode = 0;
  CONSOLE_CURSOR_INFO cursor{};
  CONSOLE_SCREEN_BUFFER_INFOEX buffer{};
  bool valid = false;
};
Saved Before;
// Where the text cursor stands in the window at the end.
COORD CursorAtEnd{0, 0};
// The start of the picture's last row, or of the notice's line while it shows.
COORD LastRowStart{0, 0};

// Where the cursor is left: where the program put it (the farewell, the empty screen of a
// hand-off), or on a line of its own below the picture, where the shell goes on after an end
// that no screen of the program's closes.
enum class CursorEnd { kWhereLeft, kBelowPicture };

void Restore(CursorEnd end) {
  if (!Before.valid) return;
  Before.valid = false;
  SetConsoleMode(Before.input, Before.inputMode);
  SetConsoleMode(Before.output, Before.outputMode);
  // The palette and the colours of new text as the user had them; the buffer's size and window
  // stay as they are, since setting them again would move what the user sees.
  CONSOLE_SCREEN_BUFFER_INFOEX now{};
  now.cbSize = sizeof now;
  if (GetConsoleScreenBufferInfoEx(Before.output, &now)) {
    std::copy(std::begin(Before.buffer.ColorTable), std::end(Before.buffer.ColorTable), std::begin(now.ColorTable));
    now.wAttributes = Before.buffer.wAttributes;
    // The call takes the window's size exclusive of its last row and column.
    ++now.srWindow.Right;
    ++now.srWindow.Bottom;
    SetConsoleScreenBufferInfoEx(Before.output, &now);
  }
  SetConsoleTextAttribute(Before.output, Before.buffer.wAttributes);
  SetConsoleCursorInfo(Before.output, &Before.cursor);
  if (end == CursorEnd::kWhereLeft) {
    SetConsoleCursorPosition(Before.output, CursorAtEnd);
    return;
  }
  // A line end from the start of the last row: the buffer scrolls when the picture fills it.
  SetConsoleCursorPosition(Before.output, LastRowStart);
  DWORD written = 0;
  WriteConsoleW(Before.output, L"\r\n", 2, &written, nullptr);
}

// Ctrl-C, Ctrl-Break, the window closed, the user logged off: the console as it was, then the
// end the event brings.
BOOL WINAPI OnConsoleEvent(DWORD /*event*/) {
  Restore(CursorEnd::kBelowPicture);
  return FALSE;
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* /*exception*/) {
  Restore(CursorEnd::kBelowPicture);
  return EXCEPTION_CONTINUE_SEARCH;
}

COORD WindowSize(HANDLE output, SMALL_RECT& window) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output, &info)) return {0, 0};
  window = info.srWindow;
  return {static_cast<SHORT>(window.Right - window.Left + 1), static_cast<SHORT>(window.Bottom - window.Top + 1)};
}

}  // namespace

WindowsConsole::WindowsConsole()
    : input_(GetStdHandle(STD_INPUT_HANDLE)), output_(GetStdHandle(STD_OUTPUT_HANDLE)) {}

WindowsConsole::~WindowsConsole() { Restore(CursorEnd::kWhereLeft); }

void WindowsConsole::WritePlain(std::string_view text) { PutUserText(UserStream::kOutput, UserText(text)); }

ClaimResult WindowsConsole::Claim() {
  DWORD mode = 0;
  const bool consoleIn = GetConsoleMode(input_, &mode) != 0;
  const bool consoleOut = GetConsoleMode(output_, &mode) != 0;
  return consoleIn && consoleOut ? ClaimResult::kClaimed : ClaimResult::kNotATerminal;
}

void WindowsConsole::Present() {
  if (!taken_) Take();
  Draw();
}

void WindowsConsole::Take() {
  taken_ = true;
  Before.output = output_;
  Before.input = input_;
  GetConsoleMode(input_, &Before.inputMode);
  GetConsoleMode(output_, &Before.outputMode);
  GetConsoleCursorInfo(output_, &Before.cursor);
  Before.buffer.cbSize = sizeof Before.buffer;
  GetConsoleScreenBufferInfoEx(output_, &Before.buffer);
  Before.valid = true;
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
  SetUnhandledExceptionFilter(OnCrash);
  std::set_terminate([] {
    Restore(CursorEnd::kBelowPicture);
    std::abort();
  });
  // Keys and resizes, no line editing or echo; Ctrl-C still ends the run, through the handler.
  SetConsoleMode(input_, ENABLE_WINDOW_INPUT | ENABLE_PROCESSED_INPUT | ENABLE_EXTENDED_FLAGS);
  CONSOLE_SCREEN_BUFFER_INFOEX pc = Before.buffer;
  std::copy(PcPalette().begin(), PcPalette().end(), std::begin(pc.ColorTable));
  ++pc.srWindow.Right;
  ++pc.srWindow.Bottom;
  SetConsoleScreenBufferInfoEx(output_, &pc);
  FitWindow();
}

void WindowsConsole::FitWindow() {
  const COORD size = WindowSize(output_, window_);
  rows_ = RowsShown(size.X, size.Y);
  LastRowStart = COORD{window_.Left, static_cast<SHORT>(window_.Top + std::max(rows_, 1) - 1)};
  // The whole window cleared: what lies beyond the screen is no leftover of the shell's.
  DWORD done = 0;
  for (SHORT row = window_.Top; row <= window_.Bottom; ++row) {
    const COORD at{window_.Left, row};
    FillConsoleOutputCharacterW(output_, L' ', static_cast<DWORD>(size.X), at, &done);
    FillConsoleOutputAttribute(output_, 0x07, static_cast<DWORD>(size.X), at, &done);
  }
  if (rows_ == 0) {
    const std::wstring notice = Cp437ToWide(kWindowTooSmall);
    WriteConsoleOutputCharacterW(output_, notice.data(), static_cast<DWORD>(notice.size()),
                                 COORD{window_.Left, window_.Top}, &done);
  }
}

void WindowsConsole::Draw() {
  if (rows_ == 0) return;
  const std::vector<CHAR_INFO> cells = ConsoleCells(TextMemory, Video, rows_);
  SMALL_RECT region{window_.Left, window_.Top, static_cast<SHORT>(window_.Left + kScreenColumns - 1),
                    static_cast<SHORT>(window_.Top + rows_ - 1)};
  WriteConsoleOutputW(output_, cells.data(), COORD{kScreenColumns, static_cast<SHORT>(rows_)}, COORD{0, 0}, &region);
  const int row = std::min(Video.cursorRow, rows_);
  const COORD cursor{static_cast<SHORT>(window_.Left + Video.cursorColumn - 1), static_cast<SHORT>(window_.Top + row - 1)};
  CursorAtEnd = cursor;
  CONSOLE_CURSOR_INFO shape = Before.cursor;
  shape.bVisible = Video.cursorHidden ? FALSE : TRUE;
  SetConsoleCursorInfo(output_, &shape);
  SetConsoleCursorPosition(output_, cursor);
}

bool WindowsConsole::ReadEvents(bool& keys) {
  bool repaint = false;
  DWORD waiting = 0;
  while (GetNumberOfConsoleInputEvents(input_, &waiting) && waiting > 0) {
    std::vector<INPUT_RECORD> events(waiting);
    DWORD got = 0;
    if (!ReadConsoleInputW(input_, events.data(), waiting, &got)) break;
    for (DWORD i = 0; i < got; ++i) {
      const INPUT_RECORD& event = events[i];
      if (event.EventType == WINDOW_BUFFER_SIZE_EVENT) repaint = true;
      if (event.EventType != KEY_EVENT) continue;
      const std::optional<KeyPress> key = TranslateKey(event.Event.KeyEvent);
      // While the notice hides the screen, a key would act on what the user cannot see.
      if (!key || rows_ == 0) continue;
      for (WORD n = 0; n < std::max<WORD>(event.Event.KeyEvent.wRepeatCount, 1); ++n) PushKey(key->character, key->scan);
      keys = true;
    }
  }
  return repaint;
}

void WindowsConsole::PumpInput(InputWait wait) {
  // Until the first frame the console is the shell's: nothing is read from it.
  if (!taken_) return;
  for (;;) {
    bool keys = false;
    const bool repaint = ReadEvents(keys);
    if (repaint) {
      FitWindow();
      Draw();
    }
    if (wait == InputWait::kCollect || repaint || keys) return;
    // Asleep until the console has an event: a waiting program neither uses CPU nor wakes up.
    WaitForSingleObject(input_, INFINITE);
  }
}

// What is typed meanwhile waits in the console's input buffer as key events, each a whole key:
// the next key check takes it, with no escape delay to wait out as a terminal's bytes have.
void WindowsConsole::Sleep(int ms) { ::Sleep(static_cast<DWORD>(ms)); }

void WindowsConsole::Exit(int code, std::string_view report) {
  Restore(report.empty() ? CursorEnd::kWhereLeft : CursorEnd::kBelowPicture);
  if (!report.empty()) PutUserText(UserStream::kError, report);
  std::exit(code);
}

}  // namespace dos
