// One run at a time on a directory: a lock that the host itself drops when the process ends,
// however it ends, so that no stale lock can be left for the user to clear. No program the
// holder starts inherits it, so a game that outlives the holder does not keep it either.
#pragma once

#include <string>

#include "platform/files/host_types.h"

namespace dos::process {

// Unsupported: the directory cannot be opened, or its file system cannot lock; the run then goes
// on without the lock.
enum class LockResult { Held, Busy, Unsupported };

// POSIX: flock on a descriptor of the directory itself, which writes nothing there. Windows: the
// lock file VAZIZIR.LK~ in it, opened without sharing and removed by the system when it closes.
class DirectoryLock {
 public:
  explicit DirectoryLock(const std::string& dir);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  [[nodiscard]] LockResult result() const { return result_; }

 private:
  HostFile file_ = kNoHostFile;
  LockResult result_ = LockResult::Unsupported;
};

}  // namespace dos::process
