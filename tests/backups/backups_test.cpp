// Backups: the file as it was before the first change of a run, kept in a run folder of the
// backup folder; the last runs kept; and a run put back byte for byte, after a backup of what it
// replaces.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/backups/backup_runs.h"
#include "platform/backups/backups.h"
#include "platform/backups/restore.h"
#include "platform/files/dos_files.h"
#include "support/environment.h"
#include "support/host_probe.h"
#include "tests/backups/backups_fixture.h"

namespace {

using backups_test::BackupsTest;
using backups_test::Strings;

TEST_F(BackupsTest, KeepsTheFileAsItWasBeforeTheFirstChangeOfARun) {
  game.Write("abc.m", "first");
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  game.Write("abc.m", "second");
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  // Under the host's spelling, and still the text before the first change.
  EXPECT_EQ(Kept("abc.m"), "first");
  backups::StartNewRun();
  ASSERT_EQ(backups::BackUp("abc.M", "changed"), dos::kOk);
  const std::vector<backups::BackupRun> runs = backups::ListRuns("");
  ASSERT_EQ(runs.size(), 2u);
  for (const backups::BackupRun& run : runs) {
    EXPECT_TRUE(backups::IsRunName(run.name)) << run.name;
    EXPECT_EQ(run.files, Strings{"abc.m"});
  }
  EXPECT_LT(runs[0].name, runs[1].name);
  EXPECT_EQ(game.Read("VZBACKUP/" + runs[1].name + "/abc.m"), "second");
}

// The backup folder is the one of the file's own directory, as the error box names it.
TEST_F(BackupsTest, ABackupGoesBesideTheFile) {
  EXPECT_EQ(backups::BackupName("ABC.M"), "VZBACKUP\\ABC.M");
  EXPECT_EQ(backups::BackupName("C:\\VORSK\\KYR\\PLT001.P"), "C:\\VORSK\\KYR\\VZBACKUP\\PLT001.P");
  EXPECT_EQ(backups::BackupName("C:PLT001.P"), "C:VZBACKUP\\PLT001.P");
  game.MakeDir("vorsk/kyr");
  game.Write("vorsk/kyr/plt001.p", "pilot");
  support::SetEnv("VAZIZIR_DRIVE_C", game.path());
  const int error = backups::BackUp("C:\\VORSK\\KYR\\PLT001.P", "changed");
  support::UnsetEnv("VAZIZIR_DRIVE_C");
  ASSERT_EQ(error, dos::kOk);
  const Strings runs = backups::RunNames(game.Path("vorsk/kyr/VZBACKUP"));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(game.Read("vorsk/kyr/VZBACKUP/" + runs[0] + "/plt001.p"), "pilot");
  EXPECT_FALSE(game.Exists("VZBACKUP"));
}

// A FIFO where the host has them; elsewhere FIFO.M is simply not there.
TEST_F(BackupsTest, NothingToKeepMakesNoFolder) {
  game.Write("ABC.M", "text");
  static_cast<void>(support::MakeFifo(game.Path("FIFO.M")));
  game.MakeDir("DIR.M");
  for (const char* name : {"NONE.M", "FIFO.M", "DIR.M", "NODIR\\X.M"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(backups::BackUp(name, "changed"), dos::kOk);
  }
  support::SetEnv("VAZIZIR_BACKUPS", "0");
  EXPECT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  EXPECT_FALSE(game.Exists("VZBACKUP"));
}

// Only 0 turns them off: a setting the user meant otherwise, or left empty, keeps the backups on.
// (An empty value on Windows is no variable at all, which keeps them on as well.)
TEST_F(BackupsTest, OnlyZeroTurnsTheBackupsOff) {
  game.Write("ABC.M", "text");
  std::size_t runs = 0;
  for (const char* value : {"", "1", "yes"}) {
    SCOPED_TRACE(std::string("VAZIZIR_BACKUPS=") + value);
    support::SetEnv("VAZIZIR_BACKUPS", value);
    backups::StartNewRun();
    ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
    EXPECT_EQ(RunNames().size(), ++runs);
  }
  support::SetEnv("VAZIZIR_BACKUPS", "0");
  backups::StartNewRun();
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  EXPECT_EQ(RunNames().size(), runs);
}

TEST_F(BackupsTest, ABackupThatCannotBeMadeSaysWhy) {
  game.Write("ABC.M", "text");
  game.Write("VZBACKUP", "a file where the folder should be");
  EXPECT_EQ(backups::BackUp("ABC.M", "changed"), dos::kAccessDenied);
  // Not marked as made: once the folder can be made, the backup is.
  game.Remove("VZBACKUP");
  dos::InjectFault(dos::FileOp::Backup, 1, dos::kDiskWriteError);
  EXPECT_EQ(backups::BackUp("ABC.M", "changed"), dos::kDiskWriteError);
  EXPECT_FALSE(game.Exists("VZBACKUP"));
  EXPECT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  EXPECT_EQ(Kept("ABC.M"), "text");
}

TEST_F(BackupsTest, TheLastTwentyRunsAreKept) {
  MakeRuns(25);
  game.MakeDir("VZBACKUP/notes");
  game.Write("ABC.M", "text");
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  const Strings runs = RunNames();
  ASSERT_EQ(runs.size(), 20u);
  // The six oldest went; the new run is the last.
  EXPECT_EQ(runs.front(), "20000101-000016");
  EXPECT_EQ(game.Read("VZBACKUP/" + runs.back() + "/ABC.M"), "text");
  EXPECT_TRUE(game.Exists("VZBACKUP/notes"));
}

TEST_F(BackupsTest, ARestorePutsTheFilesBackAndCanItselfBeUndone) {
  game.Write("ABC.M", std::string("old\x1a\0tail", 9));
  game.Write("plt001.p", "pilot");
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  ASSERT_EQ(backups::BackUp("PLT001.P", "changed"), dos::kOk);
  const std::string run = RunNames().at(0);
  game.Write("ABC.M", "changed");
  game.Remove("plt001.p");

  const backups::RestoreReport report = backups::RestoreRun("", run);
  EXPECT_TRUE(report.found);
  EXPECT_EQ(report.lines, (Strings{"ABC.M restored", "plt001.p restored"}));
  EXPECT_EQ(report.failures, 0);
  EXPECT_EQ(game.Read("ABC.M"), std::string("old\x1a\0tail", 9));
  EXPECT_EQ(game.Read("plt001.p"), "pilot");
  EXPECT_FALSE(game.Exists("__0ZOZED.R~~"));

  // What the restore replaced is a run of its own; only the file that was there is in it.
  const std::vector<backups::BackupRun> runs = backups::ListRuns("");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].files, Strings{"ABC.M"});
  ASSERT_TRUE(backups::RestoreRun("", runs[1].name).found);
  EXPECT_EQ(game.Read("ABC.M"), "changed");
}

