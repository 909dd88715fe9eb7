// The companion with the player's emulator configurations in its HOME: --find, the note of a
// directory without the game, the developer drives, and the game played in a configuration.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/line_wrap.h"
#include "support/dos_text.h"
#include "tests/launcher/companion_fixture.h"

namespace {

namespace fs = std::filesystem;
using test::Call;
using test::CompanionTest;
using test::Env;

// Resolves symbolic links, for expectations where the program reports a resolved path.
// fs::canonical throws when the path does not exist, so call it only after the file or folder is
// made.
std::string Canonical(const std::string& path) { return fs::canonical(path).string(); }

// A home with a DOS tree: the game twice in two letter cases and a copy of the program alone,
// a CD-ROM folder with the game, and a game deeper than the search goes.
class EmulatorHome : public CompanionTest {
 protected:
  EmulatorHome() {
    // Parents stand before their children, so each folder is made in one that already exists.
    for (const char* folder : {"dos", "dos/games", "dos/games/Kyr", "dos/copy", "my cd", "my cd/KYR", "dos/a", "dos/a/b",
                               "dos/a/b/c", "dos/a/b/c/kyr", ".dosbox", ".config", ".config/dosbox",
                               ".config/dosbox-x"}) {
      dir.MakeDir(folder);
    }
    // QX.EXE counts as a game only together with KYR.BAT, a pilot or a mission, so dos/copy is
    // none. From a mount of ~/dos, the folder dos/a/b/c/kyr lies four levels down, one more than
    // the search goes.
    for (const char* file : {"dos/games/Kyr/qx.exe", "dos/games/Kyr/plt001.p", "my cd/KYR/QX.EXE",
                             "my cd/KYR/KYR.BAT", "dos/copy/QX.EXE", "dos/a/b/c/kyr/QX.EXE", "dos/a/b/c/kyr/A.M"}) {
      dir.Write(file, "x");
    }
  }
  // The autoexec text comes last, after sections that hold no mounts, and must bring its own line
  // ends.
  void Configuration(const std::string& name, const std::string& autoexec) const {
    dir.Write(name, "[sdl]\nfullscreen=false\n[mixer]\nnosound=true\n[autoexec]\n" + autoexec);
  }
  // Empties the three folders but keeps them, since Configuration writes into them again.
  void ClearConfigurations() const {
    for (const char* folder : {".dosbox", ".config/dosbox", ".config/dosbox-x"}) {
      for (const auto& entry : fs::directory_iterator(Path(folder))) fs::remove_all(entry.path());
    }
  }
};

TEST_F(EmulatorHome, FindListsEveryGameBelowEachConfigurationsMounts) {
  // C: and E: both reach dos/games/Kyr, yet one configuration lists a game once, under its first
  // mount: C:\GAMES\KYR and no E:\KYR. The second configuration lists the same directory again as
  // F:\KYR.
  Configuration(".dosbox/dosbox-0.74-3.conf", "mount c ~/dos\nmount d \"~/my cd\" -t cdrom\nmount e ~/dos/games\n");
  Configuration(".config/dosbox-x/dosbox-x.conf", "mount g games\nmount f ~/dos/games\n");
  // The relative mount of G: gets a folder beside its configuration, which holds no game and so
  // adds nothing to the list.
  dir.MakeDir(".config/dosbox-x/games");
  // A configuration that cannot be read costs a note on the error stream, not the status, because
  // the others still yield games.
  const auto run = Launch({"--find"}, {"VAZIZIR_DOSBOX_CONF=" + Path("missing.conf")});
  EXPECT_EQ(run.status, 0);
  const std::string kyr = Path("dos/games/Kyr");
  const std::string dosbox = Path(".dosbox/dosbox-0.74-3.conf");
  // The command to start a game is quoted only where the path needs it, as "my cd" does for its
  // space.
  EXPECT_EQ(run.out, kyr + "\n  C:\\GAMES\\KYR in " + dosbox + "\n  vazizir " + kyr + "\n" +  //
                         Path("my cd/KYR") + "\n  D:\\KYR in " + dosbox + "\n  vazizir '" + Path("my cd/KYR") + "'\n" +
                         kyr + "\n  F:\\KYR in " + Path(".config/dosbox-x/dosbox-x.conf") + "\n  vazizir " + kyr + "\n");
  // The length of the path varies with the test directory, so the expected text goes through
  // WrapLines instead of having fixed breaks.
  EXPECT_EQ(run.err, dos::WrapLines("vazizir: the configuration " + Path("missing.conf") +
                                    " cannot be read (file not found); passed over\n"));
}

TEST_F(EmulatorHome, FindSaysWhyItFoundNothing) {
  auto run = Launch({"--find"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, dos::WrapLines("vazizir: no configuration of DOSBox, DOSBox Staging or DOSBox-X is here; "
                                    "VAZIZIR_DOSBOX_CONF names one kept elsewhere\n"));
  // Now a configuration is found and its drive is searched, but dos/copy has the program alone,
  // which gives the other message.
  Configuration(".dosbox/dosbox-0.74-3.conf", "mount c ~/dos/copy\n");
  run = Launch({"--find"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, dos::WrapLines("vazizir: no game (QX.EXE with KYR.BAT, a pilot or a mission) in the drives that "
                                    "the configuration " + Path(".dosbox/dosbox-0.74-3.conf") +
                                    " mount, nor 3 folders below them\n"));
  EXPECT_EQ(Launch({"--find", "dos"}).status, 64);
  EXPECT_TRUE(MainRuns().empty());
}

TEST_F(EmulatorHome, AStartWithoutADirectoryWhereNoGameIsNamesWhatFindFinds) {
  // The start directory must not pass for a game itself, or the note would not appear.
  dir.Remove("QX.EXE");
  Configuration(".dosbox/dosbox-0.74-3.conf", "mount c ~/dos\n");
  // The note shows the start directory resolved, but the games as they are reached through HOME,
  // hence Canonical for one and Path for the other.
  const std::string here = Canonical(dir.path());
  EXPECT_EQ(Launch({"-I"}).err, dos::WrapLines("vazizir: no game in " + here + "; vazizir --find finds it in " +
                                               Path("dos/games/Kyr") + ": start vazizir " + Path("dos/games/Kyr") + "\n"));
  // The second mount adds my cd/KYR, so the note changes from naming the one game to a count and
  // the first.
  Configuration(".dosbox/dosbox-0.74-3.conf", "mount c ~/dos\nmount d \"~/my cd\"\n");
  EXPECT_EQ(Launch({}).err, dos::WrapLines("vazizir: no game in " + here + "; vazizir --find finds 2 games, the first in " +
                                           Path("dos/games/Kyr") + ": start vazizir " + Path("dos/games/Kyr") + "\n"));
  // A directory the player named is theirs: the note says only how to name another.
  dir.MakeDir("empty");
  EXPECT_EQ(Launch({"empty"}).err,
            dos::WrapLines("vazizir: no game in " + here + "/empty; start vazizir DIR with the game's directory, for "
                           "instance vazizir ~/dos/kyr\n"));
}

TEST_F(EmulatorHome, TheDeveloperDrivesAreThoseOfTheConfigurationThatHoldsTheGame) {
  for (const char* folder : {"c", "c/Vorsk", "c/Vorsk/KYR", "c/Vorsk/KYR/source", "cd"}) dir.MakeDir(folder);
  dir.Write("c/Vorsk/KYR/abc.m", "mission");
  // The first mounts a C: without the developer directory, the second the one with it.
  Configuration(".dosbox/dosbox-0.74-1.conf", "mount c ~/dos\nmount d ~/dos\n");
  Configuration(".dosbox/dosbox-0.74-2.conf", "mount c ~/c\nmount d ~/cd -t cdrom\n");
  Script("bin/vazizir-main", "printf '%s %s\\n' \"$VAZIZIR_DRIVE_C\" \"$VAZIZIR_DRIVE_D\" > " + Path("drives") +
                                 "\nexit 0\n");
  auto run = Launch({"DVQ", "-I"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Taking the first configuration would give dos for both drives; c and cd show that both come
  // from the second.
  EXPECT_EQ(dir.Read("drives"), Path("c") + " " + Path("cd") + "\n");
  // A drive variable that is set keeps its value, and the others still come from the configuration.
  run = Launch({"DVQ", "-I"}, {"VAZIZIR_DRIVE_C=" + Path("dos")});
  EXPECT_EQ(dir.Read("drives"), Path("dos") + " " + Path("cd") + "\n");
  // Outside developer mode the drives are left as they are.
  Launch({"-I"});
  // Two empty values leave just the space between them.
  EXPECT_EQ(dir.Read("drives"), " \n");
}

// One start of the game in dos/games/Kyr, with the single call it should lead to.
struct PlayCase {
  const char* what;
  const char* configuration;  // below HOME
  const char* autoexec;
  std::vector<const char*> installed;  // stand-ins on PATH
  Env env;
  // For an emulator started with a configuration the list stops after the CD command; the loop
  // adds the commands that play and exit. It tells these cases by their having more than three
  // words, so a longer fallback call would be taken for one.
  Call expected;  // with CONF for the configuration's whole path
};

TEST_F(EmulatorHome, PlayStartsTheEmulatorWhoseConfigurationMountsTheGame) {
  dir.Write("dos/games/Kyr/KYR.BAT", "@echo off\r\n");
  const std::vector<std::string> play = {"-c", "CALL KYR.BAT", "-c", "EXIT"};
  // The drive and directory follow from the mount: ~/dos as C: leaves \GAMES\KYR, while the game's
  // own directory as K: leaves the root. Without a fitting emulator or mount the plain dosbox call
  // is expected, and VAZIZIR_GAME goes before a configuration that would fit.
  const PlayCase cases[] = {
      {"DOSBox", ".dosbox/dosbox-0.74-3.conf", "mount c ~/dos\n", {"dosbox"}, {},
       {"dosbox", "-conf", "CONF", "-c", "C:", "-c", "CD \\GAMES\\KYR"}},
      {"the game's directory as the drive", ".dosbox/dosbox-0.74-3.conf", "mount k ~/dos/games/Kyr\n", {"dosbox"}, {},
       {"dosbox", "-conf", "CONF", "-c", "K:", "-c", "CD \\"}},
      {"DOSBox Staging", ".config/dosbox/dosbox-staging.conf", "mount d ~/dos/games\n",
       {"dosbox", "dosbox-staging"}, {}, {"dosbox-staging", "--conf", "CONF", "-c", "D:", "-c", "CD \\KYR"}},
      {"DOSBox Staging installed as dosbox", ".config/dosbox/dosbox-staging.conf", "mount d ~/dos/games\n",
       {"dosbox"}, {}, {"dosbox", "--conf", "CONF", "-c", "D:", "-c", "CD \\KYR"}},
      {"DOSBox-X", ".config/dosbox-x/dosbox-x-2024.conf", "mount c ~/dos\n", {"dosbox", "dosbox-x"}, {},
       {"dosbox-x", "-conf", "CONF", "-c", "C:", "-c", "CD \\GAMES\\KYR"}},
      {"an emulator not installed", ".config/dosbox-x/dosbox-x-2024.conf", "mount c ~/dos\n", {"dosbox"}, {},
       {"dosbox", "KYR.BAT", "-exit"}},
      {"no mount of the game", ".dosbox/dosbox-0.74-3.conf", "mount c ~/dos/copy\n", {"dosbox"}, {},
       {"dosbox", "KYR.BAT", "-exit"}},
      {"VAZIZIR_GAME first", ".dosbox/dosbox-0.74-3.conf", "mount c ~/dos\n", {"dosbox"},
       {"VAZIZIR_GAME=" + Recorder("game")}, {"game"}},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one home, so what the last one left must go.
    ClearConfigurations();
    Configuration(c.configuration, c.autoexec);
    // An emulator left over would change the choice: the fourth case needs dosbox-staging gone to
    // fall back on dosbox.
    for (const auto& entry : fs::directory_iterator(Path("path"))) fs::remove(entry.path());
    for (const char* program : c.installed) {
      Script(std::string("path/") + program,
             "pwd > " + Path("started-in") + "\nexec " + Path("tools/record") + " " + program + " \"$@\"\n");
    }
    HandOffs({"@ECHO OFF\r\nCALL KYR.BAT\r\n"});
    EXPECT_EQ(Launch({Path("dos/games/Kyr")}, c.env).status, 0);
    Call expected;
    const std::string conf = Canonical(Path(c.configuration));
    for (const std::string& word : c.expected) expected.push_back(word == "CONF" ? conf : word);
    // The emulator is expected to start in the folder of its configuration, not in the game's.
    if (c.expected.size() > 3) {
      expected.insert(expected.end(), play.begin(), play.end());
      EXPECT_EQ(dir.Read("started-in"), Canonical(fs::path(conf).parent_path().string()) + "\n");
    }
    EXPECT_EQ(Calls(), std::vector<Call>{expected});
    // Keeps a later case from reading an old directory. The VAZIZIR_GAME case writes no such file,
    // which fs::remove accepts.
    fs::remove(Path("started-in"));
  }
}

TEST_F(EmulatorHome, PlayTakesTheConfigurationMadeForTheGameOverTheFirst) {
  Script("path/dosbox", "exec " + Path("tools/record") + " dosbox \"$@\"\n");
  // The first only mounts the game; the second and third also change to its directory in their
  // autoexec. The second is expected, being the earlier of those two, with D: from the mount that
  // holds the game and not E:.
  Configuration(".dosbox/dosbox-0.74-1.conf", "mount c ~/dos\n");
  Configuration(".dosbox/dosbox-0.74-2.conf", "mount e ~/dos/copy\nmount d ~/dos\nd:\ncd games\\kyr\n");
  Configuration(".dosbox/dosbox-0.74-3.conf", "mount c ~/dos\nc:\ncd games\\kyr\n");
  HandOffs({"@ECHO OFF\r\nCALL KYR.BAT\r\n"});
  EXPECT_EQ(Launch({Path("dos/games/Kyr")}).status, 0);
  EXPECT_EQ(Calls(), (std::vector<Call>{{"dosbox", "-conf", Canonical(Path(".dosbox/dosbox-0.74-2.conf")), "-c", "D:",
                                         "-c", "CD \\GAMES\\KYR", "-c", "CALL KYR.BAT", "-c", "EXIT"}}));
}

// Debian's DOSBox, with no window and no sound, plays a stand-in KYR.BAT in the player's
// configuration and ends with it, and the program comes back.
TEST_F(EmulatorHome, TheRealEmulatorPlaysTheGameInThePlayersConfiguration) {
  const fs::path dosbox = "/usr/bin/dosbox";
  if (!fs::exists(dosbox)) GTEST_SKIP() << "no dosbox installed";
  fs::create_symlink(dosbox, Path("path/dosbox"));
  Configuration(".dosbox/dosbox-0.74-3.conf", "mount c ~/dos\n");
  // The batch file writes to its current directory, so PLAYED.TXT in the host folder proves that
  // the mount and the CD command both worked.
  dir.Write("dos/games/Kyr/KYR.BAT", "@echo off\r\necho played > PLAYED.TXT\r\n");
  HandOffs({"@ECHO OFF\r\nCALL KYR.BAT\r\n"});
  const auto run = Launch({Path("dos/games/Kyr")}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(dir.Exists("dos/games/Kyr/PLAYED.TXT")) << run.out << run.err;
  // One run leaves the hand-off, and the other follows once the emulator has ended.
  EXPECT_EQ(MainRuns().size(), 2U);
}

}  // namespace
