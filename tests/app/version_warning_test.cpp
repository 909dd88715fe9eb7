#include <gtest/gtest.h>

#include "tests/app/app_fixture.h"

namespace test {
namespace {

bool WarningShown(const HeadlessRun& run) {
  return run.Cells(6, 5, 75).find("This utility is made for Stratospheric Strike Wings, v1.0xx") != std::string::npos;
}

struct ProbeCase {
  const char* name;
  std::string exe;  // empty: no QX.EXE
  bool warning;
  bool probePause;
};

TEST_F(AppTest, VersionProbe) {
  const ProbeCase cases[] = {
      {"no executable", "", true, false},
      {"the release", support::GameExe(), false, true},
      {"other letter case", support::GameExe("Stratospheric Strike Wings, v1.0"), true, true},
      {"one byte short", support::GameExe(support::kReleaseVersion.substr(0, 31)), true, false},
      {"text beyond the window", support::GameExe(" " + support::kReleaseVersion), true, true},
  };
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove("QX.EXE");
    if (!c.exe.empty()) dir.Write("QX.EXE", c.exe);
    HeadlessRun run;
    EXPECT_EQ(run.Go(), support::kStillWaiting);
    EXPECT_EQ(WarningShown(run), c.warning);
    EXPECT_EQ(HighlightedMenuLine(run) == 1, !c.warning);
    const std::vector<int> pauses = c.probePause ? std::vector<int>{100, 100} : std::vector<int>{100};
    EXPECT_EQ(run.console.pauses, pauses);
  }
}

// A copy from a CD is read-only throughout: the probe reads the game's executable all the same.
TEST_F(AppTest, AReadOnlyExecutableOfTheReleaseShowsNoWarning) {
  dir.Write("QX.EXE", support::GameExe());
  dir.MakeReadOnly("QX.EXE");
  HeadlessRun run;
  run.Go();
  EXPECT_FALSE(WarningShown(run));
  EXPECT_EQ(run.console.pauses, (std::vector<int>{100, 100}));
}

TEST_F(AppTest, OptionSkipsTheProbeInAnyPositionAfterTheFirst) {
  const std::vector<std::string> skipping[] = {
      {kMarker, "/I"}, {kMarker, "-i"}, {kMarker, "x", "/i"}, {kMarker, "DVQ", "y", "-I"}};
  for (const auto& arguments : skipping) {
    HeadlessRun run(arguments);
    run.Go();
    EXPECT_FALSE(WarningShown(run));
    EXPECT_EQ(run.console.pauses, std::vector<int>{100});
  }
}

TEST_F(AppTest, WarningBoxLayout) {
  HeadlessRun run;
  run.Go();
  // Frame columns 4..75, rows 5..15; the nine lines centred in 68 columns on rows 6..14.
  EXPECT_EQ(run.Cells(5, 4, 75), " " + std::string(70, '\xC4') + " ");
  EXPECT_EQ(run.Cells(12, 5, 74),
            " You can bypass this message by starting this program with VAZIZIR -I ");
  EXPECT_EQ(run.Cells(14, 5, 74), std::string(14, ' ') + "Press Enter to continue or Esc to quit ..." +
                                      std::string(14, ' '));
  EXPECT_EQ(run.Attr(10, 6), 0x4F);
  EXPECT_EQ(run.Attr(10, 7), 0x40);  // line 2, empty, carries the highlight
  EXPECT_EQ(run.Attr(3, 10), 0x00);  // shadow column
}

TEST_F(AppTest, WarningGoesOnWithEnterSpaceOrRight) {
  const dos::ScriptKey goOn[] = {key::Enter, key::Space, key::Right};
  for (const dos::ScriptKey& k : goOn) {
    HeadlessRun run;
    run.Keys({key::Down, key::Char('x'), k});
    EXPECT_EQ(run.Go(), support::kStillWaiting);
    EXPECT_FALSE(WarningShown(run));
    EXPECT_EQ(HighlightedMenuLine(run), 1);
  }
}

TEST_F(AppTest, EscAtTheWarningEndsTheRunWithTheRecordUnchanged) {
  dir.Write("VAZIZIR.DAT", SettingsBytes("012", "MIS", 2, true));
  HeadlessRun run;
  run.Keys({key::Esc});
  EXPECT_EQ(run.Go(), 0);
  EXPECT_EQ(dir.Read("VAZIZIR.DAT"), SettingsBytes("012", "MIS", 2, true));
  EXPECT_EQ(run.Cells(1, 1, 44), "Stratospheric Strike Wings Utility v0.9 BETA");  // the farewell screen
  EXPECT_EQ(run.console.pauses.back(), 200);
}

}  // namespace
}  // namespace test
