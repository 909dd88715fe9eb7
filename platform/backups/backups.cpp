#include "platform/backups/backups.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backups/backup_runs.h"
#include "platform/backups/host_copy.h"
#include "platform/backups/run_record.h"
#include "platform/files/dir_listing.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_faults.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"

namespace backups {

namespace {

struct RunFolder {
  std::string backupFolder;  // VZBACKUP on the host
  std::string path;          // this run's folder in it
  std::string dosPlace;      // "VZBACKUP\RUN" as the directory's DOS name gives it
};

struct Kept {
  std::string runPath;
  std::string name;  // the copy's name in it
  dos::CopySum sum;
};

struct RunState {
  // This run's folder for each directory of files backed up, by the directory's DOS name in
  // upper case; made at the first backup there.
  std::map<std::string, RunFolder> folders;
  std::string restoring;  // the run that a restore takes its files from
  // The files backed up, by DOS name in upper case, with the copy kept when there was a file.
  std::map<std::string, std::optional<Kept>> files;
};

RunState& Run() {
  static RunState run;
  return run;
}

// Read at each backup, as the drive variables are, so that a test can switch them off.
bool BackupsOff() { return dos::HostSetting("VAZIZIR_BACKUPS") == "0"; }

// Everything up to the file's own name: the drive, and the directory with its backslash.
std::size_t NameStart(std::string_view dosName) {
  const std::size_t separator = dosName.find_last_of("\\/:");
  return separator == std::string_view::npos ? 0 : separator + 1;
}

// This run's folder for the directory; made, when there is none yet and make says so.
int FindRunFolder(const std::string& dosDir, bool make, const RunFolder*& found) {
  RunState& run = Run();
  const std::string key = dos::UpperAscii(dosDir);
  found = nullptr;
  if (const auto made = run.folders.find(key); made != run.folders.end()) {
    found = &made->second;
    return dos::kOk;
  }
  if (!make) return dos::kOk;
  RunFolder folder;
  if (const int error = FolderPath(dosDir, folder.backupFolder); error != dos::kOk) return error;
  dos::ForgetListings();
  if (const int error = MakeRun(folder.backupFolder, folder.path); error != dos::kOk) return error;
  folder.dosPlace = dosDir + std::string(kFolderName) + "\\" + LastComponent(folder.path);
  // A restore's run waits for the restore to be done before older runs go.
  if (run.restoring.empty()) Prune(folder.backupFolder, {LastComponent(folder.path)});
  found = &run.folders.emplace(key, std::move(folder)).first->second;
  return dos::kOk;
}

int BackUpFile(const std::string& dosName, std::string_view what, RunState& run, const std::string& key) {
  std::string hostPath;
  dos::HostEntry entry;
  const int found = dos::FindExisting(dosName, hostPath, entry);
  const std::string dosDir = dosName.substr(0, NameStart(dosName));
  const RunFolder* folder = nullptr;
  // What is not there, or is no file of the program's, has nothing to lose; a run that keeps
  // copies says so too.
  if (found == dos::kFileNotFound || found == dos::kPathNotFound || (found == dos::kOk && !entry.regular)) {
    if (const int error = FindRunFolder(dosDir, false, folder); error != dos::kOk || folder == nullptr) return error;
    const RecordLine line{.name = dosName.substr(NameStart(dosName)), .what = std::string(what), .kept = std::nullopt,
                          .noneBefore = true};
    if (const int error = AddToRecord(folder->path, line); error != dos::kOk) return error;
    run.files.emplace(key, std::nullopt);
    return dos::kOk;
  }
  if (found != dos::kOk) return found;
  if (const int error = dos::TakeFault(dos::FileOp::Backup, dosName); error != dos::kOk) return error;
  if (const int error = FindRunFolder(dosDir, true, folder); error != dos::kOk) return error;
  // Under the host's own spelling, which is the one a restore puts back.
  Kept kept{.runPath = folder->path, .name = LastComponent(hostPath), .sum = {}};
  if (const int error = CopyIntoRun(hostPath, folder->path, kept.name, kept.sum); error != dos::kOk) return error;
  const RecordLine line{.name = kept.name, .what = std::string(what), .kept = kept.sum, .noneBefore = false};
  if (const int error = AddToRecord(folder->path, line); error != dos::kOk) return error;
  run.files.emplace(key, std::move(kept));
  return dos::kOk;
}

}  // namespace

int BackUp(const std::string& dosName, std::string_view what) {
  if (BackupsOff()) return dos::kOk;
  RunState& run = Run();
  const std::string key = dos::UpperAscii(dosName);
  const auto known = run.files.find(key);
  if (known == run.files.end()) return BackUpFile(dosName, what, run, key);
  // Backed up at an earlier change: this change is one more line of the record.
  const RunFolder* folder = nullptr;
  if (const int error = FindRunFolder(dosName.substr(0, NameStart(dosName)), false, folder);
      error != dos::kOk || folder == nullptr) {
    return error;
  }
  const std::string name = known->second ? known->second->name : dosName.substr(NameStart(dosName));
  return AddToRecord(folder->path, {.name = name, .what = std::string(what), .kept = std::nullopt, .noneBefore = false});
}

int CheckBackup(const std::string& dosName) {
  const auto known = Run().files.find(dos::UpperAscii(dosName));
  if (known == Run().files.end() || !known->second) return dos::kOk;
  const Kept& kept = *known->second;
  dos::HostFile file = dos::kNoHostFile;
  dos::HostEntry opened;
  const std::string path = dos::JoinHostPath(kept.runPath, kept.name);
  if (const int error = dos::OpenHostFile(path, dos::HostOpen::kReadOwn, file, opened); error != dos::kOk) return error;
  dos::CopySum sum;
  const int error = dos::SumHost(file, sum);
  static_cast<void>(dos::CloseHostFile(file));
  if (error != dos::kOk) return error;
  return sum.size == kept.sum.size && sum.crc == kept.sum.crc ? dos::kOk : dos::kDiskReadError;
}

std::string BackupName(const std::string& dosName) {
  const std::size_t start = NameStart(dosName);
  return dosName.substr(0, start) + std::string(kFolderName) + "\\" + dosName.substr(start);
}

std::string BackupPlace(const std::string& dosName) {
  const auto known = Run().files.find(dos::UpperAscii(dosName));
  if (known == Run().files.end() || !known->second) return {};
  const auto folder = Run().folders.find(dos::UpperAscii(dosName.substr(0, NameStart(dosName))));
  return folder == Run().folders.end() ? std::string() : folder->second.dosPlace;
}

void StartNewRun(const std::string& restoring) {
  Run() = RunState{.folders = {}, .restoring = restoring, .files = {}};
}

void KeepLastRuns(const std::string& folderPath) {
  std::vector<std::string> keep{Run().restoring};
  for (const auto& [key, folder] : Run().folders) keep.push_back(LastComponent(folder.path));
  Prune(folderPath, keep);
}

}  // namespace backups
