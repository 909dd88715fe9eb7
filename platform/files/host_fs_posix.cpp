#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/files/dos_error.h"
#include "platform/files/fault_hook.h"
#include "platform/files/host_fs.h"

namespace dos {

namespace {

// Less the umask, as any other program on the host creates its files.
constexpr mode_t kNewFileMode = 0666;

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

bool DiskFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// An I/O error is the device's failure of the very read or write the program asked for.
DosError ReadFailure(int error) { return error == EIO ? kReadFault : HostFailure(error); }
DosError WriteFailure(int error) { return error == EIO ? kWriteFault : HostFailure(error); }

HostKind KindOf(unsigned char type) {
  switch (type) {
    case DT_REG: return HostKind::Regular;
    case DT_DIR: return HostKind::Directory;
    case DT_LNK:
    case DT_UNKNOWN: return HostKind::Unknown;
    default: return HostKind::Other;
  }
}

constexpr std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// To the nanosecond where the host gives the times under their POSIX names (Linux, the BSDs);
// elsewhere (macOS) in whole seconds, which the listing cache takes for a coarse clock.
std::int64_t ModifiedNs(const struct stat& info) {
#if VAZIZIR_HAVE_ST_MTIM
  return Nanoseconds(info.st_mtim);
#else
  return Nanoseconds({info.st_mtime, 0});
#endif
}

std::int64_t ChangedNs(const struct stat& info) {
#if VAZIZIR_HAVE_ST_MTIM
  return Nanoseconds(info.st_ctim);
#else
  return Nanoseconds({info.st_ctime, 0});
#endif
}

int Descriptor(HostFile file) { return static_cast<int>(file); }

HostEntry EntryOf(const struct stat& info) {
  HostEntry entry;
  entry.directory = S_ISDIR(info.st_mode);
  entry.regular = S_ISREG(info.st_mode);
  entry.link = S_ISLNK(info.st_mode);
  entry.readOnly = (info.st_mode & S_IWUSR) == 0;
  entry.size = static_cast<std::uint64_t>(info.st_size);
  return entry;
}

FileStamp StampOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::uint64_t>(info.st_size), ModifiedNs(info)};
}

// stat(), or lstat() where a link is not to be followed.
DosError LookAt(const std::string& path, bool follow, struct stat& info) {
  if (const DosError noted = NoteHostCall(HostCall::Look, path); noted != kOk) return noted;
  return (follow ? stat(path.c_str(), &info) : lstat(path.c_str(), &info)) == 0 ? kOk : HostFailure(errno);
}

}  // namespace

DosError HostFailure(int error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EROFS: return kWriteProtected;
    case EIO: return kGeneralFailure;
    case EBUSY:
    case ETXTBSY: return kSharingViolation;
    default: return DiskFull(error) ? kDiskWriteError : kAccessDenied;
  }
}

DosError StatHost(const std::string& path, HostEntry& entry) {
  struct stat info {};
  if (DosError error = LookAt(path, true, info); error != kOk) return error;
  entry = EntryOf(info);
  return kOk;
}

DosError LookHostEntry(const std::string& path, HostEntry& entry) {
  struct stat info {};
  if (DosError error = LookAt(path, false, info); error != kOk) return error;
  entry = EntryOf(info);
  return kOk;
}

DosError StampHostFile(const std::string& path, FileStamp& stamp) {
  struct stat info {};
  if (DosError error = LookAt(path, true, info); error != kOk) return error;
  stamp = StampOf(info);
  return kOk;
}

// Every name is bytes, as a DOS name is: none is left unnamed.
DosError ListHostDirectory(const std::string& path, std::vector<HostListed>& names, std::vector<std::string>* /*unnamed*/) {
  if (const DosError noted = NoteHostCall(HostCall::List, path); noted != kOk) return noted;
  names.clear();
  const std::unique_ptr<DIR, DirCloser> dir(opendir(path.empty() ? "." : path.c_str()));
  if (!dir) return errno == ENOENT || errno == ENOTDIR ? kPathNotFound : HostFailure(errno);
  while (const dirent* item = readdir(dir.get())) {
    const std::string_view name = item->d_name;
    if (name != "." && name != "..") names.push_back({std::string(name), KindOf(item->d_type)});
  }
  return kOk;
}

