// Backups: the file as it was before the first change of a run, kept in a run folder of the
// backup folder; the last runs kept; and a run put back byte for byte, after a backup of what it
// replaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/backups/backup_runs.h"
#include "platform/backups/backups.h"
#include "platform/backups/restore.h"
#include "platform/files/dir_listing.h"
#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "support/environment.h"
#include "support/host_probe.h"
#include "support/scratch_dir.h"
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
  const dos::DosError error = backups::BackUp("C:\\VORSK\\KYR\\PLT001.P", "changed");
  support::UnsetEnv("VAZIZIR_DRIVE_C");
  ASSERT_EQ(error, dos::kOk);
  const Strings runs = backups::RunNames(game.Path("vorsk/kyr/VZBACKUP"));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(game.Read("vorsk/kyr/VZBACKUP/" + runs[0] + "/plt001.p"), "pilot");
  EXPECT_FALSE(game.Exists("VZBACKUP"));
}

// A name that is no file of the program's (a FIFO where the host has them, a directory, a name
// in a directory that is not there) keeps nothing and makes no run; a file that is not there is
// recorded so.
TEST_F(BackupsTest, OnlyAFileOrItsAbsenceIsKept) {
  game.Write("ABC.M", "text");
  game.MakeDir("DIR.M");
  Strings odd{"DIR.M", "NODIR\\X.M"};
  if (support::MakeFifo(game.Path("FIFO.M"))) odd.emplace_back("FIFO.M");
  for (const std::string& name : odd) {
    SCOPED_TRACE(name);
    EXPECT_EQ(backups::BackUp(name, "changed"), dos::kOk);
  }
  support::SetEnv("VAZIZIR_BACKUPS", "0");
  EXPECT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  EXPECT_EQ(backups::BackUp("NONE.M", "changed"), dos::kOk);
  EXPECT_FALSE(game.Exists("VZBACKUP"));
  support::UnsetEnv("VAZIZIR_BACKUPS");
  EXPECT_EQ(backups::BackUp("NONE.M", "default briefing written"), dos::kOk);
  const std::vector<backups::BackupRun> runs = backups::ListRuns("");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].files.empty());
  ASSERT_EQ(runs[0].record.lines.size(), 1u);
  EXPECT_TRUE(runs[0].record.lines[0].noneBefore);
}

// A change that failed before it touched its file keeps no backup: its line goes, the copy too
// when it was the file's first change, and a run left with nothing goes whole.
TEST_F(BackupsTest, AChangeThatChangedNothingKeepsNoBackup) {
  game.Write("A.M", "a");
  game.Write("B.M", "b");
  ASSERT_EQ(backups::BackUp("A.M", "aircraft changed to F-16"), dos::kOk);
  ASSERT_EQ(backups::BackUp("A.M", "aircraft changed to Su-27"), dos::kOk);
  ASSERT_EQ(backups::BackUp("B.M", "deleted"), dos::kOk);
  const std::string run = RunNames().at(0);
  backups::Drop("A.M");  // the second change of A.M: its copy stays for the first
  backups::Drop("B.M");
  EXPECT_EQ(game.Names("VZBACKUP/" + run), (Strings{"A.M", "WHAT-WAS-DONE.TXT"}));
  const std::vector<backups::BackupRun> runs = backups::ListRuns("");
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].record.lines.size(), 1u);
  EXPECT_EQ(runs[0].record.lines[0].what, "aircraft changed to F-16");
  backups::Drop("A.M");
  EXPECT_TRUE(RunNames().empty());
  // The next change makes a run of its own again.
  ASSERT_EQ(backups::BackUp("B.M", "deleted"), dos::kOk);
  EXPECT_EQ(Kept("B.M"), "b");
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

