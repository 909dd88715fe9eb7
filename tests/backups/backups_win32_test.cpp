// Backups on Windows: the copy of a hidden or system file is made and read like any other, and a
// restore keeps the attributes of the file it replaces, as every replace does; paths past
// MAX_PATH are paths like any other.
#include "platform/files/windows_sdk.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backups/backups.h"
#include "platform/backups/restore.h"
#include "platform/files/code_page.h"
#include "platform/files/dos_files.h"
#include "tests/backups/backups_fixture.h"

namespace {

using backups_test::BackupsTest;
using backups_test::Strings;

constexpr DWORD kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

TEST_F(BackupsTest, AHiddenSystemFileIsBackedUpAndStaysSoWhenRestored) {
  const std::wstring path = dos::Cp437ToWide(game.Path("ABC.M"));
  game.Write("ABC.M", "first");
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), kHiddenSystem));
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  EXPECT_EQ(Kept("ABC.M"), "first");
  const std::string run = RunNames().at(0);

  // Written anew through the layer, as the program changes a file.
  ASSERT_EQ(dos::WriteWholeFile("ABC.M", "__0ZOZED.M~~", "changed", dos::Whose::Game), dos::kOk);
  ASSERT_EQ(GetFileAttributesW(path.c_str()) & kHiddenSystem, kHiddenSystem);
  const backups::RestoreReport report = backups::RestoreRun("", run);
  EXPECT_EQ(report.lines, Strings{"ABC.M restored"});
  EXPECT_EQ(game.Read("ABC.M"), "first");
  EXPECT_EQ(GetFileAttributesW(path.c_str()) & kHiddenSystem, kHiddenSystem);
  // The copy the restore made of what it replaced is one of the changed file.
  const std::vector<backups::BackupRun> runs = backups::ListRuns("");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(game.Read("VZBACKUP/" + runs[1].name + "/ABC.M"), "changed");
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL));
}

// A file that another program holds without sharing it is not put back, and the line says why in
// words the user can act on.
TEST_F(BackupsTest, AFileHeldByAnotherProgramIsSaidToBeInUse) {
  game.Write("ABC.M", "first");
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  const std::string run = RunNames().at(0);
  game.Write("ABC.M", "changed");
  const HANDLE held = CreateFileW(dos::Cp437ToWide(game.Path("ABC.M")).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const backups::RestoreReport report = backups::RestoreRun("", run);
  CloseHandle(held);
  ASSERT_EQ(report.lines.size(), 1u);
  EXPECT_EQ(report.lines[0].rfind("ABC.M not restored: ", 0), 0u) << report.lines[0];
  EXPECT_NE(report.lines[0].find("the file is in use by another program"), std::string::npos) << report.lines[0];
  EXPECT_EQ(game.Read("ABC.M"), "changed");
}

// A game folder deep enough for its backups' paths to pass MAX_PATH, a copy's path being the
// folder's and 31 characters more (VZBACKUP\20250102-030405\ABC.M), while the run's folder stays
// within it, for the scratch directory's std::filesystem to remove. The copy is made there and
// put back, and so is the copy of what the restore replaced.
TEST_F(BackupsTest, BackupsWhosePathsPassMaxPathAreMadeAndPutBack) {
  const std::string folder(MAX_PATH - 30 - game.path().size() - 1, 'G');
  game.MakeDir(folder);
  game.Write(folder + "/ABC.M", "first");
  const support::InDirectory inside(game.Path(folder));
  ASSERT_EQ(backups::BackUp("ABC.M", "changed"), dos::kOk);
  ASSERT_EQ(dos::WriteWholeFile("ABC.M", "__0ZOZED.M~~", "changed", dos::Whose::Game), dos::kOk);
  const Strings runs = backups::RunNames(game.Path(folder + "/VZBACKUP"));
  ASSERT_EQ(runs.size(), 1u);
  const std::string copy = folder + "/VZBACKUP/" + runs[0] + "/ABC.M";
  ASSERT_GT(game.Path(copy).size(), std::size_t{MAX_PATH});
  EXPECT_EQ(game.Read(copy), "first");

  const backups::RestoreReport report = backups::RestoreRun("", runs[0]);
  EXPECT_EQ(report.lines, Strings{"ABC.M restored"});
  EXPECT_EQ(game.Read(folder + "/ABC.M"), "first");
  ASSERT_FALSE(report.undoneBy.empty());
  EXPECT_EQ(game.Read(folder + "/VZBACKUP/" + report.undoneBy + "/ABC.M"), "changed");
}

}  // namespace
