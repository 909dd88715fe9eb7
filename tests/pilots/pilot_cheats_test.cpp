#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "platform/dos/mouse.h"
#include "support/attributes.h"
#include "support/headless_run.h"
#include "support/keys.h"
#include "tests/pilots/pilot_fixture.h"

namespace pilots {
namespace {

using support::HeadlessRun;
using support::kMarker;
using test::Pilot;
namespace key = support::key;

// Screen places of the pilot list, the action box and the mission box.
constexpr int kListFirstRow = 8;
constexpr int kListTextColumn = 14;  // column 1 of a roster line stands one further right
constexpr int kActionFirstRow = 15;
constexpr int kMissionFirstRow = 6;

class PilotCheatsTest : public ::testing::Test {
 protected:
  // A run with -I, main-menu line 1 chosen, then these keys.
  HeadlessRun& Run(std::initializer_list<dos::ScriptKey> keys) {
    run_ = std::make_unique<HeadlessRun>(std::vector<std::string>{kMarker, "/I"});
    run_->Keys({key::Enter});
    run_->Keys(keys);
    exitCode_ = run_->Go();
    return *run_;
  }
  // A roster line as the list shows it on row r of the picker.
  std::string ListRow(int r) const { return run_->Cells(kListFirstRow + r - 1, kListTextColumn + 1, kListTextColumn + 49); }
  std::uint8_t ActionAttr(int line) const { return run_->Attr(34, kActionFirstRow + line - 1); }
  void ExpectOnlyByteChanged(const Pilot& before, std::size_t offset, char value) const {
    std::string expected = test::PilotBytes(before);
    if (offset < expected.size()) expected[offset] = value;
    EXPECT_EQ(dir.Read(support::PilotFileName(test::File(before))), expected);
  }