// A backup folder or a run's folder that is a link is never entered: not to back up into, not
// to restore from, not to prune, which would erase what the link leads to.
TEST_F(BackupsTest, ALinkedFolderIsNeverEntered) {
  support::ScratchDir elsewhere(support::ScratchDir::Enter::No, "elsewhere");
  elsewhere.Write("OLD.M", "the user's");
  game.Write("OLD.M", "now");
  game.Write("ABC.M", "text");

  if (!support::MakeSymbolicLink(elsewhere.path(), game.Path("VZBACKUP"))) GTEST_SKIP() << "no links on this host";
  EXPECT_EQ(backups::BackUp("ABC.M", "changed"), dos::kAccessDenied);
  EXPECT_EQ(elsewhere.Names(), Strings{"OLD.M"});
  EXPECT_TRUE(backups::ListRuns("").empty());
  elsewhere.MakeDir("20000101-000000");
  elsewhere.Write("20000101-000000/OLD.M", "theirs");
  const backups::RestoreReport throughLink = backups::RestoreRun("", "20000101-000000");
  EXPECT_EQ(throughLink.lines, Strings{"VZBACKUP refused: a link or no folder, which is never entered"});
  EXPECT_EQ(throughLink.failures, 1);
  EXPECT_EQ(game.Read("OLD.M"), "now");
  game.Remove("VZBACKUP");

  // Twenty-four runs and an older one that is a link: the pruning passes the link by.
  MakeRuns(24);
  ASSERT_TRUE(support::MakeSymbolicLink(elsewhere.Path("20000101-000000"), game.Path("VZBACKUP/20000101-000000")));
  backups::StartNewRun();
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  EXPECT_EQ(elsewhere.Names("20000101-000000"), Strings{"OLD.M"});
  EXPECT_EQ(elsewhere.Read("20000101-000000/OLD.M"), "theirs");
  EXPECT_EQ(elsewhere.Read("OLD.M"), "the user's");
  EXPECT_EQ(RunNames().size(), 20u);
  EXPECT_TRUE(game.Exists("VZBACKUP/20000101-000000"));
  const backups::RestoreReport linkedRun = backups::RestoreRun("", "20000101-000000");
  EXPECT_EQ(linkedRun.lines, Strings{"VZBACKUP\\20000101-000000 refused: a link or no folder, which is never entered"});
  EXPECT_EQ(game.Read("OLD.M"), "now");
}

// The record beside the copies says, in words a user reads, what the run did to each file, and
// what was kept of it; no search lists it, and it is no copy to put back.
TEST_F(BackupsTest, TheRecordTellsWhatTheRunDidToEachFile) {
  game.Write("abc.m", "mission");
  ASSERT_EQ(backups::BackUp("ABC.M", "aircraft changed to F-16"), dos::kOk);
  ASSERT_EQ(backups::BackUp("ABC.MT", "default briefing written"), dos::kOk);
  ASSERT_EQ(backups::BackUp("ABC.M", "aircraft changed to Su-27"), dos::kOk);
  const std::vector<backups::BackupRun> runs = backups::ListRuns("");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].files, Strings{"abc.m"});
  const std::string record = game.Read("VZBACKUP/" + runs[0].name + "/WHAT-WAS-DONE.TXT");
  EXPECT_EQ(record.substr(record.find('\n') + 1),
            "abc.m  aircraft changed to F-16  (kept: 7 bytes, CRC-32 9067F23C)\r\n"
            "ABC.MT  default briefing written  (none before)\r\n"
            "abc.m  aircraft changed to Su-27\r\n");
  ASSERT_EQ(runs[0].record.lines.size(), 3u);
  EXPECT_EQ(runs[0].record.lines[0].kept->size, 7u);
  EXPECT_TRUE(runs[0].record.lines[1].noneBefore);
  dos::SearchRec found;
  EXPECT_EQ(dos::FindFirst("VZBACKUP\\" + runs[0].name + "\\*.*", dos::kArchive, found), dos::kOk);
  EXPECT_EQ(found.name, "ABC.M");
  EXPECT_EQ(dos::FindNext(found), dos::kNoMoreFiles);
}

// A copy that is not what the run kept (cut short by a crash, or changed since) is not put back;
// the other files are, and the restore says it failed.
TEST_F(BackupsTest, ARestoreRefusesACopyThatIsNotWhatWasKept) {
  game.Write("A.M", "a before");
  game.Write("B.M", "b before");
  ASSERT_EQ(backups::BackUp("A.M", "changed"), dos::kOk);
  ASSERT_EQ(backups::BackUp("B.M", "changed"), dos::kOk);
  const std::string run = RunNames().at(0);
  game.Write("A.M", "a after");
  game.Write("B.M", "b after");
  game.Write("VZBACKUP/" + run + "/A.M", "");
  const backups::RestoreReport report = backups::RestoreRun("", run);
  EXPECT_EQ(report.lines, (Strings{"A.M not restored: its copy (0 bytes, CRC-32 00000000) is not what the run's record "
                                   "says was kept (8 bytes, CRC-32 DF27BADD)",
                                   "B.M restored"}));
  EXPECT_EQ(report.failures, 1);
  EXPECT_EQ(game.Read("A.M"), "a after");
  EXPECT_EQ(game.Read("B.M"), "b before");
  EXPECT_FALSE(game.Exists("__0ZOZED.R~~"));
}

