#include "missions/aircraft_change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/dir_listing.h"
#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "platform/files/host_fs.h"
#include "support/host_probe.h"
#include "tests/missions/mission_fixture.h"

namespace missions {
namespace {

using test::DosText;
using test::ToRow;
namespace key = support::key;

constexpr int kYak141 = 82;
constexpr const char* kTemp = "__0ZOZED.M~~";
const std::string kModified = " Mission file modified ";
const std::string kFailed = " Error processing ABC.M  ";
constexpr int kModifiedColumn = 28;  // the box at column 26
constexpr int kFailedColumn = 34;    // the box at column 32

// Enter on the first mission and on " Select any aircraft", then these keys in the aircraft
// picker.
std::vector<dos::ScriptKey> InPicker(std::vector<dos::ScriptKey> keys) {
  keys.insert(keys.begin(), {key::Enter, key::Enter});
  return keys;
}

std::vector<dos::ScriptKey> Choose(int row) {
  std::vector<dos::ScriptKey> keys = InPicker(ToRow(row));
  keys.push_back(key::Enter);
  return keys;
}

std::vector<std::string> Fillers(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("  WAYPOINT " + std::to_string(i));
  return lines;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

class AircraftChangeTest : public test::EditorRunTest {};

struct RewriteCase {
  const char* what;
  std::string mission;
  std::vector<std::string> expected;  // empty: the player's type line is not found
  std::string rest = {};              // what follows the lines as it stood: character 26 and after
};

TEST_F(AircraftChangeTest, RewriteNamesTheNewCodeOnThePlayersTypeLineOnly) {
  const std::string c300(300, 'c');
  const std::string x100k(100000, 'x');
  // Keywords count only in the 255 characters every reader sees.
  const std::string farType = std::string(255, ' ') + "TYPE F18.PT";
  const RewriteCase cases[] = {
      {"case and leading spaces kept, the rest dropped, other objects untouched",
       DosText({"TEXTFORMAT", "OBJECT 1", "  TYPE MIG29.PT", "  CONTROLLER 3", "OBJECT 2", "    Type F16.PT ; old",
                "  CONTROLLER 128", "OBJECT 3", "  TYPE SU27.PT", "  CONTROLLER 128", "END"}),
       {"TEXTFORMAT", "OBJECT 1", "  TYPE MIG29.PT", "  CONTROLLER 3", "OBJECT 2", "    Type YAK141.PT",
        "  CONTROLLER 128", "OBJECT 3", "  TYPE SU27.PT", "  CONTROLLER 128", "END"}},
      {"any character after TYPE kept", DosText({"TEXTFORMAT", "type:F16", "controller $80"}),
       {"TEXTFORMAT", "type:YAK141.PT", "controller $80"}},
      {"every bare SELECTPLANE line goes",
       DosText({"TEXTFORMAT", "SELECTPLANE", "TYPE F16.PT", "  selectplane  ", "SELECTPLANE 2", "; no SELECTPLANE",
                "SelectPlane", "CONTROLLER 128", "SELECTPLANE"}),
       {"TEXTFORMAT", "TYPE YAK141.PT", "SELECTPLANE 2", "; no SELECTPLANE", "CONTROLLER 128"}},
      {"type line 14 lines back", DosText(Join({{"TEXTFORMAT", "TYPE F16.PT"}, Fillers(13), {"CONTROLLER 128"}})),
       Join({{"TEXTFORMAT", "TYPE YAK141.PT"}, Fillers(13), {"CONTROLLER 128"}})},
      {"removed lines do not count",
       DosText(Join({{"TEXTFORMAT", "TYPE F16.PT"}, Fillers(6), {"SELECTPLANE", "SELECTPLANE", "SELECTPLANE"},
                     Fillers(7), {"CONTROLLER 128"}})),
       Join({{"TEXTFORMAT", "TYPE YAK141.PT"}, Fillers(6), Fillers(7), {"CONTROLLER 128"}})},
      {"type line 15 lines back", DosText(Join({{"TEXTFORMAT", "TYPE F16.PT"}, Fillers(14), {"CONTROLLER 128"}})),
       {}},
      {"a later player line is tried",
       DosText(Join({{"TEXTFORMAT", "TYPE F16.PT"}, Fillers(14), {"CONTROLLER 128", "TYPE F18.PT", "CONTROLLER 128"}})),
       Join({{"TEXTFORMAT", "TYPE F16.PT"}, Fillers(14), {"CONTROLLER 128", "TYPE YAK141.PT", "CONTROLLER 128"}})},
      {"the player line itself is not the type line",
       DosText({"TEXTFORMAT", "TYPE F16.PT", "TYPE F18.PT CONTROLLER 128"}),
       {"TEXTFORMAT", "TYPE YAK141.PT", "TYPE F18.PT CONTROLLER 128"}},
      {"long lines kept whole, every line end CR LF",
       "TEXTFORMAT\nTYPE F16.PT\rCONTROLLER 128\r\n" + c300 + "\r\n\r\n" + x100k + "\r\nEND",
       {"TEXTFORMAT", "TYPE YAK141.PT", "CONTROLLER 128", c300, "", x100k, "END"}},
      {"a long type line is cut after the new code", "TEXTFORMAT\r\nTYPE F16.PT " + c300 + "\r\nCONTROLLER 128\r\n",
       {"TEXTFORMAT", "TYPE YAK141.PT", "CONTROLLER 128"}},
      {"keywords beyond 255 characters are not seen",
       DosText({"TEXTFORMAT", "TYPE F16.PT", farType, "CONTROLLER 128"}),
       {"TEXTFORMAT", "TYPE YAK141.PT", farType, "CONTROLLER 128"}},
      {"what follows character 26 stays as it was",
       "TEXTFORMAT\r\nTYPE F16.PT\r\nCONTROLLER 128\r\nAB\x1a" "CD\r\nSELECTPLANE\r\nTYPE F18.PT\r\n\x1a",
       {"TEXTFORMAT", "TYPE YAK141.PT", "CONTROLLER 128", "AB"}, "\x1a" "CD\r\nSELECTPLANE\r\nTYPE F18.PT\r\n\x1a"},
  };
  for (const RewriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("ABC.M", c.mission);
    Run(Choose(kYak141));
    EXPECT_EQ(exitCode_, support::kStillWaiting);
    if (c.expected.empty()) {
      EXPECT_EQ(ReportAt(kFailedColumn, kFailed.size()), kFailed);
      EXPECT_EQ(dir.Read("ABC.M"), c.mission);
    } else {
      EXPECT_EQ(ReportAt(kModifiedColumn, kModified.size()), kModified);
      EXPECT_TRUE(dir.Read("ABC.M") == DosText(c.expected) + c.rest) << dir.Read("ABC.M").size() << " bytes";
    }
    EXPECT_FALSE(dir.Exists(kTemp));
  }
}

TEST_F(AircraftChangeTest, ListShowsTheNewAircraftOnTheSameMission) {
  dir.Write("AAA.M", test::PlayerMission("F16"));
  dir.Write("BBB.M", test::PlayerMission("F16"));
  dir.Write("BBB.MT", DosText({".SECTION 1", "Escort"}));
  Run({key::Down, key::Enter, key::Enter, key::End, key::Enter, key::Enter});
  EXPECT_EQ(ListRow(1).substr(0, 20), "AAA       F-16      ");
  EXPECT_EQ(ListRow(2).substr(0, 26), "BBB       Yak-141   Escort");
  EXPECT_EQ(HighlightedListRow(), 2);
  EXPECT_EQ(dir.Read("AAA.M"), test::PlayerMission("F16"));
  EXPECT_EQ(dir.Read("BBB.M"), test::PlayerMission("YAK141"));
}

TEST_F(AircraftChangeTest, PickerStartsOnTheRowOfTheAircraftAsShown) {
  const std::pair<const char*, int> cases[] = {
      {"F/A-18", 38}, {"A-6E", 1}, {"Blimp", 7}, {"F-4D", 26}, {"F-117A", 40}, {"Mig-29", 52},
      {"KC-135A", 48}, {"AV-8B", 6}, {"?", 1},   {"XYZZY", 1}, {"M-III", 1},
  };
  for (const auto& [shown, row] : cases) {
    SCOPED_TRACE(shown);
    EXPECT_EQ(AircraftStartRow("ABC       " + std::string(shown) + "          Text"), row);
  }
  // Only columns 10 to 18 count: a digit in column 19 would make it "BLIMP   7".
  EXPECT_EQ(AircraftStartRow("ABC       BLIMP   7X"), 7);
}

TEST_F(AircraftChangeTest, StartRowOrEscWritesNothingAndTheOtherRowOfTheSameCodeRewrites) {
  // Code F4E is shown as "F-4D", whose digits lead to code F4.
  const std::string mission = DosText({"TEXTFORMAT", "TYPE F4E.PT ; desert", "CONTROLLER 128"});
  dir.Write("ABC.M", mission);
  Run(InPicker({}));
  EXPECT_EQ(HighlightedAircraft(), "F-4G     Wild-Weasel Phantom   ");
  for (const dos::ScriptKey last : {key::Enter, key::Esc}) {
    Run(InPicker({last}));
    EXPECT_EQ(HighlightedListRow(), 1);  // straight back in the list
    EXPECT_EQ(dir.Read("ABC.M"), mission);
  }
  Run(InPicker({key::Up, key::Enter}));
  EXPECT_EQ(ReportAt(kModifiedColumn, kModified.size()), kModified);
  EXPECT_EQ(dir.Read("ABC.M"), DosText({"TEXTFORMAT", "TYPE F4E.PT", "CONTROLLER 128"}));
}

// A change reads the game directory at most once, however many names it looks up (the mission
// in lower case, its backup, the temporary file, the replace), as it records what it makes
// itself in the reading. The listings are judged on a clock long past the directory's last
// change, so that the reading kept from before the change is still trusted when it begins and
// the count does not depend on the machine's speed: beside a look at the picker that changes
// nothing, the change then costs only the list's new scan.
TEST_F(AircraftChangeTest, AChangeReadsTheGameDirectoryOnce) {
  dir.Write("abc.m", test::PlayerMission("F16"));
  dos::UseCoarseListingClock(dos::HostNowNs() + 3600 * std::int64_t{1'000'000'000});
  const auto readings = [&](const std::vector<dos::ScriptKey>& keys) {
    std::vector<dos::HostCallNote> calls;
    dos::NoteHostCallsIn(&calls);
    Run(keys);
    dos::NoteHostCallsIn(nullptr);
    return std::ranges::count_if(calls, [](const dos::HostCallNote& note) {
      return note.call == dos::HostCall::List && note.path.find("VZBACKUP") == std::string::npos;
    });
  };
  const auto looked = readings(InPicker({key::Esc}));
  const auto changed = readings(Choose(kYak141));
  dos::UseHostListingClock();
  EXPECT_EQ(dir.Read("abc.m"), test::PlayerMission("YAK141"));
  EXPECT_EQ(changed - looked, 1);
}

TEST_F(AircraftChangeTest, TypeAheadPicksByFirstLetter) {
  dir.Write("ABC.M", test::PlayerMission("F16"));
  Run(InPicker({key::Char('b'), key::Char('b'), key::Enter}));
  EXPECT_EQ(dir.Read("ABC.M"), test::PlayerMission("B52"));
}

struct ModifyCase {
  const char* what;
  std::string mission;
  std::string briefing;
  std::uint8_t attrs[5];
  std::string deleteLine;
};

TEST_F(AircraftChangeTest, ModifyBoxOffersWhatTheEntryAllows) {
  const ModifyCase cases[] = {
      {"aircraft, no briefing", test::PlayerMission("F16"), "",
       {test::kHighlighted, test::kSelectable, test::kGreyed, test::kSelectable, test::kSelectable},
       " Delete mission ..."},
      {"no aircraft, briefing", DosText({"TEXTFORMAT"}), DosText({".SECTION 1", "Text"}),
       {test::kGreyed, test::kGreyed, test::kHighlighted, test::kSelectable, test::kSelectable},
       " Delete mission/briefing ..."},
  };
  for (const ModifyCase& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("ABC.M", c.mission);
    dir.Write("ABC.MT", c.briefing);
    Run({key::Enter});
    for (int line = 1; line <= 5; ++line) EXPECT_EQ(ModifyAttr(line), c.attrs[line - 1]) << "line " << line;
    EXPECT_EQ(ModifyLine(1, 31), " Select any aircraft          \x10");
    EXPECT_EQ(ModifyLine(5, c.deleteLine.size() + 1), c.deleteLine + " ");
  }
  // The highlight passes over the greyed lines.
  Run({key::Enter, key::Up});
  EXPECT_EQ(ModifyAttr(1), test::kGreyed);
  EXPECT_EQ(ModifyAttr(2), test::kGreyed);
}

TEST_F(AircraftChangeTest, ReadOnlyMissionIsReportedAndStaysAsItWas) {
  const std::string mission = test::PlayerMission("F16");
  dir.Write("ABC.M", mission);
  dir.MakeReadOnly("ABC.M");
  Run(Choose(kYak141));
  EXPECT_EQ(ReportAt(kFailedColumn, kFailed.size()), kFailed);
  EXPECT_EQ(dir.Read("ABC.M"), mission);
  EXPECT_FALSE(dir.Exists(kTemp));
  EXPECT_FALSE(dir.Exists("VZBACKUP"));
  std::vector<dos::ScriptKey> keys = Choose(kYak141);
  keys.push_back(key::Enter);
  Run(keys);
  EXPECT_EQ(ListRow(1).substr(0, 20), "ABC       F-16      ");
}

struct FaultCase {
  const char* what;
  test::FileFault fault;
  std::string report;  // empty: the error box
  std::string box = kFailed;
};

TEST_F(AircraftChangeTest, FileFailureLeavesTheMissionFileIntact) {
  // The scan reads the mission up to its player line (7 lines), and opens and closes it and
  // tries its briefing before the rewrite gets there.
  const FaultCase cases[] = {
      {"create the temporary file", {dos::FileOp::Create, 1, kTemp, dos::kAccessDenied},
       "Runtime error 5: access denied (__0ZOZED.M~~)\n"},
      {"open the mission", {dos::FileOp::Open, 3, "ABC.M", dos::kTooManyOpenFiles},
       "Runtime error 4: too many open files (ABC.M)\n"},
      {"read the mission", {dos::FileOp::ReadLine, 9, "ABC.M", dos::kDiskReadError},
       "Runtime error 100: disk read error (ABC.M)\n"},
      {"write the temporary file", {dos::FileOp::WriteLine, 3, kTemp, dos::kDiskWriteError},
       "Runtime error 101: disk write error (__0ZOZED.M~~)\n"},
      {"close the mission", {dos::FileOp::Close, 2, "ABC.M", dos::kInvalidHandle},
       "Runtime error 6: invalid handle (ABC.M)\n"},
      {"close the temporary file", {dos::FileOp::Close, 1, kTemp, dos::kDiskWriteError},
       "Runtime error 101: disk write error (__0ZOZED.M~~)\n"},
      {"replace the mission", {dos::FileOp::Replace, 1, "ABC.M", dos::kAccessDenied}, ""},
      {"sync the new mission", {dos::FileOp::Sync, 1, "ABC.M", dos::kDiskWriteError}, ""},
      {"back up the mission", {dos::FileOp::Backup, 1, "ABC.M", dos::kDiskWriteError}, "", " Error processing VZBACKUP\\ABC.M  "},
  };
  const std::string mission = test::PlayerMission("F16");
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("ABC.M", mission);
    test::ArmOnly(c.fault);
    Run(Choose(kYak141));
    // Whatever the failure, the temporary file never stays: on a full disk it would keep the
    // disk full.
    EXPECT_FALSE(dir.Exists(kTemp));
    if (c.report.empty()) {
      EXPECT_EQ(exitCode_, support::kStillWaiting);
      EXPECT_EQ(ReportAt(kFailedColumn, c.box.size()), c.box);
    } else {
      EXPECT_EQ(exitCode_, dos::DosNumber(c.fault.error));
      EXPECT_EQ(run_->console.standardError, c.report);
      // Stopped in the rewrite, not in the scan: the list is off the screen, no wait box on it.
      EXPECT_TRUE(Shows(6, " Modify custom missions"));
      EXPECT_FALSE(Shows(14, "Please wait"));
    }
    EXPECT_EQ(dir.Read("ABC.M"), mission);
  }
}

// A mission that another program holds is no fault of the disk's: the box says so, and what to do.
TEST_F(AircraftChangeTest, AMissionHeldByAnotherProgramIsSaidToBeInUse) {
  const std::string mission = test::PlayerMission("F16");
  dir.Write("ABC.M", mission);
  test::ArmOnly({dos::FileOp::Replace, 1, "ABC.M", dos::kSharingViolation});
  Run(Choose(kYak141));
  dos::ClearFaults();
  EXPECT_TRUE(Shows(11, kFailed));
  EXPECT_TRUE(Shows(12, " The file is in use by another program: close it there first. "));
  EXPECT_EQ(dir.Read("ABC.M"), mission);
}

// Another program at work in the game directory while the mission is rewritten, between the
// rewrite's read and its replace: it puts its own mission's text under the temporary name, or
// erases or changes the mission. No mission gets another's text, an erased one stays erased,
// another's change stands, and its temporary file is its own.
TEST_F(AircraftChangeTest, AnotherProgramsWorkIsNeverLostUnderTheRewrite) {
  const std::string mission = test::PlayerMission("F16");
  const std::string theirs = test::PlayerMission("SU27");
  struct Row {
    const char* what;
    std::function<void(const support::ScratchDir&)> meanwhile;
    std::optional<std::string> after;  // ABC.M afterwards
    std::optional<std::string> temp;   // the temporary file afterwards
  };
  const Row rows[] = {
      {"its own text under the temporary name",
       [&theirs](const support::ScratchDir&) {
         dos::File file;
         ASSERT_EQ(file.Create(kTemp), dos::kOk);
         ASSERT_EQ(file.WriteBlock(theirs.data(), theirs.size()), dos::kOk);
         ASSERT_EQ(file.Close(), dos::kOk);
       },
       mission, theirs},
      {"the mission erased", [](const support::ScratchDir& d) { d.Remove("ABC.M"); }, std::nullopt, std::nullopt},
      {"the mission changed", [&theirs](const support::ScratchDir& d) { d.Write("ABC.M", theirs); }, theirs, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dir.Clear();
    dir.Write("ABC.M", mission);
    // The temporary file is opened a second time when the replace makes it ready to take the
    // mission's name: the moment just before the replace looks at both files.
    const support::ScratchDir& d = dir;
    dos::AtHostCall(dos::HostCall::Open, 2, kTemp, [&] { row.meanwhile(d); });
    Run(Choose(kYak141));
    dos::ClearFaults();
    // Another program's work is what the box says stopped the change.
    EXPECT_TRUE(Shows(11, kFailed));
    EXPECT_TRUE(Shows(12, " The file is in use by another program"));
    EXPECT_EQ(dir.Exists("ABC.M"), row.after.has_value());
    if (row.after) {
      EXPECT_EQ(dir.Read("ABC.M"), *row.after);
    }
    EXPECT_EQ(dir.Exists(kTemp), row.temp.has_value());
    if (row.temp) {
      EXPECT_EQ(dir.Read(kTemp), *row.temp);
    }
  }
}

// A mission with another name elsewhere keeps it: its text is written over in place, which a
// failure part way can leave damaged. The box says so and where the backup is; before the first
// byte goes over, the backup is read again, and one that is not whole stops the change.
TEST_F(AircraftChangeTest, AWriteInPlaceIsMadeOnlyOverAWholeBackupAndAFailureSaysWhereItIs) {
  const support::ScratchDir elsewhere(support::ScratchDir::Enter::No, "elsewhere");
  const std::string mission = test::PlayerMission("F16");
  struct Row {
    const char* what;
    std::function<void()> arm;
    std::vector<std::string> box;  // the box's rows from row 11, from column 34
    bool written;                  // the change went over the mission's text
  };
  const Row rows[] = {
      {"the write fails part way",
       [] { dos::FailHostCall(dos::HostCall::Truncate, 1, dos::kGeneralFailure, "ABC.M"); },
       {kFailed, " The file may be damaged: its backup is in VZBACKUP\\"}, true},
      {"the backup is no longer whole",
       [this] {
         // Just before the backup is read again, something cuts it short.
         dos::AtHostCall(dos::HostCall::Open, 1, "/ABC.M", [this] {
           const std::string run = dir.Names("VZBACKUP").at(0);
           dir.Write("VZBACKUP/" + run + "/ABC.M", "cut");
         });
       },
       {" Error processing VZBACKUP\\ABC.M  "}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dir.Clear();
    elsewhere.Clear();
    dir.Write("ABC.M", mission);
    if (!support::MakeHardLink(dir.Path("ABC.M"), elsewhere.Path("abc.m"))) GTEST_SKIP() << "no replace in place here";
    row.arm();
    Run(Choose(kYak141));
    dos::ClearFaults();
    // The box moves left to make room for its second line.
    for (std::size_t i = 0; i < row.box.size(); ++i) {
      EXPECT_TRUE(Shows(11 + static_cast<int>(i), row.box[i])) << row.box[i];
    }
    EXPECT_EQ(dir.Read("ABC.M") != mission, row.written);
    EXPECT_EQ(elsewhere.Read("abc.m"), dir.Read("ABC.M"));
    EXPECT_FALSE(dir.Exists(kTemp));
  }
}

}  // namespace
}  // namespace missions