  support::ScratchDir dir;
  std::unique_ptr<HeadlessRun> run_;
  int exitCode_ = 0;
};

using support::attr::kGreyed;
using support::attr::kHighlighted;
using support::attr::kSelectable;

struct OfferCase {
  const char* what;
  Pilot pilot;
  std::uint8_t lines[4];
};

TEST_F(PilotCheatsTest, ActionLinesOfferedByThePilotsState) {
  const OfferCase cases[] = {
      {"no mission", {.status = 0}, {kGreyed, kGreyed, kGreyed, kHighlighted}},
      {"no mission, failures", {.status = 0, .failures = 2}, {kGreyed, kGreyed, kHighlighted, kSelectable}},
      {"alive", {.status = 1}, {kHighlighted, kGreyed, kGreyed, kSelectable}},
      {"alive, failures", {.status = 1, .failures = 1}, {kHighlighted, kGreyed, kSelectable, kSelectable}},
      {"killed, failures", {.status = 3, .failures = 4}, {kGreyed, kHighlighted, kGreyed, kSelectable}},
      {"missing", {.status = 2}, {kGreyed, kHighlighted, kGreyed, kSelectable}},
      {"campaign code of a hyphen", {.campaign = "-AB"}, {kGreyed, kGreyed, kGreyed, kHighlighted}},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::WritePilot(dir, c.pilot);
    Run({key::Enter});
    for (int line = 1; line <= 4; ++line) EXPECT_EQ(ActionAttr(line), c.lines[line - 1]) << "line " << line;
  }
}

TEST_F(PilotCheatsTest, ActionBoxNamesThePilotAndPutsTheTriangleAtItsEdge) {
  test::WritePilot(dir, {.name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123"});
  Run({key::Enter});
  // The title shows the first 23 characters of the name; the box is 13 + 23 wide.
  EXPECT_EQ(run_->Cells(13, 33, 69), "  Cheat pilot ABCDEFGHIJKLMNOPQRSTUVW");
  EXPECT_EQ(run_->Cells(15, 34, 69), " Select any mission" + std::string(16, ' ') + "\x10");
  EXPECT_EQ(ListRow(1).substr(5, 24), "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(PilotCheatsTest, ReviveWritesOneByteAndUpdatesTheList) {
  const Pilot killed{.id = "007", .status = 3, .failures = 2};
  test::WritePilot(dir, killed);
  HeadlessRun& run = Run({key::Enter, key::Enter});
  EXPECT_EQ(run.Cells(11, 24, 53), "   Your pilot is back alive   ");  // the message at column 24
  test::WritePilot(dir, killed);
  Run({key::Enter, key::Enter, key::Enter});
  ExpectOnlyByteChanged(killed, 3500, '\x01');
  EXPECT_EQ(ListRow(1).substr(40, 9), "-       2");
  // Now alive with failures: the mission choice and the reset are offered.
  Run({key::Enter});
  EXPECT_EQ(ActionAttr(1), kHighlighted);
  EXPECT_EQ(ActionAttr(3), kSelectable);
}

TEST_F(PilotCheatsTest, ResetFailuresWritesZeroAtItsOffset) {
  const Pilot pilot{.failures = 12};
  test::WritePilot(dir, pilot);
  Run({key::Enter, key::Down, key::Enter, key::Enter, key::Esc, key::Esc});
  EXPECT_EQ(exitCode_, 0);
  ExpectOnlyByteChanged(pilot, 8072, '\0');
  EXPECT_EQ(dir.Read("VAZIZIR.DAT").substr(0, 4), "\x03" "001");
}

struct CampaignCase {
  std::string campaign;
  std::string first;
  std::string last;
};

TEST_F(PilotCheatsTest, MissionBoxListsThePilotsCampaignFromItsMission) {
  const CampaignCase cases[] = {
      {"KYR", " 1. S.O.S.", "35. FANGS OUT"},
      {"EGY", " 1. HOURGLASS", "40. HOMECOMING"},
      {"RUS", " 1. TROUBLESHOOTER", "40. LAST TANGO"},
      {"kyr", " 1. Yeltsin", "50. Sierra Hotel"},
  };
  for (const CampaignCase& c : cases) {
    SCOPED_TRACE(c.campaign);
    test::WritePilot(dir, {.campaign = c.campaign, .mission = 2});
    Run({key::Enter, key::Enter});
    EXPECT_EQ(run_->Cells(kMissionFirstRow, 33, 32 + static_cast<int>(c.first.size())), c.first);
    EXPECT_EQ(run_->Attr(33, kMissionFirstRow + 2), kHighlighted);  // on the pilot's mission 3
    Run({key::Enter, key::Enter, key::End});
    EXPECT_EQ(run_->Cells(kMissionFirstRow + 14, 33, 32 + static_cast<int>(c.last.size())), c.last);
  }
}

TEST_F(PilotCheatsTest, ChoosingAMissionWritesItsIndex) {
  const Pilot pilot{.campaign = "EGY", .mission = 5};
  test::WritePilot(dir, pilot);
  Run({key::Enter, key::Enter, key::Home, key::Enter, key::Enter});
  ExpectOnlyByteChanged(pilot, 3503, '\0');
  EXPECT_EQ(ListRow(1).substr(31, 6), "EGY 01");
}

TEST_F(PilotCheatsTest, EscGoesBackOneLevelAndWritesNothing) {
  const Pilot pilot{.campaign = "KYR", .mission = 5};
  test::WritePilot(dir, pilot);
  Run({key::Enter, key::Enter, key::Esc});  // Esc in the mission box: the action box again
  EXPECT_EQ(ActionAttr(1), kHighlighted);
  Run({key::Enter, key::Esc});  // Esc in the action box: the picker
  EXPECT_EQ(run_->Attr(kListTextColumn, kListFirstRow), kHighlighted);
  EXPECT_EQ(run_->Attr(34, kActionFirstRow), 0x01);
  Run({key::Esc});  // Esc in the picker: the main menu on line 1
  EXPECT_EQ(run_->Attr(5, 5), kHighlighted);
  EXPECT_EQ(dir.Read("PLT001.P"), test::PilotBytes(pilot));
}

TEST_F(PilotCheatsTest, DeletingAsksFirstAndKeepsThePickerNearby) {
  const auto writeThree = [this] {
    for (const char* id : {"001", "002", "003"}) test::WritePilot(dir, {.id = id, .name = std::string("P") + id});
  };
  writeThree();
  Run({key::Down, key::Enter, key::End, key::Enter, key::Char('n')});  // declined
  EXPECT_TRUE(dir.Exists("PLT002.P"));
  EXPECT_EQ(run_->Attr(kListTextColumn, kListFirstRow + 1), kHighlighted);

  Run({key::Down, key::Enter, key::End, key::Enter, key::Char('y')});
  EXPECT_EQ(run_->Cells(11, 26, 53), "    Pilot \"P002\" deleted    ");
  writeThree();
  Run({key::Down, key::Enter, key::End, key::Enter, key::Char('y'), key::Enter});
  EXPECT_FALSE(dir.Exists("PLT002.P"));
  EXPECT_EQ(ListRow(1).substr(0, 3), "001");
  EXPECT_EQ(ListRow(2).substr(0, 3), "003");
  EXPECT_EQ(run_->Attr(kListTextColumn, kListFirstRow + 1), kHighlighted);  // on the pilot that followed

  writeThree();
  std::remove("PLT002.P");
  Run({key::Down, key::Enter, key::End, key::Enter, key::Char('Y'), key::Enter});  // the last one
  EXPECT_FALSE(dir.Exists("PLT003.P"));
  EXPECT_EQ(run_->Attr(kListTextColumn, kListFirstRow), kHighlighted);  // on the pilot before it
}

dos::ScriptKey Click(int column, int row, dos::MouseButton button = dos::MouseButton::kLeft) {
  return key::Mouse(button, column, row);
}

TEST_F(PilotCheatsTest, TheMouseDoesWhatTheKeysDoButCannotConfirmADeletion) {
  const Pilot killed{.id = "007", .status = 3};
  test::WritePilot(dir, killed);
  // The pilot, Undead pilot, and the report closed with a click.
  Run({Click(20, kListFirstRow), Click(34, kActionFirstRow + 1), Click(40, 11)});
  EXPECT_EQ(exitCode_, support::kStillWaiting);
  ExpectOnlyByteChanged(killed, 3500, '\x01');
  EXPECT_EQ(run_->Attr(kListTextColumn, kListFirstRow), kHighlighted);

  const Pilot pilot{};
  test::WritePilot(dir, pilot);
  // Delete pilot ..., then clicks, the wheel and the middle button on the confirmation.
  Run({Click(20, kListFirstRow), Click(34, kActionFirstRow + 3), Click(30, 14),
       Click(30, 17, dos::MouseButton::kWheelDown), Click(30, 17, dos::MouseButton::kMiddle), Click(30, 16)});
  EXPECT_EQ(exitCode_, support::kStillWaiting);
  EXPECT_EQ(run_->Cells(17, 19, 36), "Press Y to confirm");
  EXPECT_EQ(dir.Read("PLT001.P"), test::PilotBytes(pilot));
  // A right click cancels, as Esc does, and leaves the pilot in the list.
  Run({Click(20, kListFirstRow), Click(34, kActionFirstRow + 3), Click(30, 14, dos::MouseButton::kRight)});
  EXPECT_EQ(run_->Attr(kListTextColumn, kListFirstRow), kHighlighted);
  EXPECT_EQ(dir.Read("PLT001.P"), test::PilotBytes(pilot));
  // Back out with right clicks: the list, then the main menu, then the end.
  Run({Click(20, kListFirstRow), Click(1, 1, dos::MouseButton::kRight), Click(1, 1, dos::MouseButton::kRight),
       Click(1, 1, dos::MouseButton::kRight)});
  EXPECT_EQ(exitCode_, 0);
}

TEST_F(PilotCheatsTest, DeletingTheOnlyPilotEndsWithNoPilotsFound) {
  test::WritePilot(dir, {});
  Run({key::Enter, key::End, key::Enter, key::Char('y'), key::Enter});
  EXPECT_EQ(run_->Cells(11, 30, 50), "   No pilots found   ");
  test::WritePilot(dir, {});
  Run({key::Enter, key::End, key::Enter, key::Char('y'), key::Enter, key::Enter});
  EXPECT_EQ(run_->Attr(5, 5), kHighlighted);  // back in the main menu
}

// A file that turns read-only after the scan cannot be erased; the erase failing is how the
// deletion meets it, so the fault hook stands in for the change behind the program's back.
TEST_F(PilotCheatsTest, PilotWhoseFileCannotBeErasedStaysAndTheFailureIsShown) {
  const Pilot pilot{};
  test::WritePilot(dir, pilot);
  dos::InjectFault(dos::FileOp::Erase, 1, dos::kAccessDenied);
  Run({key::Enter, key::End, key::Enter, key::Char('y')});
  EXPECT_EQ(run_->Cells(11, 33, 68), "  Disk I/O Error processing PLT001.P");
  EXPECT_EQ(run_->Attr(33, 11), 0x4F);
  dos::ClearFaults();
  dos::InjectFault(dos::FileOp::Erase, 1, dos::kAccessDenied);
  Run({key::Enter, key::End, key::Enter, key::Char('y'), key::Enter});
  dos::ClearFaults();
  EXPECT_EQ(dir.Read("PLT001.P"), test::PilotBytes(pilot));
  EXPECT_EQ(ListRow(1).substr(0, 13), "001  Maverick");
}

TEST_F(PilotCheatsTest, PatchOnAFileGoneSinceTheScanShowsTheDiskError) {
  test::WritePilot(dir, {.status = 4});
  // The scan's open is the first; the patch's the second.
  dos::InjectFault(dos::FileOp::Open, 2, dos::kFileNotFound, "PLT001");
  Run({key::Enter, key::Enter});
  EXPECT_EQ(run_->Cells(11, 33, 68), "  Disk I/O Error processing PLT001.P");
  dos::ClearFaults();
  dos::InjectFault(dos::FileOp::Open, 2, dos::kFileNotFound, "PLT001");
  Run({key::Enter, key::Enter, key::Enter});
  dos::ClearFaults();
  EXPECT_EQ(ListRow(1).substr(40, 6), "busted");  // the line is left as it was
  EXPECT_EQ(run_->Attr(kListTextColumn, kListFirstRow), kHighlighted);
}

// A pilot whose file is read-only, as a copy from a CD gives it, is listed, and every cheat of it
// shows the disk error box, changes nothing and keeps no backup of a change that did not happen.
TEST_F(PilotCheatsTest, AReadOnlyPilotIsListedAndEveryCheatOfItShowsTheDiskError) {
  const Pilot pilot{.status = 3, .failures = 2};
  const auto cheat = [&](const char* what, std::initializer_list<dos::ScriptKey> keys) {
    SCOPED_TRACE(what);
    dir.Clear();
    test::WritePilot(dir, pilot);
    dir.MakeReadOnly("PLT001.P");
    Run(keys);
    EXPECT_EQ(run_->Cells(11, 33, 68), "  Disk I/O Error processing PLT001.P");
    EXPECT_EQ(dir.Read("PLT001.P"), test::PilotBytes(pilot));
    EXPECT_FALSE(dir.Exists("VZBACKUP"));
  };
  // The pilot, then the action: " Undead pilot" is where the highlight starts.
  cheat("revive", {key::Enter, key::Enter});
  cheat("delete", {key::Enter, key::End, key::Enter, key::Char('y')});
}

TEST_F(PilotCheatsTest, APilotHeldByAnotherProgramIsSaidToBeInUse) {
  test::WritePilot(dir, {.status = 4});
  // The scan's open is the first; the patch's the second.
  dos::InjectFault(dos::FileOp::Open, 2, dos::kLockViolation, "PLT001");
  Run({key::Enter, key::Enter});
  dos::ClearFaults();
  EXPECT_NE(run_->Row(11).find(" Disk I/O Error processing PLT001.P"), std::string::npos) << run_->Row(11);
  EXPECT_NE(run_->Row(12).find(" The file is in use by another program: close it there first. "), std::string::npos)
      << run_->Row(12);
}

TEST_F(PilotCheatsTest, FailedWriteChangesNothing) {
  const Pilot pilot{.status = 3};
  test::WritePilot(dir, pilot);
  dos::InjectFault(dos::FileOp::Write, 1, dos::kDiskWriteError, "PLT001");
  Run({key::Enter, key::Enter, key::Enter});
  dos::ClearFaults();
  EXPECT_EQ(dir.Read("PLT001.P"), test::PilotBytes(pilot));
  EXPECT_EQ(ListRow(1).substr(40, 3), "KIA");
}

}  // namespace
}  // namespace pilots
