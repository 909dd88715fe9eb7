// Backups on POSIX: the copy keeps the file's mode, and a restore gives the file back the mode of
// the one it replaces.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/backups/backups.h"
#include "platform/backups/restore.h"
#include "platform/files/dos_files.h"
#include "support/host_probe.h"
#include "support/scratch_dir.h"
#include "tests/backups/backups_fixture.h"

namespace {

using backups_test::BackupsTest;
using backups_test::Strings;

unsigned ModeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(BackupsTest, TheModeGoesWithTheCopyAndStaysWithTheFileRestored) {
  game.Write("abc.m", "first");
  ASSERT_EQ(chmod(game.Path("abc.m").c_str(), 0640), 0);
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  const std::string run = RunNames().at(0);
  EXPECT_EQ(ModeOf(game.Path("VZBACKUP/" + run + "/abc.m")), 0640u);

  game.Write("abc.m", "changed");
  ASSERT_EQ(chmod(game.Path("abc.m").c_str(), 0600), 0);
  EXPECT_EQ(backups::RestoreRun("", run).lines, Strings{"abc.m restored"});
  EXPECT_EQ(game.Read("abc.m"), "first");
  EXPECT_EQ(ModeOf(game.Path("abc.m")), 0600u);  // the file it replaced had that mode
}

// A run's copies as an archive made elsewhere may hold them: names that are paths or devices,
// or no game file's, and links. With or without a record that names them, none is taken, and
// nothing outside the game directory is written; a plain copy beside them goes back.
TEST_F(BackupsTest, ARestoreTakesOnlyPlainNamesOfGameFilesAndNoLinks) {
  std::string absolute = game.Path("abs.m");
  std::ranges::replace(absolute, '/', '\\');
  const std::string run = "VZBACKUP/20000101-000000/";
  const Strings hostile{"..\\..\\pwned.m", absolute, "C:PWNED.M", "README.TXT", "NUL.M", "LINK.M"};
  for (const bool recorded : {false, true}) {
    SCOPED_TRACE(recorded ? "with a record" : "without one");
    game.Clear();
    game.MakeDir("a/game/" + run);
    game.Write("secret", "the user's");
    game.Write("a/game/ok.m", "now");
    std::string record = "# a record\r\n";
    for (const std::string& name : hostile) {
      if (name == "LINK.M") {
        ASSERT_TRUE(support::MakeSymbolicLink(game.Path("secret"), game.Path("a/game/" + run + name)));
      } else {
        game.Write("a/game/" + run + name, "pwned");
      }
      record += name + "  changed  (kept: 5 bytes, CRC-32 D904537E)\r\n";
    }
    game.Write("a/game/" + run + "ok.m", "before");
    record += "ok.m  changed  (kept: 6 bytes, CRC-32 D83B5DAE)\r\n";
    if (recorded) game.Write("a/game/" + run + "WHAT-WAS-DONE.TXT", record);
    // The game directory two levels down, so that every way out of it still ends in the scratch.
    const support::InDirectory inside(game.Path("a/game"));

    const backups::RestoreReport report = backups::RestoreRun("", "20000101-000000");
    EXPECT_EQ(report.failures, 6);
    Strings refused;
    for (const std::string& line : report.lines) {
      if (line.find(" refused: ") != std::string::npos) refused.push_back(line.substr(0, line.find(" refused: ")));
    }
    Strings expected = hostile;
    std::ranges::sort(expected);
    EXPECT_EQ(refused, expected);
    EXPECT_NE(std::ranges::find(report.lines, "ok.m restored"), report.lines.end());
    EXPECT_EQ(game.Read("a/game/ok.m"), "before");
    EXPECT_EQ(game.Names(), (Strings{"a", "secret"}));
    EXPECT_EQ(game.Names("a"), Strings{"game"});
    EXPECT_EQ(game.Read("secret"), "the user's");
    EXPECT_EQ(game.Names("a/game"), (Strings{"VZBACKUP", "ok.m"}));
  }
}

// A copy cut short by the host's limit of a file's size: nothing of it is left in the run.
TEST_F(BackupsTest, ACopyCutShortByAFileSizeLimitLeavesNothing) {
  game.Write("BIG.M", std::string(300'000, 'x'));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A write past the limit fails with EFBIG, as a full disk fails it, rather than ending the
    // process.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100'000, 100'000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(dos::DosNumber(backups::BackUp("BIG.M", "changed")));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), dos::DosNumber(dos::kDiskWriteError));
  const Strings runs = RunNames();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(game.Names("VZBACKUP/" + runs[0]), Strings{"WHAT-WAS-DONE.TXT"});
}

}  // namespace
