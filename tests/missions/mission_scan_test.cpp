#include "missions/mission_scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/run_state.h"
#include "platform/dos/headless.h"
#include "platform/dos/mouse.h"
#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "support/headless_run.h"
#include "support/host_probe.h"
#include "tests/missions/mission_fixture.h"
#include "tests/support/screen_fixture.h"
#include "ui/run_state.h"

namespace missions {
namespace {

using namespace std::string_literals;
using test::DosText;
namespace key = support::key;

class MissionScanTest : public test::ScreenFixture {
 protected:
  MissionScanTest() { dos::ResetFiles(); }
  ~MissionScanTest() override { dos::ResetFiles(); }

  static int Scan() { return support::RunRoutine(ScanMissions); }
  static std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    for (int i = 1; i <= catalogue::EntryCount; ++i)
      entries.push_back(catalogue::EntryList[static_cast<std::size_t>(i)]);
    return entries;
  }

  support::ScratchDir dir;
};

// The player flies an F16: "F-16     Falcon" shows as its first 8 characters.
const std::string kMission = DosText({"TEXTFORMAT", "  TYPE F16.PT", "  CONTROLLER 128"});
const std::string kF16Entry = "ABC       F-16      ";

struct ScanCase {
  const char* what;
  std::string mission;
  std::optional<std::string> briefing;
  std::string entry;  // empty: not listed
  std::string name = "ABC.M";
};

TEST_F(MissionScanTest, EntryOfEachMissionFile) {
  const std::string x300(300, 'x');
  const ScanCase cases[] = {
      // Which files are listed.
      {"marker after empty lines", "\r\n\r\n" + kMission, {}, kF16Entry},
      {"a line of spaces is not empty", "   \r\n" + kMission, {}, ""},
      {"only empty lines", "\r\n\r\n\r\n", {}, ""},
      {"no bytes at all", "", {}, ""},
      {"no marker", DosText({"  TYPE F16.PT", "  CONTROLLER 128"}), {}, ""},
      {"marker not on the first non-empty line", "OBJECT 1\r\n" + kMission, {}, ""},
      {"marker within a line, mixed case", "; TextFormat 2\r\n  TYPE F16.PT\r\nCONTROLLER 128\r\n", {}, kF16Entry},
      {"the quick mission", kMission, {}, "", "$QUICK.M"},
      {"the quick mission, as the search names a lower-case file", kMission, {}, "", "$quick.m"},
      {"a lower-case file name", kMission, {}, kF16Entry, "abc.m"},
      {"a name of eight characters", kMission, {}, "ABCDEFGH  F-16      ", "ABCDEFGH.M"},
      // The player's aircraft.
      {"no player line", DosText({"TEXTFORMAT", "TYPE F16.PT"}), {}, "ABC       ?         "},
      {"known code", DosText({"TEXTFORMAT", "TYPE F18.PT", "CONTROLLER 128"}), {}, "ABC       F/A-18    "},
      {"unknown code cut to 10", DosText({"TEXTFORMAT", "TYPE SUPERHORNET2.PT", "CONTROLLER 128"}), {}, "ABC       SUPERHORNE"},
      {"codes compared exactly", DosText({"TEXTFORMAT", "TYPE F1.PT", "CONTROLLER 128"}), {}, "ABC       F1        "},
      {"controller $80", DosText({"TEXTFORMAT", "TYPE F16.PT", "CONTROLLER $80"}), {}, kF16Entry},
      {"player line before any type line", DosText({"TEXTFORMAT", "CONTROLLER 128", "TYPE F18.PT", "CONTROLLER 128"}), {},
       "ABC       F/A-18    "},
      {"last type line before the first player line",
       DosText({"TEXTFORMAT", "TYPE F16.PT", "TYPE F18.PT", "CONTROLLER 128", "TYPE A6.PT", "CONTROLLER 128"}), {},
       "ABC       F/A-18    "},
      {"a line with both is only a player line", DosText({"TEXTFORMAT", "TYPE F16.PT", "TYPE F18.PT CONTROLLER 128"}),
       {}, kF16Entry},
      {"type text after one more character, .PT removed, trimmed",
       DosText({"TEXTFORMAT", "  type=  f1.pt6.PT  ", "CONTROLLER 128"}), {}, kF16Entry},
      {"lower-case keywords", DosText({"textformat", "  type f16.pt", "  controller 128"}), {}, kF16Entry},
      // The description from the briefing file.
      {"briefing without section 1", kMission, DosText({".SECTION 2", "Text"}), kF16Entry},
      {"section 1 on the last line", kMission, DosText({"Intro", ".SECTION 1"}), kF16Entry},
      {"section 1 on the last line, no line end", kMission, "Intro\r\n.SECTION 1", kF16Entry},
      {"section 2 at once", kMission, DosText({".SECTION 1", ".SECTION 2", "Later"}), kF16Entry + "-"},
      {"empty middle line", kMission, DosText({".SECTION 1", "First", "", "Third", "Fourth"}),
       kF16Entry + "First /  / Third"},
      {"empty first line", kMission, DosText({".SECTION 1", "", "Second", "Third", "Fourth"}),
       kF16Entry + "Second / Third"},
      {"runs of spaces", kMission, DosText({".SECTION 1", "   Runs   of    spaces  ", ".SECTION 2"}),
       kF16Entry + "Runs of spaces"},
      {"only spaces", kMission, DosText({".SECTION 1", "     ", ".SECTION 2"}), kF16Entry + "-"},
      {"lower-case keywords, letter case kept", kMission,
       DosText({"Intro", "see .section 1 here", "Mixed Case", ".section 2", "Later"}), kF16Entry + "Mixed Case"},
      {"end of the file before three lines", kMission, ".SECTION 1\r\nOnly line", kF16Entry + "Only line"},
      {"a line cut at 80 before its spaces fold", kMission, DosText({".SECTION 1", "a" + std::string(90, ' ') + "b"}),
       kF16Entry + "a"},
      {"entry cut at 80", kMission, DosText({".SECTION 1", std::string(50, 'x'), std::string(50, 'y')}),
       kF16Entry + std::string(50, 'x') + " / " + std::string(7, 'y')},
      // Lines the game would not write.
      {"a long line is cut at 255 and its rest skipped",
       DosText({"TEXTFORMAT", "TYPE F16.PT", x300 + "TYPE F18.PT", "CONTROLLER 128"}), {}, kF16Entry},
      {"marker beyond column 255", DosText({x300 + "TEXTFORMAT", "TYPE F16.PT", "CONTROLLER 128"}), {}, ""},
      {"binary bytes, lone CR and LF, no final line end",
       "TEXTFORMAT\n\x00\xff\x80\r  TYPE F16.PT\r\n\x01\x02 CONTROLLER 128"s, "\x00.SECTION 1\n\x01\xb0\r"s + x300,
       kF16Entry + "\x01\xb0 / " + std::string(55, 'x')},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Clear();
    dir.Write(c.name, c.mission);
    if (c.briefing) dir.Write(c.name + "T", *c.briefing);
    ASSERT_EQ(Scan(), support::kReturned);
    EXPECT_EQ(Entries(), c.entry.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.entry});
  }
}

