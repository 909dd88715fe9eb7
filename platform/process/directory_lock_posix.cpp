// flock, not fcntl's record locks: those need a file opened for writing, which would have to be
// made in the game's directory, and any close of that file anywhere in the process drops them.
// flock is no POSIX call, but macOS, the BSDs and Linux all have it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process/directory_lock.h"

namespace dos::process {

DirectoryLock::DirectoryLock(const std::string& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    file_ = fd;
    result_ = LockResult::Held;
    return;
  }
  // Anything else is a file system that cannot lock: ENOLCK, EOPNOTSUPP, EINVAL, or Linux's NFS,
  // whose flock wants a descriptor open for writing (EBADF).
  if (errno == EWOULDBLOCK) result_ = LockResult::Busy;
  close(fd);
}

DirectoryLock::~DirectoryLock() {
  if (file_ != kNoHostFile) close(static_cast<int>(file_));
}

}  // namespace dos::process
