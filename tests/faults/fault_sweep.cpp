#include "tests/faults/fault_sweep.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>

#include "platform/backups/backup_runs.h"
#include "platform/backups/restore.h"
#include "platform/backups/run_record.h"
#include "platform/dos/screen.h"
#include "platform/files/crc32.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_faults.h"
#include "platform/files/line_wrap.h"
#include "support/file_bytes.h"
#include "support/scratch_dir.h"

namespace faults {

namespace {

constexpr int kReportRow = 11;
constexpr int kErrorTextColumn = 34;  // the error boxes stand at column 32

struct Fault {
  dos::FileOp op;
  int nth;
  dos::DosError error;
};

// Written out here rather than taken from the program, so a wrong meaning shows.
std::string Meaning(dos::DosError error) {
  switch (error) {
    case dos::kFileNotFound: return "file not found";
    case dos::kPathNotFound: return "path not found";
    case dos::kAccessDenied: return "access denied";
    case dos::kNoMoreFiles: return "no more files";
    case dos::kDiskReadError: return "disk read error";
    case dos::kDiskWriteError: return "disk write error";
    default: return "?";
  }
}

// The errors a call can meet on DOS: a name that is not there, a directory on the way that is
// not, a read-only file; a full disk on writing (and on the flush of a close); a short read.
std::vector<dos::DosError> ErrorsOf(dos::FileOp op) {
  using enum dos::DosError;
  switch (op) {
    case dos::FileOp::Create: return {kPathNotFound, kAccessDenied};
    case dos::FileOp::Seek: return {kAccessDenied};
    case dos::FileOp::Read:
    case dos::FileOp::ReadLine: return {kDiskReadError};
    case dos::FileOp::Write:
    case dos::FileOp::WriteLine: return {kDiskWriteError};
    case dos::FileOp::Close: return {kAccessDenied, kDiskWriteError};
    case dos::FileOp::Sync:
    case dos::FileOp::Backup: return {kAccessDenied, kDiskWriteError};
    case dos::FileOp::Metadata: return {kAccessDenied};
    case dos::FileOp::FindFirst:
    case dos::FileOp::FindNext: return {kFileNotFound, kPathNotFound, kNoMoreFiles};
    default: return {kFileNotFound, kPathNotFound, kAccessDenied};
  }
}

constexpr auto kEveryOp = [] {
  using enum dos::FileOp;
  return std::array{Open,    Create,   Seek, Read,   Write,     ReadLine, WriteLine, Close,
                    Erase,   Rename,   Replace, Metadata, Sync, Backup, FindFirst, FindNext};
}();

const char* OpName(dos::FileOp op) {
  switch (op) {
    case dos::FileOp::Open: return "Open";
    case dos::FileOp::Create: return "Create";
    case dos::FileOp::Seek: return "Seek";
    case dos::FileOp::Read: return "Read";
    case dos::FileOp::Write: return "Write";
    case dos::FileOp::ReadLine: return "ReadLine";
    case dos::FileOp::WriteLine: return "WriteLine";
    case dos::FileOp::Close: return "Close";
    case dos::FileOp::Erase: return "Erase";
    case dos::FileOp::Rename: return "Rename";
    case dos::FileOp::Replace: return "Replace";
    case dos::FileOp::Metadata: return "Metadata";
    case dos::FileOp::Sync: return "Sync";
    case dos::FileOp::Backup: return "Backup";
    case dos::FileOp::FindFirst: return "FindFirst";
    case dos::FileOp::FindNext: return "FindNext";
  }
  return "?";
}

// Byte for byte, and no file missing or left over, a temporary file least of all.
void ExpectFiles(Files found, const Outcome& expected) {
  for (const auto& [name, bytes] : expected.files) {
    const auto there = found.find(name);
    if (there == found.end()) {
      ADD_FAILURE() << name << " is missing";
      continue;
    }
    EXPECT_TRUE(there->second == bytes) << name << " differs: " << there->second.size() << " bytes, "
                                        << bytes.size() << " expected";
    found.erase(there);
  }
  for (const auto& [name, bytes] : found) ADD_FAILURE() << name << " left behind (" << bytes.size() << " bytes)";
}

bool ScreenShows(const std::vector<std::string>& rows, const std::string& text) {
  for (const std::string& row : rows) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

std::string At(const std::vector<std::string>& rows, int row, int column, std::size_t length) {
  return rows[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1), length);
}

int CountOf(const Scenario& scenario, dos::FileOp op) {
  for (const OpCount& counted : scenario.ops) {
    if (counted.op == op) return counted.count;
  }
  return 0;
}

// A change that made a backup is undone by putting its run back: every file is as it was before,
// a deleted one included, and one the change made new (a default briefing where there was none)
// is gone again.
void ExpectUndone(const Files& before, const std::string& path) {
  const std::vector<backups::BackupRun> runs = backups::ListRuns("");
  if (runs.empty()) return;
  ASSERT_EQ(runs.size(), 1u);
  const backups::RestoreReport report = backups::RestoreRun("", runs[0].name);
  EXPECT_EQ(report.failures, 0);
  Files restored = Snapshot(path);
  std::erase_if(restored, [](const auto& file) { return file.first.starts_with("VZBACKUP/"); });
  EXPECT_EQ(restored, before) << "once the backup is put back";
}

void RunCase(const Scenario& scenario, std::optional<Fault> fault, const Outcome& expected) {
  dos::ResetFiles();
  support::ScratchDir dir;
  for (const auto& [name, bytes] : scenario.before) dir.Write(name, bytes);
  ArmingConsole console(
      [fault] {
        if (fault) dos::InjectFault(fault->op, fault->nth, fault->error);
      },
      scenario.afterReport);
  console.TypeEach(scenario.keys);
  const int code = support::RunWholeProgram(console, scenario.arguments);
  // A fault within the count must have met its call, and one past it none: the counts are
  // those of the program, and a step that fails without a trace on the files is still seen.
  if (fault) {
    EXPECT_EQ(dos::FaultArmed(), fault->nth > CountOf(scenario, fault->op)) << "whether the fault met its call";
  }
  dos::ClearFaults();

  std::vector<std::string> finalScreen;
  for (int row = 1; row <= dos::kScreenRows; ++row) finalScreen.push_back(console.ShownRow(row));
  const std::vector<std::string>& report = console.reportScreen.empty() ? finalScreen : console.reportScreen;
  // A success report for a failure, in the first box or in one after it.
  const bool successShown = !scenario.successLine.empty() && (ScreenShows(report, scenario.successLine) ||
                                                              ScreenShows(finalScreen, scenario.successLine));

  switch (expected.report) {
    case Report::Success:
      EXPECT_EQ(code, scenario.successExit);
      EXPECT_EQ(console.standardError, "");
      if (!scenario.successLine.empty()) {
        if (scenario.successColumn == 0) {
          EXPECT_TRUE(ScreenShows({report[kReportRow - 1]}, scenario.successLine)) << report[kReportRow - 1];
        } else {
          EXPECT_EQ(At(report, kReportRow, scenario.successColumn, scenario.successLine.size()),
                    scenario.successLine);
        }
      }
      break;
    case Report::FatalStop: {
      ASSERT_TRUE(fault.has_value());
      EXPECT_EQ(code, dos::DosNumber(fault->error));
      // A name that is not there comes with the directory it was looked for in.
      const bool missing = fault->error == dos::kFileNotFound || fault->error == dos::kPathNotFound;
      const std::string named = missing ? expected.file + " in " + std::filesystem::current_path().string()
                                        : expected.file;
      // In the lines the screen's width breaks it into, which a long directory's name may need.
      const std::string number = std::to_string(dos::DosNumber(fault->error));
      EXPECT_EQ(console.standardError,
                dos::WrapLines("Runtime error " + number + ": " + Meaning(fault->error) + " (" + named + ")") + "\n");
      EXPECT_FALSE(successShown);
      break;
    }
    case Report::ErrorBox: {
      EXPECT_EQ(code, support::kStillWaiting);
      EXPECT_EQ(console.standardError, "");
      const std::string line = scenario.errorLine(expected.file);
      EXPECT_EQ(At(report, kReportRow, kErrorTextColumn, line.size()), line);
      EXPECT_FALSE(successShown);
      break;
    }
  }
  ExpectFiles(Snapshot(dir.path()), expected);
  if (!expected.list.empty()) {
    EXPECT_EQ(At(finalScreen, scenario.listRow, scenario.listColumn, expected.list.size()), expected.list)
        << "the list once the report is closed";
  }
  if (!fault) ExpectUndone(scenario.before, dir.path());
}

}  // namespace

ArmingConsole::ArmingConsole(std::function<void()> arm, std::vector<dos::ScriptKey> afterReport)
    : arm_(std::move(arm)), afterReport_(std::move(afterReport)) {}

void ArmingConsole::PumpInput(dos::InputWait wait) {
  if (armed_ && wait == dos::InputWait::kUntilInput && ++waitsSinceArmed_ == 1) {
    for (int row = 1; row <= dos::kScreenRows; ++row) reportScreen.push_back(ShownRow(row));
    TypeEach(afterReport_);
  }
  HeadlessConsole::PumpInput(wait);
  if (!armed_ && ScriptDone()) {
    armed_ = true;
    arm_();
  }
}

Files Snapshot(const std::string& path) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
    if (!entry.is_regular_file()) continue;
    std::string name;
    for (const auto& part : std::filesystem::relative(entry.path(), path)) {
      if (!name.empty()) name += '/';
      name += backups::IsRunName(part.string()) ? "RUN" : part.string();
    }
    std::string bytes = support::ReadBytes(entry.path()).value_or("");
    // The heading names the run by its time.
    if (entry.path().filename() == backups::kRecordName) bytes = bytes.substr(std::min(bytes.size(), bytes.find('\n') + 1));
    files[name] = std::move(bytes);
  }
  return files;
}

