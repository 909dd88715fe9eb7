// A new file put in the place of an old one on Windows: the text on the disk before the name
// moves, and the move itself written through. The old file's hidden and system attributes go
// over, and the file is marked for archiving, as Windows marks every changed file (and as the
// move itself would mark it anyway); its security settings are those the directory gives every new file, and a
// hard link or a symbolic link of the old name is not kept, as MoveFileExW replaces the name.
#include "platform/files/windows_sdk.h"

#include <string>

#include "platform/files/dos_error.h"
#include "platform/files/fault_hook.h"
#include "platform/files/dos_replace.h"
#include "platform/files/host_fs.h"
#include "platform/files/wide_path.h"

namespace dos {

namespace {

constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

DosError TakeOverAttributes(const std::string& newPath, const std::string& targetPath, std::string_view name) {
  if (const DosError noted = NoteHostCall(HostCall::Attributes, targetPath); noted != kOk) return noted;
  const DWORD old = GetFileAttributesW(HostWidePath(targetPath).c_str());
  if (old == INVALID_FILE_ATTRIBUTES) return kOk;  // no old file: nothing to keep
  if (const DosError error = TakeFault(FileOp::Metadata, name); error != kOk) return error;
  const DWORD kept = (old & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE;
  if (const DosError noted = NoteHostCall(HostCall::Attributes, newPath); noted != kOk) return noted;
  return SetFileAttributesW(HostWidePath(newPath).c_str(), kept) ? kOk : kAccessDenied;
}

// The new file, opened where it stands and never through a link put in its place, made sure to
// be the one the caller wrote, and on the disk.
DosError SyncNewFile(const std::string& newPath, const ReplaceGuard& guard, std::string_view name) {
  if (const DosError error = TakeFault(FileOp::Sync, name); error != kOk) return error;
  HostFile file = kNoHostFile;
  HostEntry opened;
  FileStamp stamp;
  if (const DosError error = OpenHostFile(newPath, HostOpen::kAppendOwn, file, opened, &stamp); error != kOk) return error;
  DosError error = guard.written && *guard.written != stamp ? kSharingViolation : kOk;
  if (error == kOk) error = SyncHost(file);
  static_cast<void>(CloseHostFile(file));
  return error;
}

// The target as the caller read it is still the one there, unchanged.
DosError CheckStillRead(const std::string& targetPath, const ReplaceGuard& guard) {
  if (!guard.read) return kOk;
  FileStamp now;
  if (const DosError error = StampHostFile(targetPath, now); error != kOk) {
    return error == kFileNotFound ? kSharingViolation : error;
  }
  return now == *guard.read ? kOk : kSharingViolation;
}

}  // namespace

ReplaceResult ReplaceOnHost(std::string_view newFile, std::string_view target, const std::string& newPath,
                            const std::string& targetPath, const ReplaceGuard& guard) {
  if (const DosError error = TakeOverAttributes(newPath, targetPath, target); error != kOk) return {.error = error};
  if (const DosError error = SyncNewFile(newPath, guard, target); error != kOk) return {.error = error};
  if (const DosError error = TakeFault(FileOp::Replace, newFile, target); error != kOk) return {.error = error};
  if (const DosError error = CheckStillRead(targetPath, guard); error != kOk) return {.error = error};
  if (const DosError error = ReplaceHostFile(newPath, targetPath); error != kOk) return {.error = error};
  // The directory's step, as on POSIX: the move is done, and a failure here is not reported.
  if (TakeFault(FileOp::Sync, target) == kOk) static_cast<void>(SyncHostDirectory(HostDirOf(targetPath)));
  return {};
}

}  // namespace dos
