// The companion's own command line: the usage and the version, a game directory given first, the
// words it refuses, and where it finds the program once installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/dos_text.h"
#include "support/launch_marker.h"
#include "tests/launcher/companion_fixture.h"

namespace {

namespace fs = std::filesystem;
using support::kMarker;
using test::Call;
using test::CompanionTest;

constexpr int kUsageExit = 64;

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whether the message says it, its lines broken where they may be.
bool Says(std::string message, const std::string& part) {
  std::ranges::replace(message, '\n', ' ');
  return Mentions(message, part);
}

struct Question {
  const char* what;
  std::vector<std::string> args;
  bool help;  // else the version
  const char* dir;  // the directory the usage names, relative to the scratch directory
};

TEST_F(CompanionTest, HelpAndVersionAnswerWithoutStartingTheProgram) {
  dir.MakeDir("game");
  const Question cases[] = {
      {"--help", {"--help"}, true, ""},
      {"-h", {"-h"}, true, ""},
      {"help behind the program's words", {"-I", "DVQ", "--help"}, true, ""},
      {"help before the version", {"--version", "-h"}, true, ""},
      {"help for a game directory", {"game", "--help"}, true, "game"},
      {"help for a directory that is not there", {"./none", "--help"}, true, ""},
      {"--version", {"--version"}, false, ""},
      {"version behind a word", {"x", "--version"}, false, ""},
  };
  const std::string here = fs::canonical(dir.path()).string();
  for (const Question& c : cases) {
    SCOPED_TRACE(c.what);
    const auto run = Launch(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(MainRuns().empty());
    EXPECT_FALSE(dir.Exists("VAZIZIR.DAT"));
    if (!c.help) {
      EXPECT_EQ(run.out, "vazizir " VAZIZIR_VERSION "\n");
      continue;
    }
    EXPECT_TRUE(run.out.starts_with("Usage: vazizir [DIR] [-I] [DVQ]\n")) << run.out;
    const std::string named = std::string(c.dir).empty() ? here : here + "/" + c.dir;
    EXPECT_TRUE(Mentions(run.out, "\n  " + named + "\n")) << run.out;
    for (const char* part : {"Home", "End", "PgUp", "PgDn", "Enter", "Space", "Esc", "VAZIZIR_GAME", "VISUAL",
                             "EDITOR", "VAZIZIR_DRIVE_C", "ESCDELAY", "VAZIZIR_BACKUPS", "VAZIZIR_MOUSE", "VZBACKUP",
                             "--restore RUN",
                             "man vazizir"}) {
      EXPECT_TRUE(Mentions(run.out, part)) << part;
    }
    // A terminal line each, but the directory's.
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      if (line != "  " + named) {
        EXPECT_LE(line.size(), 80u) << line;
      }
    }
  }
}

TEST_F(CompanionTest, AGameDirectoryGivenFirstIsWhereProgramAndHandOffsRun) {
  dir.MakeDir("game");
  dir.Write("game/abc.m", "mission");
  // The program writes its hand-off file in its current directory, and the companion must read
  // it there and find the mission there.
  HandOffs({support::DosText({"@ECHO OFF", "CALL EDIT ABC.M"})});
  auto run = Launch({"game", "-I", "/i"}, {"VISUAL=" + Recorder("edit")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(MainRuns(), std::vector<Call>(2, Call{kMarker, "-I", "/i"}));
  EXPECT_EQ(Calls(), (std::vector<Call>{{"edit", "abc.m"}}));
  EXPECT_FALSE(dir.Exists("game/VAZIZIR0.BAT"));
  EXPECT_FALSE(dir.Exists("VAZIZIR0.BAT"));

  // Given as an absolute path, and with the companion started by a relative name, which must be
  // followed before the directory changes.
  HandOffs({support::DosText({"@ECHO OFF", "CALL EDIT ABC.M"})});
  fs::remove(Path("game/VAZIZIR0.BAT"));
  run = LaunchAs("bin/vazizir", {Path("game")}, {"VISUAL=" + Recorder("edit")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(MainRuns(), std::vector<Call>(2, Call{kMarker}));
  EXPECT_FALSE(dir.Exists("game/VAZIZIR0.BAT"));
}

TEST_F(CompanionTest, TheProgramsOwnWordsAreNeverTakenForADirectory) {
  for (const char* word : {"DVQ", "-I", "-i"}) {
    SCOPED_TRACE(word);
    dir.MakeDir(word);
    HandOffs({});
    const auto run = Launch({word});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(MainRuns(), (std::vector<Call>{{kMarker, word}}));
  }
}

struct Refusal {
  std::vector<std::string> args;
  const char* culprit;  // what the message must name
};

TEST_F(CompanionTest, RefusesWhatItCannotCarryOutBeforeStartingTheProgram) {
  dir.Write("file", "x");
  dir.MakeDir("game");
  const Refusal cases[] = {
      {{"--frob"}, "--frob"},     {{"-I", "--"}, "--"},    {{"./none"}, "./none"},
      {{"none/"}, "none/"},       {{"file/"}, "file/"},    {{"/no/such/dir", "-I"}, "/no/such/dir"},
      {{"-I", "--restore"}, "--restore"},
      {{"--restore", "-I"}, "--restore"},
      {{"gmae"}, "gmae"},          {{"-help"}, "-help"},    {{"-v"}, "-v"},
      {{"-I", "gmae"}, "gmae"},    {{"game", "game"}, "two game directories"},
      {{""}, " is no option"},     {{"--restore", "20250102-030405", "-x"}, "-x"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.culprit);
    const auto run = Launch(c.args);
    EXPECT_EQ(run.status, kUsageExit);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Says(run.err, c.culprit)) << run.err;
    EXPECT_TRUE(Says(run.err, "vazizir --help")) << run.err;
    EXPECT_TRUE(MainRuns().empty());
    EXPECT_FALSE(dir.Exists("VAZIZIR.DAT"));
  }
}

// The manual page's own example, and the game's directory anywhere among the program's words,
// which keep their order.
TEST_F(CompanionTest, TheGameDirectoryMayStandAnywhere) {
  dir.MakeDir("game");
  const struct {
    std::vector<std::string> args;
    Call program;
  } cases[] = {
      {{"-I", "game"}, {kMarker, "-I"}},
      {{"game", "-I"}, {kMarker, "-I"}},
      {{"game", "dvq", "/i"}, {kMarker, "dvq", "/i"}},
      {{"/I", "game", "DVQ"}, {kMarker, "/I", "DVQ"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    HandOffs({support::DosText({"@ECHO OFF", "CALL KYR.BAT"})});
    const auto run = Launch(c.args, {"VAZIZIR_GAME=" + Recorder("game")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(MainRuns(), std::vector<Call>(2, c.program));
    // The hand-off was carried out in the game's directory, where the program wrote it.
    EXPECT_EQ(Calls(), std::vector<Call>{{"game"}});
  }
}

TEST_F(CompanionTest, AnInstalledCompanionRunsTheProgramInLibexec) {
  dir.MakeDir("usr/bin");
  dir.MakeDir("usr/libexec/vazizir");
  fs::copy_file(Path("bin/vazizir"), Path("usr/bin/vazizir"));
  HandOffs({}, 6);
  fs::copy_file(Path("bin/vazizir-main"), Path("usr/libexec/vazizir/vazizir-main"));
  // One that an older install left beside the companion is not the one.
  Script("usr/bin/vazizir-main", "exit 9\n");
  EXPECT_EQ(LaunchAs(Path("usr/bin/vazizir"), {"-I"}).status, 6);
  EXPECT_EQ(MainRuns(), (std::vector<Call>{{kMarker, "-I"}}));

  fs::remove(Path("usr/libexec/vazizir/vazizir-main"));
  fs::remove(Path("usr/bin/vazizir-main"));
  const auto alone = LaunchAs(Path("usr/bin/vazizir"), {});
  EXPECT_EQ(alone.status, 127);
  EXPECT_TRUE(Mentions(alone.err, "libexec/vazizir/vazizir-main")) << alone.err;
}

}  // namespace
