#include <gtest/gtest.h>

#include <algorithm>

#include "support/environment.h"
#include "support/host_probe.h"
#include "support/scratch_dir.h"
#include "tests/app/app_fixture.h"

namespace test {
namespace {

const std::string kPlayFile = "@ECHO OFF\r\nCALL KYR.BAT\r\n";
const std::string kReadmeFile =
    "@ECHO OFF\r\nATTRIB +R VAZIZIR.TXT\r\nCALL EDIT VAZIZIR.TXT\r\nATTRIB -R VAZIZIR.TXT\r\n";
const std::string kMission = "TEXTFORMAT\r\nTYPE F16.PT\r\nCONTROLLER 128\r\n";

int Dissolves(const HeadlessRun& run) {
  return static_cast<int>(std::count(run.console.pauses.begin(), run.console.pauses.end(), 1));
}

struct MenuHandOff {
  const char* what;
  std::vector<dos::ScriptKey> keys;
  std::string file;
  int line;
};

TEST_F(AppTest, PlayAndReadmeWriteTheHandOffAndEndWith200) {
  const MenuHandOff cases[] = {
      {"play", {key::Down, key::Down, key::Enter}, kPlayFile, 4},
      {"readme", {key::End, key::Up, key::Enter}, kReadmeFile, 6},
  };
  for (const MenuHandOff& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("VAZIZIR.DAT", SettingsBytes("012", "ABC", 1, false));
    HeadlessRun run({kMarker, "/I"});
    for (const dos::ScriptKey& k : c.keys) run.Keys({k});
    EXPECT_EQ(run.Go(), 200);
    EXPECT_EQ(dir.Read("VAZIZIR0.BAT"), c.file);
    EXPECT_EQ(dir.Read("VAZIZIR0.BAT").size(), c.file == kPlayFile ? 25u : 80u);
    EXPECT_EQ(dir.Read("VAZIZIR.DAT"), SettingsBytes("012", "ABC", c.line, false));
    // No farewell: the screen left empty, light grey, the cursor on; the menu went at once.
    EXPECT_EQ(run.Row(1), std::string(80, ' '));
    EXPECT_EQ(run.Attr(1, 1), 0x07);
    EXPECT_FALSE(run.console.shownVideo.cursorHidden);
    EXPECT_FALSE(run.console.shownVideo.blinkOff);
    EXPECT_EQ(Dissolves(run), 0);
    EXPECT_EQ(run.console.pauses.back(), 200);
  }
}

// A game directory made elsewhere may hold a link under the name of a file of the program's,
// or of its work file; the settings and the hand-off never go through it, and what it leads to
// stays as it was. A link under the file's own name is read as no settings, and replaced.
TEST_F(AppTest, TheSettingsAndTheHandOffNeverGoThroughALinkAtTheirNames) {
  const support::ScratchDir outside(support::ScratchDir::Enter::No, "outside");
  for (const char* work : {"VAZIZIR.D~~", "VAZIZIR0.B~~", "VAZIZIR.DAT", "VAZIZIR0.BAT"}) {
    SCOPED_TRACE(work);
    dir.Clear();
    outside.Write("victim", SettingsBytes("042", "LINKED", 6, true));
    if (!support::MakeSymbolicLink(outside.Path("victim"), dir.Path(work))) GTEST_SKIP() << "no links on this host";
    HeadlessRun run({kMarker, "/I"});
    run.Keys({key::Down, key::Down, key::Enter});
    EXPECT_EQ(run.Go(), 200);
    EXPECT_EQ(dir.Read("VAZIZIR0.BAT"), kPlayFile);
    EXPECT_EQ(dir.Read("VAZIZIR.DAT"), SettingsBytes("---", "*", 4, false));
    EXPECT_EQ(outside.Read("victim"), SettingsBytes("042", "LINKED", 6, true));
  }
}

TEST_F(AppTest, RestartAfterPlayWaitsOnThePlayLineAndPlaysAgainOnlyWhenChosen) {
  HeadlessRun first({kMarker, "/I"});
  first.Keys({key::Down, key::Down, key::Enter});
  ASSERT_EQ(first.Go(), 200);
  std::remove("VAZIZIR0.BAT");
  HeadlessRun again({kMarker, "/I"});
  EXPECT_EQ(again.Go(), support::kStillWaiting);
  EXPECT_EQ(HighlightedMenuLine(again), 4);
  EXPECT_FALSE(dir.Exists("VAZIZIR0.BAT"));
  HeadlessRun chosen({kMarker, "/I"});
  chosen.Keys({key::Enter});
  EXPECT_EQ(chosen.Go(), 200);
  EXPECT_EQ(dir.Read("VAZIZIR0.BAT"), kPlayFile);
}

TEST_F(AppTest, HandOffFileThatCannotBeWrittenStopsWithItsErrorNumber) {
  dir.Write("VAZIZIR.DAT", SettingsBytes("012", "ABC", 4, false));
  dir.Write("VAZIZIR0.BAT", "old");
  dir.MakeReadOnly("VAZIZIR0.BAT");
  HeadlessRun run({kMarker, "/I"});
  run.Keys({key::Enter});
  EXPECT_EQ(run.Go(), 5);
  EXPECT_EQ(run.console.standardError, "Runtime error 5: access denied (VAZIZIR0.BAT)\n");
  EXPECT_EQ(dir.Read("VAZIZIR0.BAT"), "old");
  EXPECT_EQ(dir.Read("VAZIZIR.DAT"), SettingsBytes("012", "ABC", 4, false));  // not written
  EXPECT_TRUE(run.console.shownVideo.cursorHidden);                           // no box was closed
}

TEST_F(AppTest, DeveloperModeWithoutItsWorkDirectoryStopsWith3) {
  support::UnsetEnv("VAZIZIR_DRIVE_C");
  HeadlessRun run({kMarker, "DVQ", "/I"});
  run.Keys({key::Down, key::Down, key::Enter});
  EXPECT_EQ(run.Go(), 3);
  EXPECT_EQ(run.console.standardError, "Runtime error 3: path not found (C:\\VORSK\\KYR\\SOURCE\\VAZIZIR0.BAT)\n");
}

class EditorHandOffTest : public AppTest {
 protected:
  void SetUp() override {
    dir.Write("ABC.M", kMission);
    dir.Write("XYZ.M", kMission);
  }
  // To the mission list, Down to XYZ, into its modify box, then these keys.
  int Edit(std::initializer_list<dos::ScriptKey> keys) {
    HeadlessRun run({kMarker, "/I"});
    run.Keys({key::Down, key::Enter, key::Down, key::Enter});
    run.Keys(keys);
    const int code = run.Go();
    dissolves_ = Dissolves(run);
    return code;
  }
  int dissolves_ = 0;
};

TEST_F(EditorHandOffTest, EditMissionAndBriefingNameTheFile) {
  // Lines 1 and 2 selectable, 3 greyed without a briefing: Down Down reaches line 4.
  EXPECT_EQ(Edit({key::Down, key::Down, key::Enter}), 200);
  EXPECT_EQ(dir.Read("VAZIZIR0.BAT"), "@ECHO OFF\r\nCALL EDIT XYZ.M\r\n");
  EXPECT_EQ(dir.Read("VAZIZIR.DAT"), SettingsBytes("---", "XYZ     ", 2, true));
  // The modify box and the mission list dissolve; the main menu goes at once.
  EXPECT_GE(dissolves_, 140);

  dir.Write("XYZ.MT", ".SECTION 1\r\nSome text\r\n.SECTION 2\r\n");
  EXPECT_EQ(Edit({key::Down, key::Enter}), 200);  // line 2 greyed now: Down goes to line 3
  EXPECT_EQ(dir.Read("VAZIZIR0.BAT"), "@ECHO OFF\r\nCALL EDIT XYZ.MT\r\n");
}

TEST_F(EditorHandOffTest, RestartComesBackIntoTheListOnTheEditedMission) {
  ASSERT_EQ(Edit({key::Down, key::Down, key::Enter}), 200);
  HeadlessRun again({kMarker, "/I"});
  EXPECT_EQ(again.Go(), support::kStillWaiting);
  // The mission list, opened without a key, with XYZ (row 2) highlighted.
  EXPECT_EQ(again.Cells(9, 9, 11), "XYZ");
  EXPECT_EQ(again.Attr(9, 9), 0x0F);
  EXPECT_EQ(again.Attr(9, 8), 0x70);
  HeadlessRun leaving({kMarker, "/I"});
  leaving.console.TypeBeforeStart({key::Up});  // Up meets the resume poll
  leaving.Keys({key::Esc, key::Esc});
  EXPECT_EQ(leaving.Go(), 0);
  EXPECT_EQ(dir.Read("VAZIZIR.DAT"), SettingsBytes("---", "XYZ     ", 1, false));
}

}  // namespace
}  // namespace test
