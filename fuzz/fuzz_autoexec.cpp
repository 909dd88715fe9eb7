// The [autoexec] mounts of an emulator's configuration, read by the POSIX and the Windows rules:
// each drive is mounted once, never Z:, at a host path that the rules make absolute; the prompt
// ends on Z: or a mounted drive, in a directory of plain parts; line ends in CR LF read as LF
// alone; and the file read from the disk gives what its text gives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/emulators/autoexec.h"
#include "platform/emulators/configs.h"
#include "support/file_bytes.h"

namespace {

using emulators::Autoexec;
using emulators::PathRules;

bool IsAbsolute(const std::string& path, bool windows) {
  if (!windows) return path.starts_with('/');
  return path.starts_with("\\\\") || (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/'));
}

bool IsPlainDirectory(std::string_view directory) {
  if (directory.empty()) return true;
  if (directory.front() == '\\' || directory.back() == '\\' || directory.find("\\\\") != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= directory.size()) {
    std::size_t end = directory.find('\\', start);
    if (end == std::string_view::npos) end = directory.size();
    const std::string_view part = directory.substr(start, end - start);
    if (part == "." || part == ".." || part.find('/') != std::string_view::npos) return false;
    start = end + 1;
  }
  return true;
}

std::string Shown(const Autoexec& read) {
  std::string shown = "prompt " + std::string(1, read.drive) + ":";
  for (const emulators::Mount& mount : read.mounts) shown += " [" + std::string(1, mount.drive) + " " + mount.hostPath + "]";
  return shown;
}

void CheckRead(const Autoexec& read, const PathRules& rules) {
  bool mounted[26] = {};
  for (const emulators::Mount& mount : read.mounts) {
    fuzz::Check(mount.drive >= 'A' && mount.drive < 'Z', "a mount's drive is no letter below Z", Shown(read));
    fuzz::Check(!mounted[mount.drive - 'A'], "a drive is mounted twice", Shown(read));
    mounted[mount.drive - 'A'] = true;
    fuzz::Check(IsAbsolute(mount.hostPath, rules.windows), "a mount's host path is not absolute", Shown(read));
  }
  fuzz::Check(read.drive == 'Z' || (read.drive >= 'A' && read.drive < 'Z' && mounted[read.drive - 'A']),
              "the prompt is on a drive that is not mounted", Shown(read));
  for (const std::string& directory : read.directories) {
    fuzz::Check(IsPlainDirectory(directory), "a directory has an empty or a dot part", directory);
  }
}

std::string WithCrLf(std::string_view text) {
  std::string crlf;
  for (const char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const PathRules posix{false, "/home/pat", "/home/pat/.dosbox"};
  const PathRules windows{true, "", "C:\\Users\\Pat\\AppData\\Local\\DOSBox"};
  for (const PathRules& rules : {posix, windows}) {
    const Autoexec read = emulators::ReadAutoexec(text, rules);
    CheckRead(read, rules);
    fuzz::Check(emulators::ReadAutoexec(WithCrLf(text), rules) == read, "CR LF line ends read otherwise", Shown(read));
  }

  const fuzz::ScratchDir scratch;
  support::WriteBytes("dosbox.conf", text);
  const std::string path = scratch.dir().Path("dosbox.conf");
  const emulators::HostFolders folders{"/home/pat", "", ""};
  const emulators::Found found = emulators::ReadConfigurations({}, path, folders);
  fuzz::Check(found.unread.empty() && found.configurations.size() == 1, "the written file is not read", path);
  const PathRules fileRules{false, "/home/pat", scratch.dir().path()};
  fuzz::Check(found.configurations[0].autoexec == emulators::ReadAutoexec(text, fileRules),
              "the file reads otherwise than its text", Shown(found.configurations[0].autoexec));
  return 0;
}
