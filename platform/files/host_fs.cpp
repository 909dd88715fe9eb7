// What the host file services of POSIX and Win32 share.
#include <memory>

#include "platform/files/crc32.h"
#include "platform/files/dos_error.h"
#include "platform/files/host_fs.h"

namespace dos {

bool HostDirectoryExists(const std::string& path) {
  HostEntry entry;
  return StatHost(path, entry) == kOk && entry.directory;
}

DosError CompleteEntry(const std::string& path, HostEntry& entry) { return entry.complete ? kOk : StatHost(path, entry); }

std::string HostDirOf(const std::string& path) {
  std::size_t slash = std::string::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsHostSeparator(path[i])) slash = i;
  }
  if (slash == std::string::npos) return {};
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

DosError ReadWholeHostFile(const std::string& path, HostOpen how, std::string& text, FileStamp* stamp) {
  HostFile file = kNoHostFile;
  HostEntry opened;
  DosError error = OpenHostFile(path, how, file, opened, stamp);
  if (error != kOk) return error;
  text.resize(opened.regular ? static_cast<std::size_t>(opened.size) : 0);
  std::size_t got = 0;
  error = opened.regular ? ReadHost(file, text.data(), text.size(), got) : kAccessDenied;
  text.resize(got);
  static_cast<void>(CloseHostFile(file));
  return error;
}

DosError CreateOwnHostFile(const std::string& path, HostFile& file, HostEntry& opened, FileStamp* stamp) {
  const DosError error = OpenHostFile(path, HostOpen::kCreateNew, file, opened, stamp);
  if (error != kFileExists) return error;
  HostEntry there;
  if (LookHostEntry(path, there) != kOk || !there.regular || there.link) return kFileExists;
  if (const DosError erased = RemoveOwnHostFile(path); erased != kOk) return erased;
  return OpenHostFile(path, HostOpen::kCreateNew, file, opened, stamp);
}

namespace {

constexpr std::size_t kCopyChunk = 64 * 1024;

// Every chunk from the position of from to its end, each taken by take and counted into sum.
// A chunk that is not full is the last: ReadHost reads on until the end. The chunk is not
// cleared first, as every byte taken is one read.
template <typename Take>
DosError ReadChunks(HostFile from, CopySum* sum, Take take) {
  const std::unique_ptr<char[]> chunk = std::make_unique_for_overwrite<char[]>(kCopyChunk);
  for (std::size_t got = kCopyChunk; got == kCopyChunk;) {
    if (const DosError error = ReadHost(from, chunk.get(), kCopyChunk, got); error != kOk) return error;
    if (got == 0) return kOk;
    if (const DosError error = take(chunk.get(), got); error != kOk) return error;
    if (sum != nullptr) {
      sum->size += got;
      sum->crc = Crc32(sum->crc, chunk.get(), got);
    }
  }
  return kOk;
}

}  // namespace

DosError CopyHost(HostFile from, HostFile to, CopySum* sum) {
  return ReadChunks(from, sum, [to](const char* data, std::size_t size) { return WriteHost(to, data, size); });
}

DosError SumHost(HostFile file, CopySum& sum) {
  sum = {};
  return ReadChunks(file, &sum, [](const char*, std::size_t) { return kOk; });
}

}  // namespace dos
