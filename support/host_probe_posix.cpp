#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/files/dos_names.h"
#include "support/environment.h"
#include "support/host_probe.h"

namespace support {

// The descriptor the host hands out next: the lowest free one.
int OpenFilesMark() {
  const int fd = open("/dev/null", O_RDONLY);
  close(fd);
  return fd;
}

void MakeUnlistedFile(const std::string& path) { static_cast<void>(MakeFifo(path)); }

bool MakeFifo(const std::string& path) {
  if (mkfifo(path.c_str(), 0666) != 0) throw std::runtime_error("mkfifo " + path);
  return true;
}

bool IsFifo(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

bool MakeSymbolicLink(const std::string& to, const std::string& path) {
  if (symlink(to.c_str(), path.c_str()) != 0) throw std::runtime_error("symlink " + path);
  return true;
}

bool MakeHardLink(const std::string& to, const std::string& path) {
  if (link(to.c_str(), path.c_str()) != 0) throw std::runtime_error("link " + path);
  return true;
}

void RemoveLinksMadeUnder(const std::string& /*path*/) {}

bool MakeOddKinds(const std::string& fifo, const std::string& device) {
  return MakeFifo(fifo) && MakeSymbolicLink("/dev/zero", device);
}

bool OddKindsStay(const std::string& fifo, const std::string& device) {
  struct stat info {};
  return IsFifo(fifo) && lstat(device.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

void EndHangsAfter(unsigned seconds) { alarm(seconds); }

bool HostFindsAnyCase() { return false; }

char AbsentDrive() {
  support::UnsetEnv(dos::DriveVariable('D'));
  return 'D';
}

}  // namespace support
