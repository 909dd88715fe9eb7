// The few host file services the DOS file layer is built on, POSIX in host_fs_posix.cpp and
// Win32 in host_fs_win32.cpp, with their failures already turned into DOS errors. Host
// paths are bytes; on Windows they are code page 437, turned into UTF-16 at each call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/host_types.h"

namespace dos {

// What the layer needs to know of a host directory entry before it makes any host call on it.
struct HostEntry {
  bool directory = false;
  bool regular = false;
  bool readOnly = false;  // ATTRIB +R on the host: the owner's write bit clear, or the attribute
  bool hidden = false;    // hidden or system, which Windows has and POSIX does not
  // The name is a symbolic link or a junction itself: known from LookHostEntry, and on Windows,
  // which never follows one to answer, from StatHost too.
  bool link = false;
  std::uint64_t size = 0;
  // False when the entry comes from a directory's listing, which gives the kind of a name but
  // not its mode and size: readOnly and size are then not known.
  bool complete = true;
};

struct HostListed {
  std::string name;
  HostKind kind = HostKind::Unknown;  // a symbolic link is Unknown: where it leads is not known
};

// kOk, kFileNotFound when nothing is there, kPathNotFound when a directory on the way is not
// one, or the host failure.
[[nodiscard]] DosError StatHost(const std::string& path, HostEntry& entry);
// The entry itself: a symbolic link or a junction is not followed, and says so in link.
[[nodiscard]] DosError LookHostEntry(const std::string& path, HostEntry& entry);
// Which file the path leads to now, a link followed: kFileNotFound when none is there.
[[nodiscard]] DosError StampHostFile(const std::string& path, FileStamp& stamp);
[[nodiscard]] bool HostDirectoryExists(const std::string& path);

// Every name in a host directory but "." and "..", in the order the host gives them; "" is the
// current directory. On Windows a name with a character outside code page 437 is left out: no
// DOS name can stand for it; unnamed, when given, gets each such name as the user reads it
// (user_text.h).
[[nodiscard]] DosError ListHostDirectory(const std::string& path, std::vector<HostListed>& names,
                                    std::vector<std::string>* unnamed = nullptr);
// The entry whole: a listing's kind completed with the mode and size.
[[nodiscard]] DosError CompleteEntry(const std::string& path, HostEntry& entry);

// What tells one state of a directory from another without reading it: which directory it is
// (device and inode, or Windows' volume and file index), and its times. Windows gives only the
// last-write time, which creating, erasing and renaming a name in the directory change.
struct HostDirStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t modified = 0;  // nanoseconds since 1970
  std::int64_t changed = 0;
  std::int64_t size = 0;
  std::uint64_t links = 0;
  bool operator==(const HostDirStamp&) const = default;
};
// kPathNotFound when the path is no directory.
[[nodiscard]] DosError StampHostDirectory(const std::string& path, HostDirStamp& stamp);
// The wall clock in nanoseconds since 1970, the scale of the stamps.
[[nodiscard]] std::int64_t HostNowNs();

// The last component of an existing path as the host spells it: the name as given where a name
// is found only as it is spelt (POSIX), the entry's own name where any case finds it (Windows).
[[nodiscard]] std::string HostSpelling(const std::string& path, std::string_view given);

// The path of an existing file or directory made absolute, with every "." and ".." taken out
// (on POSIX every link in it followed too); "" when nothing is there or the host cannot say.
[[nodiscard]] std::string HostWholePath(const std::string& path);
// Everything before the last separator of a host path, "" for a name alone.
[[nodiscard]] std::string HostDirOf(const std::string& path);
// The directory's names on the disk. A file system that cannot do it says so with EINVAL, which
// counts as done.
[[nodiscard]] DosError SyncHostDirectory(const std::string& path);

// The separator of host paths, and whether a character is one.
[[nodiscard]] char HostSeparator();
[[nodiscard]] bool IsHostSeparator(char c);
// The root directory of a drive letter where the host has drives itself ("C:\" on Windows);
// "" where it has none.
[[nodiscard]] std::string HostDriveRoot(char letter);
// An environment variable of the host; nothing when it is unset or empty.
[[nodiscard]] std::optional<std::string> HostSetting(const std::string& name);
// Sets it for this program and every program it starts from now on; false when the host refuses.
[[nodiscard]] bool SetHostSetting(const std::string& name, const std::string& value);

