// The mission editor's rewrites through the temporary file, put in place with one replace, and
// the deletion of a mission with or without its briefing; every change after the backup of what
// it changes.
#include <gtest/gtest.h>

#include "platform/files/dos_faults.h"
#include "support/mission_file.h"
#include "tests/faults/fault_sweep.h"

namespace faults {
namespace {

constexpr const char* kTemp = "__0ZOZED.M~~";
constexpr int kListRow = 8;
// Column c of an entry stands at screen column 8 + c.
constexpr int ListColumn(int entryColumn) { return 8 + entryColumn; }

const std::string kMission = support::PlayerMission("F16");
const std::string kBriefingText = DosText({".SECTION 1", "Escort", ".SECTION 2"});

// ABC is the mission acted on; ZZZ, listed after it with its briefing, must stay as it is.
Files MissionFiles() {
  return {{"ABC.M", kMission},
          {"ZZZ.M", support::PlayerMission("SU27")},
          {"ZZZ.MT", kBriefingText},
          {"VAZIZIR.DAT", faults::SettingsBytes("---", "*", 1, false)}};
}

std::string ProcessingError(const std::string& file) { return " Error processing " + file + "  "; }

// Into the mission list, Enter on ABC, then these keys in the "Modify custom mission" box.
std::vector<dos::ScriptKey> OnAbc(std::initializer_list<dos::ScriptKey> keys) {
  std::vector<dos::ScriptKey> all{key::Down, key::Enter, key::Enter};
  all.insert(all.end(), keys);
  return all;
}

Scenario EditorScenario(Files before, std::vector<dos::ScriptKey> keys) {
  Scenario s;
  s.before = std::move(before);
  s.keys = std::move(keys);
  s.afterReport = {key::Enter};
  s.errorLine = ProcessingError;
  s.listRow = kListRow;
  return s;
}

TEST(MissionFaults, AircraftChange) {
  // " Select any aircraft", End to the last row (Yak-141), Enter. The mission's text ends with a
  // character 26 and notes behind it, which the rewrite copies as they are.
  Files before = MissionFiles();
  const std::string rest = "\x1a" "notes\r\n";
  before["ABC.M"] += rest;
  Scenario s = EditorScenario(before, OnAbc({key::Enter, key::End, key::Enter}));
  const std::vector<std::string> lines = support::PlayerMissionLines("F16");
  const int count = static_cast<int>(lines.size());
  // The backup; the rewrite, with the rest after the lines read and written in one block each;
  // the replace: the old mode onto the new file, its sync, the rename, the directory's sync.
  s.ops = {{FileOp::Backup, 1},  {FileOp::Create, 1}, {FileOp::Open, 1},  {FileOp::ReadLine, count},
           {FileOp::Read, 1},    {FileOp::WriteLine, count}, {FileOp::Write, 1}, {FileOp::Close, 2},
           {FileOp::Replace, 1}, {FileOp::Metadata, 1},      {FileOp::Sync, 2}};
  s.successLine = " Mission file modified ";
  s.successColumn = 28;
  s.listColumn = ListColumn(11);
  const Files backedUp = faults::WithBackups(s.before, {{"ABC.M", "aircraft changed to Yak-141"}});
  Files changed = backedUp;
  changed["ABC.M"] = support::PlayerMission("YAK141") + rest;
  s.success = faults::Succeeds(changed, "Yak-141 ");
  s.failure = [before = s.before, changed](FileOp op, int nth) {
    // The rewrite stops the program on any failure, the temporary file erased first: the mission
    // file is still the old one, and keeps no backup of a change that did not happen.
    switch (op) {
      case FileOp::Backup: return faults::BoxNames("VZBACKUP\\ABC.M", before, "F-16    ");
      case FileOp::Create:
      case FileOp::WriteLine:
      case FileOp::Write: return faults::StopsOn(kTemp, before);
      case FileOp::Close: return faults::StopsOn(nth == 1 ? "ABC.M" : kTemp, before);
      case FileOp::Replace:
      case FileOp::Metadata: return faults::BoxNames("ABC.M", before, "F-16    ");
      // The new file's own sync fails the replace; the directory's, after the rename, is past
      // undoing and goes unreported.
      case FileOp::Sync:
        return nth == 1 ? faults::BoxNames("ABC.M", before, "F-16    ") : faults::Succeeds(changed, "Yak-141 ");
      default: return faults::StopsOn("ABC.M", before);
    }
  };
  faults::Sweep(s);
}

TEST(MissionFaults, DefaultBriefing) {
  Scenario s = EditorScenario(MissionFiles(), OnAbc({key::Down, key::Enter}));
  const std::vector<std::string> lines = support::PlayerMissionLines("F16");
  std::vector<std::string> marked = lines;
  marked.insert(marked.begin() + 1, "brief");
  const std::vector<std::string> briefing = support::DefaultBriefingLines("ABC");
  const int read = static_cast<int>(lines.size());
  const int markedLines = static_cast<int>(marked.size());
  // The backup of the mission (there is no briefing file to back up); the marking: create the
  // temporary file, open the mission, its lines in and the rest after them, the lines out, both
  // closes, the replace; then the briefing written whole through the temporary file: its create,
  // its one block, its close, its replace (a new file: no mode to take over).
  s.ops = {{FileOp::Backup, 1},
           {FileOp::Create, 2},
           {FileOp::Open, 1},
           {FileOp::ReadLine, read},
           {FileOp::Read, 1},
           {FileOp::WriteLine, markedLines},
           {FileOp::Write, 1},
           {FileOp::Close, 3},
           {FileOp::Replace, 2},
           {FileOp::Metadata, 1},
           {FileOp::Sync, 4}};
  s.successLine = "  Mission briefing created  ";
  s.listColumn = ListColumn(21);
  const std::string noDescription(20, ' ');
  Files done = faults::WithBackups(
      s.before, {{"ABC.M", "marked for its default briefing"}, {"ABC.MT", "default briefing written", false}});
  done["ABC.M"] = DosText(marked);
  done["ABC.MT"] = DosText(briefing);
  // The briefing not written: its line goes from the record, the mission's stays.
  Files markedOnly = faults::WithBackups(s.before, {{"ABC.M", "marked for its default briefing"}});
  markedOnly["ABC.M"] = DosText(marked);
  s.success = faults::Succeeds(done, "ABC - {mission name}");
  s.failure = [before = s.before, done, markedOnly, noDescription](FileOp op, int nth) {
    if (op == FileOp::Backup) return faults::BoxNames("VZBACKUP\\ABC.M", before, noDescription);
    // Each replace's second sync is the directory's, past undoing.
    if (op == FileOp::Sync && nth % 2 == 0) return faults::Succeeds(done, "ABC - {mission name}");
    const bool writingBriefing = (op == FileOp::Create && nth == 2) || op == FileOp::Write ||
                                 (op == FileOp::Close && nth == 3) || (op == FileOp::Replace && nth == 2) ||
                                 (op == FileOp::Sync && nth == 3);
    // The mission file is marked by then; no briefing file is written at all.
    if (writingBriefing) return faults::BoxNames("ABC.MT", markedOnly, noDescription);
    return faults::BoxNames("ABC.M", before, noDescription);
  };
  faults::Sweep(s);
}

TEST(MissionFaults, DeleteMissionWithoutBriefing) {
  Scenario s = EditorScenario(MissionFiles(), OnAbc({key::End, key::Enter, key::Char('y')}));
  s.ops = {{FileOp::Backup, 1}, {FileOp::Open, 1}, {FileOp::Close, 1}, {FileOp::Erase, 1}, {FileOp::FindFirst, 1}};
  s.successLine = "  Mission deleted  ";
  s.listColumn = ListColumn(1);
  Files gone = faults::WithBackups(s.before, {{"ABC.M", "deleted"}});
  gone.erase("ABC.M");
  s.success = faults::Succeeds(gone, "ZZZ");
  s.failure = [before = s.before, gone](FileOp op, int) {
    if (op == FileOp::Backup) return faults::BoxNames("VZBACKUP\\ABC.M", before, "ABC");
    // A search that fails after the erase finds no file, which is the truth.
    if (op == FileOp::FindFirst) return faults::Succeeds(gone, "ZZZ");
    return faults::BoxNames("ABC.M", before, "ABC");
  };
  faults::Sweep(s);
}

TEST(MissionFaults, DeleteMissionWithBriefing) {
  Files before = MissionFiles();
  before["ABC.MT"] = kBriefingText;
  Scenario s = EditorScenario(before, OnAbc({key::End, key::Enter, key::Char('y')}));
  // The backups of both files; then for the mission file and for the briefing: the erase's probe
  // (open and close), the erase, and the look whether the file is gone.
  s.ops = {{FileOp::Backup, 2}, {FileOp::Open, 2}, {FileOp::Close, 2}, {FileOp::Erase, 2}, {FileOp::FindFirst, 2}};
  s.successLine = "  Mission/briefing deleted  ";
  s.listColumn = ListColumn(1);
  Files gone = faults::WithBackups(s.before, {{"ABC.M", "deleted"}, {"ABC.MT", "deleted"}});
  gone.erase("ABC.M");
  gone.erase("ABC.MT");
  s.success = faults::Succeeds(gone, "ZZZ");
  s.failure = [before = s.before, gone](FileOp op, int nth) {
    // Nothing is erased before both backups are made, and a backup made of the mission before
    // the briefing's failed is of no change.
    if (op == FileOp::Backup) {
      return faults::BoxNames(nth == 1 ? "VZBACKUP\\ABC.M" : "VZBACKUP\\ABC.MT", before, "ABC");
    }
    if (op == FileOp::FindFirst) return faults::Succeeds(gone, "ZZZ");
    // A mission file that stays keeps its briefing and its entry; once it is gone, the entry
    // goes too and a briefing left over is named.
    if (nth == 1) return faults::BoxNames("ABC.M", before, "ABC");
    Files files = faults::WithBackups(before, {{"ABC.M", "deleted"}});
    files.erase("ABC.M");
    return faults::BoxNames("ABC.MT", files, "ZZZ");
  };
  faults::Sweep(s);
}

}  // namespace
}  // namespace faults
