// Finding programs: the search of PATH, the program's own file, the editor when the user names
// none, and the words of a setting.
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/dos_error.h"
#include "platform/files/host_fs.h"
#include "platform/process/process.h"

namespace dos::process {

namespace {

// Debian's choice of the user's editor first, then one that a newcomer finds the way out of, and
// vi, which every POSIX system has, last.
constexpr std::array<std::string_view, 3> kEditors = {"sensible-editor", "editor", "nano"};

bool IsExecutableFile(const std::string& path) {
  HostEntry entry;
  return StatHost(path, entry) == kOk && entry.regular && IsExecutable(path);
}

// The search path; without PATH the system's default one, as the exec functions take it.
std::string SearchPath() {
  if (const char* path = std::getenv("PATH")) return path;
  std::string path(confstr(_CS_PATH, nullptr, 0), '\0');
  if (path.empty()) return path;
  confstr(_CS_PATH, path.data(), path.size());
  path.pop_back();  // the terminating zero
  return path;
}

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};

}  // namespace

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

std::string FindOnPath(std::string_view name) {
  const std::string path = SearchPath();
  for (std::size_t start = 0;;) {
    const std::size_t end = path.find(':', start);
    const std::string dir = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::string candidate = dir.empty() ? std::string(name) : dir + "/" + std::string(name);
    if (IsExecutableFile(candidate)) return candidate;
    if (end == std::string::npos) return {};
    start = end + 1;
  }
}

std::string OwnPath(const std::string& argv0) {
  std::string file = argv0;
  if (file.find('/') == std::string::npos) file = FindOnPath(file);
  // realpath with a null buffer allocates the result (POSIX.1-2008), so no PATH_MAX is assumed.
  const std::unique_ptr<char, FreeDeleter> real(file.empty() ? nullptr : realpath(file.c_str(), nullptr));
  return real ? std::string(real.get()) : argv0;
}

std::string DefaultEditor() {
  for (const std::string_view editor : kEditors) {
    if (!FindOnPath(editor).empty()) return std::string(editor);
  }
  return "vi";
}

bool WindowsCommandWords() { return false; }

std::string ProgramFile(std::string_view name) { return std::string(name); }

}  // namespace dos::process
