// The host file services on Win32: the wide calls, with every name turned into UTF-16 through
// code page 437 and made whole in the form that passes MAX_PATH (wide_path.h), and GetLastError,
// whose numbers are those of DOS for the failures the program knows.
#include "platform/files/windows_sdk.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/files/code_page.h"
#include "platform/files/dos_error.h"
#include "platform/files/fault_hook.h"
#include "platform/files/host_fs.h"
#include "platform/files/utf8.h"
#include "platform/files/wide_path.h"

namespace dos {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A block read or write is at most this much in one call, as ReadFile takes a DWORD.
constexpr std::size_t kLargestCall = 1u << 30;

HANDLE Handle(HostFile file) { return reinterpret_cast<HANDLE>(file); }

// Windows' numbers below 90 are those of DOS, and the ones the program knows keep their meaning.
DosError WinFailure(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return kFileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
      return kPathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES:
      return kTooManyOpenFiles;
    case ERROR_WRITE_PROTECT:
      return kWriteProtected;
    case ERROR_NOT_READY:
      return kDriveNotReady;
    case ERROR_WRITE_FAULT:
      return kWriteFault;
    case ERROR_READ_FAULT:
    case ERROR_CRC:
      return kReadFault;
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
      return kGeneralFailure;
    case ERROR_SHARING_VIOLATION:
      return kSharingViolation;
    case ERROR_LOCK_VIOLATION:
      return kLockViolation;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return kFileExists;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return kDiskWriteError;
    default:
      return kAccessDenied;
  }
}

DosError LastFailure() { return WinFailure(GetLastError()); }

// FILETIME counts 100 ns from 1601; the stamps count nanoseconds from 1970.
constexpr std::int64_t kFileTimeTo1970 = 116'444'736'000'000'000;

std::int64_t Nanoseconds(const FILETIME& time) {
  const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime);
  return (ticks - kFileTimeTo1970) * 100;
}

HostKind KindOf(DWORD attributes) {
  // Where a link leads is not known from its entry.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return HostKind::Unknown;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return HostKind::Directory;
  // A hidden or system file is no file a DOS search for attribute 0x20 finds.
  if ((attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE)) != 0) return HostKind::Other;
  return HostKind::Regular;
}

struct FindCloser {
  HANDLE search;
  ~FindCloser() { FindClose(search); }
};

FileStamp StampOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber, static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow,
          static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow, Nanoseconds(info.ftLastWriteTime)};
}

// Windows answers for the entry itself, a link or a junction included: it follows none to say
// what a name is.
DosError EntryOf(const std::string& path, HostEntry& entry) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(HostWidePath(path).c_str(), GetFileExInfoStandard, &data)) {
    const DWORD error = GetLastError();
    // No file can have a name the host refuses.
    return error == ERROR_INVALID_NAME ? kFileNotFound : WinFailure(error);
  }
  const DWORD attributes = data.dwFileAttributes;
  entry.directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  entry.regular = (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
  entry.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  entry.hidden = (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
  entry.link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  entry.size = static_cast<std::uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
  entry.complete = true;
  return kOk;
}

}  // namespace

DosError StatHost(const std::string& path, HostEntry& entry) {
  if (const DosError noted = NoteHostCall(HostCall::Look, path); noted != kOk) return noted;
  return EntryOf(path, entry);
}

DosError LookHostEntry(const std::string& path, HostEntry& entry) {
  if (const DosError noted = NoteHostCall(HostCall::Look, path); noted != kOk) return noted;
  return EntryOf(path, entry);
}

// Opened for no access at all, which no other program's sharing can refuse; a directory needs
// the backup semantics to be opened.
DosError StampHostFile(const std::string& path, FileStamp& stamp) {
  if (const DosError noted = NoteHostCall(HostCall::Look, path); noted != kOk) return noted;
  const HANDLE handle =
      CreateFileW(HostWidePath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastFailure();
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!known) return kAccessDenied;
  stamp = StampOf(info);
  return kOk;
}

