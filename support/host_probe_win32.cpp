#include "platform/files/windows_sdk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/files/code_page.h"
#include "platform/files/dos_names.h"
#include "support/environment.h"
#include "support/host_probe.h"
#include "support/host_text.h"
#include "support/wine_unix.h"

namespace support {

namespace {

// The links MakeSymbolicLink made and RemoveLinksMadeUnder has not removed yet.
std::vector<std::string>& LinksMade() {
  static std::vector<std::string> made;
  return made;
}

bool ShownAsLink(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(dos::Cp437ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool Within(const std::string& path, const std::string& folder) {
  return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '\\');
}

// A link's target as Linux's ln takes it: a relative one stays relative to the link's folder.
std::string UnixTarget(const std::string& to) {
  if (std::filesystem::path(HostPath(to)).is_absolute()) return WineUnixName(to);
  std::string relative = to;
  std::ranges::replace(relative, '\\', '/');
  return relative;
}

}  // namespace

int OpenFilesMark() {
  DWORD handles = 0;
  if (!GetProcessHandleCount(GetCurrentProcess(), &handles)) throw std::runtime_error("GetProcessHandleCount");
  return static_cast<int>(handles);
}

void MakeUnlistedFile(const std::string& path) {
  std::ofstream(path, std::ios::binary).put('x');
  if (!SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN)) throw std::runtime_error("hide " + path);
}

bool MakeFifo(const std::string& /*path*/) { return false; }

bool MakeHardLink(const std::string& /*to*/, const std::string& /*path*/) { return false; }

bool IsFifo(const std::string& /*path*/) { return false; }

// Windows lets a user make one in Developer Mode. Wine 8 makes none: CreateSymbolicLinkW answers
// that it did and makes nothing, and FSCTL_SET_REPARSE_POINT, which makes a junction, is refused.
// What it shows as a link is a Linux link to a folder, made on the Linux side. A Linux link to a
// file it shows as that file, and its DeleteFileW erases the file the link leads to: no test of
// a link to a file means anything there.
bool MakeSymbolicLink(const std::string& to, const std::string& path) {
  const std::filesystem::path target = HostPath(path).parent_path() / HostPath(to);
  const DWORD kind = GetFileAttributesW(target.c_str());
  const bool folder = kind != INVALID_FILE_ATTRIBUTES && (kind & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const DWORD flags = (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
  if (!CreateSymbolicLinkW(dos::Cp437ToWide(path).c_str(), dos::Cp437ToWide(to).c_str(), flags) || !ShownAsLink(path)) {
    if (!folder || !UnderWine()) return false;
    if (RunUnderWineSh(R"(ln -s -- "$1" "$2")", {UnixTarget(to), WineUnixName(path)}) != 0 || !ShownAsLink(path)) {
      throw std::runtime_error("ln -s " + to + " " + path + " under Wine");
    }
  }
  LinksMade().push_back(path);
  return true;
}

// Under Wine a link goes on the Linux side: Wine's own DeleteFileW and RemoveDirectoryW erase
// what a link leads to rather than the link.
void RemoveLinksMadeUnder(const std::string& folder) {
  std::vector<std::string> going;
  std::erase_if(LinksMade(), [&](const std::string& link) {
    if (!Within(link, folder)) return false;
    going.push_back(link);
    return true;
  });
  if (going.empty()) return;
  if (UnderWine()) {
    std::vector<std::string> names;
    for (const std::string& link : going) names.push_back(WineUnixName(link));
    if (RunUnderWineSh(R"(rm -f -- "$@")", names) != 0) throw std::runtime_error("rm of the links in " + folder);
    return;
  }
  for (const std::string& link : going) {
    const std::wstring name = dos::Cp437ToWide(link);
    if (!DeleteFileW(name.c_str())) static_cast<void>(RemoveDirectoryW(name.c_str()));
  }
}

bool MakeOddKinds(const std::string& /*fifo*/, const std::string& /*device*/) { return false; }

bool OddKindsStay(const std::string& /*fifo*/, const std::string& /*device*/) { return true; }

void EndHangsAfter(unsigned /*seconds*/) {}

bool HostFindsAnyCase() { return true; }

char AbsentDrive() {
  const DWORD drives = GetLogicalDrives();
  for (char letter = 'Z'; letter > 'C'; --letter) {
    if ((drives & (1u << (letter - 'A'))) != 0) continue;
    support::UnsetEnv(dos::DriveVariable(letter));
    return letter;
  }
  throw std::runtime_error("every drive letter is taken");
}

}  // namespace support
