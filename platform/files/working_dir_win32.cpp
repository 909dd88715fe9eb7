// The current directory through the wide Win32 calls: as code page 437 like every other host path
// of the layer, or as the user's UTF-8, which names any directory; std::filesystem's narrow
// strings would be the ANSI code page instead.
#include "platform/files/windows_sdk.h"

#include <string>

#include "platform/files/code_page.h"
#include "platform/files/user_text_win32.h"
#include "platform/files/utf8.h"
#include "platform/files/working_dir.h"

namespace dos {

namespace {

// "" when the host cannot tell. The length asked for first counts the terminating zero; a
// directory changed by another thread in between would make it too small, which the second call
// reports as a failure.
std::wstring CurrentDirectory() {
  const DWORD length = GetCurrentDirectoryW(0, nullptr);
  if (length == 0) return {};
  std::wstring wide(length, L'\0');
  const DWORD got = GetCurrentDirectoryW(length, wide.data());
  if (got == 0 || got >= length) return {};
  wide.resize(got);
  return wide;
}

}  // namespace

std::string CurrentHostDirectory() {
  // A name the code page cannot hold would come back with '?' in it, which names another
  // directory or none: better none at all.
  std::string path;
  return Cp437FromWide(CurrentDirectory(), path) ? path : std::string();
}

std::string CurrentUserDirectory() { return Utf8FromWide(CurrentDirectory()); }

bool UserDirectoryExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Utf8ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// As the user named it, not in the \\?\ form of wide_path.h: the current directory is handed on
// to every program started here, and relative names are put after it. Past MAX_PATH Windows
// takes one only from a program that declares itself long-path aware (the manifest) where long
// paths are turned on, and a program started in one fails even then (run_win32.cpp).
bool EnterUserDirectory(const std::string& path, std::string& trouble) {
  if (SetCurrentDirectoryW(Utf8ToWide(path).c_str())) return true;
  trouble = ErrorText(GetLastError());
  return false;
}

}  // namespace dos