TEST_F(MissionScanTest, AtMostTwoHundredMissionsAndFilesNotListedTakeNoPlace) {
  for (int i = 0; i < 10; ++i) dir.Write("A" + std::to_string(i) + ".M", "No marker\r\n");
  for (int i = 0; i < 250; ++i) dir.Write("M" + std::to_string(1000 + i) + ".M", kMission);
  dir.Write("M1000.MX", kMission);
  dir.MakeDir("M0999.M");
  ASSERT_EQ(Scan(), support::kReturned);
  ASSERT_EQ(catalogue::EntryCount, 200);
  for (int i = 1; i <= 200; ++i) {
    EXPECT_EQ(catalogue::EntryList[static_cast<std::size_t>(i)], "M" + std::to_string(999 + i) + "     F-16      ")
        << i;
  }
  EXPECT_EQ(ui::DialogRef, nullptr);  // the wait box is gone
}

// Under a briefing's name: a directory, and where the host has them a FIFO, which an open for
// reading would wait on for ever, and a link to a device. Each counts as no briefing, and the
// scan goes on.
TEST_F(MissionScanTest, ABriefingThatIsNoFileCountsAsNone) {
  for (const char* name : {"FIFO.M", "DEV.M", "DIR.M"}) dir.Write(name, kMission);
  dir.MakeDir("DIR.MT");
  // Where they cannot be made, FIFO.M and DEV.M are missions without a briefing.
  static_cast<void>(support::MakeOddKinds(dir.Path("FIFO.MT"), dir.Path("DEV.MT")));
  support::EndHangsAfter(10);  // a hang ends the run within seconds
  const int scanned = Scan();
  support::EndHangsAfter(0);
  ASSERT_EQ(scanned, support::kReturned);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"DEV       F-16      ", "DIR       F-16      ", "FIFO      F-16      "}));
}

