#include "platform/emulators/running.h"

#if VAZIZIR_HAVE_PROC_PIDS
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>
#endif

namespace emulators {

#if VAZIZIR_HAVE_PROC_PIDS

namespace {

// All of a file of /proc, which has no size to ask for: it is made as it is read.
std::optional<std::string> ReadAll(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got > 0) {
      text.append(buffer.data(), static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      close(fd);
      if (got < 0) return std::nullopt;
      return text;
    }
  }
}

// Where a link of /proc leads; "" where it may not be read, as another user's process keeps its
// folder and executable to itself.
std::string LinkTarget(const std::string& path) {
  std::array<char, 4096> buffer{};
  const ssize_t got = readlink(path.c_str(), buffer.data(), buffer.size());
  if (got <= 0 || static_cast<std::size_t>(got) == buffer.size()) return {};
  return std::string(buffer.data(), static_cast<std::size_t>(got));
}

std::string_view FileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<RunningEmulator> Examined(const std::string& folder) {
  const std::optional<std::string> line = ReadAll(folder + "/cmdline");
  // A kernel thread, or a process that has ended and not yet been waited for, has no words.
  if (!line || line->empty()) return std::nullopt;
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < line->size()) {
    const std::size_t end = std::min(line->find('\0', start), line->size());
    words.push_back(line->substr(start, end - start));
    start = end + 1;
  }
  std::optional<Emulator> emulator = EmulatorOfProgram(FileName(words.front()), false);
  if (!emulator) emulator = EmulatorOfProgram(FileName(LinkTarget(folder + "/exe")), false);
  if (!emulator) return std::nullopt;
  words.erase(words.begin());
  return RunningEmulator{*emulator, std::move(words), LinkTarget(folder + "/cwd")};
}

}  // namespace

std::optional<std::vector<RunningEmulator>> RunningEmulators() {
  DIR* processes = opendir("/proc");
  if (processes == nullptr) return std::nullopt;
  std::vector<RunningEmulator> found;
  while (const dirent* entry = readdir(processes)) {
    const std::string_view name = entry->d_name;
    if (name.empty() || !std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (std::optional<RunningEmulator> emulator = Examined("/proc/" + std::string(name))) found.push_back(std::move(*emulator));
  }
  closedir(processes);
  return found;
}

#else

// macOS and the BSDs show another process's words only through calls of their own (sysctl's
// KERN_PROCARGS2, kern.proc.args), outside what every system here has.
std::optional<std::vector<RunningEmulator>> RunningEmulators() { return std::nullopt; }

#endif

}  // namespace emulators
