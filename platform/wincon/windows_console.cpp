#include "platform/wincon/windows_console.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/dos/keyboard.h"
#include "platform/dos/screen.h"
#include "platform/files/code_page.h"
#include "platform/files/console_window.h"
#include "platform/files/user_text.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "platform/files/windows_sdk.h"
#include "platform/wincon/console_buffer.h"
#include "platform/wincon/console_cells.h"
#include "platform/wincon/console_end.h"
#include "platform/wincon/console_keys.h"
#include "platform/wincon/console_mouse.h"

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
  WindowSizedBuffer sized;
};
Saved Before;
// How the run ends, shared with the console's control handler, which runs on a thread of its own.
ConsoleEnd End;
// Where the text cursor stands in the window at the end.
COORD CursorAtEnd{0, 0};
// The start of the picture's last row, or of the notice's line while it shows.
COORD LastRowStart{0, 0};

// Where the cursor is left: where the program put it (the farewell, the empty screen of a
// hand-off), or on a line of its own below the picture, where the shell goes on after an end
// that no screen of the program's closes.
enum class CursorEnd { kWhereLeft, kBelowPicture };

// The colours of the buffer's table, the rest of it as it is now: the call sets the buffer's
// size and its window's too, and takes the window's size exclusive of its last row and column.
void SetColourTable(HANDLE output, std::span<const COLORREF, 16> table) {
  CONSOLE_SCREEN_BUFFER_INFOEX now{};
  now.cbSize = sizeof now;
  if (!GetConsoleScreenBufferInfoEx(output, &now)) return;
  std::copy(table.begin(), table.end(), std::begin(now.ColorTable));
  ++now.srWindow.Right;
  ++now.srWindow.Bottom;
  SetConsoleScreenBufferInfoEx(output, &now);
}

COORD Moved(COORD at, SHORT down) { return {at.X, static_cast<SHORT>(at.Y + down)}; }

void Restore(CursorEnd end) {
  if (!End.GiveBack()) return;
  // With the extended flags, so that Quick Edit comes back as found, which the mode word of a
  // console that leaves that flag out of its answer would not bring.
  SetConsoleMode(Before.input, Before.inputMode | ENABLE_EXTENDED_FLAGS);
  SetConsoleMode(Before.output, Before.outputMode);
  // The palette and the colours of new text as the user had them, then the buffer's size, with
  // the picture where the window shows it.
  SetColourTable(Before.output, Before.buffer.ColorTable);
  SetConsoleTextAttribute(Before.output, Before.buffer.wAttributes);
  const SHORT down = Before.sized.GiveBack(Before.output, Before.buffer.wAttributes);
  SetConsoleCursorInfo(Before.output, &Before.cursor);
  if (end == CursorEnd::kWhereLeft) {
    SetConsoleCursorPosition(Before.output, Moved(CursorAtEnd, down));
    return;
  }
  // A line end from the start of the last row: the buffer scrolls when the picture fills it.
  SetConsoleCursorPosition(Before.output, Moved(LastRowStart, down));
  DWORD written = 0;
  WriteConsoleW(Before.output, L"\r\n", 2, &written, nullptr);
}

// Ctrl-C, Ctrl-Break, the window closed, the user logged off: the main thread is told, and gives
// the console back and ends the process, this thread with it. Should it not within the grace, the
// next handler, the system's, ends the process as it is; a closed window is ended by the system
// soon after in any case.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (!End.Ask(event)) return FALSE;
  ::Sleep(kEndGraceMs);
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
  return SizeOf(window);
}

}  // namespace

struct WindowsConsole::Host {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  SMALL_RECT window{};
  ConsoleMouse mouse;
};

WindowsConsole::WindowsConsole() : host_(std::make_unique<Host>()) { End.Open(); }

WindowsConsole::~WindowsConsole() { Restore(CursorEnd::kWhereLeft); }

void WindowsConsole::WritePlain(std::string_view text) { PutUserText(UserStream::kOutput, UserText(text)); }

ClaimResult WindowsConsole::Claim() {
  DWORD mode = 0;
  const bool consoleIn = GetConsoleMode(host_->input, &mode) != 0;
  const bool consoleOut = GetConsoleMode(host_->output, &mode) != 0;
  return consoleIn && consoleOut ? ClaimResult::kClaimed : ClaimResult::kNotATerminal;
}

void WindowsConsole::Present() {
  // No frame once the end is asked: the console is given back rather than drawn on.
  EndIfAsked();
  if (!taken_) Take();
  Draw();
}

void WindowsConsole::EndIfAsked() {
  if (!End.Asked()) return;
  // A fatal report's end without the report: the shell goes on on a line below the picture.
  Restore(CursorEnd::kBelowPicture);
  std::exit(kEndedByControlEvent);
}