TEST_F(MissionScanTest, StartsOnTheEntryThatLastMissionNames) {
  for (const char* name : {"CHARLIE.M", "ALPHA.M", "BRAVO.M"}) dir.Write(name, kMission);
  const std::pair<std::string, int> starts[] = {
      {"BRAVO   ", 2}, {"CHARLIE ", 3}, {"*", 1}, {"BRAVO", 1}, {"bravo   ", 1},
  };
  for (const auto& [last, entry] : starts) {
    SCOPED_TRACE(last);
    session::Settings.LastMission = last;
    ASSERT_EQ(Scan(), support::kReturned);
    EXPECT_EQ(catalogue::CurrentEntry, entry);
  }
  EXPECT_EQ(catalogue::EntryList[1].substr(0, 10), "ALPHA     ");
}

const std::string kBriefing = DosText({".SECTION 1", "Text", ".SECTION 2", "Later"});

struct FaultCase {
  const char* what;
  test::FileFault fault;
  std::string report;  // empty: the scan goes on and lists the mission as entry
  std::string entry = kF16Entry + "Text";
  std::optional<std::string> briefing = kBriefing;
};

// The briefing's name holds the mission's, so a fault for the mission file counts the briefing's
// operations too; the mission is read up to its player line (7 lines) and no further.
TEST_F(MissionScanTest, MissionFileThatCannotBeReadStopsTheProgram) {
  const FaultCase cases[] = {
      {"open", {dos::FileOp::Open, 1, "ABC.M", dos::kAccessDenied}, "Runtime error 5: access denied (ABC.M)\n"},
      {"marker read", {dos::FileOp::ReadLine, 1, "ABC.M", dos::kDiskReadError},
       "Runtime error 100: disk read error (ABC.M)\n"},
      {"player read", {dos::FileOp::ReadLine, 7, "ABC.M", dos::kDiskReadError},
       "Runtime error 100: disk read error (ABC.M)\n"},
      {"close", {dos::FileOp::Close, 1, "ABC.M", dos::kInvalidHandle}, "Runtime error 6: invalid handle (ABC.M)\n"},
      {"briefing read", {dos::FileOp::ReadLine, 2, "ABC.MT", dos::kDiskReadError},
       "Runtime error 100: disk read error (ABC.MT)\n"},
      {"nothing read after the player line", {dos::FileOp::ReadLine, 8, "ABC.M", dos::kDiskReadError}, "", kF16Entry,
       {}},
      {"nothing read after section 2", {dos::FileOp::ReadLine, 4, "ABC.MT", dos::kDiskReadError}, ""},
      {"no fourth line read", {dos::FileOp::ReadLine, 5, "ABC.MT", dos::kDiskReadError}, "", kF16Entry + "A / B / C",
       DosText({".SECTION 1", "A", "B", "C", "D"})},
      {"briefing that does not open counts as none", {dos::FileOp::Open, 1, "ABC.MT", dos::kAccessDenied}, "",
       kF16Entry},
      {"briefing close error discarded", {dos::FileOp::Close, 1, "ABC.MT", dos::kInvalidHandle}, ""},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Clear();
    dir.Write("ABC.M", test::PlayerMission("F16"));
    if (c.briefing) dir.Write("ABC.MT", *c.briefing);
    console.standardError.clear();
    test::ArmOnly(c.fault);
    if (c.report.empty()) {
      ASSERT_EQ(Scan(), support::kReturned);
      EXPECT_EQ(Entries(), std::vector<std::string>{c.entry});
    } else {
      EXPECT_EQ(Scan(), dos::DosNumber(c.fault.error));
      EXPECT_EQ(console.standardError, c.report);
    }
  }
}

