#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/program.h"
#include "catalogue/run_state.h"
#include "session/run_state.h"
#include "support/environment.h"
#include "support/host_probe.h"
#include "tests/app/app_fixture.h"
#include "ui/run_state.h"

namespace test {
namespace {

const std::string kGuardOutput = "\nPlease start VAZIZIR.BAT to run this program.\n\n";
const std::string kGuardNote = "To run this program, start vazizir in the game's directory (see vazizir --help).\n";

// A run in the same process starts as a fresh process does, whatever the run before it left in
// any layer.
TEST(RunStateTest, TheStartOfARunResetsEveryLayer) {
  ui::Run.NextBoxLine = 7;
  ui::Run.LastKey = 27;
  ui::Run.LastMenuLine = 3;
  ui::Run.LeaveMenus = true;
  ui::Run.DialogRef = std::make_unique<ui::Box>();
  ui::Run.VideoRegs.ah = 0x01;
  ui::Run.VideoRegs.ch = 0x20;
  catalogue::Run.EntryList[1] = "003 PAT";
  catalogue::Run.EntryCount = 1;
  catalogue::Run.CurrentEntry = 1;
  catalogue::Run.PickedEntry = 1;
  session::Run.GameDir.clear();
  session::Run.WorkDir.clear();
  session::Run.Settings = {"007", "ALPHA", 4, true};
  session::Run.RunBatchOnExit = true;
  ASSERT_FALSE(ui::Run == ui::RunState{});
  ASSERT_FALSE(catalogue::Run == catalogue::RunState{});
  ASSERT_FALSE(session::Run == session::RunState{});

  app::InitializeProgram();
  EXPECT_TRUE(ui::Run == ui::RunState{});
  EXPECT_TRUE(catalogue::Run == catalogue::RunState{});
  EXPECT_TRUE(session::Run == session::RunState{});
  // The names the layers are read by are the record's fields, not copies of them.
  EXPECT_EQ(&ui::LastKey, &ui::Run.LastKey);
  EXPECT_EQ(&catalogue::EntryList, &catalogue::Run.EntryList);
  EXPECT_EQ(session::GameDir, "C:\\VORSK\\KYR\\");
}

TEST_F(AppTest, LaunchGuardRefusesWithoutTheMarker) {
  const std::vector<std::string> refused[] = {{}, {"\xFF\xFF"}, {"\xFFx"}, {"DVQ", "/I"}, {"x", "\xFF"}};
  dir.Write("VAZIZIR.DAT", SettingsBytes("007", "ALPHA", 4, false));
  for (const auto& arguments : refused) {
    HeadlessRun run(arguments);
    EXPECT_EQ(run.Go(), 0);
    EXPECT_EQ(run.console.standardOutput, kGuardOutput);
    EXPECT_EQ(run.console.standardError, kGuardNote);
    EXPECT_EQ(run.console.frames, 0);  // the screen is never touched
    EXPECT_FALSE(run.console.shownVideo.cursorHidden);
  }
  EXPECT_EQ(dir.Read("VAZIZIR.DAT"), SettingsBytes("007", "ALPHA", 4, false));
  EXPECT_FALSE(dir.Exists("VAZIZIR0.BAT"));
}

TEST_F(AppTest, NotATerminalEndsWithOneLine) {
  HeadlessRun run;
  run.console.isTerminal = false;
  EXPECT_EQ(run.Go(), 1);
  EXPECT_EQ(run.console.standardError, "vazizir: standard input and output must be a terminal\n");
  EXPECT_EQ(run.console.frames, 0);
  EXPECT_FALSE(dir.Exists("VAZIZIR.DAT"));
}

TEST_F(AppTest, TitleScreenBehindTheWarning) {
  HeadlessRun run;
  EXPECT_EQ(run.Go(), support::kStillWaiting);
  EXPECT_TRUE(run.console.shownVideo.blinkOff);
  EXPECT_TRUE(run.console.shownVideo.cursorHidden);
  EXPECT_EQ(run.Row(1), std::string(80, '\xB0'));
  EXPECT_EQ(run.Attr(1, 1), 0x01);
  EXPECT_EQ(run.Attr(80, 25), 0x01);
  EXPECT_EQ(run.Cells(21, 9, 18), "\xB0        S");
  EXPECT_EQ(run.Cells(21, 18, 61), "Stratospheric Strike Wings Utility v0.9 BETA");
  EXPECT_EQ(run.Cells(20, 10, 69), std::string(60, ' '));
  EXPECT_EQ(run.Cells(22, 69, 70), " \xB0");
  EXPECT_EQ(run.Attr(10, 20), 0x10);
  EXPECT_EQ(run.Attr(69, 22), 0x10);
  EXPECT_EQ(run.Attr(70, 22), 0x01);
  // The 100 ms pause after the title, and none for the probe of a missing QX.EXE.
  EXPECT_EQ(run.console.pauses, std::vector<int>{100});
}

TEST_F(AppTest, FirstStartOpensOnLineOneAndEscWritesTheRecord) {
  HeadlessRun run({kMarker, "/I"});
  run.Keys({key::Down, key::Down, key::Esc});
  EXPECT_EQ(run.Go(), 0);
  EXPECT_EQ(dir.Read("VAZIZIR.DAT"), SettingsBytes("---", "*", 4, false));
  EXPECT_FALSE(run.console.shownVideo.cursorHidden);
  EXPECT_FALSE(run.console.shownVideo.blinkOff);
  // Title pause, the paced dissolve of the menu (1 ms each), then 200 ms before the screen clears.
  ASSERT_GE(run.console.pauses.size(), 72u);
  EXPECT_EQ(run.console.pauses.front(), 100);
  EXPECT_EQ(run.console.pauses.back(), 200);
  EXPECT_GE(run.TotalPauseMs(), 100 + 70 + 200);
  EXPECT_LE(run.TotalPauseMs(), 100 + 139 + 200);
}

TEST_F(AppTest, FirstStartHighlightsLineOne) {
  HeadlessRun run({kMarker, "/I"});
  EXPECT_EQ(run.Go(), support::kStillWaiting);
  EXPECT_EQ(HighlightedMenuLine(run), 1);
  EXPECT_EQ(run.Cells(3, 5, 18), "  \xFE  Main Menu");
  EXPECT_EQ(run.Cells(5, 5, 33), "  Pilot cheats             \x10 ");
  EXPECT_EQ(run.Cells(6, 5, 33), "  Modify custom missions   \x10 ");
  EXPECT_EQ(run.Cells(7, 5, 33), " " + std::string(27, '\xC4') + " ");
  EXPECT_EQ(run.Cells(8, 5, 33), "  Play KYR" + std::string(19, ' '));
  EXPECT_EQ(run.Cells(11, 5, 33), "  About" + std::string(22, ' '));
  EXPECT_EQ(run.Attr(6, 7), 0xF8);  // a separator in the alternate colour
  EXPECT_EQ(run.Attr(6, 8), 0xF0);
  EXPECT_EQ(run.Cells(13, 3, 35), std::string(31, '\0') + "\xB0\xB0");  // the shadow row
}

struct SettingsFileCase {
  const char* name;
  std::string bytes;
  int openLine;
  std::string writtenBack;
};

TEST_F(AppTest, SettingsFileReadAndWrittenBack) {
  const SettingsFileCase cases[] = {
      {"stored line 6", SettingsBytes("012", "MISSION1", 6, false), 6, SettingsBytes("012", "MISSION1", 6, false)},
      {"14 bytes give the defaults", SettingsBytes("012", "M", 6, false).substr(0, 14), 1,
       SettingsBytes("---", "*", 1, false)},
      {"20 bytes give their first 15", SettingsBytes("012", "M", 2, false) + "extra", 2,
       SettingsBytes("012", "M", 2, false)},
      {"lengths beyond the fields are cut", std::string("\x09" "ABC" "\xFF" "12345678" "\x02\x00", 15), 2,
       SettingsBytes("ABC", "12345678", 2, false)},
  };
  for (const SettingsFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("VAZIZIR.DAT", c.bytes);
    HeadlessRun looking({kMarker, "/I"});
    looking.Go();
    EXPECT_EQ(HighlightedMenuLine(looking), c.openLine);
    HeadlessRun leaving({kMarker, "/I"});
    dir.Write("VAZIZIR.DAT", c.bytes);
    leaving.Keys({key::Esc});
    EXPECT_EQ(leaving.Go(), 0);
    EXPECT_EQ(dir.Read("VAZIZIR.DAT"), c.writtenBack);
  }
}

TEST_F(AppTest, ReadOnlySettingsFileGivesDefaultsThenStopsWithError5) {
  dir.Write("VAZIZIR.DAT", SettingsBytes("012", "M", 6, false));
  dir.MakeReadOnly("VAZIZIR.DAT");
  HeadlessRun run({kMarker, "/I"});
  run.Keys({key::Esc});
  EXPECT_EQ(run.Go(), 5);
  EXPECT_EQ(run.console.standardError, "Runtime error 5: access denied (VAZIZIR.DAT)\n");
  EXPECT_EQ(dir.Read("VAZIZIR.DAT"), SettingsBytes("012", "M", 6, false));
  // Stopped after the screen was cleared and before blinking came back; no farewell.
  EXPECT_TRUE(run.console.shownVideo.blinkOff);
  EXPECT_EQ(run.Row(1), std::string(80, ' '));
}

// Under the settings file's name something that is no file: a directory, and where the host has
// them a FIFO, which would keep a read waiting for ever. The run starts on the defaults, and the
// end, which must not put a file there, says so as for a read-only file.
TEST_F(AppTest, ASettingsFileThatIsNoFileHangsNothing) {
  const std::string path = dir.Path("VAZIZIR.DAT");
  struct Kind {
    const char* label;
    std::function<bool()> make;  // false on a host without the kind
    std::function<bool()> stays;
  };
  const Kind kinds[] = {
      {"a directory", [&] { return std::filesystem::create_directory(path); },
       [&] { return std::filesystem::is_directory(path); }},
      {"a FIFO", [&] { return support::MakeFifo(path); }, [&] { return support::IsFifo(path); }},
  };
  for (const auto& [label, make, stays] : kinds) {
    SCOPED_TRACE(label);
    if (!make()) continue;
    HeadlessRun run({kMarker, "/I"});
    run.Keys({key::Esc});
    support::EndHangsAfter(10);  // a hang ends the run within seconds
    const int code = run.Go();
    support::EndHangsAfter(0);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(run.console.standardError, "Runtime error 5: access denied (VAZIZIR.DAT)\n");
    EXPECT_FALSE(dir.Exists("VAZIZIR.D~~"));
    EXPECT_TRUE(stays());
    std::filesystem::remove(path);
  }
}

class DeveloperModeTest : public AppTest {
 protected:
  void SetUp() override { support::UnsetEnv("VAZIZIR_DRIVE_C"); }
  void TearDown() override { support::UnsetEnv("VAZIZIR_DRIVE_C"); }
};

TEST_F(DeveloperModeTest, DvqSelectsTheBuiltInDirectories) {
  dir.MakeDir("drive/VORSK/KYR/SOURCE");
  dir.Write("drive/VORSK/KYR/QX.EXE", support::GameExe());
  support::SetEnv("VAZIZIR_DRIVE_C", dir.Path("drive"));
  HeadlessRun run({kMarker, "DVQ"});
  run.Keys({key::Esc});
  EXPECT_EQ(run.Go(), 0);
  EXPECT_EQ(dir.Read("drive/VORSK/KYR/SOURCE/VAZIZIR.DAT"), SettingsBytes("---", "*", 1, false));
  EXPECT_FALSE(dir.Exists("VAZIZIR.DAT"));
  // The release's executable was found there: the probe's pause, no warning.
  EXPECT_EQ(run.console.pauses.at(1), 100);
}

TEST_F(DeveloperModeTest, WithoutTheDriveTheSettingsCannotBeWritten) {
  HeadlessRun run({kMarker, "DVQ", "-I"});
  run.Keys({key::Esc});
  EXPECT_EQ(run.Go(), 3);
  EXPECT_EQ(run.console.standardError, "Runtime error 3: path not found (C:\\VORSK\\KYR\\SOURCE\\VAZIZIR.DAT)\n");
}

TEST_F(DeveloperModeTest, OnlyTheExactValueInSecondPlaceCounts) {
  const std::vector<std::string> local[] = {{kMarker, "dvq", "/I"}, {kMarker, "/I", "DVQ"}};
  for (const auto& arguments : local) {
    HeadlessRun run(arguments);
    run.Keys({key::Esc});
    EXPECT_EQ(run.Go(), 0);
    EXPECT_TRUE(dir.Exists("VAZIZIR.DAT"));
    std::remove("VAZIZIR.DAT");
  }
}

}  // namespace
}  // namespace test
