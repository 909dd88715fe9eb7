// The user's text on Windows is UTF-8; the file layer's names are code page 437. A console is
// written with WriteConsoleW, which shows every character whatever the console's code page; a
// file or a pipe gets the UTF-8 itself.
#include "platform/files/windows_sdk.h"

#include <cwctype>
#include <string>
#include <type_traits>

#include "platform/files/code_page.h"
#include "platform/files/user_text.h"
#include "platform/files/user_text_win32.h"
#include "platform/files/utf8.h"

namespace dos {

std::string UserText(std::string_view hostBytes) { return Utf8FromWide(Cp437ToWide(hostBytes)); }

std::string HostBytes(std::string_view text) {
  std::string bytes;
  static_cast<void>(Cp437FromWide(Utf8ToWide(text), bytes));
  return bytes;
}

void PutUserText(UserStream stream, std::string_view text) {
  const HANDLE handle = GetStdHandle(stream == UserStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  std::string lines;
  lines.reserve(text.size());
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(handle, &mode)) {
    const std::wstring wide = Utf8ToWide(lines);
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    WriteFile(handle, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
  }
}

static_assert(std::is_same_v<DWORD, unsigned long>, "ErrorText's declaration spells DWORD");

std::string ErrorText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text != nullptr ? text : L"", length);
  LocalFree(text);
  while (!message.empty() && std::iswspace(message.back())) message.pop_back();
  if (message.empty()) return "error " + std::to_string(error);
  return Utf8FromWide(message);
}

}  // namespace dos