Files WithBackups(Files files, const std::vector<Change>& changes) {
  std::string record;
  for (const Change& change : changes) {
    backups::RecordLine line{.name = change.name, .what = change.what, .kept = std::nullopt, .noneBefore = !change.copied};
    if (change.copied) {
      const std::string& bytes = files.at(change.name);
      files["VZBACKUP/RUN/" + change.name] = bytes;
      line.kept = dos::CopySum{.size = bytes.size(), .crc = dos::Crc32(0, bytes.data(), bytes.size())};
    }
    record += backups::FormatRecordLine(line) + "\r\n";
  }
  if (!changes.empty()) files[std::string("VZBACKUP/RUN/") + std::string(backups::kRecordName)] = record;
  return files;
}

Outcome Succeeds(Files files, std::string list) {
  return {Report::Success, {}, std::move(files), std::move(list)};
}

Outcome StopsOn(std::string file, Files files) { return {Report::FatalStop, std::move(file), std::move(files), {}}; }

Outcome BoxNames(std::string file, Files files, std::string list) {
  return {Report::ErrorBox, std::move(file), std::move(files), std::move(list)};
}

void Sweep(const Scenario& scenario) {
  {
    SCOPED_TRACE("no fault");
    RunCase(scenario, std::nullopt, scenario.success);
  }
  for (const dos::FileOp op : kEveryOp) {
    const int count = CountOf(scenario, op);
    // One call past the count, and the first call of an operation the action is not listed as
    // making, must find nothing to fail: that checks the counts themselves.
    for (int nth = 1; nth <= count + 1; ++nth) {
      const Outcome expected = nth <= count ? scenario.failure(op, nth) : scenario.success;
      for (const dos::DosError error : ErrorsOf(op)) {
        SCOPED_TRACE(std::string(OpName(op)) + " call " + std::to_string(nth) + " fails with " +
                     std::to_string(dos::DosNumber(error)));
        RunCase(scenario, Fault{op, nth, error}, expected);
      }
    }
  }
}

}  // namespace faults
