// A new file put in the place of an old one on POSIX, keeping what the user had: the mode, the
// owner, the other names of the file, the symbolic link that leads to it, and the text on the
// disk before the name moves.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/fault_hook.h"
#include "platform/files/dos_names.h"
#include "platform/files/dos_replace.h"
#include "platform/files/host_fs.h"

namespace dos {

namespace {

// As many links as the host itself follows before it gives up.
constexpr int kMaxLinks = 40;

// The file the host path stands for: a symbolic link is followed to its end, so that the link
// stays and its target gets the new text; a link that leads nowhere leads to where its target
// is to be made. exists is false when nothing is there. Where links are not to be followed (the
// program's own files), a link is nothing to keep: the new file takes the link's own name.
struct OldFile {
  std::string path;
  bool exists = false;
  struct stat info {};
};

DosError FollowLinks(std::string path, bool follow, OldFile& old) {
  for (int i = 0; i < kMaxLinks; ++i) {
    if (const DosError noted = NoteHostCall(HostCall::Look, path); noted != kOk) return noted;
    if (lstat(path.c_str(), &old.info) != 0) {
      if (errno != ENOENT) return HostFailure(errno);
      old.path = std::move(path);
      return kOk;
    }
    if (!S_ISLNK(old.info.st_mode) || !follow) {
      old.exists = !S_ISLNK(old.info.st_mode);
      old.path = std::move(path);
      return kOk;
    }
    std::vector<char> link(static_cast<std::size_t>(old.info.st_size) + 2);
    if (const DosError noted = NoteHostCall(HostCall::ReadLink, path); noted != kOk) return noted;
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length < 0 || static_cast<std::size_t>(length) >= link.size()) return kAccessDenied;
    const std::string to(link.data(), static_cast<std::size_t>(length));
    // A relative link is read from the link's own directory, wherever the program runs.
    path = to.starts_with('/') ? to : JoinHostPath(HostDirOf(path), to);
  }
  return kAccessDenied;
}

// The target as the caller read it is still the one there, unchanged, just before it is written
// over: another program's change since, or its erase, is not lost under the new text.
DosError CheckStillRead(const OldFile& old, const ReplaceGuard& guard) {
  if (!guard.read) return kOk;
  FileStamp now;
  if (const DosError error = StampHostFile(old.path, now); error != kOk) {
    return error == kFileNotFound ? kSharingViolation : error;
  }
  return now == *guard.read ? kOk : kSharingViolation;
}

// The new file opened for reading where it stands, never through a link put in its place, and
// made sure to be the one the caller wrote.
DosError OpenNewFile(const std::string& newPath, const ReplaceGuard& guard, int& fd, struct stat& info) {
  if (const DosError noted = NoteHostCall(HostCall::Open, newPath); noted != kOk) return noted;
  fd = open(newPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return HostFailure(errno);
  FileStamp stamp;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && StampOpenHostFile(fd, stamp) == kOk &&
      (!guard.written || *guard.written == stamp)) {
    return kOk;
  }
  close(fd);
  return kSharingViolation;
}

void CloseFile(int fd) {
  static_cast<void>(NoteHostCall(HostCall::Close));
  close(fd);
}

// The owner and group go over where the host lets the program set them, which for another
// user's file it mostly does not; the mode bits always, unless the file system keeps none.
DosError TakeOverMetadata(int fd, const struct stat& now, const struct stat& old, std::string_view name) {
  if (const DosError error = TakeFault(FileOp::Metadata, name); error != kOk) return error;
  if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
    // Where the owner cannot go over, the old group still may, when the user belongs to it;
    // where neither can, the file stays the user's own, which is all the host allows.
    if (const DosError noted = NoteHostCall(HostCall::Owner); noted != kOk) return noted;
    [[maybe_unused]] const bool taken =
        fchown(fd, old.st_uid, old.st_gid) == 0 || fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
  }
  const mode_t mode = old.st_mode & 07777;
  if ((now.st_mode & 07777) == mode) return kOk;
  if (const DosError noted = NoteHostCall(HostCall::Mode); noted != kOk) return noted;
  return fchmod(fd, mode) == 0 || errno == EPERM ? kOk : HostFailure(errno);
}

