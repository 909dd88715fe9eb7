#include "platform/backups/restore.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "platform/backups/backup_runs.h"
#include "platform/backups/backups.h"
#include "platform/backups/host_copy.h"
#include "platform/files/dir_listing.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "platform/files/short_names.h"

namespace backups {

namespace {

// The copy on its way back waits here, beside the file it replaces; its extension keeps it out
// of every list of game files.
constexpr const char* kRestoreTemp = "__0ZOZED.R~~";

// The kinds of file the program backs up: pilots, missions, briefings.
constexpr std::array<std::string_view, 3> kGameExtensions{"P", "M", "MT"};
// Names that Windows takes for a device, whatever their extension.
constexpr std::array<std::string_view, 5> kDeviceNames{"CON", "PRN", "AUX", "NUL", "CLOCK$"};

std::string Reason(dos::DosError error) { return std::string(dos::DosErrorText(error)); }

bool IsDeviceName(std::string_view base) {
  if (std::ranges::find(kDeviceNames, base) != kDeviceNames.end()) return true;
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '0' && base[3] <= '9';
}

// A plain DOS name of a game's file: 8.3, so no separator of either kind, no drive and no "..",
// of a kind the program backs up, and no device.
bool IsGameFileName(const std::string& name) {
  if (!dos::IsShortName(name)) return false;
  const std::string upper = dos::UpperAscii(name);
  const std::size_t dot = upper.find('.');
  if (dot == std::string::npos) return false;
  const std::string_view extension = std::string_view(upper).substr(dot + 1);
  return std::ranges::find(kGameExtensions, extension) != kGameExtensions.end() && !IsDeviceName(upper.substr(0, dot));
}

std::string SumText(const dos::CopySum& sum) {
  char text[64] = {};
  std::snprintf(text, sizeof text, "%llu bytes, CRC-32 %08X", static_cast<unsigned long long>(sum.size),
                static_cast<unsigned>(sum.crc));
  return text;
}

// The copy into the program's own temporary file beside the target, whole and checked against
// the record before anything of the game's changes.
dos::DosError CopyBack(const std::string& copyPath, dos::OwnFile& temp, dos::CopySum& sum) {
  dos::HostFile in = dos::kNoHostFile;
  dos::HostEntry opened;
  dos::DosError error = dos::OpenHostFile(copyPath, dos::HostOpen::kReadOwn, in, opened);
  if (error == dos::kOk && !opened.regular) error = dos::kAccessDenied;
  if (error == dos::kOk) error = CopyOpenFile(in, temp.file, sum);
  if (error == dos::kOk) error = dos::StampOpenHostFile(temp.file, temp.stamp);
  if (in != dos::kNoHostFile) static_cast<void>(dos::CloseHostFile(in));
  const dos::DosError closed = dos::CloseHostFile(temp.file);
  return error == dos::kOk ? closed : error;
}

struct PutBackStep {
  const std::string& gameDir;
  const std::string& runPath;
  const std::string& run;
};

// The line of the report for one file; done says whether it went back.
std::string PutBack(const PutBackStep& step, const std::string& file, const RecordLine* recorded, bool& done) {
  done = false;
  dos::OwnFile temp;
  if (const dos::DosError error = dos::CreateOwnFile(step.gameDir + kRestoreTemp, temp); error != dos::kOk) {
    return file + " not restored: " + Reason(error);
  }
  dos::CopySum sum;
  std::string trouble;
  if (const dos::DosError error = CopyBack(dos::JoinHostPath(step.runPath, file), temp, sum); error != dos::kOk) {
    trouble = Reason(error);
  } else if (recorded != nullptr && (sum.size != recorded->kept->size || sum.crc != recorded->kept->crc)) {
    trouble = "its copy (" + SumText(sum) + ") is not what the run's record says was kept (" +
              SumText(*recorded->kept) + ")";
  } else if (const dos::DosError backedUp = BackUp(step.gameDir + file, "restored from " + step.run); backedUp != dos::kOk) {
    trouble = "no backup of the file there could be made (" + Reason(backedUp) + ")";
  } else if (const dos::DosError replaced =
                 dos::ReplaceGuarded(temp.dosName, step.gameDir + file, {.written = temp.stamp, .read = {}, .inPlace = true}).error;
             replaced != dos::kOk) {
    Drop(step.gameDir + file);
    trouble = Reason(replaced);
  }
  if (!trouble.empty()) {
    // The temporary file is the restore's own and never outlives it, read-only or not.
    static_cast<void>(dos::EraseOwnFile(temp.dosName, &temp.stamp));
    return file + " not restored: " + trouble;
  }
  done = true;
  return file + " restored";
}

// A file the run found not there, and made: it goes again, after a backup of it, so that this
// too can be undone. The line of the report; "" when it is not there now either.
std::string TakeAway(const PutBackStep& step, const std::string& file, bool& done) {
  done = false;
  std::string hostPath;
  dos::HostEntry entry;
  if (dos::FindExisting(step.gameDir + file, hostPath, entry) == dos::kFileNotFound) return {};
  if (const dos::DosError backedUp = BackUp(step.gameDir + file, "erased, as it was not there before " + step.run);
      backedUp != dos::kOk) {
    return file + " not erased: no backup of it could be made (" + Reason(backedUp) + ")";
  }
  if (const dos::DosError erased = dos::Erase(step.gameDir + file); erased != dos::kOk) {
    Drop(step.gameDir + file);
    return file + " not erased: " + Reason(erased);
  }
  done = true;
  return file + " erased, as it was not there before the run";
}

// Why an entry of the run's folder is no copy to put back; "" when it is one.
std::string Refusal(const RunEntry& entry, const Record& record) {
  if (!IsGameFileName(entry.name)) return "refused: not the name of a game file";
  if (entry.kind == RunEntry::Kind::Link) return "refused: a link, not a copy";
  if (entry.kind != RunEntry::Kind::File) return "refused: not a file";
  if (record.found && record.CopyOf(entry.name) == nullptr) return "not restored: the run's record does not list it";
  return {};
}

void Fail(RestoreReport& report, std::string line) {
  report.lines.push_back(std::move(line));
  ++report.failures;
}

// The line of a step that may have been done, or failed; none for one that had nothing to do.
void Tell(RestoreReport& report, std::string line, bool done) {
  if (line.empty()) return;
  if (done) {
    ++report.done;
    report.lines.push_back(std::move(line));
  } else {
    Fail(report, std::move(line));
  }
}

// The files asked for, in DOS upper case; an empty list asks for every file of the run.
struct Wanted {
  std::vector<std::string> upper;
  std::vector<bool> held;  // each one asked for, once it is found in the run
  bool Takes(const std::string& name) {
    if (upper.empty()) return true;
    const auto at = std::ranges::find(upper, dos::UpperAscii(name));
    if (at == upper.end()) return false;
    held[static_cast<std::size_t>(at - upper.begin())] = true;
    return true;
  }
};

}  // namespace

std::string Shown(const std::string& name) {
  std::string shown = name;
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return shown;
}

std::vector<BackupRun> ListRuns(const std::string& gameDir) {
  std::vector<BackupRun> runs;
  std::string folder;
  if (FolderPath(gameDir, folder) != dos::kOk) return runs;
  for (std::string& name : RunNames(folder)) {
    BackupRun run{.name = std::move(name), .files = {}, .record = {}};
    const std::string runPath = dos::JoinHostPath(folder, run.name);
    std::vector<RunEntry> entries;
    static_cast<void>(RunEntries(runPath, entries));
    for (RunEntry& entry : entries) {
      if (entry.name != kRecordName && entry.name != kUnfinishedName) run.files.push_back(Shown(entry.name));
    }
    static_cast<void>(ReadRecord(runPath, run.record));
    runs.push_back(std::move(run));
  }
  return runs;
}

RestoreReport RestoreRun(const std::string& gameDir, const std::string& run, const std::vector<std::string>& files) {
  RestoreReport report;
  std::string folder;
  if (FolderPath(gameDir, folder) != dos::kOk) return report;
  const std::vector<std::string> runs = RunNames(folder);
  if (std::ranges::find(runs, run) == runs.end()) {
    // A folder of the name that is a link is never entered; say so, rather than that it is not there.
    if (!IsRunName(run)) return report;
    const dos::DosError folderThere = CheckFolder(folder);
    const std::string place = std::string(kFolderName) + (folderThere == dos::kOk ? "\\" + run : "");
    if (folderThere == dos::kAccessDenied || (folderThere == dos::kOk && CheckFolder(dos::JoinHostPath(folder, run)) == dos::kAccessDenied)) {
      report.found = true;
      Fail(report, place + " refused: a link or no folder, which is never entered");
    }
    return report;
  }
  report.found = true;
  // One reading of the game directory answers the lookups of every file put back.
  const dos::ListingScope operation;
  const std::string runPath = dos::JoinHostPath(folder, run);
  std::vector<RunEntry> entries;
  Record record;
  if (const dos::DosError error = RunEntries(runPath, entries); error != dos::kOk) {
    Fail(report, "cannot read " + std::string(kFolderName) + "\\" + run + ": " + Reason(error));
    return report;
  }
  if (const dos::DosError error = ReadRecord(runPath, record); error != dos::kOk) {
    Fail(report, "cannot read the record of " + std::string(kFolderName) + "\\" + run + ": " + Reason(error));
    return report;
  }
  Wanted wanted{.upper = {}, .held = std::vector<bool>(files.size(), false)};
  for (const std::string& file : files) wanted.upper.push_back(dos::UpperAscii(file));
  // What the restore replaces goes into a run of its own, which spares the one being put back.
  StartNewRun(run);
  const PutBackStep step{gameDir, runPath, run};
  for (const RunEntry& entry : entries) {
    if (entry.name == kRecordName || entry.name == kUnfinishedName || entry.name == kUnfinishedRecordName) continue;
    if (!wanted.Takes(entry.name)) continue;
    if (const std::string refusal = Refusal(entry, record); !refusal.empty()) {
      Fail(report, Shown(entry.name) + " " + refusal);
      continue;
    }
    bool done = false;
    std::string line = PutBack(step, entry.name, record.CopyOf(entry.name), done);
    Tell(report, std::move(line), done);
  }
  for (const RecordLine& line : record.lines) {
    const bool there = std::ranges::binary_search(entries, line.name, {}, &RunEntry::name);
    if (!(line.kept && !there) && !(line.noneBefore && IsGameFileName(line.name))) continue;
    if (!wanted.Takes(line.name)) continue;
    if (line.kept) {
      Fail(report, Shown(line.name) + " not restored: its copy is missing");
      continue;
    }
    bool done = false;
    std::string told = TakeAway(step, line.name, done);
    Tell(report, std::move(told), done);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!wanted.held[i]) Fail(report, Shown(files[i]) + " refused: the run holds no such file");
  }
  report.undoneBy = RunMade(gameDir);
  if (report.failures == 0) KeepLastRuns(folder);
  return report;
}

}  // namespace backups
