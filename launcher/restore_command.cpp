#include "launcher/restore_command.h"

#include <vector>

#include "launcher/notes.h"
#include "platform/backups/backups.h"
#include "platform/backups/restore.h"
#include "platform/files/user_text.h"

namespace launcher {

namespace {

// "20250102-030405" as a user reads it: "2 Jan 2025, 03:04:05", and the run of that second it is.
std::string When(const std::string& run) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int month = std::stoi(run.substr(4, 2));
  const std::string day = run[6] == '0' ? run.substr(7, 1) : run.substr(6, 2);
  std::string text = day + " " + (month >= 1 && month <= 12 ? kMonths[month - 1] : "?") + " " + run.substr(0, 4) + ", " +
                     run.substr(9, 2) + ":" + run.substr(11, 2) + ":" + run.substr(13, 2);
  if (run.size() > 15) text += ", run " + std::to_string(std::stoi(run.substr(16)));
  return text;
}

// A run's lines: what its record tells of each change, or for a run of an older version, which
// keeps no record, the names of its files.
std::string RunLines(const backups::BackupRun& run) {
  std::string text = "  " + run.name + "  (" + When(run.name) + ")\n";
  if (!run.record.found) {
    text += "   ";
    for (const std::string& file : run.files) text += " " + file;
    return text + "\n";
  }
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
  Print(dos::UserText(text + "vazizir --restore RUN puts the files of a run back as they were before it,\n"
                             "vazizir --restore RUN FILE... those files alone.\n"));
  return 0;
}

}  // namespace

int RunRestore(const std::string& runText, const std::vector<std::string>& fileTexts) {
  if (runText.empty()) return ListBackups();
  // Every name a run holds is a DOS name.
  const std::string run = dos::HostBytes(runText);
  std::vector<std::string> files;
  for (const std::string& file : fileTexts) files.push_back(dos::HostBytes(file));
  const backups::RestoreReport report = backups::RestoreRun("", run, files);
  if (!report.found) {
    Say(dos::UserText("no backup run " + backups::Shown(run) + " in VZBACKUP; vazizir --restore lists them"));
    return 1;
  }
  std::string text;
  for (const std::string& line : report.lines) text += line + "\n";
  if (report.lines.empty()) text = "Nothing to put back in VZBACKUP\\" + run + ".\n";
  // The last line says how to undo what was done.
  if (report.done > 0 && backups::BackupsAreOff()) {
    text += "This restore cannot be undone: VAZIZIR_BACKUPS is 0.\n";
  } else if (report.done > 0 && !report.undoneBy.empty()) {
    text += "vazizir --restore " + report.undoneBy + " undoes this restore.\n";
  }
  Print(dos::UserText(text));
  return report.failures == 0 ? 0 : 1;
}

}  // namespace launcher