DosError ListHostDirectory(const std::string& path, std::vector<HostListed>& names, std::vector<std::string>* unnamed) {
  if (const DosError noted = NoteHostCall(HostCall::List, path); noted != kOk) return noted;
  names.clear();
  if (unnamed != nullptr) unnamed->clear();
  std::wstring pattern = HostWidePath(path);
  if (!IsHostSeparator(static_cast<char>(pattern.back()))) pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found{};
  const HANDLE search =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // The root of an empty drive has not even "." and "..".
    return error == ERROR_FILE_NOT_FOUND ? kOk : WinFailure(error);
  }
  const FindCloser closer{search};
  std::string name;
  do {
    const std::wstring_view wide = found.cFileName;
    if (wide == L"." || wide == L"..") continue;
    if (Cp437FromWide(wide, name)) {
      names.push_back({name, KindOf(found.dwFileAttributes)});
    } else if (unnamed != nullptr) {
      unnamed->push_back(Utf8FromWide(wide));
    }
  } while (FindNextFileW(search, &found));
  return GetLastError() == ERROR_NO_MORE_FILES ? kOk : LastFailure();
}

// The directory's identity (its volume and file index) with its last-write time, which creating,
// erasing and renaming a name in it change: two folders made in one tick have the same time, and
// only the identity tells their listings apart. Opened for no access, which no sharing refuses.
DosError StampHostDirectory(const std::string& path, HostDirStamp& stamp) {
  if (const DosError noted = NoteHostCall(HostCall::Look, path); noted != kOk) return noted;
  const HANDLE handle =
      CreateFileW(HostWidePath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? kPathNotFound : WinFailure(error);
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!known) return kAccessDenied;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return kPathNotFound;
  stamp = {};
  stamp.device = info.dwVolumeSerialNumber;
  stamp.inode = static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
  stamp.modified = Nanoseconds(info.ftLastWriteTime);
  stamp.changed = stamp.modified;
  return kOk;
}

std::int64_t HostNowNs() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  return Nanoseconds(now);
}

std::string HostSpelling(const std::string& path, std::string_view given) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileExW(HostWidePath(path).c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return std::string(given);
  FindClose(search);
  std::string name;
  return Cp437FromWide(found.cFileName, name) ? name : std::string(given);
}

std::string HostWholePath(const std::string& path) {
  if (GetFileAttributesW(HostWidePath(path).c_str()) == INVALID_FILE_ATTRIBUTES) return {};
  const std::wstring given = Cp437ToWide(path.empty() ? "." : path);
  const DWORD length = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (length == 0) return {};
  std::wstring whole(length, L'\0');
  const DWORD written = GetFullPathNameW(given.c_str(), length, whole.data(), nullptr);
  if (written == 0 || written >= length) return {};
  whole.resize(written);
  std::string bytes;
  return Cp437FromWide(whole, bytes) ? bytes : std::string();
}

char HostSeparator() { return '\\'; }

bool IsHostSeparator(char c) { return c == '\\' || c == '/'; }

std::string HostDriveRoot(char letter) { return {letter, ':', '\\'}; }

// The process's own block, which GetEnvironmentVariableW reads and CreateProcessW hands on.
bool SetHostSetting(const std::string& name, const std::string& value) {
  return SetEnvironmentVariableW(Cp437ToWide(name).c_str(), Cp437ToWide(value).c_str()) != FALSE;
}

std::optional<std::string> HostSetting(const std::string& name) {
  const std::wstring wideName = Cp437ToWide(name);
  std::wstring value(64, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) return std::nullopt;
    if (length < value.size()) {
      value.resize(length);
      break;
    }
    value.resize(length);  // the size it needs, its terminating zero included
  }
  std::string bytes;
  static_cast<void>(Cp437FromWide(value, bytes));
  return bytes;
}