// The new file as it will stand under the old name: the old one's metadata, on the disk.
DosError PrepareNewFile(const std::string& newPath, const OldFile& old, const ReplaceGuard& guard, std::string_view name,
                   dev_t& device) {
  struct stat now {};
  int fd = -1;
  if (const DosError error = OpenNewFile(newPath, guard, fd, now); error != kOk) return error;
  device = now.st_dev;
  DosError error = old.exists ? TakeOverMetadata(fd, now, old.info, name) : kOk;
  if (error == kOk) error = TakeFault(FileOp::Sync, name);
  if (error == kOk) error = SyncHost(fd);
  CloseFile(fd);
  return error;
}

// Every name of the old file keeps it, so its text is written over in place; not in one step,
// which is why the program backs the file up first. The new file goes once it is copied. Once
// the first byte may have gone over, a failure leaves the file damaged.
ReplaceResult RewriteInPlace(const std::string& newPath, const std::string& oldPath, const ReplaceGuard& guard,
                             std::string_view name) {
  struct stat newInfo {};
  int in = -1;
  if (const DosError error = OpenNewFile(newPath, guard, in, newInfo); error != kOk) return {.error = error};
  const DosError noted = NoteHostCall(HostCall::Open, oldPath);
  const int out = noted == kOk ? open(oldPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK) : -1;
  if (out < 0) {
    const DosError error = noted == kOk ? HostFailure(errno) : noted;
    CloseFile(in);
    return {.error = error};
  }
  struct stat info {};
  ReplaceResult result{.error = fstat(out, &info) == 0 && S_ISREG(info.st_mode) ? kOk : kAccessDenied};
  if (result.error == kOk) {
    result.damaged = true;
    result.error = CopyHost(in, out);
  }
  if (result.error == kOk) {
    const off_t size = lseek(out, 0, SEEK_CUR);
    result.error = NoteHostCall(HostCall::Truncate, oldPath);
    if (result.error == kOk && (size < 0 || ftruncate(out, size) != 0)) result.error = HostFailure(errno);
  }
  if (result.error == kOk) result.error = TakeFault(FileOp::Sync, name);
  if (result.error == kOk) result.error = SyncHost(out);
  CloseFile(out);
  CloseFile(in);
  if (result.error != kOk) return result;
  // What is left of the new file is the caller's to erase, as after any failure.
  static_cast<void>(EraseHostFile(newPath));
  return {};
}

// The rename is done: a failed flush of a directory cannot undo it and is not reported, while
// the flushes themselves keep the new name over a power loss.
void SyncDirectories(const std::string& newPath, const std::string& oldPath, std::string_view name) {
  std::vector<std::string> dirs{HostDirOf(oldPath)};
  if (HostDirOf(newPath) != dirs.front()) dirs.push_back(HostDirOf(newPath));
  for (const std::string& dir : dirs) {
    if (TakeFault(FileOp::Sync, name) == kOk) static_cast<void>(SyncHostDirectory(dir));
  }
}

}  // namespace

ReplaceResult ReplaceOnHost(std::string_view newFile, std::string_view target, const std::string& newPath,
                            const std::string& targetPath, const ReplaceGuard& guard) {
  OldFile old;
  if (const DosError error = FollowLinks(targetPath, guard.throughLinks, old); error != kOk) return {.error = error};
  bool inPlace = old.exists && old.info.st_nlink > 1;
  if (inPlace && !guard.inPlace) return {.error = kAccessDenied, .needsInPlace = true};
  if (!inPlace) {
    dev_t device = 0;
    if (const DosError error = PrepareNewFile(newPath, old, guard, target, device); error != kOk) return {.error = error};
    // Across file systems only the text can move.
    inPlace = old.exists && device != old.info.st_dev;
    if (inPlace && !guard.inPlace) return {.error = kAccessDenied, .needsInPlace = true};
  }
  if (const DosError error = TakeFault(FileOp::Replace, newFile, target); error != kOk) return {.error = error};
  if (const DosError error = CheckStillRead(old, guard); error != kOk) return {.error = error};
  if (inPlace) return RewriteInPlace(newPath, old.path, guard, target);
  if (const DosError noted = NoteHostCall(HostCall::Rename, newPath); noted != kOk) return {.error = noted};
  if (std::rename(newPath.c_str(), old.path.c_str()) != 0) {
    // Two mounts of one file system share a device number and still refuse the rename.
    if (errno != EXDEV) return {.error = HostFailure(errno)};
    if (!guard.inPlace) return {.error = kAccessDenied, .needsInPlace = true};
    return RewriteInPlace(newPath, old.path, guard, target);
  }
  SyncDirectories(newPath, old.path, target);
  return {};
}

}  // namespace dos
