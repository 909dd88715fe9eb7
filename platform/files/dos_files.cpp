// Opening, positioning, block I/O and closing of DOS files, and erase and rename.
#include "platform/files/dos_files.h"

#include "platform/files/dir_listing.h"
#include "platform/files/fault_hook.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"

namespace dos {

// Nobody is left to hear of a failed close here.
File::~File() { static_cast<void>(Release()); }

DosError File::OpenExisting(std::string_view dosName) {
  if (const DosError error = TakeFault(FileOp::Open, dosName); error != kOk) return error;
  std::string hostPath;
  HostEntry entry;
  if (const DosError error = FindRegular(dosName, hostPath, entry); error != kOk) return error;
  // Checked here rather than left to open(), which lets root write to any file; a mode not known
  // yet is checked once the file is open, before anything touches it.
  if (entry.complete && entry.readOnly) return kAccessDenied;
  return OpenHost(dosName, hostPath, HostOpen::kReadWrite, kFileNotFound);
}

DosError File::OpenOwn(std::string_view dosName) {
  if (const DosError error = TakeFault(FileOp::Open, dosName); error != kOk) return error;
  std::string hostPath;
  HostEntry entry;
  if (const DosError error = FindRegular(dosName, hostPath, entry); error != kOk) return error;
  if (entry.complete && entry.readOnly) return kAccessDenied;
  return OpenHost(dosName, hostPath, HostOpen::kReadWriteOwn, kFileNotFound);
}

DosError File::OpenToRead(std::string_view dosName) {
  if (const DosError error = TakeFault(FileOp::Open, dosName); error != kOk) return error;
  std::string hostPath;
  HostEntry entry;
  if (const DosError error = FindRegular(dosName, hostPath, entry); error != kOk) return error;
  return OpenHost(dosName, hostPath, HostOpen::kRead, kFileNotFound);
}

namespace {

constexpr int kNamesInSeries = 10;

// The nth name of the series that dosName begins: dosName itself, then with its last character
// replaced by a digit.
std::string SeriesName(std::string_view dosName, int n) {
  std::string name(dosName);
  if (n > 0 && !name.empty()) name.back() = static_cast<char>('0' + n);
  return name;
}

}  // namespace

DosError CreateOwnFile(std::string_view dosName, OwnFile& made) {
  if (HasWildcard(dosName)) return kPathNotFound;
  for (int n = 0; n < kNamesInSeries; ++n) {
    made.dosName = SeriesName(dosName, n);
    if (const DosError error = MapName(made.dosName, made.hostPath); error != kOk) return error;
    HostEntry opened;
    const DosError error = CreateOwnHostFile(made.hostPath, made.file, opened, &made.stamp);
    if (error == kFileExists) continue;
    // A leftover it removed first may be gone even where the file could not be made.
    if (error == kOk) {
      NoteNameMade(made.hostPath, HostKind::Regular);
    } else {
      NoteNameGone(made.hostPath);
    }
    return error;
  }
  return kAccessDenied;
}

DosError File::Create(std::string_view dosName) {
  if (const DosError error = TakeFault(FileOp::Create, dosName); error != kOk) return error;
  static_cast<void>(Release());
  OwnFile made;
  if (const DosError error = CreateOwnFile(dosName, made); error != kOk) return error;
  stamp_ = made.stamp;
  Take(made.file, made.dosName, true);
  return kOk;
}

// A file still open is closed first, as DOS programs reopen a file variable without closing it;
// what that close reports is no concern of the new open. The name was a regular file a moment
// ago; opened without waiting, and looked at again once open, a FIFO or a device put there since
// can neither hang the program nor be used. (O_NONBLOCK stays: it changes nothing for a regular
// file.)
DosError File::OpenHost(std::string_view dosName, const std::string& hostPath, HostOpen how, DosError notRegular) {
  static_cast<void>(Release());
  HostFile file = kNoHostFile;
  HostEntry opened;
  if (const DosError error = OpenHostFile(hostPath, how, file, opened, &stamp_); error != kOk) return error;
  // An existing file opened for writing that ATTRIB +R has made read-only.
  const bool refused = opened.regular && opened.readOnly && how != HostOpen::kRead;
  if (!opened.regular || refused) {
    static_cast<void>(CloseHostFile(file));
    return opened.regular ? kAccessDenied : notRegular;
  }
  Take(file, dosName, how != HostOpen::kRead);
  return kOk;
}

void File::Take(HostFile file, std::string_view dosName, bool writable) {
  file_ = file;
  name_ = dosName;
  writable_ = writable;
  readError_ = kOk;
}

DosError File::Release() {
  if (!IsOpen()) return kOk;
  const DosError flushed = Flush();
  const DosError closed = CloseHostFile(file_);
  file_ = kNoHostFile;
  name_.clear();
  readSize_ = 0;
  readPos_ = 0;
  if (flushed != kOk) return flushed;
  return closed;
}

DosError File::Close() {
  if (!IsOpen()) return kInvalidHandle;
  if (const DosError error = TakeFault(FileOp::Close, name_); error != kOk) return error;
  return Release();
}

DosError File::Seek(std::int64_t offset) {
  if (!IsOpen()) return kInvalidHandle;
  if (const DosError error = TakeFault(FileOp::Seek, name_); error != kOk) return error;
  if (const DosError error = Flush(); error != kOk) return error;
  if (const DosError error = SeekHostFile(file_, offset, false); error != kOk) return error;
  readSize_ = 0;
  readPos_ = 0;
  readError_ = kOk;
  return kOk;
}

DosError File::ReadBlock(void* buffer, std::size_t count) {
  if (!IsOpen()) return kInvalidHandle;
  if (const DosError error = TakeFault(FileOp::Read, name_); error != kOk) return error;
  if (const DosError error = Flush(); error != kOk) return error;
  if (const DosError error = DropReadAhead(); error != kOk) return error;
  std::size_t got = 0;
  if (const DosError error = ReadHost(file_, buffer, count, got); error != kOk) return error;
  return got < count ? kDiskReadError : kOk;
}

DosError File::WriteBlock(const void* data, std::size_t count) {
  if (!IsOpen()) return kInvalidHandle;
  if (const DosError error = TakeFault(FileOp::Write, name_); error != kOk) return error;
  if (const DosError error = Flush(); error != kOk) return error;
  if (const DosError error = DropReadAhead(); error != kOk) return error;
  if (const DosError error = WriteHost(file_, data, count); error != kOk) return error;
  return NoteWritten();
}

// A failed flush loses what it held, as a short write would have.
DosError File::Flush() {
  if (writeBuffer_.empty()) return kOk;
  const DosError error = WriteHost(file_, writeBuffer_.data(), writeBuffer_.size());
  writeBuffer_.clear();
  return error == kOk ? NoteWritten() : error;
}

// What was written is part of which file this is: the stamp a replace or an erase compares is
// the one of the file as the program left it, size and time included, so that another
// program's file put under the name since is told apart even where it got the same inode.
DosError File::NoteWritten() { return StampOpenHostFile(file_, stamp_); }

// Text input reads ahead; before the file is used any other way its position goes back to the
// first byte no line has taken yet.
DosError File::DropReadAhead() {
  const auto unread = static_cast<std::int64_t>(readSize_ - readPos_);
  readSize_ = 0;
  readPos_ = 0;
  if (unread == 0) return kOk;
  return SeekHostFile(file_, -unread, true);
}

DosError Erase(std::string_view dosName) {
  if (const DosError error = TakeFault(FileOp::Erase, dosName); error != kOk) return error;
  std::string hostPath;
  HostEntry entry;
  if (const DosError error = FindRegular(dosName, hostPath, entry); error != kOk) return error;
  if (const DosError error = CompleteEntry(hostPath, entry); error != kOk) return error;
  if (entry.readOnly) return kAccessDenied;
  const DosError error = EraseHostFile(hostPath);
  if (error == kOk) NoteNameGone(hostPath);
  return error;
}

DosError Rename(std::string_view oldName, std::string_view newName) {
  if (const DosError error = TakeFault(FileOp::Rename, oldName, newName); error != kOk) return error;
  std::string oldPath;
  HostEntry entry;
  if (const DosError error = FindExisting(oldName, oldPath, entry); error != kOk) return error;
  std::string newPath;
  bool taken = false;
  HostEntry existing;
  if (const DosError error = FindPlace(newName, newPath, taken, existing); error != kOk) return error;
  // The host would replace the file there; DOS refuses, even when it is the old file in another case.
  if (taken) return kAccessDenied;
  const DosError error = RenameHostFile(oldPath, newPath);
  if (error == kOk) {
    NoteNameGone(oldPath);
    NoteNameMade(newPath, entry.directory ? HostKind::Directory : entry.regular ? HostKind::Regular : HostKind::Other);
  }
  return error;
}

DosError WriteWholeFile(std::string_view dosName, std::string_view tempName, std::string_view bytes, Whose whose) {
  File temp;
  DosError error = temp.Create(tempName);
  if (error != kOk) return error;
  const std::string madeName = temp.Name();
  error = temp.WriteBlock(bytes.data(), bytes.size());
  const DosError closed = temp.Close();
  if (error == kOk) error = closed;
  // The temporary file is the program's own, read-only or not; what its erase reports changes
  // nothing of the failure already in hand. A write that failed leaves no stamp to tell it by.
  if (error != kOk) {
    static_cast<void>(EraseOwnFile(madeName));
    return error;
  }
  const ReplaceGuard guard{
      .written = temp.Stamp(), .read = std::nullopt, .inPlace = true, .throughLinks = whose == Whose::Game};
  error = ReplaceGuarded(madeName, dosName, guard).error;
  if (error != kOk) static_cast<void>(EraseOwnFile(madeName, &temp.Stamp()));
  return error;
}

DosError EraseOwnFile(std::string_view dosName, const FileStamp* own) {
  std::string hostPath;
  HostEntry entry;
  if (const DosError error = MapExisting(dosName, hostPath, entry); error != kOk) return error;
  if (entry.directory) return kAccessDenied;
  if (FileStamp now; own != nullptr && (StampHostFile(hostPath, now) != kOk || now != *own)) {
    return kSharingViolation;
  }
  const DosError error = RemoveOwnHostFile(hostPath);
  if (error == kOk) NoteNameGone(hostPath);
  return error;
}

}  // namespace dos