// The run a restore makes undoes it whole: a file the restore brought back is taken away again,
// after a backup of it, so that the undo can itself be undone.
// The readings of the game directory among the host calls: those of VZBACKUP and its runs aside.
int GameDirectoryReadings(const std::vector<dos::HostCallNote>& calls) {
  return static_cast<int>(std::ranges::count_if(calls, [](const dos::HostCallNote& note) {
    return note.call == dos::HostCall::List && note.path.find("VZBACKUP") == std::string::npos;
  }));
}

// A restore reads the game directory once, however many files in lower case it puts back: the
// backup folder and the run it makes for what it replaces are noted in that reading, and are no
// cause to read the directory again.
TEST_F(BackupsTest, ARestoreReadsTheGameDirectoryOnce) {
  const Strings names{"a.m", "b.mt", "plt001.p", "plt002.p"};
  for (const std::string& name : names) {
    game.Write(name, "before");
    ASSERT_EQ(backups::BackUp(name, "changed"), dos::kOk);
  }
  const std::string run = RunNames().at(0);
  for (const std::string& name : names) game.Write(name, "after");
  std::vector<dos::HostCallNote> calls;
  dos::NoteHostCallsIn(&calls);
  const backups::RestoreReport report = backups::RestoreRun("", run);
  dos::NoteHostCallsIn(nullptr);
  EXPECT_EQ(report.done, 4);
  EXPECT_EQ(report.failures, 0);
  for (const std::string& name : names) EXPECT_EQ(game.Read(name), "before") << name;
  EXPECT_EQ(GameDirectoryReadings(calls), 1);
}

// Within one operation, the first backup makes the backup folder and the run's after the game
// directory was read: both are in that reading at once, and a lookup through them in another
// letter case finds the copy, with no new reading.
TEST_F(BackupsTest, TheFoldersABackupMakesShowInTheOperationsReading) {
  game.Write("abc.m", "text");
  std::vector<dos::HostCallNote> calls;
  const dos::ListingScope operation;
  dos::NoteHostCallsIn(&calls);
  dos::File file;
  ASSERT_EQ(file.OpenToRead("ABC.M"), dos::kOk);
  ASSERT_EQ(file.Close(), dos::kOk);
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  std::string hostPath;
  EXPECT_EQ(dos::MapName("vzbackup\\" + RunNames().at(0) + "\\ABC.M", hostPath), dos::kOk);
  dos::NoteHostCallsIn(nullptr);
  EXPECT_TRUE(hostPath.ends_with("abc.m")) << hostPath;
  EXPECT_EQ(game.Read("VZBACKUP/" + RunNames().at(0) + "/abc.m"), "text");
  EXPECT_EQ(GameDirectoryReadings(calls), 1);
}

TEST_F(BackupsTest, AnUndoOfARestoreIsComplete) {
  game.Write("PLT001.P", "pilot");
  ASSERT_EQ(backups::BackUp("PLT001.P", "deleted"), dos::kOk);
  const std::string deleted = RunNames().at(0);
  game.Remove("PLT001.P");
  backups::RestoreReport report = backups::RestoreRun("", deleted);
  EXPECT_EQ(report.lines, Strings{"PLT001.P restored"});
  ASSERT_FALSE(report.undoneBy.empty());
  const std::string restored = report.undoneBy;
  EXPECT_EQ(game.Read("PLT001.P"), "pilot");

  report = backups::RestoreRun("", restored);
  EXPECT_EQ(report.lines, Strings{"PLT001.P erased, as it was not there before the run"});
  EXPECT_EQ(report.failures, 0);
  EXPECT_FALSE(game.Exists("PLT001.P"));
  ASSERT_FALSE(report.undoneBy.empty());
  EXPECT_EQ(backups::RestoreRun("", report.undoneBy).lines, Strings{"PLT001.P restored"});
  EXPECT_EQ(game.Read("PLT001.P"), "pilot");
}

// Named files alone, in any letter case; a name the run does not hold is refused.
TEST_F(BackupsTest, ARestoreOfSomeFilesPutsBackThoseAlone) {
  game.Write("A.M", "a before");
  game.Write("B.M", "b before");
  ASSERT_EQ(backups::BackUp("A.M", "changed"), dos::kOk);
  ASSERT_EQ(backups::BackUp("B.M", "changed"), dos::kOk);
  const std::string run = RunNames().at(0);
  game.Write("A.M", "a after");
  game.Write("B.M", "b after");
  backups::RestoreReport report = backups::RestoreRun("", run, {"b.m"});
  EXPECT_EQ(report.lines, Strings{"B.M restored"});
  EXPECT_EQ(game.Read("A.M"), "a after");
  EXPECT_EQ(game.Read("B.M"), "b before");
  report = backups::RestoreRun("", run, {"A.M", "C.M"});
  EXPECT_EQ(report.lines, (Strings{"A.M restored", "C.M refused: the run holds no such file"}));
  EXPECT_EQ(report.failures, 1);
  EXPECT_EQ(game.Read("A.M"), "a before");
}

