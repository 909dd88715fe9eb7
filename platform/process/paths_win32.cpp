// Finding programs on Windows: a program is a .exe or .com file; the search of PATH looks only in
// its folders, not first in the current directory as cmd does, so that no file in a game's
// directory can stand in for the editor.
#include "platform/files/windows_sdk.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/files/code_page.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "platform/process/paths_win32.h"
#include "platform/process/process.h"

namespace dos::process {

namespace {

constexpr std::array<std::string_view, 2> kProgramExtensions = {".EXE", ".COM"};

bool HasProgramExtension(const std::string& path) {
  const std::string upper = UpperAscii(path);
  return std::any_of(kProgramExtensions.begin(), kProgramExtensions.end(),
                     [&](std::string_view extension) { return upper.ends_with(extension); });
}

bool HasExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && name.find_first_of("\\/", dot) == std::string_view::npos;
}

}  // namespace

bool IsExecutable(const std::string& path) {
  HostEntry entry;
  return HasProgramExtension(path) && StatHost(path, entry) == kOk && entry.regular;
}

std::string ProgramAt(const std::string& path) {
  if (HasExtension(path)) return path;
  for (const std::string_view extension : kProgramExtensions) {
    if (IsExecutable(path + std::string(extension))) return path + std::string(extension);
  }
  return path;
}

std::string FindOnPath(std::string_view name) {
  const std::string path = HostSetting("PATH").value_or("");
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find(';', start), path.size());
    std::string dir = path.substr(start, end - start);
    start = end + 1;
    std::erase(dir, '"');
    if (dir.empty()) continue;
    const std::string candidate = JoinHostPath(dir, name);
    if (HasExtension(name)) {
      if (IsExecutable(candidate)) return candidate;
      continue;
    }
    for (const std::string_view extension : kProgramExtensions) {
      if (IsExecutable(candidate + std::string(extension))) return candidate + std::string(extension);
    }
  }
  return {};
}

// A folder with a character outside the code page has no name in it; its short name, which
// Windows keeps in ASCII where the volume makes them, still does.
std::string OwnPath(const std::string& argv0) {
  std::wstring own(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, own.data(), static_cast<DWORD>(own.size()));
    if (length == 0) return argv0;
    if (length < own.size()) {
      own.resize(length);
      break;
    }
    own.resize(own.size() * 2);
  }
  std::string path;
  if (Cp437FromWide(own, path)) return path;
  std::wstring shortPath(own.size() + 1, L'\0');
  shortPath.resize(GetShortPathNameW(own.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size())));
  return !shortPath.empty() && Cp437FromWide(shortPath, path) ? path : argv0;
}

std::string DefaultEditor() { return "notepad"; }

bool WindowsCommandWords() { return true; }

std::string ProgramFile(std::string_view name) { return std::string(name) + ".exe"; }

}  // namespace dos::process