TEST_F(BackupsTest, ARestoreSaysWhatItCouldNotPutBack) {
  EXPECT_FALSE(backups::RestoreRun("", "20000101-000000").found);
  game.Write("A.M", "a before");
  game.Write("B.M", "b before");
  ASSERT_EQ(backups::BackUp("A.M", "changed"), dos::kOk);
  ASSERT_EQ(backups::BackUp("B.M", "changed"), dos::kOk);
  game.Write("A.M", "a after");
  game.MakeReadOnly("A.M");
  game.Write("B.M", "b after");
  const backups::RestoreReport report = backups::RestoreRun("", RunNames().at(0));
  EXPECT_EQ(report.lines, (Strings{"A.M not restored: access denied", "B.M restored"}));
  EXPECT_EQ(report.failures, 1);
  EXPECT_EQ(game.Read("A.M"), "a after");
  EXPECT_EQ(game.Read("B.M"), "b before");
  EXPECT_FALSE(game.Exists("__0ZOZED.R~~"));
}

// With twenty runs kept, the restore's own run would push out the oldest: not the one it takes
// its files from.
TEST_F(BackupsTest, TheRunBeingRestoredIsNotPushedOut) {
  MakeRuns(20);
  game.Write("OLD.M", "now");
  const backups::RestoreReport report = backups::RestoreRun("", "20000101-000010");
  EXPECT_EQ(report.lines, Strings{"OLD.M restored"});
  EXPECT_EQ(game.Read("OLD.M"), "old 0");
  const Strings runs = RunNames();
  EXPECT_EQ(runs.size(), 20u);
  EXPECT_EQ(runs.front(), "20000101-000010");
  EXPECT_EQ(runs.at(1), "20000101-000012");
}

}  // namespace