// A run's folder that cannot be read, or a copy its record names that is not there, is a failure
// of the restore, not a restore of nothing.
TEST_F(BackupsTest, ARestoreThatCannotReadItsRunOrFindACopyFails) {
  game.Write("A.M", "a before");
  ASSERT_EQ(backups::BackUp("A.M", "changed"), dos::kOk);
  const std::string run = RunNames().at(0);
  game.Write("A.M", "a after");
  dos::FailHostCall(dos::HostCall::List, 1, dos::kAccessDenied, run);
  backups::RestoreReport report = backups::RestoreRun("", run);
  EXPECT_EQ(report.lines, Strings{"cannot read VZBACKUP\\" + run + ": access denied"});
  EXPECT_EQ(report.failures, 1);
  game.Remove("VZBACKUP/" + run + "/A.M");
  report = backups::RestoreRun("", run);
  EXPECT_EQ(report.lines, Strings{"A.M not restored: its copy is missing"});
  EXPECT_EQ(report.failures, 1);
  EXPECT_EQ(game.Read("A.M"), "a after");
}

// The copy of a read-only file is read-only too, and so is the restore's temporary file made of
// it: it goes all the same when the file cannot be put back.
TEST_F(BackupsTest, ARestoresTemporaryFileNeverOutlivesIt) {
  game.Write("A.M", "a before");
  game.MakeReadOnly("A.M");
  ASSERT_EQ(backups::BackUp("A.M", "changed"), dos::kOk);
  const backups::RestoreReport report = backups::RestoreRun("", RunNames().at(0));
  EXPECT_EQ(report.lines, Strings{"A.M not restored: access denied"});
  EXPECT_EQ(game.Names(), (Strings{"A.M", "VZBACKUP"}));
}

// With twenty runs kept, a restore that fails (and so changed nothing) makes no run and pushes
// none out; one that succeeds (bringing back a deleted file) keeps the last twenty.
TEST_F(BackupsTest, AFailedRestorePushesNoRunOut) {
  MakeRuns(20);
  game.Write("OLD.M", "now");
  game.MakeReadOnly("OLD.M");
  EXPECT_EQ(backups::RestoreRun("", "20000101-000015").failures, 1);
  Strings runs = RunNames();
  EXPECT_EQ(runs.size(), 20u);
  EXPECT_EQ(runs.front(), "20000101-000010");
  game.Remove("OLD.M");
  EXPECT_EQ(backups::RestoreRun("", "20000101-000015").failures, 0);
  runs = RunNames();
  EXPECT_EQ(runs.size(), 20u);
  EXPECT_EQ(runs.front(), "20000101-000011");
  EXPECT_EQ(game.Read("OLD.M"), "old 5");
}

// A copy cut short (a full disk part way, its sync refused) leaves nothing in the run but the
// record: no copy under its name, no unfinished one.
TEST_F(BackupsTest, ACopyCutShortLeavesNoPartialCopy) {
  game.Write("BIG.M", std::string(200'000, 'x'));
  const struct {
    dos::HostCall call;
    int nth;
  } cuts[] = {{dos::HostCall::Write, 2}, {dos::HostCall::Sync, 1}, {dos::HostCall::Rename, 1}};
  for (const auto& cut : cuts) {
    SCOPED_TRACE(static_cast<int>(cut.call));
    game.Remove("VZBACKUP");
    game.Clear();
    game.Write("BIG.M", std::string(200'000, 'x'));
    backups::StartNewRun();
    dos::FailHostCall(cut.call, cut.nth, dos::kDiskWriteError);
    EXPECT_EQ(backups::BackUp("BIG.M", "changed"), dos::kDiskWriteError);
    dos::ClearFaults();
    const Strings runs = RunNames();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(game.Names("VZBACKUP/" + runs[0]), Strings{"WHAT-WAS-DONE.TXT"});
    EXPECT_TRUE(backups::RestoreRun("", runs[0]).lines.empty());
  }
}

}  // namespace
