#include <windows.h>

#include <fstream>
#include <stdexcept>

#include "platform/files/dos_names.h"
#include "support/environment.h"
#include "support/host_probe.h"

namespace support {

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

bool MakeSymbolicLink(const std::string& /*to*/, const std::string& /*path*/) { return false; }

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