DosError StampHostDirectory(const std::string& path, HostDirStamp& stamp) {
  if (const DosError noted = NoteHostCall(HostCall::Look, path); noted != kOk) return noted;
  struct stat info {};
  if (stat(path.empty() ? "." : path.c_str(), &info) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? kPathNotFound : HostFailure(errno);
  }
  if (!S_ISDIR(info.st_mode)) return kPathNotFound;
  stamp = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
           ModifiedNs(info), ChangedNs(info), static_cast<std::int64_t>(info.st_size),
           static_cast<std::uint64_t>(info.st_nlink)};
  return kOk;
}

std::int64_t HostNowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

std::string HostSpelling(const std::string& /*path*/, std::string_view given) { return std::string(given); }

std::string HostWholePath(const std::string& path) {
  // realpath with a null buffer allocates the result (POSIX.1-2008), so no PATH_MAX is assumed.
  char* real = realpath(path.empty() ? "." : path.c_str(), nullptr);
  if (real == nullptr) return {};
  std::string whole(real);
  std::free(real);
  return whole;
}

char HostSeparator() { return '/'; }

bool IsHostSeparator(char c) { return c == '/'; }

std::string HostDriveRoot(char /*letter*/) { return {}; }

bool SetHostSetting(const std::string& name, const std::string& value) {
  return setenv(name.c_str(), value.c_str(), 1) == 0;
}

