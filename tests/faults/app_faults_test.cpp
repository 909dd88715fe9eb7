// The program's own files, written with a fatal stop on any failure: the settings at the end of
// every run, and the hand-off file of play, readme and the mission editor's " Edit mission". A
// full disk or any other failure leaves each file as it was or as it is to be, never empty.
#include <gtest/gtest.h>

#include "platform/files/dos_faults.h"
#include "tests/faults/fault_sweep.h"

namespace faults {
namespace {

constexpr const char* kSettings = "VAZIZIR.DAT";
constexpr const char* kHandOff = "VAZIZIR0.BAT";
const std::string kSettingsBefore = SettingsBytes("---", "*", 1, false);
const std::string kMission = DosText({"TEXTFORMAT", "OBJECT 1", "  TYPE F16.PT", "  CONTROLLER 128", "END"});

// Each file is written whole to a temporary file of its own, which then takes its place: the
// create, the write and the close of the temporary file, then the replace (the old file's mode,
// the sync, the rename, the directory's sync). Any failure but that of the directory's sync,
// which comes when the new file has its name, leaves the old file and no temporary file.
constexpr OpCount kWholeFileOps[] = {{FileOp::Create, 1}, {FileOp::Write, 1},  {FileOp::Close, 1},
                                     {FileOp::Metadata, 1}, {FileOp::Sync, 2}, {FileOp::Replace, 1}};

std::vector<OpCount> Times(int files) {
  std::vector<OpCount> ops;
  for (const OpCount& op : kWholeFileOps) ops.push_back({op.op, op.count * files});
  return ops;
}

// The file, of those written one after the other, that call nth of op falls on; and whether the
// call is a directory's sync, which comes when the new file has its name and fails nothing.
std::size_t FileOfCall(FileOp op, int nth) { return static_cast<std::size_t>((nth - 1) / (op == FileOp::Sync ? 2 : 1)); }
bool IsDirectorySync(FileOp op, int nth) { return op == FileOp::Sync && nth % 2 == 0; }

// The hand-off file first when there is one, then the settings: the files before the one that
// fails are in place, and it and those after it are as they were.
Outcome WholeFilesFail(const std::vector<std::string>& names, Files files, const Files& success, FileOp op,
                       int nth) {
  if (IsDirectorySync(op, nth)) return faults::Succeeds(success);
  const std::size_t failing = FileOfCall(op, nth);
  for (std::size_t i = 0; i < failing; ++i) files[names[i]] = success.at(names[i]);
  return faults::StopsOn(names[failing], std::move(files));
}

Scenario HandOff(Files before, std::vector<dos::ScriptKey> keys, std::vector<std::string> lines,
                 std::string saved) {
  Scenario s;
  s.before = std::move(before);
  s.keys = std::move(keys);
  s.ops = Times(2);
  s.successExit = 200;
  Files after = s.before;
  after[kHandOff] = DosText(lines);
  after[kSettings] = saved;
  s.success = faults::Succeeds(after);
  s.failure = [before = s.before, after](FileOp op, int nth) {
    return WholeFilesFail({kHandOff, kSettings}, before, after, op, nth);
  };
  return s;
}

const Files kAppFiles{{kSettings, kSettingsBefore},
                        {kHandOff, DosText({"@ECHO OFF", "CALL OLD.BAT"})},
                        {"VAZIZIR.TXT", DosText({"Readme"})}};

TEST(AppFaults, SettingsWrittenAtTheEnd) {
  Scenario s;
  s.before = kAppFiles;
  s.keys = {key::Down, key::Esc};  // leaves with line 2 highlighted
  s.ops = Times(1);
  s.successExit = 0;
  Files after = s.before;
  after[kSettings] = SettingsBytes("---", "*", 2, false);
  s.success = faults::Succeeds(after);
  s.failure = [before = s.before, after](FileOp op, int nth) {
    return WholeFilesFail({kSettings}, before, after, op, nth);
  };
  faults::Sweep(s);
}

TEST(AppFaults, PlayHandOff) {
  faults::Sweep(HandOff(kAppFiles, {key::Down, key::Down, key::Enter}, {"@ECHO OFF", "CALL KYR.BAT"},
                        SettingsBytes("---", "*", 4, false)));
}

TEST(AppFaults, ReadmeHandOff) {
  faults::Sweep(HandOff(kAppFiles, {key::End, key::Up, key::Enter},
                        {"@ECHO OFF", "ATTRIB +R VAZIZIR.TXT", "CALL EDIT VAZIZIR.TXT", "ATTRIB -R VAZIZIR.TXT"},
                        SettingsBytes("---", "*", 6, false)));
}

TEST(AppFaults, EditMissionHandOff) {
  Files before = kAppFiles;
  before["ABC.M"] = kMission;
  before["ZZZ.M"] = kMission;
  // Into the mission list, Enter on ABC, Down twice past the greyed briefing line to
  // " Edit mission".
  faults::Sweep(HandOff(before, {key::Down, key::Enter, key::Enter, key::Down, key::Down, key::Enter},
                        {"@ECHO OFF", "CALL EDIT ABC.M"}, SettingsBytes("---", "ABC     ", 2, true)));
}

}  // namespace
}  // namespace faults
