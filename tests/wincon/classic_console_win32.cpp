// The classic console as a user has it, for the tests in Wine's console, whose buffer is only
// ever its window's size: a buffer of 9001 lines, with the lines "history line N" above its
// window. The companion runs in it with the arguments after the first, and the file that the
// first names (in the current directory) tells what became of the buffer, each line as soon as
// it is known:
//   found W H TOP    the buffer's size and its window's first row before the run
//   during W H TOP   as soon as the run has changed them, if it does
//   left W H TOP     after the run
//   cursor X Y       where the run left the cursor
// and then the rows that stood above the window, as they read after the run. The exit code is
// the companion's.
#include "platform/files/windows_sdk.h"

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/code_page.h"
#include "platform/process/process.h"

namespace {

constexpr SHORT kClassicRows = 9001;
constexpr int kHistoryLines = 40;
// How often the buffer is looked at during the run: no console tells another process of a change.
constexpr DWORD kLookMs = 10;

std::string Geometry(HANDLE output) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output, &info);
  return std::to_string(info.dwSize.X) + ' ' + std::to_string(info.dwSize.Y) + ' ' + std::to_string(info.srWindow.Top);
}

std::string Row(HANDLE output, SHORT row, SHORT width) {
  std::wstring text(static_cast<std::size_t>(width), L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(output, text.data(), static_cast<DWORD>(width), COORD{0, row}, &read);
  text.resize(read);
  while (!text.empty() && text.back() == L' ') text.pop_back();
  std::string bytes;
  static_cast<void>(dos::Cp437FromWide(text, bytes));
  return bytes;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::vector<std::string> args = dos::Cp437Arguments(argc, argv);
  if (args.size() < 2) return 2;
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output, &info) || !SetConsoleScreenBufferSize(output, {info.dwSize.X, kClassicRows})) {
    return 3;
  }
  // Written as a shell's output is, so the window follows them down the buffer.
  for (int i = 0; i < kHistoryLines; ++i) {
    const std::wstring line = L"history line " + std::to_wstring(i) + L"\r\n";
    DWORD written = 0;
    WriteConsoleW(output, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  }
  GetConsoleScreenBufferInfo(output, &info);
  const std::string found = Geometry(output);
  std::ofstream report(args[1], std::ios::binary);
  report << "found " << found << std::endl;

  std::vector<std::string> companion = {VAZIZIR_COMPANION_PATH};
  companion.insert(companion.end(), args.begin() + 2, args.end());
  std::atomic<bool> ended{false};
  int status = 0;
  std::thread run([&] {
    status = dos::process::Run(companion).status;
    ended = true;
  });
  while (!ended) {
    if (const std::string now = Geometry(output); now != found) {
      report << "during " << now << std::endl;
      break;
    }
    Sleep(kLookMs);
  }
  run.join();

  report << "left " << Geometry(output) << '\n';
  CONSOLE_SCREEN_BUFFER_INFO after{};
  GetConsoleScreenBufferInfo(output, &after);
  report << "cursor " << after.dwCursorPosition.X << ' ' << after.dwCursorPosition.Y << '\n';
  for (SHORT row = 0; row < info.srWindow.Top; ++row) report << Row(output, row, info.dwSize.X) << '\n';
  return status;
}