std::optional<std::string> HostSetting(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

namespace {

int OpenFlags(HostOpen how) {
  switch (how) {
    case HostOpen::kRead: return O_RDONLY;
    case HostOpen::kReadWrite: return O_RDWR;
    // O_EXCL fails on a symbolic link as on any other name, dangling or not.
    case HostOpen::kCreateNew: return O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
    case HostOpen::kReadOwn: return O_RDONLY | O_NOFOLLOW;
    case HostOpen::kReadWriteOwn: return O_RDWR | O_NOFOLLOW;
    case HostOpen::kAppendOwn: return O_WRONLY | O_APPEND | O_NOFOLLOW;
  }
  return O_RDONLY;
}

DosError OpenFailure(int error, HostOpen how) {
  if (error == EEXIST && how == HostOpen::kCreateNew) return kFileExists;
  // O_NOFOLLOW's refusal of a link.
  if (error == ELOOP) return kAccessDenied;
  return error == ENOENT ? kFileNotFound : HostFailure(error);
}

}  // namespace

// Opened without waiting and looked at once open, so that a FIFO or a device put under the name
// can neither hang the program nor be used. (O_NONBLOCK stays: it changes nothing for a regular
// file.)
DosError OpenHostFile(const std::string& path, HostOpen how, HostFile& file, HostEntry& opened, FileStamp* stamp) {
  if (const DosError noted = NoteHostCall(HostCall::Open, path); noted != kOk) return noted;
  const int fd = open(path.c_str(), OpenFlags(how) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, kNewFileMode);
  if (fd < 0) return OpenFailure(errno, how);
  struct stat info {};
  opened = {};
  if (fstat(fd, &info) == 0) {
    opened = EntryOf(info);
    if (stamp != nullptr) *stamp = StampOf(info);
  }
  file = fd;
  return kOk;
}

DosError StampOpenHostFile(HostFile file, FileStamp& stamp) {
  struct stat info {};
  if (fstat(Descriptor(file), &info) != 0) return HostFailure(errno);
  stamp = StampOf(info);
  return kOk;
}

DosError CloseHostFile(HostFile file) {
  if (const DosError noted = NoteHostCall(HostCall::Close); noted != kOk) return noted;
  return close(Descriptor(file)) == 0 ? kOk : WriteFailure(errno);
}

DosError SeekHostFile(HostFile file, std::int64_t offset, bool fromCurrent) {
  if (const DosError noted = NoteHostCall(HostCall::Seek); noted != kOk) return noted;
  if (lseek(Descriptor(file), static_cast<off_t>(offset), fromCurrent ? SEEK_CUR : SEEK_SET) < 0) {
    return HostFailure(errno);
  }
  return kOk;
}

DosError ReadHost(HostFile file, void* buffer, std::size_t count, std::size_t& got) {
  if (const DosError noted = NoteHostCall(HostCall::Read); noted != kOk) return noted;
  auto* bytes = static_cast<char*>(buffer);
  got = 0;
  while (got < count) {
    const ssize_t n = read(Descriptor(file), bytes + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadFailure(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return kOk;
}

DosError WriteHost(HostFile file, const void* data, std::size_t count) {
  if (const DosError noted = NoteHostCall(HostCall::Write); noted != kOk) return noted;
  const auto* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = write(Descriptor(file), bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && !DiskFull(errno)) return WriteFailure(errno);
    if (n <= 0) return kDiskWriteError;
    done += static_cast<std::size_t>(n);
  }
  return kOk;
}

DosError SyncHost(HostFile file) {
  if (const DosError noted = NoteHostCall(HostCall::Sync); noted != kOk) return noted;
  int result = 0;
  do {
    result = fsync(Descriptor(file));
  } while (result != 0 && errno == EINTR);
  return result == 0 ? kOk : WriteFailure(errno);
}

DosError SyncHostDirectory(const std::string& path) {
  if (const DosError noted = NoteHostCall(HostCall::SyncDirectory, path); noted != kOk) return noted;
  const int fd = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return HostFailure(errno);
  int result = 0;
  do {
    result = fsync(fd);
  } while (result != 0 && errno == EINTR);
  DosError error = result == 0 || errno == EINVAL ? kOk : WriteFailure(errno);
  close(fd);
  return error;
}

DosError KeepHostMode(HostFile from, HostFile to) {
  if (const DosError noted = NoteHostCall(HostCall::Mode); noted != kOk) return noted;
  struct stat info {};
  if (fstat(Descriptor(from), &info) != 0) return HostFailure(errno);
  // The umask may have taken bits the copy must have; a file system without modes (FAT) keeps
  // none, which is no reason to go without the copy.
  return fchmod(Descriptor(to), info.st_mode & 07777) == 0 || errno == EPERM ? kOk : HostFailure(errno);
}

DosError NewHostDirectory(const std::string& path, bool& existed) {
  if (const DosError noted = NoteHostCall(HostCall::MakeDirectory, path); noted != kOk) return noted;
  existed = false;
  if (mkdir(path.c_str(), 0777) == 0) return kOk;
  existed = errno == EEXIST;
  return existed ? kOk : HostFailure(errno);
}

DosError RemoveHostDirectory(const std::string& path) {
  if (const DosError noted = NoteHostCall(HostCall::RemoveDirectory, path); noted != kOk) return noted;
  return rmdir(path.c_str()) == 0 ? kOk : HostFailure(errno);
}

std::tm HostLocalTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

DosError EraseHostFile(const std::string& path) {
  if (const DosError noted = NoteHostCall(HostCall::Erase, path); noted != kOk) return noted;
  return unlink(path.c_str()) == 0 ? kOk : HostFailure(errno);
}

// A file's own mode has no say in whether its name may go.
DosError RemoveOwnHostFile(const std::string& path) { return EraseHostFile(path); }

DosError RenameHostFile(const std::string& from, const std::string& to) {
  if (const DosError noted = NoteHostCall(HostCall::Rename, from); noted != kOk) return noted;
  return std::rename(from.c_str(), to.c_str()) == 0 ? kOk : HostFailure(errno);
}

// rename() replaces in one step.
DosError ReplaceHostFile(const std::string& from, const std::string& to) { return RenameHostFile(from, to); }

}  // namespace dos