namespace {

struct OpenWay {
  DWORD access;
  DWORD disposition;
  DWORD flags;
};

// The program's own files are opened as the reparse point itself where a link or a junction
// stands, and refused once open; CREATE_NEW fails on any name that stands there, a link included.
constexpr OpenWay WayOf(HostOpen how) {
  switch (how) {
    case HostOpen::kRead: return {GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL};
    case HostOpen::kReadWrite: return {GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL};
    case HostOpen::kCreateNew: return {GENERIC_READ | GENERIC_WRITE, CREATE_NEW, FILE_ATTRIBUTE_NORMAL};
    case HostOpen::kReadOwn: return {GENERIC_READ, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT};
    case HostOpen::kReadWriteOwn: return {GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT};
    // Written at its end, which the open moves to: FlushFileBuffers wants the whole write access.
    case HostOpen::kAppendOwn: return {GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT};
  }
  return {GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL};
}

}  // namespace

DosError OpenHostFile(const std::string& path, HostOpen how, HostFile& file, HostEntry& opened, FileStamp* stamp) {
  if (const DosError noted = NoteHostCall(HostCall::Open, path); noted != kOk) return noted;
  const OpenWay way = WayOf(how);
  // Not inherited by the programs the companion starts, as O_CLOEXEC keeps descriptors.
  const HANDLE handle = CreateFileW(HostWidePath(path).c_str(), way.access, kShareAll, nullptr, way.disposition, way.flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastFailure();
  // A device name (CON, NUL, a COM port) opens the device; no DOS file is one.
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    return how == HostOpen::kCreateNew ? kAccessDenied : kFileNotFound;
  }
  opened = {};
  if (BY_HANDLE_FILE_INFORMATION info{}; GetFileInformationByHandle(handle, &info)) {
    opened.directory = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    opened.regular = !opened.directory;
    opened.readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    opened.link = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    opened.size = static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    if (stamp != nullptr) *stamp = StampOf(info);
  }
  if (opened.link && way.flags == FILE_FLAG_OPEN_REPARSE_POINT) {
    CloseHandle(handle);
    return kAccessDenied;
  }
  if (how == HostOpen::kAppendOwn && !SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_END)) {
    DosError error = LastFailure();
    CloseHandle(handle);
    return error;
  }
  file = reinterpret_cast<HostFile>(handle);
  return kOk;
}

DosError StampOpenHostFile(HostFile file, FileStamp& stamp) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(Handle(file), &info)) return LastFailure();
  stamp = StampOf(info);
  return kOk;
}

DosError CloseHostFile(HostFile file) {
  if (const DosError noted = NoteHostCall(HostCall::Close); noted != kOk) return noted;
  return CloseHandle(Handle(file)) ? kOk : LastFailure();
}

DosError SeekHostFile(HostFile file, std::int64_t offset, bool fromCurrent) {
  if (const DosError noted = NoteHostCall(HostCall::Seek); noted != kOk) return noted;
  LARGE_INTEGER distance{};
  distance.QuadPart = offset;
  return SetFilePointerEx(Handle(file), distance, nullptr, fromCurrent ? FILE_CURRENT : FILE_BEGIN) ? kOk
                                                                                                    : LastFailure();
}

DosError ReadHost(HostFile file, void* buffer, std::size_t count, std::size_t& got) {
  if (const DosError noted = NoteHostCall(HostCall::Read); noted != kOk) return noted;
  auto* bytes = static_cast<char*>(buffer);
  got = 0;
  while (got < count) {
    DWORD n = 0;
    const auto ask = static_cast<DWORD>(std::min(count - got, kLargestCall));
    if (!ReadFile(Handle(file), bytes + got, ask, &n, nullptr)) return LastFailure();
    if (n == 0) break;
    got += n;
  }
  return kOk;
}

