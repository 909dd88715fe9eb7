// The pilot cheats: a one-byte patch of the pilot file, reported in a box either way, and the
// deletion, which keeps and reports a pilot whose file is still there.
#include <gtest/gtest.h>

#include "platform/files/dos_faults.h"
#include "support/pilot_file.h"
#include "tests/faults/fault_sweep.h"

namespace faults {
namespace {

constexpr const char* kPilot = "PLT001.P";
constexpr const char* kBackup = "VZBACKUP\\PLT001.P";
constexpr int kListRow = 8;
// Column c of a roster line stands at screen column 14 + c.
constexpr int ListColumn(int rosterColumn) { return 14 + rosterColumn; }

Files PilotFiles(const support::PilotFile& pilot) {
  return {{kPilot, support::PilotFileBytes(pilot)},
          {"PLT002.P", support::PilotFileBytes({.id = "002", .name = "Zulu", .campaign = "EGY", .missionIndex = 3})},
          {"VAZIZIR.DAT", faults::SettingsBytes("---", "*", 1, false)}};
}

std::string DiskError(const std::string& file) { return " Disk I/O Error processing " + file; }

struct PatchCase {
  const char* what;
  support::PilotFile pilot;
  std::vector<dos::ScriptKey> keys;  // from the action box on
  std::size_t offset;
  char value;
  std::string message;
  int rosterColumn;  // where the roster line shows the change
  std::string before;
  std::string after;
  std::string told;  // what the backups' record tells of it
};

TEST(PilotFaults, CheatsThatPatchTheFile) {
  const PatchCase cases[] = {
      {"mission choice",
       {.id = "001", .name = "Maverick", .campaign = "KYR", .status = 1, .missionIndex = 5},
       {key::Enter, key::Home, key::Enter},
       support::kMissionIndexAt,
       '\0',
       "pilot file modified",
       36,
       "06",
       "01",
       "cheat: mission set to 1"},
      {"revive",
       {.id = "001", .name = "Maverick", .campaign = "KYR", .status = 3, .failures = 2},
       {key::Enter},  // the highlight starts on " Undead pilot"
       support::kStatusAt,
       '\1',
       "Your pilot is back alive",
       41,
       "KIA   ",
       "-     ",
       "cheat: back alive"},
      {"reset failures",
       {.id = "001", .name = "Maverick", .campaign = "KYR", .status = 1, .failures = 3},
       {key::Down, key::Enter},
       support::kFailuresAt,
       '\0',
       "Your failures have been reset",
       49,
       "3",
       "-",
       "cheat: failures reset"},
  };
  for (const PatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    s.before = PilotFiles(c.pilot);
    s.keys = {key::Enter, key::Enter};  // the pilot cheats, the first pilot
    s.keys.insert(s.keys.end(), c.keys.begin(), c.keys.end());
    s.afterReport = {key::Enter};
    // The backup of the pilot file, then the patch.
    s.ops = {{FileOp::Backup, 1}, {FileOp::Open, 1}, {FileOp::Seek, 1}, {FileOp::Write, 1}, {FileOp::Close, 1}};
    s.successLine = " " + c.message + " ";
    s.successColumn = 36 - static_cast<int>(c.message.size()) / 2 + 2;
    s.errorLine = DiskError;
    s.listRow = kListRow;
    s.listColumn = ListColumn(c.rosterColumn);
    Files patched = faults::WithBackups(s.before, {{kPilot, c.told}});
    patched[kPilot][c.offset] = c.value;
    s.success = faults::Succeeds(patched, c.after);
    // A backup that cannot be made stops the patch before it starts, and a patch that fails before
    // its byte is written keeps no backup. The close comes after the write: a close that fails
    // leaves the byte written, and the box still reports the failure.
    s.failure = [before = s.before, patched, c](FileOp op, int) {
      if (op == FileOp::Backup) return faults::BoxNames(kBackup, before, c.before);
      return faults::BoxNames(kPilot, op == FileOp::Close ? patched : before, c.before);
    };
    faults::Sweep(s);
  }
}

TEST(PilotFaults, DeletePilot) {
  Scenario s;
  s.before = PilotFiles({.id = "001", .name = "Maverick", .campaign = "KYR", .status = 1});
  s.keys = {key::Enter, key::Enter, key::End, key::Enter, key::Char('y')};
  s.afterReport = {key::Enter};
  // The backup, the erase's probe (open and close), the erase, and the look whether the file is
  // gone.
  s.ops = {{FileOp::Backup, 1}, {FileOp::Open, 1}, {FileOp::Close, 1}, {FileOp::Erase, 1}, {FileOp::FindFirst, 1}};
  s.successLine = "  Pilot \"Maverick\" deleted  ";
  s.errorLine = DiskError;
  s.listRow = kListRow;
  s.listColumn = ListColumn(1);
  Files gone = faults::WithBackups(s.before, {{kPilot, "deleted"}});
  gone.erase(kPilot);
  s.success = faults::Succeeds(gone, "002");
  s.failure = [before = s.before, gone](FileOp op, int) {
    if (op == FileOp::Backup) return faults::BoxNames(kBackup, before, "001");
    // A search that fails after the erase finds no file, which is the truth.
    if (op == FileOp::FindFirst) return faults::Succeeds(gone, "002");
    return faults::BoxNames(kPilot, before, "001");
  };
  faults::Sweep(s);
}

}  // namespace
}  // namespace faults