enum class HostOpen {
  kRead,       // an existing file, for reading only
  kReadWrite,  // an existing file
  // The program's own files, never opened through a link that stands in their place (kAccessDenied for
  // one): made here, for reading and writing, never over anything that stands under the name
  // (kFileExists when something does); an existing one for reading, or for reading and writing; an
  // existing one to add to its end.
  kCreateNew,
  kReadOwn,
  kReadWriteOwn,
  kAppendOwn,
};
// opened is the state of the file as it is once open: a regular file, or something else put
// under the name, which the caller closes again; stamp is the file's as it was opened.
[[nodiscard]] DosError OpenHostFile(const std::string& path, HostOpen how, HostFile& file, HostEntry& opened,
                               FileStamp* stamp = nullptr);
// A file of the program's own made at path as kCreateNew makes it. A plain file that stands
// there already can only be one that a run which ended part way left under the program's name,
// and goes first; anything else (a link, a directory) stays, and the answer is 80.
[[nodiscard]] DosError CreateOwnHostFile(const std::string& path, HostFile& file, HostEntry& opened,
                                    FileStamp* stamp = nullptr);
// The stamp of an open file as it is now, written to so far.
[[nodiscard]] DosError StampOpenHostFile(HostFile file, FileStamp& stamp);
[[nodiscard]] DosError CloseHostFile(HostFile file);
// A regular file's bytes whole, opened as how says (a reading mode); kAccessDenied where what
// stands under the name is no regular file.
[[nodiscard]] DosError ReadWholeHostFile(const std::string& path, HostOpen how, std::string& text,
                                         FileStamp* stamp = nullptr);
// To offset from the start of the file, or from where it is (fromCurrent).
[[nodiscard]] DosError SeekHostFile(HostFile file, std::int64_t offset, bool fromCurrent);

// Reads until count bytes or the end of the file; got says how many came.
[[nodiscard]] DosError ReadHost(HostFile file, void* buffer, std::size_t count, std::size_t& got);
// kDiskWriteError when the disk takes fewer bytes than given.
[[nodiscard]] DosError WriteHost(HostFile file, const void* data, std::size_t count);
// Everything from the position of from to its end, written at the position of to; sum, when
// given, is what was copied.
[[nodiscard]] DosError CopyHost(HostFile from, HostFile to, CopySum* sum = nullptr);
// What CopyHost would copy from the file, without a copy.
[[nodiscard]] DosError SumHost(HostFile file, CopySum& sum);
// The file's data on the disk: kDiskWriteError for a full disk, kAccessDenied for any other
// failure.
[[nodiscard]] DosError SyncHost(HostFile file);

// The DOS error of a POSIX errno: kFileNotFound nothing there, kPathNotFound no such directory,
// kTooManyOpenFiles, kWriteProtected a read-only file system, kGeneralFailure an I/O error,
// kSharingViolation a busy file, kDiskWriteError a full disk or quota or a file too large;
// kAccessDenied for everything else, a refusal.
[[nodiscard]] DosError HostFailure(int error);

// Copies the mode bits of from onto to where the host keeps modes (POSIX); Windows has none to keep.
[[nodiscard]] DosError KeepHostMode(HostFile from, HostFile to);

// Makes a host directory; existed says that something was there already under the name.
[[nodiscard]] DosError NewHostDirectory(const std::string& path, bool& existed);
[[nodiscard]] DosError RemoveHostDirectory(const std::string& path);
// The local time of the host's clock.
[[nodiscard]] std::tm HostLocalTime(std::time_t when);

[[nodiscard]] DosError EraseHostFile(const std::string& path);
// A file of the program's own goes, read-only or not: on Windows its attribute is cleared first.
[[nodiscard]] DosError RemoveOwnHostFile(const std::string& path);
// to is known not to exist.
[[nodiscard]] DosError RenameHostFile(const std::string& from, const std::string& to);
// from takes the place of to in one step: at every moment to is the old file or the new one.
[[nodiscard]] DosError ReplaceHostFile(const std::string& from, const std::string& to);

}  // namespace dos