// The list loop around the scan, in whole runs.
class MissionListTest : public test::EditorRunTest {};

TEST_F(MissionListTest, NoListedMissionShowsNoMissionsFoundAndGoesBack) {
  dir.Write("$QUICK.M", kMission);
  dir.Write("PLAIN.M", "No marker\r\n");
  Run({});
  EXPECT_EQ(exitCode_, support::kStillWaiting);
  EXPECT_TRUE(Shows(11, "  No missions found  "));
  Run({key::Enter});
  EXPECT_EQ(run_->Attr(5, 6), test::kHighlighted);  // the main menu, on line 2
}

TEST_F(MissionListTest, ListShowsTheEntriesAndComesBackOnTheLastMission) {
  dir.Write("ALPHA.M", kMission);
  dir.Write("BRAVO.M", kMission);
  dir.Write("BRAVO.MT", DosText({".SECTION 1", std::string(70, 'd')}));
  Run({});
  EXPECT_EQ(ListRow(1), "ALPHA     F-16" + std::string(53, ' '));
  EXPECT_EQ(ListRow(2), "BRAVO     F-16      " + std::string(47, 'd'));
  EXPECT_EQ(HighlightedListRow(), 1);
  // Left with Esc on BRAVO and the program ended: the next run, whose main menu stands on line 2
  // now, starts there.
  Run({key::Down, key::Esc, key::Esc});
  EXPECT_EQ(exitCode_, 0);
  RunFromMenu({key::Enter});
  EXPECT_EQ(HighlightedListRow(), 2);
}

TEST_F(MissionListTest, AClickOpensAMissionAndF1ThereNamesTheEditor) {
  dir.Write("ALPHA.M", kMission);
  dir.Write("BRAVO.M", kMission);
  // Row 2 of the list stands on screen row 9.
  Run({key::Mouse(dos::MouseButton::kLeft, 10, 9)});
  EXPECT_EQ(ModifyLine(4, 13), " Edit mission");
  EXPECT_EQ(session::Settings.LastMission, "BRAVO   ");
  Run({key::Mouse(dos::MouseButton::kLeft, 10, 9), key::F1});
  bool named = false;
  for (int row = 1; row <= 25; ++row) named = named || Shows(row, "VISUAL, EDITOR");
  EXPECT_TRUE(named);
  // The wheel and a right click: the list on BRAVO, then the main menu.
  Run({key::Mouse(dos::MouseButton::kWheelDown, 40, 12)});
  EXPECT_EQ(HighlightedListRow(), 2);
  Run({key::Mouse(dos::MouseButton::kRight, 10, 9)});
  EXPECT_EQ(run_->Attr(5, 6), test::kHighlighted);
}

}  // namespace
}  // namespace missions
