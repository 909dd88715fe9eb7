#include "launcher/restore_command.h"

#include <vector>

#include "launcher/notes.h"
#include "platform/backups/restore.h"

namespace launcher {

namespace {

// A run's lines: what its record tells of each change, or for a run of an older version, which
// keeps no record, the names of its files.
std::string RunLines(const backups::BackupRun& run) {
  if (!run.record.found) {
    std::string text = "  " + run.name + " ";
    for (const std::string& file : run.files) text += " " + file;
    return text + "\n";
  }
  std::string text = "  " + run.name + "\n";
  for (const backups::RecordLine& line : run.record.lines) {
    text += "    " + backups::Shown(backups::FormatRecordLine({line.name, line.what, std::nullopt, line.noneBefore})) + "\n";
  }
  return text;
}

int ListBackups() {
  const std::vector<backups::BackupRun> runs = backups::ListRuns("");
  if (runs.empty()) {
    Print("No backups in VZBACKUP.\n");
    return 0;
  }
  std::string text = "Backups in VZBACKUP, oldest first:\n";
  for (const backups::BackupRun& run : runs) text += RunLines(run);
  Print(text + "vazizir --restore RUN puts the files of a run back.\n");
  return 0;
}

}  // namespace

int RunRestore(const std::string& run) {
  if (run.empty()) return ListBackups();
  const backups::RestoreReport report = backups::RestoreRun("", run);
  if (!report.found) {
    Say("no backup run " + backups::Shown(run) + " in VZBACKUP; vazizir --restore lists them");
    return 1;
  }
  std::string text;
  for (const std::string& line : report.lines) text += line + "\n";
  if (report.lines.empty()) text = "Nothing to put back in VZBACKUP\\" + run + ".\n";
  Print(text);
  return report.failures == 0 ? 0 : 1;
}

}  // namespace launcher
