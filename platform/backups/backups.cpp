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
#include "platform/files/fault_hook.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"

namespace backups {

namespace {

struct RunFolder {
  std::string backupFolder;  // VZBACKUP on the host
  std::string path;          // this run's folder in it
  std::string name;          // the run's, its date and time
  std::string dosPlace;      // "VZBACKUP\RUN" as the directory's DOS name gives it
  std::vector<RecordLine> lines;  // its record's, as on the disk
};

struct BackedUp {
  std::string folder;  // the key of its run's folder
  std::string name;    // its name in the record: the copy's, the host's spelling of the file
  std::optional<dos::CopySum> kept;  // none: the file was not there
};

struct RunState {
  // This run's folder for each directory of files backed up, by the directory's DOS name in
  // upper case; made at the first backup there.
  std::map<std::string, RunFolder> folders;
  std::string restoring;  // the run that a restore takes its files from
  // The files backed up, by DOS name in upper case.
  std::map<std::string, BackedUp> files;
};

RunState& Run() {
  static RunState run;
  return run;
}

// Everything up to the file's own name: the drive, and the directory with its backslash.
std::size_t NameStart(std::string_view dosName) {
  const std::size_t separator = dosName.find_last_of("\\/:");
  return separator == std::string_view::npos ? 0 : separator + 1;
}

// This run's folder for the directory, made at its first backup there.
dos::DosError FindRunFolder(const std::string& dosDir, RunFolder*& found) {
  RunState& run = Run();
  const std::string key = dos::UpperAscii(dosDir);
  if (const auto made = run.folders.find(key); made != run.folders.end()) {
    found = &made->second;
    return dos::kOk;
  }
  RunFolder folder;
  if (const dos::DosError error = FolderPath(dosDir, folder.backupFolder); error != dos::kOk) return error;
  if (const dos::DosError error = MakeRun(folder.backupFolder, folder.path); error != dos::kOk) return error;
  folder.name = LastComponent(folder.path);
  folder.dosPlace = dosDir + std::string(kFolderName) + "\\" + folder.name;
  // A restore's run waits for the restore to be done before older runs go.
  if (run.restoring.empty()) Prune(folder.backupFolder, {folder.name});
  found = &run.folders.emplace(key, std::move(folder)).first->second;
  return dos::kOk;
}

dos::DosError AddLine(RunFolder& folder, const RecordLine& line) {
  if (const dos::DosError error = AddToRecord(folder.path, line); error != dos::kOk) return error;
  folder.lines.push_back(line);
  return dos::kOk;
}

dos::DosError BackUpFile(const std::string& dosName, std::string_view what, const std::string& key) {
  std::string hostPath;
  dos::HostEntry entry;
  const dos::DosError found = dos::FindExisting(dosName, hostPath, entry);
  // A directory on the way that is not there, or a name that is no file of the program's, has
  // nothing to lose and no change to come.
  if (found == dos::kPathNotFound || (found == dos::kOk && !entry.regular)) return dos::kOk;
  if (found != dos::kOk && found != dos::kFileNotFound) return found;
  const bool there = found == dos::kOk;
  if (there) {
    if (const dos::DosError error = dos::TakeFault(dos::FileOp::Backup, dosName); error != dos::kOk) return error;
  }
  const std::string dosDir = dosName.substr(0, NameStart(dosName));
  RunFolder* folder = nullptr;
  if (const dos::DosError error = FindRunFolder(dosDir, folder); error != dos::kOk) return error;
  // Under the host's own spelling, which is the one a restore puts back; a file that is not there
  // is named as the program spells it, and what the change makes of it is what a restore takes
  // away again.
  BackedUp file{.folder = dos::UpperAscii(dosDir), .name = there ? LastComponent(hostPath) : dosName.substr(NameStart(dosName)),
                .kept = std::nullopt};
  if (there) {
    dos::CopySum sum;
    if (const dos::DosError error = CopyIntoRun(hostPath, folder->path, file.name, sum); error != dos::kOk) return error;
    file.kept = sum;
  }
  const RecordLine line{.name = file.name, .what = std::string(what), .kept = file.kept, .noneBefore = !there};
  if (const dos::DosError error = AddLine(*folder, line); error != dos::kOk) return error;
  Run().files.emplace(key, std::move(file));
  return dos::kOk;
}

}  // namespace

dos::DosError BackUp(const std::string& dosName, std::string_view what) {
  if (BackupsAreOff()) return dos::kOk;
  const std::string key = dos::UpperAscii(dosName);
  const auto known = Run().files.find(key);
  if (known == Run().files.end()) return BackUpFile(dosName, what, key);
  // Backed up at an earlier change: this change is one more line of the record.
  RunFolder& folder = Run().folders.at(known->second.folder);
  return AddLine(folder, {.name = known->second.name, .what = std::string(what), .kept = std::nullopt, .noneBefore = false});
}

void Drop(const std::string& dosName) {
  RunState& run = Run();
  const auto known = run.files.find(dos::UpperAscii(dosName));
  if (known == run.files.end()) return;
  const auto folder = run.folders.find(known->second.folder);
  std::vector<RecordLine>& lines = folder->second.lines;
  const auto last = std::ranges::find_if(lines.rbegin(), lines.rend(), [&](const RecordLine& l) { return l.name == known->second.name; });
  if (last != lines.rend()) lines.erase(std::next(last).base());
  // The change was the first of the file: its copy, made for it alone, goes too.
  if (std::ranges::none_of(lines, [&](const RecordLine& l) { return l.name == known->second.name; })) {
    if (known->second.kept) {
      static_cast<void>(dos::RemoveOwnHostFile(dos::JoinHostPath(folder->second.path, known->second.name)));
    }
    run.files.erase(known);
  }
  dos::ForgetListings();
  if (lines.empty()) {
    // The backup folder too, when nothing else is in it: a run that changed nothing leaves none.
    RemoveRun(folder->second.path);
    if (dos::RemoveHostDirectory(folder->second.backupFolder) == dos::kOk) {
      static_cast<void>(dos::SyncHostDirectory(dos::HostDirOf(folder->second.backupFolder)));
    } else {
      static_cast<void>(dos::SyncHostDirectory(folder->second.backupFolder));
    }
    run.folders.erase(folder);
    return;
  }
  static_cast<void>(RewriteRecord(folder->second.path, folder->second.name, lines));
}

dos::DosError CheckBackup(const std::string& dosName) {
  const auto known = Run().files.find(dos::UpperAscii(dosName));
  if (known == Run().files.end() || !known->second.kept) return dos::kOk;
  const RunFolder& folder = Run().folders.at(known->second.folder);
  dos::HostFile file = dos::kNoHostFile;
  dos::HostEntry opened;
  const std::string path = dos::JoinHostPath(folder.path, known->second.name);
  if (const dos::DosError error = dos::OpenHostFile(path, dos::HostOpen::kReadOwn, file, opened);
      error != dos::kOk) {
    return error;
  }
  dos::CopySum sum;
  const dos::DosError error = dos::SumHost(file, sum);
  static_cast<void>(dos::CloseHostFile(file));
  if (error != dos::kOk) return error;
  return sum.size == known->second.kept->size && sum.crc == known->second.kept->crc ? dos::kOk : dos::kDiskReadError;
}

std::string BackupName(const std::string& dosName) {
  const std::size_t start = NameStart(dosName);
  return dosName.substr(0, start) + std::string(kFolderName) + "\\" + dosName.substr(start);
}

std::string BackupPlace(const std::string& dosName) {
  const auto known = Run().files.find(dos::UpperAscii(dosName));
  if (known == Run().files.end() || !known->second.kept) return {};
  return Run().folders.at(known->second.folder).dosPlace;
}

std::string RunMade(const std::string& dosDir) {
  const auto folder = Run().folders.find(dos::UpperAscii(dosDir));
  return folder == Run().folders.end() ? std::string() : folder->second.name;
}

void StartNewRun(const std::string& restoring) {
  Run() = RunState{.folders = {}, .restoring = restoring, .files = {}};
}

void KeepLastRuns(const std::string& folderPath) {
  std::vector<std::string> keep{Run().restoring};
  for (const auto& [key, folder] : Run().folders) keep.push_back(folder.name);
  Prune(folderPath, keep);
}

// Read at each backup, as the drive variables are, so that a test can switch them off.
bool BackupsAreOff() { return dos::HostSetting("VAZIZIR_BACKUPS") == "0"; }

}  // namespace backups
