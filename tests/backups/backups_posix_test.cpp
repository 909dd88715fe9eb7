// Backups on POSIX: the copy keeps the file's mode, and a restore gives the file back the mode of
// the one it replaces.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/backups/backups.h"
#include "platform/backups/restore.h"
#include "platform/files/dos_files.h"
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

}  // namespace
