#include "session/file_helpers.h"

#include <gtest/gtest.h>

#include "platform/files/dos_files.h"
#include "support/scratch_dir.h"

namespace session {
namespace {

class FileHelpersTest : public ::testing::Test {
 protected:
  support::ScratchDir dir;
};

TEST_F(FileHelpersTest, DeleteRemovesOnlyAWritableFile) {
  dir.Write("A.M", "a");
  dir.Write("RO.M", "r");
  dir.MakeReadOnly("RO.M");
  dir.MakeDir("SUB.M");
  DeleteFileIfExists("A.M");
  DeleteFileIfExists("RO.M");
  DeleteFileIfExists("SUB.M");
  DeleteFileIfExists("MISSING.M");
  DeleteFileIfExists("*.M");
  EXPECT_FALSE(dir.Exists("A.M"));
  EXPECT_EQ(dir.Read("RO.M"), "r");
  EXPECT_TRUE(dir.Exists("SUB.M"));
}

TEST_F(FileHelpersTest, RenameLeavesBothFilesWhenTheNewNameExists) {
  dir.Write("OLD.M", "old");
  dir.Write("NEW.M", "new");
  RenameFileIfExists("OLD.M", "NEW.M");
  EXPECT_EQ(dir.Read("OLD.M"), "old");
  EXPECT_EQ(dir.Read("NEW.M"), "new");
  RenameFileIfExists("OLD.M", "FRESH.M");
  EXPECT_FALSE(dir.Exists("OLD.M"));
  EXPECT_EQ(dir.Read("FRESH.M"), "old");
}

TEST_F(FileHelpersTest, MissingOldNameLeavesNoTraceForTheNextOperation) {
  RenameFileIfExists("GONE.M", "X.M");
  EXPECT_FALSE(dir.Exists("X.M"));
  dos::File file;
  EXPECT_EQ(file.Create("NEXT.M"), dos::kOk);
  EXPECT_EQ(file.WriteLine("ok"), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(dir.Read("NEXT.M"), "ok\r\n");
}

}  // namespace
}  // namespace session
