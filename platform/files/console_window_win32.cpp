#include "platform/files/windows_sdk.h"

#include <array>
#include <string_view>

#include "platform/files/console_window.h"

namespace dos {

namespace {

constexpr std::wstring_view kPrompt = L"Press any key to close this window.";

// A key that is part of another one, or a state, is not the key the prompt asks for.
bool IsAKey(const KEY_EVENT_RECORD& key) {
  constexpr std::array<WORD, 8> kNoKeys = {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN, VK_RWIN, VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
  if (key.bKeyDown == FALSE) return false;
  for (const WORD no : kNoKeys) {
    if (key.wVirtualKeyCode == no) return false;
  }
  return true;
}

// The console's own input and screen, whatever the standard handles were made.
struct ConsoleHandle {
  HANDLE handle;
  explicit ConsoleHandle(const wchar_t* name)
      : handle(CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr)) {}
  ~ConsoleHandle() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  ConsoleHandle(const ConsoleHandle&) = delete;
  ConsoleHandle& operator=(const ConsoleHandle&) = delete;
};

}  // namespace

bool WaitsBeforeClosing(std::uint32_t consoleProcesses, int exitStatus, bool notesLeftToRead) {
  const bool failed = exitStatus != 0 && exitStatus != static_cast<int>(STATUS_CONTROL_C_EXIT);
  return consoleProcesses == 1 && (notesLeftToRead || failed);
}

void HoldWindowForReading(int exitStatus, bool notesLeftToRead) {
  // Asked for the count alone: a list too small for the processes still gives their number.
  DWORD first = 0;
  if (!WaitsBeforeClosing(GetConsoleProcessList(&first, 1), exitStatus, notesLeftToRead)) return;
  const ConsoleHandle input(L"CONIN$");
  const ConsoleHandle output(L"CONOUT$");
  DWORD mode = 0;
  if (input.handle == INVALID_HANDLE_VALUE || !GetConsoleMode(input.handle, &mode)) return;
  // Ctrl-C too comes as a key, rather than as the signal that the companion outlives; what was
  // typed before the prompt shows goes first.
  SetConsoleMode(input.handle, 0);
  FlushConsoleInputBuffer(input.handle);
  DWORD written = 0;
  WriteConsoleW(output.handle, kPrompt.data(), static_cast<DWORD>(kPrompt.size()), &written, nullptr);
  INPUT_RECORD event{};
  DWORD got = 0;
  while (ReadConsoleInputW(input.handle, &event, 1, &got) && got == 1) {
    if (event.EventType == KEY_EVENT && IsAKey(event.Event.KeyEvent)) break;
  }
  SetConsoleMode(input.handle, mode);
  WriteConsoleW(output.handle, L"\r\n", 2, &written, nullptr);
}

}  // namespace dos
