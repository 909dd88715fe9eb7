// The fault hook: the nth call of an operation, on any file or on files of one name, fails with
// the error given and changes nothing, so that a test can drive every failure path for real.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "tests/files/files_fixture.h"

namespace {

using files_test::ScratchDirTest;

class FaultsTest : public ScratchDirTest {
 protected:
  static std::string ReadLineOf(dos::File& file) {
    std::string line;
    EXPECT_EQ(file.ReadLine(line), dos::kOk);
    return line;
  }
};

TEST_F(FaultsTest, FullDiskOnTheThirdWrite) {
  dos::InjectFault(dos::FileOp::Write, 3, dos::kDiskWriteError);
  dos::File file;
  ASSERT_EQ(file.Create("OUT.DAT"), dos::kOk);
  EXPECT_EQ(file.WriteBlock("1", 1), dos::kOk);
  EXPECT_EQ(file.WriteBlock("2", 1), dos::kOk);
  EXPECT_EQ(file.WriteBlock("3", 1), dos::kDiskWriteError);
  EXPECT_EQ(file.WriteBlock("4", 1), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(scratch().Read("OUT.DAT"), "124");
}

TEST_F(FaultsTest, CountsOnlyCallsOnFilesOfTheNameGiven) {
  scratch().Write("A.DAT", "a");
  scratch().MakeDir("GAME");
  scratch().Write("GAME/PILOTS.DAT", "p");
  dos::InjectFault(dos::FileOp::Open, 2, dos::kTooManyOpenFiles, "pilots");
  dos::File file;
  EXPECT_EQ(file.OpenExisting("GAME\\PILOTS.DAT"), dos::kOk);
  EXPECT_EQ(file.OpenExisting("A.DAT"), dos::kOk);
  EXPECT_EQ(file.OpenToRead("game\\pilots.dat"), dos::kTooManyOpenFiles);
  // One shot: the call after it is served again.
  EXPECT_EQ(file.OpenToRead("GAME\\PILOTS.DAT"), dos::kOk);
}

TEST_F(FaultsTest, SeveralFaultsWaitTogetherAndClearFaultsDisarmsThem) {
  scratch().Write("A.DAT", "a");
  dos::InjectFault(dos::FileOp::Erase, 1, dos::kAccessDenied);
  dos::InjectFault(dos::FileOp::Create, 1, dos::kPathNotFound);
  dos::InjectFault(dos::FileOp::Rename, 1, dos::kAccessDenied, "B.DAT");
  dos::InjectFault(dos::FileOp::Read, 1, dos::kDiskReadError);
  dos::File file;
  EXPECT_EQ(file.Create("NEW.DAT"), dos::kPathNotFound);
  EXPECT_EQ(dos::Erase("A.DAT"), dos::kAccessDenied);
  // The name filter looks at the new name of a rename too.
  EXPECT_EQ(dos::Rename("A.DAT", "B.DAT"), dos::kAccessDenied);
  dos::ClearFaults();
  ASSERT_EQ(file.OpenExisting("A.DAT"), dos::kOk);
  char byte = 0;
  EXPECT_EQ(file.ReadBlock(&byte, 1), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_FALSE(scratch().Exists("NEW.DAT"));
  EXPECT_TRUE(scratch().Exists("A.DAT"));
}

TEST_F(FaultsTest, FailingCallsOnAnOpenFileLeaveItAsItWas) {
  scratch().Write("T.TXT", "L1\r\nL2\r\nL3\r\n");
  dos::File file;
  ASSERT_EQ(file.OpenExisting("T.TXT"), dos::kOk);
  std::string line = "kept";

  dos::InjectFault(dos::FileOp::ReadLine, 1, dos::kDiskReadError);
  EXPECT_EQ(file.ReadLine(line), dos::kDiskReadError);
  EXPECT_EQ(ReadLineOf(file), "L1");

  dos::InjectFault(dos::FileOp::Seek, 1, dos::kAccessDenied);
  EXPECT_EQ(file.Seek(0), dos::kAccessDenied);
  EXPECT_EQ(ReadLineOf(file), "L2");

  char bytes[2] = {};
  dos::InjectFault(dos::FileOp::Read, 1, dos::kDiskReadError);
  EXPECT_EQ(file.ReadBlock(bytes, 2), dos::kDiskReadError);
  EXPECT_EQ(ReadLineOf(file), "L3");

  ASSERT_EQ(file.Seek(0), dos::kOk);
  dos::InjectFault(dos::FileOp::Write, 1, dos::kDiskWriteError);
  dos::InjectFault(dos::FileOp::WriteLine, 1, dos::kDiskWriteError);
  EXPECT_EQ(file.WriteBlock("XX", 2), dos::kDiskWriteError);
  EXPECT_EQ(file.WriteLine("YY"), dos::kDiskWriteError);

  dos::InjectFault(dos::FileOp::Close, 1, dos::kAccessDenied);
  EXPECT_EQ(file.Close(), dos::kAccessDenied);
  EXPECT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(scratch().Read("T.TXT"), "L1\r\nL2\r\nL3\r\n");
}

TEST_F(FaultsTest, FailingCallsOnNamesLeaveTheDirectoryAsItWas) {
  scratch().Write("A.DAT", "a");
  dos::File file;
  dos::InjectFault(dos::FileOp::Open, 1, dos::kFileNotFound);
  EXPECT_EQ(file.OpenExisting("A.DAT"), dos::kFileNotFound);
  EXPECT_FALSE(file.IsOpen());
  dos::InjectFault(dos::FileOp::Create, 1, dos::kAccessDenied);
  EXPECT_EQ(file.Create("A.DAT"), dos::kAccessDenied);
  EXPECT_FALSE(file.IsOpen());
  dos::InjectFault(dos::FileOp::Erase, 1, dos::kAccessDenied);
  EXPECT_EQ(dos::Erase("A.DAT"), dos::kAccessDenied);
  dos::InjectFault(dos::FileOp::Rename, 1, dos::kAccessDenied);
  EXPECT_EQ(dos::Rename("A.DAT", "B.DAT"), dos::kAccessDenied);
  EXPECT_EQ(scratch().Read("A.DAT"), "a");
  EXPECT_FALSE(scratch().Exists("B.DAT"));
}

TEST_F(FaultsTest, FailingSearchStepsLoseNoEntry) {
  scratch().Write("A.M", "");
  scratch().Write("B.M", "");
  dos::SearchRec rec;
  dos::InjectFault(dos::FileOp::FindFirst, 1, dos::kPathNotFound);
  EXPECT_EQ(dos::FindFirst("*.M", dos::kArchive, rec), dos::kPathNotFound);
  ASSERT_EQ(dos::FindFirst("*.M", dos::kArchive, rec), dos::kOk);
  EXPECT_EQ(rec.name, "A.M");
  // For a find next the name is the entry it would return.
  dos::InjectFault(dos::FileOp::FindNext, 1, dos::kNoMoreFiles, "B.M");
  EXPECT_EQ(dos::FindNext(rec), dos::kNoMoreFiles);
  ASSERT_EQ(dos::FindNext(rec), dos::kOk);
  EXPECT_EQ(rec.name, "B.M");
  EXPECT_EQ(dos::FindNext(rec), dos::kNoMoreFiles);
}

}  // namespace
