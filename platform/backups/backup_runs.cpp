#include "platform/backups/backup_runs.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/backups/run_record.h"
#include "platform/files/dir_listing.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"

namespace backups {

namespace {

constexpr std::size_t kStampLength = 15;  // YYYYMMDD-HHMMSS
constexpr int kMostRunsInASecond = 99;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = dos::HostLocalTime(now);
  char text[kStampLength + 1] = {};
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The backup folder, made when it is not there and put on the disk with its name.
dos::DosError EnterFolder(const std::string& folderPath) {
  const dos::DosError there = CheckFolder(folderPath);
  if (there != dos::kFileNotFound) return there;
  bool existed = false;
  if (const dos::DosError error = dos::NewHostDirectory(folderPath, existed); error != dos::kOk) return error;
  // The reading of the game directory that a restore answers its lookups from follows.
  dos::NoteNameMade(folderPath, dos::HostKind::Directory);
  // Made by someone else in the meantime: taken only as what it is.
  if (existed) return CheckFolder(folderPath);
  return dos::SyncHostDirectory(dos::HostDirOf(folderPath));
}

}  // namespace

void RemoveRun(const std::string& runPath) {
  std::vector<RunEntry> entries;
  if (CheckFolder(runPath) != dos::kOk || RunEntries(runPath, entries) != dos::kOk) return;
  for (const RunEntry& entry : entries) {
    if (entry.kind == RunEntry::Kind::File) static_cast<void>(dos::RemoveOwnHostFile(dos::JoinHostPath(runPath, entry.name)));
  }
  if (dos::RemoveHostDirectory(runPath) == dos::kOk) dos::NoteNameGone(runPath);
}

dos::DosError FolderPath(const std::string& gameDir, std::string& path) {
  return dos::MapName(gameDir + std::string(kFolderName), path);
}

dos::DosError CheckFolder(const std::string& path) {
  dos::HostEntry entry;
  if (const dos::DosError error = dos::LookHostEntry(path, entry); error != dos::kOk) return error;
  return entry.directory && !entry.link ? dos::kOk : dos::kAccessDenied;
}

bool IsRunName(std::string_view name) {
  if (name.size() != kStampLength && name.size() != kStampLength + 3) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool dash = i == 8 || i == kStampLength;
    if (dash ? name[i] != '-' : !IsDigit(name[i])) return false;
  }
  return true;
}

std::vector<std::string> RunNames(const std::string& folderPath) {
  std::vector<std::string> runs;
  std::vector<dos::HostListed> found;
  if (CheckFolder(folderPath) != dos::kOk || dos::ListHostDirectory(folderPath, found) != dos::kOk) return runs;
  for (dos::HostListed& entry : found) {
    if (IsRunName(entry.name) && CheckFolder(dos::JoinHostPath(folderPath, entry.name)) == dos::kOk) {
      runs.push_back(std::move(entry.name));
    }
  }
  std::ranges::sort(runs);
  return runs;
}

dos::DosError RunEntries(const std::string& runPath, std::vector<RunEntry>& entries) {
  entries.clear();
  std::vector<dos::HostListed> found;
  if (const dos::DosError error = dos::ListHostDirectory(runPath, found); error != dos::kOk) return error;
  for (dos::HostListed& listed : found) {
    dos::HostEntry entry;
    RunEntry::Kind kind = RunEntry::Kind::Other;
    if (dos::LookHostEntry(dos::JoinHostPath(runPath, listed.name), entry) == dos::kOk) {
      if (entry.link) {
        kind = RunEntry::Kind::Link;
      } else if (entry.regular) {
        kind = RunEntry::Kind::File;
      }
    }
    entries.push_back({std::move(listed.name), kind});
  }
  std::ranges::sort(entries, {}, &RunEntry::name);
  return dos::kOk;
}

dos::DosError MakeRun(const std::string& folderPath, std::string& runPath) {
  if (const dos::DosError error = EnterFolder(folderPath); error != dos::kOk) return error;
  const std::string stamp = Stamp();
  for (int n = 1; n <= kMostRunsInASecond; ++n) {
    char suffix[8] = {};
    if (n > 1) std::snprintf(suffix, sizeof suffix, "-%02d", n);
    const std::string run = stamp + suffix;
    runPath = dos::JoinHostPath(folderPath, run);
    bool existed = false;
    if (const dos::DosError error = dos::NewHostDirectory(runPath, existed); error != dos::kOk) return error;
    if (existed) continue;
    dos::NoteNameMade(runPath, dos::HostKind::Directory);
    if (const dos::DosError error = BeginRecord(runPath, run); error != dos::kOk) return error;
    return dos::SyncHostDirectory(folderPath);
  }
  return dos::kAccessDenied;
}

void Prune(const std::string& folderPath, const std::vector<std::string>& keep) {
  const std::vector<std::string> runs = RunNames(folderPath);
  std::size_t excess = runs.size() > kRunsKept ? runs.size() - kRunsKept : 0;
  for (const std::string& run : runs) {
    if (excess == 0) break;
    if (std::ranges::find(keep, run) != keep.end()) continue;
    RemoveRun(dos::JoinHostPath(folderPath, run));
    --excess;
  }
}

std::string LastComponent(const std::string& hostPath) {
  const auto separator = std::find_if(hostPath.rbegin(), hostPath.rend(), dos::IsHostSeparator);
  return std::string(separator.base(), hostPath.end());
}

}  // namespace backups
