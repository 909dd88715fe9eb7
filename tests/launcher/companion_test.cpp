#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/emulators/running.h"
#include "platform/files/line_wrap.h"
#include "support/dos_text.h"
#include "support/held_process.h"
#include "support/host_probe.h"
#include "support/launch_marker.h"
#include "tests/launcher/companion_fixture.h"

namespace {

namespace fs = std::filesystem;
using support::kMarker;
using test::Call;
using test::CompanionTest;
using test::Env;

const std::string kReadme =
    "@ECHO OFF\r\nATTRIB +R VAZIZIR.TXT\r\nCALL EDIT VAZIZIR.TXT\r\nATTRIB -R VAZIZIR.TXT\r\n";

std::string Batch(const std::vector<std::string>& lines) { return "@ECHO OFF\r\n" + support::DosText(lines); }

bool OwnerWritable(const std::string& path) {
  return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

constexpr const char* kRestoreHint =
    "vazizir --restore RUN puts the files of a run back as they were before it,\n"
    "vazizir --restore RUN FILE... those files alone.\n";

// A restore's report less its last line, which names the run that undoes it, made just now.
std::string WithoutUndo(const std::string& out) {
  const std::size_t last = out.rfind('\n', out.size() - 2) + 1;
  const std::string undo = out.substr(last);
  EXPECT_TRUE(undo.starts_with("vazizir --restore 20") && undo.ends_with(" undoes this restore.\n")) << undo;
  return out.substr(0, last);
}

TEST_F(CompanionTest, CarriesOutEveryHandOffAndStartsTheProgramAgainWithTheSameParameters) {
  dir.Write("abc.m", "mission");
  HandOffs({Batch({"CALL KYR.BAT"}), Batch({"CALL EDIT ABC.M"}),
            // The last line has no line end, and still counts.
            "@ECHO OFF\r\nCALL KYR.BAT\r\nCALL EDIT ABC.M"});
  // DVQ only as the user's first parameter means developer mode; here it is the fourth. The
  // program's words reach it as they were typed, in their order.
  const auto run = Launch({"-I", "/i", "dvq", "DVQ"}, {"VAZIZIR_GAME=" + Recorder("game"), "VISUAL=" + Recorder("edit")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(MainRuns(), std::vector<Call>(4, Call{kMarker, "-I", "/i", "dvq", "DVQ"}));
  EXPECT_EQ(Calls(), (std::vector<Call>{{"game"}, {"edit", "abc.m"}, {"game"}, {"edit", "abc.m"}}));
}

TEST_F(CompanionTest, AnyOtherExitCodeEndsTheLauncherWithThatCode) {
  // Left over from an earlier run: only an exit code 200 may carry it out.
  dir.Write("VAZIZIR0.BAT", Batch({"CALL KYR.BAT"}));
  const Env game = {"VAZIZIR_GAME=" + Recorder("game")};
  for (const int code : {0, 1, 5, 199, 201, 255}) {
    SCOPED_TRACE(code);
    HandOffs({}, code);
    EXPECT_EQ(Launch({}, game).status, code);
    EXPECT_EQ(MainRuns().size(), 1u);
    EXPECT_TRUE(Calls().empty());
  }
  HandOffs({Batch({"CALL KYR.BAT"})}, 5);
  EXPECT_EQ(Launch({}, game).status, 5);
  EXPECT_EQ(MainRuns().size(), 2u);
  EXPECT_EQ(Calls(), (std::vector<Call>{{"game"}}));

  // A program ended by a signal: the shell's number for it, 128 + the signal.
  for (const auto& [signal, code] : {std::pair{"TERM", 143}, std::pair{"KILL", 137}, std::pair{"INT", 130}}) {
    SCOPED_TRACE(signal);
    HandOffs({});
    Script("bin/vazizir-main", "kill -" + std::string(signal) + " $$\n");
    EXPECT_EQ(Launch({}, game).status, code);
    EXPECT_TRUE(Calls().empty());
  }
}

struct GameFiles {
  const char* what;
  std::vector<std::string> files;
  std::vector<std::string> folders;
  bool game;
};

TEST_F(CompanionTest, ADirectoryWithoutTheGamesFilesIsNamedWhenTheProgramHasEnded) {
  dir.Remove("QX.EXE");
  dir.MakeDir("empty");
  const std::string here = fs::canonical(dir.path()).string();
  const auto noGame = [](const std::string& where) {
    return dos::WrapLines("vazizir: no game in " + where +
                          "; start vazizir DIR with the game's directory, for instance vazizir ~/dos/kyr\n");
  };
  const GameFiles cases[] = {
      {"nothing of the game", {}, {}, false},
      {"QX.EXE", {"QX.EXE"}, {}, true},
      {"qx.exe in lower case", {"qx.exe"}, {}, true},
      {"a pilot file", {"PLT007.P"}, {}, true},
      {"a pilot file in lower case", {"plt123.p"}, {}, true},
      {"a mission in lower case", {"abc.m"}, {}, true},
      {"a briefing without its mission", {"ABC.MT"}, {}, false},
      {"folders under the game's names", {}, {"QX.EXE", "PLT001.P", "ABC.M"}, false},
  };
  for (const GameFiles& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& file : c.files) dir.Write(file, "x");
    for (const std::string& folder : c.folders) dir.MakeDir(folder);
    // After an end of each kind: a plain one, an error stop, one that follows a hand-off.
    for (const int code : {0, 2}) {
      HandOffs({}, code);
      const auto run = Launch({"-I"});
      EXPECT_EQ(run.status, code);
      EXPECT_EQ(run.err, c.game ? "" : noGame(here));
    }
    HandOffs({Batch({"CALL KYR.BAT"})});
    EXPECT_EQ(Launch({}, {"VAZIZIR_GAME=true"}).err, c.game ? "" : noGame(here));
    for (const std::string& file : c.files) dir.Remove(file);
    for (const std::string& folder : c.folders) fs::remove(Path(folder));
  }

  // The directory given is the one looked at, and named.
  HandOffs({});
  dir.Write("QX.EXE", "MZ");
  EXPECT_EQ(Launch({"empty"}).err, noGame(here + "/empty"));
  // The companion's own requests start no program, and say nothing of a game.
  for (const std::vector<std::string>& own : {std::vector<std::string>{"empty", "--help"}, {"empty", "--version"},
                                              {"empty", "--restore"}}) {
    SCOPED_TRACE(own.back());
    const auto run = Launch(own);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(MainRuns().size(), 1u);
}

// In developer mode the game's directory is the developer one, whatever the current one holds.
TEST_F(CompanionTest, InDeveloperModeTheDeveloperDirectoryIsTheOneLookedAt) {
  dir.MakeDir("c/vorsk/kyr/source");
  const Env driveC = {"VAZIZIR_DRIVE_C=" + Path("c")};
  const auto run = Launch({"DVQ"}, driveC);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, dos::WrapLines("vazizir: no game in " + fs::canonical(Path("c/vorsk/kyr")).string() +
                                     ", the developer directory C:\\VORSK\\KYR\\; VAZIZIR_DRIVE_C names the directory "
                                     "that drive C: stands for\n"));
  dir.Write("c/vorsk/kyr/Plt001.p", "pilot");
  dir.Remove("QX.EXE");
  EXPECT_EQ(Launch({"DVQ"}, driveC).err, "");
  EXPECT_EQ(MainRuns().size(), 2u);
}

TEST_F(CompanionTest, TheHandOffFileIsErasedBeforeItsLinesAreCarriedOut) {
  // Logs {"game", whether the hand-off file is there while the game runs}.
  Script("tools/look", "if [ -e VAZIZIR0.BAT ]; then w=there; else w=gone; fi\nexec " + Path("tools/record") +
                           " game \"$w\"\n");
  HandOffs({Batch({"CALL KYR.BAT"}), Batch({"CALL KYR.BAT", "CALL KYR.BAT"})});
  EXPECT_EQ(Launch({}, {"VAZIZIR_GAME=" + Path("tools/look")}).status, 0);
  EXPECT_EQ(Calls(), (std::vector<Call>(3, Call{"game", "gone"})));
  EXPECT_FALSE(dir.Exists("VAZIZIR0.BAT"));

  // Not even a game that takes the companion down with it leaves the file.
  HandOffs({Batch({"CALL KYR.BAT"})});
  EXPECT_EQ(Launch({}, {"VAZIZIR_GAME=kill -KILL $PPID"}).status, 137);
  EXPECT_FALSE(dir.Exists("VAZIZIR0.BAT"));

  // A link under the name is not the program's file: neither it nor what it leads to is read
  // or erased.
  dir.MakeDir("outside");
  fs::create_symlink(Path("outside/HANDOFF.BAT"), Path("VAZIZIR0.BAT"));
  HandOffs({Batch({"CALL KYR.BAT"})}, 0, Path("outside/HANDOFF.BAT"));
  const auto linked = Launch({}, {"VAZIZIR_GAME=" + Path("tools/look")});
  EXPECT_EQ(linked.status, 0);
  EXPECT_TRUE(Calls().empty());
  EXPECT_NE(linked.err.find("cannot read the hand-off file"), std::string::npos) << linked.err;
  EXPECT_TRUE(fs::is_symlink(Path("VAZIZIR0.BAT")));
  EXPECT_EQ(dir.Read("outside/HANDOFF.BAT"), Batch({"CALL KYR.BAT"}));
}

TEST_F(CompanionTest, AttribTogglesTheOwnersWriteBit) {
  dir.Write("vazizir.txt", "readme");
  HandOffs({kReadme});
  ASSERT_EQ(Launch({}, {"VISUAL=" + ModeRecorder()}).status, 0);
  // Read-only while the editor shows it, writable again afterwards.
  EXPECT_EQ(Calls(), (std::vector<Call>{{"mode", "vazizir.txt", "-"}}));
  EXPECT_TRUE(OwnerWritable(Path("vazizir.txt")));

  // Each on its own, so that neither can be a no-op that the other one hides.
  HandOffs({Batch({"ATTRIB +R VAZIZIR.TXT"}), Batch({"ATTRIB +R VAZIZIR.TXT"})});
  ASSERT_EQ(Launch({}).status, 0);
  EXPECT_FALSE(OwnerWritable(Path("vazizir.txt")));
  HandOffs({Batch({"ATTRIB -R VAZIZIR.TXT"})});
  ASSERT_EQ(Launch({}).status, 0);
  EXPECT_TRUE(OwnerWritable(Path("vazizir.txt")));
}

struct Lookup {
  const char* what;
  std::vector<std::string> hostFiles;
  std::string dosName;
  std::string expected;
};

TEST_F(CompanionTest, FindsHostNamesWithoutRegardToCase) {
  const Lookup cases[] = {
      {"a lower-case copy", {"abc.m"}, "ABC.M", "abc.m"},
      {"an exact match before a smaller one", {"Abc.m", "abc.M"}, "abc.M", "abc.M"},
      {"the byte-wise smallest of several", {"abC.M", "aBc.m", "Abc.m", "abc.M"}, "ABC.M", "Abc.m"},
      {"a briefing beside its mission", {"abc.m", "abc.mt"}, "ABC.MT", "abc.mt"},
      {"every directory on the way", {"game/Sub/abc.m"}, "GAME\\SUB\\ABC.M", "game/Sub/abc.m"},
      {"a doubled separator", {"game/abc.m"}, "GAME\\\\ABC.M", "game/abc.m"},
  };
  for (const Lookup& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& file : c.hostFiles) {
      fs::create_directories(fs::path(Path(file)).parent_path());
      dir.Write(file, "mission");
    }
    HandOffs({Batch({"CALL EDIT " + c.dosName})});
    const auto run = Launch({}, {"VISUAL=" + Recorder("edit")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Calls(), (std::vector<Call>{{"edit", c.expected}})) << run.err;
    for (const std::string& file : c.hostFiles) fs::remove_all(Path(fs::path(file).begin()->string()));
  }
}

TEST_F(CompanionTest, DeveloperModeTakesTheHandOffFileAndTheMissionFromDriveC) {
  dir.MakeDir("c/vorsk/kyr/source");
  dir.Write("c/vorsk/kyr/abc.m", "mission");
  // Not the developer's hand-off file: it must stay unused.
  dir.Write("VAZIZIR0.BAT", Batch({"CALL KYR.BAT"}));
  HandOffs({Batch({"CALL EDIT C:\\VORSK\\KYR\\ABC.M"})}, 0, Path("c/vorsk/kyr/source/vazizir0.bat"));
  const auto run = Launch({"DVQ", "-I"}, {"VAZIZIR_DRIVE_C=" + Path("c"), "VAZIZIR_GAME=" + Recorder("game"),
                                          "VISUAL=" + Recorder("edit")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(MainRuns(), std::vector<Call>(2, Call{kMarker, "DVQ", "-I"}));
  EXPECT_EQ(Calls(), (std::vector<Call>{{"edit", Path("c/vorsk/kyr/abc.m")}}));
  EXPECT_FALSE(dir.Exists("c/vorsk/kyr/source/vazizir0.bat"));
  EXPECT_TRUE(dir.Exists("VAZIZIR0.BAT"));
}

TEST_F(CompanionTest, FileNamesReachTheEditorByteForByteAndRunNothing) {
  const std::vector<std::string> names = {
      "$(touch PWNED).M", "`touch PWNED`.M", "A;touch PWNED.M", "A|touch PWNED.M", "A&&touch PWNED.M",
      "50%.M", "%1.M", "IT'S \"Q\".MT", "\"$1\".M", "TWO  SPACES .M", "*.M", "$HOME.M", "~X.M", "-X.M"};
  std::vector<std::string> lines = {"CALL KYR.BAT"};
  std::vector<Call> expected;
  for (const std::string& name : names) {
    dir.Write(name, "mission");
    lines.push_back("CALL EDIT " + name);
    // A leading "-" would make the editor take the name for an option.
    expected.push_back({"edit", name == "-X.M" ? "./-X.M" : name});
  }
  lines.push_back("ATTRIB +R $(touch PWNED).M");
  HandOffs({Batch(lines)});
  // The game's own command line is the one thing a shell reads: it shows that touch is there
  // to be found, so a missing PWNED means nothing was injected, not that touch was missing.
  const auto run = Launch({}, {"VAZIZIR_GAME=touch CONTROL", "VISUAL=" + Recorder("edit")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(dir.Exists("CONTROL"));
  EXPECT_FALSE(dir.Exists("PWNED"));
  EXPECT_EQ(Calls(), expected);
  EXPECT_FALSE(OwnerWritable(Path("$(touch PWNED).M")));
}

struct EditorChoice {
  const char* what;
  Env env;
  std::vector<std::string> onPath;  // stand-in editors that log their own name
  Call expected;
};

TEST_F(CompanionTest, OpensTheFileInVisualElseEditorElseTheFirstDefaultEditorOnPath) {
  dir.Write("abc.m", "mission");
  const std::vector<std::string> all = {"sensible-editor", "editor", "nano", "vi"};
  const EditorChoice cases[] = {
      {"VISUAL before EDITOR", {"VISUAL=" + Recorder("VISUAL"), "EDITOR=" + Recorder("EDITOR")}, all,
       {"VISUAL", "abc.m"}},
      {"an empty VISUAL", {"VISUAL=", "EDITOR=" + Recorder("EDITOR")}, all, {"EDITOR", "abc.m"}},
      {"neither: sensible-editor first", {}, all, {"sensible-editor", "abc.m"}},
      {"then editor", {}, {"editor", "nano", "vi"}, {"editor", "abc.m"}},
      {"then nano", {}, {"nano", "vi"}, {"nano", "abc.m"}},
      {"then vi", {}, {"vi"}, {"vi", "abc.m"}},
  };
  for (const EditorChoice& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& editor : c.onPath) {
      Script("path/" + editor, "exec " + Path("tools/record") + " " + editor + " \"$@\"\n");
    }
    HandOffs({Batch({"CALL EDIT ABC.M"})});
    EXPECT_EQ(Launch({}, c.env).status, 0);
    EXPECT_EQ(Calls(), (std::vector<Call>{c.expected}));
    for (const std::string& editor : c.onPath) fs::remove(Path("path/" + editor));
  }

  // With none of them on the PATH, vi is the one tried, and named.
  HandOffs({Batch({"CALL EDIT ABC.M"})});
  const auto run = Launch({});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Calls().empty());
  EXPECT_NE(run.err.find("the editor could not be started: vi "), std::string::npos) << run.err;
}

struct GameChoice {
  const char* what;
  Env env;
  std::vector<std::string> hostFiles;
  Call expected;
};

TEST_F(CompanionTest, StartsTheGameWithVazizirGameElseDosbox) {
  Script("path/dosbox", "exec " + Path("tools/record") + " dosbox \"$@\"\n");
  const GameChoice cases[] = {
      {"VAZIZIR_GAME before dosbox", {"VAZIZIR_GAME=" + Recorder("game")}, {"KYR.BAT"}, {"game"}},
      {"dosbox", {}, {"KYR.BAT"}, {"dosbox", "KYR.BAT", "-exit"}},
      {"dosbox and the host's spelling", {}, {"kyr.bat"}, {"dosbox", "kyr.bat", "-exit"}},
  };
  for (const GameChoice& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& file : c.hostFiles) dir.Write(file, "@qx\r\n");
    HandOffs({Batch({"CALL KYR.BAT"})});
    EXPECT_EQ(Launch({}, c.env).status, 0);
    EXPECT_EQ(Calls(), (std::vector<Call>{c.expected}));
    for (const std::string& file : c.hostFiles) fs::remove(Path(file));
  }
}

struct Trouble {
  const char* what;
  std::vector<std::string> hostFiles;
  std::vector<std::string> lines;
  Env env;
  std::vector<std::string> message;  // parts the message must name
  bool waits;
};

TEST_F(CompanionTest, TroubleWithALineGivesAMessageAndTheHandOffGoesOn) {
  const Trouble cases[] = {
      {"no VAZIZIR.TXT", {}, {"ATTRIB +R VAZIZIR.TXT", "CALL EDIT VAZIZIR.TXT", "ATTRIB -R VAZIZIR.TXT"},
       {"VISUAL=" + Recorder("edit")}, {"VAZIZIR.TXT"}, true},
      {"an editor that is not there", {"abc.m"}, {"CALL EDIT ABC.M"},
       {"EDITOR=" + Path("no-such-editor")}, {"VISUAL", "EDITOR", "no-such-editor"}, true},
      {"an editor that is no program", {"abc.m"}, {"CALL EDIT ABC.M"},
       {"VISUAL=" + Path("abc.m")}, {"VISUAL", "EDITOR"}, true},
      {"a missing directory", {}, {"CALL EDIT NODIR\\ABC.M"}, {"VISUAL=" + Recorder("edit")}, {"NODIR"}, true},
      {"a file where a directory should be", {"game"}, {"CALL EDIT GAME\\ABC.M"}, {"VISUAL=" + Recorder("edit")},
       {"game is not a directory"}, true},
      {"a missing file keeps its spelling", {"game/abc.m"}, {"CALL EDIT GAME\\NEW.M"},
       {"VISUAL=" + Recorder("edit")}, {"game/NEW.M"}, true},
      {"drive C not set up", {}, {"CALL EDIT C:\\VORSK\\KYR\\ABC.M"}, {"VISUAL=" + Recorder("edit")},
       {"VAZIZIR_DRIVE_C"}, true},
      // The example on a line of its own, where no line break can fall inside it.
      {"no game command and no dosbox", {"KYR.BAT"}, {"CALL KYR.BAT"}, {},
       {"\n  VAZIZIR_GAME='dosbox KYR.BAT -exit'\n"}, true},
      {"a game command that is not there", {}, {"CALL KYR.BAT"}, {"VAZIZIR_GAME=" + Path("no-such-game")},
       {"VAZIZIR_GAME"}, true},
      {"ATTRIB of a missing file", {}, {"ATTRIB +R NONE.M", "ATTRIB -R NONE.M"}, {}, {"NONE.M"}, false},
  };
  for (const Trouble& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& file : c.hostFiles) {
      fs::create_directories(fs::path(Path(file)).parent_path());
      dir.Write(file, "x");
    }
    dir.Write("GOON.M", "x");
    std::vector<std::string> lines = c.lines;
    // Still carried out after the trouble: the hand-off went on.
    lines.push_back("ATTRIB +R GOON.M");
    HandOffs({Batch(lines)});
    const auto run = Launch({}, c.env);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(MainRuns().size(), 2u);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(OwnerWritable(Path("GOON.M")));
    for (const std::string& part : c.message) EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Press Enter") != std::string::npos, c.waits) << run.err;
    // The paths of the scratch directory make some messages wider than the screen.
    std::istringstream err(run.err);
    for (std::string line; std::getline(err, line);) EXPECT_LE(line.size(), 80u) << line;
    fs::permissions(Path("GOON.M"), fs::perms::owner_write, fs::perm_options::add);
    for (const std::string& file : c.hostFiles) fs::remove_all(Path(fs::path(file).begin()->string()));
  }
}

TEST_F(CompanionTest, UnknownLinesAreWarnedAboutAndSkipped) {
  dir.Write("abc.m", "mission");
  const std::vector<std::string> unknown = {
      "ECHO $(touch PWNED)", "call kyr.bat", "CALL KYR.BAT ", "CALL EDIT", "CALL EDIT ",
      "DEL *.*",             "ATTRIB +H ABC.M", "CALL EDITABC.M", "touch PWNED"};
  std::vector<std::string> lines = unknown;
  lines.push_back("CALL KYR.BAT");
  HandOffs({Batch(lines)});
  const auto run = Launch({}, {"VAZIZIR_GAME=" + Recorder("game"), "VISUAL=" + Recorder("edit")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Calls(), (std::vector<Call>{{"game"}}));
  EXPECT_FALSE(dir.Exists("PWNED"));
  EXPECT_EQ(Count(run.err, "warning"), static_cast<int>(unknown.size())) << run.err;
  for (const std::string& line : unknown) {
    const std::string warning =
        dos::WrapLines("vazizir: warning: skipped an unknown line of the hand-off file: " + line);
    EXPECT_NE(run.err.find(warning + "\n"), std::string::npos) << line;
  }
}

TEST_F(CompanionTest, GameAndEditorReadTheLaunchersInputNotTheHandOffFile) {
  // Swallows its whole input and notes any descriptor it was given that holds the hand-off file.
  Script("tools/greedy", "{ printf '%s\\n' greedy \"$1\"; cat; n=3; while [ $n -le 30 ]; do"
                         " if [ /dev/fd/$n -ef VAZIZIR0.BAT ]; then echo \"holds it on $n\"; fi; n=$((n + 1)); done;"
                         " echo --end--; } >> " + Path("calls.log") + "\n");
  dir.Write("a.m", "mission");
  dir.Write("b.m", "mission");
  HandOffs({Batch({"CALL EDIT A.M", "CALL KYR.BAT", "CALL EDIT B.M"})});
  const auto run = Launch({}, {"VISUAL=" + Path("tools/greedy"), "VAZIZIR_GAME=" + Path("tools/greedy") + " game"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Calls(), (std::vector<Call>{{"greedy", "a.m"}, {"greedy", "game"}, {"greedy", "b.m"}}));
}

TEST_F(CompanionTest, AnInterruptOrQuitMeantForTheGameLeavesTheLauncherRunning) {
  dir.Write("abc.m", "mission");
  // Logs {"edit", file, status}: the status of a shell that sends itself the signal, which ends
  // it only when the signal has its usual effect in what the launcher starts.
  Script("tools/signalled", "sh -c \"kill -$1 \\$\\$\"\nstatus=$?\nexec " + Path("tools/record") +
                                " edit \"$2\" \"$status\"\n");
  for (const auto& [signal, code] : {std::pair{"INT", "130"}, std::pair{"QUIT", "131"}}) {
    SCOPED_TRACE(signal);
    HandOffs({Batch({"CALL KYR.BAT", "CALL EDIT ABC.M"})}, 0);
    // As the key at the terminal would: the game's shell is a child of the launcher.
    const auto run = Launch({}, {"VAZIZIR_GAME=kill -" + std::string(signal) + " $PPID",
                                 "VISUAL=" + Path("tools/signalled") + " " + signal});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(MainRuns().size(), 2u);
    EXPECT_EQ(Calls(), (std::vector<Call>{{"edit", "abc.m", code}}));
  }
}

// Interrupts ignored by whoever started the companion, as `trap '' INT QUIT` or a script's job in
// the background leaves them, stay ignored in the game and the editor it starts; otherwise they
// have their default action there, for the companion's own handler is not handed on.
TEST_F(CompanionTest, InterruptsIgnoredWhenTheCompanionStartsStayIgnoredInWhatItStarts) {
  // Logs its words and then "INT ..." and "QUIT ...": whether a shell that sends itself the
  // signal lives on, which it does only where the signal is ignored.
  Script("tools/dispositions", "lives() { sh -c \"kill -$1 \\$\\$\" && echo ignored || echo default; }\n"
                               "exec " + Path("tools/record") +
                                   " \"$@\" \"INT $(lives INT)\" \"QUIT $(lives QUIT)\"\n");
  dir.Write("abc.m", "mission");
  const Env env = {"VAZIZIR_GAME=" + Path("tools/dispositions") + " game",
                   "VISUAL=" + Path("tools/dispositions") + " edit"};
  for (const auto& [trap, action] : {std::pair{"trap '' INT QUIT; ", "ignored"}, std::pair{"", "default"}}) {
    SCOPED_TRACE(action);
    HandOffs({Batch({"CALL KYR.BAT", "CALL EDIT ABC.M"})});
    const auto run = LaunchAs("sh", {"-c", std::string(trap) + "exec \"$0\"", Path("bin/vazizir")}, env);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string interrupt = std::string("INT ") + action;
    const std::string quit = std::string("QUIT ") + action;
    EXPECT_EQ(Calls(), (std::vector<Call>{{"game", interrupt, quit}, {"edit", "abc.m", interrupt, quit}}));
  }
}

TEST_F(CompanionTest, FindsTheProgramBesideItsRealFile) {
  dir.MakeDir("elsewhere");
  fs::create_symlink(Path("bin/vazizir"), Path("elsewhere/vazizir"));
  HandOffs({}, 7);
  EXPECT_EQ(LaunchAs(Path("elsewhere/vazizir"), {"-i"}).status, 7);
  EXPECT_EQ(MainRuns(), (std::vector<Call>{{kMarker, "-i"}}));

  // Typed as a bare name, found on PATH through the link.
  HandOffs({}, 8);
  EXPECT_EQ(LaunchAs(Path("sys/sh"), {"-c", "exec vazizir /I"}, {"PATH=" + Path("elsewhere") + ":" + Path("sys")}).status,
            8);
  EXPECT_EQ(MainRuns(), (std::vector<Call>{{kMarker, "/I"}}));

  dir.MakeDir("alone");
  fs::copy_file(Path("bin/vazizir"), Path("alone/vazizir"));
  const auto alone = LaunchAs(Path("alone/vazizir"), {});
  EXPECT_EQ(alone.status, 127);
  EXPECT_NE(alone.err.find("vazizir-main"), std::string::npos);
}

// One run at a time on a game directory. The second companion is started by what the first one
// runs, its program or its game, so that the first is certain to be at work meanwhile: no wait
// on the clock decides the outcome.
class LockTest : public CompanionTest {
 protected:
  LockTest() {
    // Logs {"second", its exit status}; its output goes to second.out and second.err.
    Script("tools/second", "\"" + Path("bin/vazizir") + "\" \"$@\" >> " + Path("second.out") + " 2>> " +
                               Path("second.err") + "\nexec " + Path("tools/record") + " second \"$?\"\n");
  }

  // The line of a companion refused because another one works in dir.
  // In the lines the companion breaks it into, for a directory of any length.
  static std::string Refusal(const std::string& dir) {
    return dos::WrapLines("vazizir: another vazizir is working in " + dir + "; try again when it has ended\n");
  }

  // A run of its own, with no second companion in it, that shows the lock free again.
  void ExpectANormalRun() {
    HandOffs({});
    const auto run = Launch({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(MainRuns().size(), 1u);
  }

  // The game directory as its companion names it: the real one, links resolved.
  const std::string here = fs::canonical(dir.path()).string();
};

struct SecondRun {
  const char* what;
  bool fromProgram;  // else from the game of a hand-off
  std::vector<std::string> firstArgs;
  std::string secondArgs;  // the second companion's, as sh reads them
  std::string expectedErr;
  std::vector<Call> expectedCalls;
  std::size_t mainRuns;  // the first companion's alone: the second one starts none
};

TEST_F(LockTest, ASecondCompanionOnTheSameDirectoryIsRefusedWhileTheFirstWorks) {
  dir.MakeDir("c/vorsk/kyr/source");
  dir.Write("c/vorsk/kyr/QX.EXE", "MZ");
  fs::create_directory_symlink(dir.path(), Path("link"));
  const SecondRun cases[] = {
      {"while the program runs", true, {}, "", Refusal(here), {{"second", "75"}}, 1},
      {"while the game runs, the directory named through a link", false, {}, Path("link"), Refusal(here),
       {{"second", "75"}}, 2},
      // The current directory is free then: the restore there gets as far as its own trouble.
      {"in developer mode, the directory of drive C", false, {"DVQ"}, "DVQ; " + Path("tools/second") + " --restore NONE",
       Refusal(here + "/c/vorsk/kyr") + "vazizir: no backup run NONE in VZBACKUP; vazizir --restore lists them\n",
       {{"second", "75"}, {"second", "1"}}, 2},
  };
  for (const SecondRun& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string second = Path("tools/second") + " " + c.secondArgs;
    const std::string handOff = c.firstArgs.empty() ? "VAZIZIR0.BAT" : Path("c/vorsk/kyr/source/vazizir0.bat");
    HandOffs(c.fromProgram ? std::vector<std::string>{} : std::vector{Batch({"CALL KYR.BAT"})}, 0, handOff);
    if (c.fromProgram) {
      // In the stand-in program's first run only: a second companion that went on would start
      // it again.
      fs::rename(Path("bin/vazizir-main"), Path("tools/program"));
      Script("bin/vazizir-main", "[ -e " + Path("second.err") + " ] || " + second + "\nexec " +
                                     Path("tools/program") + " \"$@\"\n");
    }
    const auto run = Launch(c.firstArgs, {"VAZIZIR_GAME=" + second, "VAZIZIR_DRIVE_C=" + Path("c")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Calls(), c.expectedCalls);
    EXPECT_EQ(dir.Read("second.err"), c.expectedErr);
    EXPECT_EQ(dir.Read("second.out"), "");
    EXPECT_EQ(MainRuns().size(), c.mainRuns);
    ExpectANormalRun();
    for (const char* file : {"second.err", "second.out"}) fs::remove(Path(file));
  }
}

TEST_F(LockTest, NoLockOutlivesTheCompanion) {
  // Killed in the middle of a hand-off, the game's shell being its child.
  HandOffs({Batch({"CALL KYR.BAT"})});
  EXPECT_EQ(Launch({}, {"VAZIZIR_GAME=kill -KILL $PPID"}).status, 137);
  ExpectANormalRun();

  // A game left running in the background after the companion has ended holds nothing of it.
  ASSERT_TRUE(support::MakeFifo(Path("gate")));
  HandOffs({Batch({"CALL KYR.BAT"})});
  EXPECT_EQ(Launch({}, {"VAZIZIR_GAME=cat " + Path("gate") + " < /dev/null > /dev/null 2>&1 &"}).status, 0);
  ExpectANormalRun();
  // The game ends once the gate is opened and closed again.
  support::EndHangsAfter(20);
  dir.Write("gate", "");
  support::EndHangsAfter(0);
}

TEST_F(LockTest, ARestoreWaitsForTheRunButAListOfTheBackupsDoesNot) {
  dir.MakeDir("VZBACKUP/20250102-030405");
  dir.Write("VZBACKUP/20250102-030405/abc.m", "before");
  dir.Write("abc.m", "after");
  const std::string second = Path("tools/second");
  HandOffs({Batch({"CALL KYR.BAT"})});
  const auto run = Launch({}, {"VAZIZIR_GAME=" + second + " --restore 20250102-030405; " + second + " --restore; " +
                               second + " --version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Calls(), (std::vector<Call>{{"second", "75"}, {"second", "0"}, {"second", "0"}}));
  EXPECT_EQ(dir.Read("second.err"), Refusal(here));
  EXPECT_EQ(dir.Read("second.out"), "Backups in VZBACKUP, oldest first:\n"
                                    "  20250102-030405  (2 Jan 2025, 03:04:05)\n"
                                    "    abc.m\n" +
                                        std::string(kRestoreHint) + "vazizir " VAZIZIR_VERSION "\n");
  EXPECT_EQ(dir.Read("abc.m"), "after");
}

}  // namespace

// The companion's own options never start the program. The backup folder is made here by hand,
// as the program leaves it.
TEST_F(CompanionTest, RestoreListsTheBackupsAndPutsARunBack) {
  const auto none = Launch({"--restore"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "No backups in VZBACKUP.\n");
  dir.MakeDir("VZBACKUP/20250102-030405");
  dir.Write("VZBACKUP/20250102-030405/abc.m", "before");
  dir.Write("VZBACKUP/20250102-030405/PLT001.P", "pilot");
  dir.Write("abc.m", "after");

  const auto list = Launch({"--restore"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out, "Backups in VZBACKUP, oldest first:\n"
                      "  20250102-030405  (2 Jan 2025, 03:04:05)\n"
                      "    PLT001.P abc.m\n" +
                          std::string(kRestoreHint));

  const auto restore = Launch({"--restore", "20250102-030405"});
  EXPECT_EQ(restore.status, 0);
  EXPECT_EQ(WithoutUndo(restore.out), "PLT001.P restored\nabc.m restored\n");
  EXPECT_EQ(dir.Read("abc.m"), "before");
  EXPECT_EQ(dir.Read("PLT001.P"), "pilot");
  // What the restore replaced is a run of its own now.
  const auto again = Launch({"--restore"});
  EXPECT_EQ(Count(again.out, "  20"), 2);
  EXPECT_NE(again.out.find(" abc.m\n"), std::string::npos);

  const auto unknown = Launch({"--restore", "19990101-000000"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err, "vazizir: no backup run 19990101-000000 in VZBACKUP; vazizir --restore lists them\n");

  // The game's directory given first is where the backups are.
  dir.MakeDir("game/VZBACKUP/20250102-030405");
  dir.Write("game/VZBACKUP/20250102-030405/ABC.M", "game before");
  dir.Write("game/ABC.M", "game after");
  EXPECT_EQ(Launch({"game", "--restore"}).out, "Backups in VZBACKUP, oldest first:\n"
                                               "  20250102-030405  (2 Jan 2025, 03:04:05)\n"
                                               "    ABC.M\n" +
                                                   std::string(kRestoreHint));
  EXPECT_EQ(WithoutUndo(Launch({"game", "--restore", "20250102-030405"}).out), "ABC.M restored\n");
  EXPECT_EQ(dir.Read("game/ABC.M"), "game before");
  EXPECT_EQ(dir.Read("abc.m"), "before");
  EXPECT_TRUE(MainRuns().empty());
}

// Without backups a restore cannot be undone, and says so last.
TEST_F(CompanionTest, ARestoreWithoutBackupsSaysItCannotBeUndone) {
  dir.MakeDir("VZBACKUP/20250102-030405");
  dir.Write("VZBACKUP/20250102-030405/abc.m", "before");
  dir.Write("abc.m", "after");
  const auto restore = Launch({"--restore", "20250102-030405"}, {"VAZIZIR_BACKUPS=0"});
  EXPECT_EQ(restore.status, 0);
  EXPECT_EQ(restore.out, "abc.m restored\nThis restore cannot be undone: VAZIZIR_BACKUPS is 0.\n");
  EXPECT_EQ(dir.Read("abc.m"), "before");
  EXPECT_EQ(dir.Names("VZBACKUP"), std::vector<std::string>{"20250102-030405"});
}

// The runs as the program keeps them, with the record of what each did; a restore that leaves a
// file as it was says why and ends with 1.
TEST_F(CompanionTest, TheListTellsWhatEachRunDidAndAFailedRestoreEndsWith1) {
  dir.MakeDir("VZBACKUP/20250102-030405");
  dir.Write("VZBACKUP/20250102-030405/abc.m", "before");
  dir.Write("VZBACKUP/20250102-030405/WHAT-WAS-DONE.TXT",
            "# vazizir, backup run 20250102-030405\r\n"
            "abc.m  aircraft changed to F-16  (kept: 6 bytes, CRC-32 D83B5DAE)\r\n"
            "ABC.MT  default briefing written  (none before)\r\n");
  dir.Write("abc.m", "after");
  const auto list = Launch({"--restore"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out, "Backups in VZBACKUP, oldest first:\n"
                      "  20250102-030405  (2 Jan 2025, 03:04:05)\n"
                      "    abc.m  aircraft changed to F-16\n"
                      "    ABC.MT  default briefing written  (none before)\n" +
                          std::string(kRestoreHint));
  dir.Write("VZBACKUP/20250102-030405/abc.m", "befor");
  const auto restore = Launch({"--restore", "20250102-030405"});
  EXPECT_EQ(restore.status, 1);
  // Broken between words, where the terminal would have broken "record" in two.
  EXPECT_EQ(restore.out, "abc.m not restored: its copy (5 bytes, CRC-32 391C04EB) is not what the run's\n"
                         "record says was kept (6 bytes, CRC-32 D83B5DAE)\n");
  EXPECT_EQ(dir.Read("abc.m"), "after");
}

// An emulator started on the parent of the game's directory (a copy of the shell under dosbox's
// name, the parent its first plain word) keeps the listing it read; a run that changed a file has
// made a backup run since the companion began, and only then is the emulator named. A host that
// does not show other programs' words (a tree held to the portability rules) hears nothing.
TEST_F(CompanionTest, AfterAChangeTheEmulatorThatHoldsTheDirectoryIsToRescanIt) {
  const bool hostTells = emulators::RunningEmulators().has_value();
  dir.MakeDir("kyr");
  dir.Write("kyr/QX.EXE", "MZ");
  fs::copy_file(fs::canonical("/bin/sh"), Path("tools/dosbox"));
  const std::string mkdir = fs::exists("/bin/mkdir") ? "/bin/mkdir" : "/usr/bin/mkdir";
  const std::string change = mkdir + " -p VZBACKUP/20270103-010203\n";
  const std::string rescan =
      !hostTells ? std::string()
                 : dos::WrapLines("vazizir: dosbox has this directory as C:\\KYR: type RESCAN at its prompt (or restart it) "
                                  "before you start KYR there") +
                       "\n";
  // Each run on the game's directory with no backups yet, or with one kept from an earlier session.
  const auto run = [&](const std::string& main, bool runBefore = false) {
    fs::remove_all(Path("kyr/VZBACKUP"));
    if (runBefore) fs::create_directories(Path("kyr/VZBACKUP/20270101-000000"));
    Script("bin/vazizir-main", main);
    return Launch({Path("kyr")});
  };
  EXPECT_EQ(run(change + "exit 3\n").err, "");

  const support::HeldProcess dosbox({Path("tools/dosbox"), "-c", "echo running; read line", dir.path()}, Path("tools"));
  const auto changed = run(change + "exit 3\n");
  EXPECT_EQ(changed.err, rescan);
  EXPECT_EQ(changed.status, 3);
  EXPECT_EQ(run(change, true).err, rescan);
  EXPECT_EQ(run("exit 0\n").err, "");
  EXPECT_EQ(run(mkdir + " VZBACKUP\n").err, "");
  EXPECT_EQ(run("exit 0\n", true).err, "");
}