DosError WriteHost(HostFile file, const void* data, std::size_t count) {
  if (const DosError noted = NoteHostCall(HostCall::Write); noted != kOk) return noted;
  const auto* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < count) {
    DWORD n = 0;
    const auto give = static_cast<DWORD>(std::min(count - done, kLargestCall));
    if (!WriteFile(Handle(file), bytes + done, give, &n, nullptr)) return LastFailure();
    if (n == 0) return kDiskWriteError;
    done += n;
  }
  return kOk;
}

DosError SyncHost(HostFile file) {
  if (const DosError noted = NoteHostCall(HostCall::Sync); noted != kOk) return noted;
  return FlushFileBuffers(Handle(file)) ? kOk : LastFailure();
}

// A directory's names are on the disk once MoveFileExW with MOVEFILE_WRITE_THROUGH returns; a
// directory opened for flushing needs rights a player does not have.
DosError SyncHostDirectory(const std::string& path) {
  if (const DosError noted = NoteHostCall(HostCall::SyncDirectory, path); noted != kOk) return noted;
  return kOk;
}

DosError KeepHostMode(HostFile /*from*/, HostFile /*to*/) { return kOk; }

DosError NewHostDirectory(const std::string& path, bool& existed) {
  if (const DosError noted = NoteHostCall(HostCall::MakeDirectory, path); noted != kOk) return noted;
  existed = false;
  if (CreateDirectoryW(HostWidePath(path).c_str(), nullptr)) return kOk;
  const DWORD error = GetLastError();
  existed = error == ERROR_ALREADY_EXISTS;
  return existed ? kOk : WinFailure(error);
}

DosError RemoveHostDirectory(const std::string& path) {
  if (const DosError noted = NoteHostCall(HostCall::RemoveDirectory, path); noted != kOk) return noted;
  return RemoveDirectoryW(HostWidePath(path).c_str()) ? kOk : LastFailure();
}

std::tm HostLocalTime(std::time_t when) {
  std::tm local{};
  localtime_s(&local, &when);
  return local;
}

DosError EraseHostFile(const std::string& path) {
  if (const DosError noted = NoteHostCall(HostCall::Erase, path); noted != kOk) return noted;
  return DeleteFileW(HostWidePath(path).c_str()) ? kOk : LastFailure();
}

// Windows refuses to delete a read-only file, which a copy of one is.
DosError RemoveOwnHostFile(const std::string& path) {
  if (const DosError noted = NoteHostCall(HostCall::Attributes, path); noted != kOk) return noted;
  static_cast<void>(SetFileAttributesW(HostWidePath(path).c_str(), FILE_ATTRIBUTE_NORMAL));
  return EraseHostFile(path);
}

DosError RenameHostFile(const std::string& from, const std::string& to) {
  if (const DosError noted = NoteHostCall(HostCall::Rename, from); noted != kOk) return noted;
  return MoveFileExW(HostWidePath(from).c_str(), HostWidePath(to).c_str(), 0) ? kOk : LastFailure();
}

namespace {

// Whether another program has the file open and shares it with no one who would delete it: an
// open for deleting it is then refused as a sharing violation.
bool HeldWithoutSharing(const std::string& path) {
  const HANDLE handle = CreateFileW(HostWidePath(path).c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    return false;
  }
  return GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace

// On the disk before the call returns, so that a power loss leaves the old file or the new one.
// Windows refuses to replace a file another program has open as it refuses a read-only one, with
// access denied; which of the two it was, the user is told.
DosError ReplaceHostFile(const std::string& from, const std::string& to) {
  if (const DosError noted = NoteHostCall(HostCall::Replace, from); noted != kOk) return noted;
  if (MoveFileExW(HostWidePath(from).c_str(), HostWidePath(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return kOk;
  const DWORD error = GetLastError();
  return error == ERROR_ACCESS_DENIED && HeldWithoutSharing(to) ? kSharingViolation : WinFailure(error);
}

}  // namespace dos
