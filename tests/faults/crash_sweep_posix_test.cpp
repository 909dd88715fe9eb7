// Each kind of change cut off at each host call in turn: a cheat, an aircraft change, a default
// briefing over an existing one, a deletion, the settings, the hand-off file and a restore.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/backups/restore.h"
#include "platform/backups/run_record.h"
#include "platform/files/crc32.h"
#include "support/mission_file.h"
#include "support/pilot_file.h"
#include "tests/faults/crash_sweep.h"

namespace faults {
namespace {

constexpr const char* kSettings = "VAZIZIR.DAT";
const std::string kOldSettings = SettingsBytes("---", "*", 1, false);

// The figures of a sweep, in the test's output and its XML report.
void Report(const char* change, const CrashFigures& figures) {
  std::printf("crash sweep, %s: %d kill points tried, %d files checked, %s\n", change, figures.cuts,
              figures.filesChecked, ::testing::Test::HasFailure() ? "SOME LOST OR BROKEN" : "none lost");
  ::testing::Test::RecordProperty("cuts", figures.cuts);
  ::testing::Test::RecordProperty("filesChecked", figures.filesChecked);
  EXPECT_GT(figures.cuts, 0);
}

CrashScenario InMissionEditor(Files before, std::initializer_list<dos::ScriptKey> onAbc) {
  CrashScenario s;
  s.before = std::move(before);
  // Into the mission list, Enter on ABC, then the keys in the "Modify custom mission" box.
  s.keys = {key::Down, key::Enter, key::Enter};
  s.keys.insert(s.keys.end(), onAbc);
  s.afterReport = {key::Enter};
  return s;
}

TEST(CrashSweep, ACheat) {
  const support::PilotFile dead{.id = "001", .name = "Maverick", .campaign = "KYR", .status = 3, .failures = 2};
  support::PilotFile alive = dead;
  alive.status = 1;
  CrashScenario s;
  s.before = {{"PLT001.P", support::PilotFileBytes(dead)}, {kSettings, kOldSettings}};
  s.keys = {key::Enter, key::Enter, key::Enter};  // the pilot cheats, the pilot, " Undead pilot"
  s.afterReport = {key::Enter};
  s.changes = {{"PLT001.P", support::PilotFileBytes(alive)}};
  Report("a cheat", SweepCrashes(s));
}

TEST(CrashSweep, AnAircraftChange) {
  CrashScenario s = InMissionEditor({{"ABC.M", support::PlayerMission("F16")}, {kSettings, kOldSettings}},
                                    {key::Enter, key::End, key::Enter});
  s.changes = {{"ABC.M", support::PlayerMission("YAK141")}};
  Report("an aircraft change", SweepCrashes(s));
}

TEST(CrashSweep, ADefaultBriefingOverAnExistingOne) {
  std::vector<std::string> marked = support::PlayerMissionLines("F16");
  marked.insert(marked.begin() + 1, "brief");
  CrashScenario s = InMissionEditor({{"ABC.M", support::PlayerMission("F16")},
                                     {"ABC.MT", DosText({"Notes of the user's, which no list shows"})},
                                     {kSettings, kOldSettings}},
                                    {key::Down, key::Enter});
  s.changes = {{"ABC.M", DosText(marked)}, {"ABC.MT", DosText(support::DefaultBriefingLines("ABC"))}};
  Report("a default briefing", SweepCrashes(s));
}

TEST(CrashSweep, ADeletion) {
  CrashScenario s;
  s.before = {{"PLT001.P", support::PilotFileBytes({.id = "001", .name = "Maverick", .campaign = "KYR", .status = 1})},
              {kSettings, kOldSettings}};
  s.keys = {key::Enter, key::Enter, key::End, key::Enter, key::Char('y')};
  s.afterReport = {key::Enter};
  s.changes = {{"PLT001.P", std::nullopt}};
  Report("a deletion", SweepCrashes(s));
}

TEST(CrashSweep, TheSettingsAndTheHandOffFile) {
  CrashScenario s;
  s.before = {{kSettings, kOldSettings}, {"VAZIZIR0.BAT", DosText({"@ECHO OFF", "CALL EDIT OLD.M"})}};
  s.keys = {key::Down, key::Down, key::Enter};  // " Play KYR"
  s.exit = 200;
  s.changes = {{"VAZIZIR0.BAT", DosText({"@ECHO OFF", "CALL KYR.BAT"})}, {kSettings, SettingsBytes("---", "*", 4, false)}};
  Report("the settings and the hand-off file", SweepCrashes(s));
}

// A run kept as the program keeps one: the copies and the record that vouches for them.
Files WithRun(Files files, const std::string& run, const Files& copies) {
  std::string record = "# a run\r\n";
  for (const auto& [name, bytes] : copies) {
    files["VZBACKUP/" + run + "/" + name] = bytes;
    const dos::CopySum sum{.size = bytes.size(), .crc = dos::Crc32(0, bytes.data(), bytes.size())};
    record += backups::FormatRecordLine({.name = name, .what = "changed", .kept = sum, .noneBefore = false}) + "\r\n";
  }
  files["VZBACKUP/" + run + "/" + std::string(backups::kRecordName)] = record;
  return files;
}

TEST(CrashSweep, ARestore) {
  const std::string run = "20000101-000000";
  const Files original{{"ABC.M", support::PlayerMission("F16")},
                       {"PLT001.P", support::PilotFileBytes({.id = "001", .name = "Maverick", .campaign = "KYR"})}};
  CrashScenario s;
  // One file changed since, the other deleted.
  s.before = WithRun({{"ABC.M", support::PlayerMission("SU27")}}, run, original);
  s.routine = [run] { return backups::RestoreRun("", run).failures == 0; };
  for (const auto& [name, bytes] : original) s.changes[name] = bytes;
  Report("a restore", SweepCrashes(s));
}

}  // namespace
}  // namespace faults