void WindowsConsole::Take() {
  taken_ = true;
  Before.output = host_->output;
  Before.input = host_->input;
  GetConsoleMode(host_->input, &Before.inputMode);
  GetConsoleMode(host_->output, &Before.outputMode);
  GetConsoleCursorInfo(host_->output, &Before.cursor);
  Before.buffer.cbSize = sizeof Before.buffer;
  GetConsoleScreenBufferInfoEx(host_->output, &Before.buffer);
  End.Taken();
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
  SetUnhandledExceptionFilter(OnCrash);
  std::set_terminate([] {
    Restore(CursorEnd::kBelowPicture);
    std::abort();
  });
  // Before the console reports resizes: this one is the program's own.
  Before.sized.Take(host_->output, Before.buffer.dwSize, Before.buffer.srWindow);
  // Keys, resizes and the mouse, no line editing or echo; Ctrl-C and Ctrl-Break still end the
  // run, through the handler. Quick Edit would take a click for a selection of its own: it is off
  // while the mouse is the program's, and as the user had it with the mouse turned off.
  const DWORD mouse = MouseTurnedOff() ? Before.inputMode & ENABLE_QUICK_EDIT_MODE : ENABLE_MOUSE_INPUT;
  SetConsoleMode(host_->input, ENABLE_WINDOW_INPUT | ENABLE_PROCESSED_INPUT | ENABLE_EXTENDED_FLAGS | mouse);
  SetColourTable(host_->output, PcPalette());
  FitWindow();
}

void WindowsConsole::FitWindow() {
  Before.sized.Follow(host_->output);
  const COORD size = WindowSize(host_->output, host_->window);
  rows_ = RowsShown(size.X, size.Y);
  LastRowStart = COORD{host_->window.Left, static_cast<SHORT>(host_->window.Top + std::max(rows_, 1) - 1)};
  // The whole window cleared: what lies beyond the screen is no leftover of the shell's.
  DWORD done = 0;
  for (SHORT row = host_->window.Top; row <= host_->window.Bottom; ++row) {
    const COORD at{host_->window.Left, row};
    FillConsoleOutputCharacterW(host_->output, L' ', static_cast<DWORD>(size.X), at, &done);
    FillConsoleOutputAttribute(host_->output, 0x07, static_cast<DWORD>(size.X), at, &done);
  }
  if (rows_ == 0) {
    const std::wstring notice = Cp437ToWide(kWindowTooSmall);
    WriteConsoleOutputCharacterW(host_->output, notice.data(), static_cast<DWORD>(notice.size()),
                                 COORD{host_->window.Left, host_->window.Top}, &done);
  }
}

void WindowsConsole::Draw() {
  if (rows_ == 0) return;
  const std::vector<CHAR_INFO> cells = ConsoleCells(TextMemory, Video, rows_);
  SMALL_RECT region{host_->window.Left, host_->window.Top, static_cast<SHORT>(host_->window.Left + kScreenColumns - 1),
                    static_cast<SHORT>(host_->window.Top + rows_ - 1)};
  WriteConsoleOutputW(host_->output, cells.data(), COORD{kScreenColumns, static_cast<SHORT>(rows_)}, COORD{0, 0},
                      &region);
  const int row = std::min(Video.cursorRow, rows_);
  const COORD cursor{static_cast<SHORT>(host_->window.Left + Video.cursorColumn - 1),
                     static_cast<SHORT>(host_->window.Top + row - 1)};
  CursorAtEnd = cursor;
  CONSOLE_CURSOR_INFO shape = Before.cursor;
  shape.bVisible = Video.cursorHidden ? FALSE : TRUE;
  SetConsoleCursorInfo(host_->output, &shape);
  SetConsoleCursorPosition(host_->output, cursor);
}

bool WindowsConsole::ReadEvents(bool& keys) {
  bool repaint = false;
  DWORD waiting = 0;
  while (GetNumberOfConsoleInputEvents(host_->input, &waiting) && waiting > 0) {
    std::vector<INPUT_RECORD> events(waiting);
    DWORD got = 0;
    if (!ReadConsoleInputW(host_->input, events.data(), waiting, &got)) break;
    for (DWORD i = 0; i < got; ++i) {
      const INPUT_RECORD& event = events[i];
      if (event.EventType == WINDOW_BUFFER_SIZE_EVENT) repaint = true;
      if (event.EventType == MOUSE_EVENT) {
        // No press while the notice hides the screen: it has no rows then.
        if (const std::optional<MouseEvent> press = host_->mouse.Translate(event.Event.MouseEvent, host_->window, rows_)) {
          PushMouse(*press);
          keys = true;
        }
        continue;
      }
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
    EndIfAsked();
    bool keys = false;
    const bool repaint = ReadEvents(keys);
    if (repaint) {
      FitWindow();
      Draw();
    }
    if (wait == InputWait::kCollect || repaint || keys) return;
    // Asleep until the console has an event or the end is asked: a waiting program neither uses
    // CPU nor wakes up.
    const HANDLE wakes[] = {host_->input, End.Wake()};
    WaitForMultipleObjects(2, wakes, FALSE, INFINITE);
  }
}

// What is typed meanwhile waits in the console's input buffer as key events, each a whole key:
// the next key check takes it, with no escape delay to wait out as a terminal's bytes have. An
// end asked for cuts the pause short.
void WindowsConsole::Sleep(int ms) {
  WaitForSingleObject(End.Wake(), static_cast<DWORD>(ms));
  EndIfAsked();
}

void WindowsConsole::Exit(int code, std::string_view report) {
  Restore(report.empty() ? CursorEnd::kWhereLeft : CursorEnd::kBelowPicture);
  if (!report.empty()) PutUserText(UserStream::kError, report);
  // Started by a double click rather than by the companion, the program's refusal stays readable.
  HoldWindowForReading(code, !report.empty());
  std::exit(code);
}

}  // namespace dos
