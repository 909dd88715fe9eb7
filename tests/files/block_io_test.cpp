// Records and bytes: block reads and writes, seeking, and what a file that is not open says.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/files/dos_files.h"
#include "tests/files/files_fixture.h"

namespace {

using files_test::ScratchDirTest;

class BlockIoTest : public ScratchDirTest {
 protected:
  // count bytes from offset, or the error of the seek or the read.
  static dos::DosError ReadAt(dos::File& file, std::int64_t offset, std::size_t count, std::string& bytes) {
    bytes.assign(count, '?');
    if (const dos::DosError error = file.Seek(offset); error != dos::kOk) return error;
    return file.ReadBlock(bytes.data(), count);
  }
};

TEST_F(BlockIoTest, SeekBeyondTheEndThenWriteLeavesAGapOfZeros) {
  dos::File file;
  ASSERT_EQ(file.Create("B.DAT"), dos::kOk);
  EXPECT_EQ(file.WriteBlock("abc", 3), dos::kOk);
  EXPECT_EQ(file.Seek(10), dos::kOk);
  EXPECT_EQ(file.WriteBlock("z", 1), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(scratch().Read("B.DAT"), std::string("abc\0\0\0\0\0\0\0z", 11));
}

TEST_F(BlockIoTest, ReadsThatComeUpShortAreError100) {
  scratch().Write("R.DAT", "0123456789");
  dos::File file;
  ASSERT_EQ(file.OpenExisting("R.DAT"), dos::kOk);
  std::string bytes;
  EXPECT_EQ(ReadAt(file, 6, 4, bytes), dos::kOk);
  EXPECT_EQ(bytes, "6789");
  EXPECT_EQ(ReadAt(file, 8, 4, bytes), dos::kDiskReadError);
  EXPECT_EQ(ReadAt(file, 1000, 1, bytes), dos::kDiskReadError);
  EXPECT_EQ(ReadAt(file, 0, 0, bytes), dos::kOk);
  EXPECT_EQ(ReadAt(file, 0, 10, bytes), dos::kOk);
  EXPECT_EQ(bytes, "0123456789");
}

TEST_F(BlockIoTest, BlocksAfterLinesContinueAfterTheLastLineTaken) {
  scratch().Write("MIX.DAT", "AB\r\nCDEF\r\nGH");
  dos::File file;
  ASSERT_EQ(file.OpenExisting("MIX.DAT"), dos::kOk);
  std::string line;
  ASSERT_EQ(file.ReadLine(line), dos::kOk);
  EXPECT_EQ(line, "AB");
  std::array<char, 4> bytes{};
  ASSERT_EQ(file.ReadBlock(bytes.data(), bytes.size()), dos::kOk);
  EXPECT_EQ(std::string(bytes.data(), bytes.size()), "CDEF");
  ASSERT_EQ(file.ReadLine(line), dos::kOk);
  EXPECT_EQ(line, "");
  EXPECT_EQ(file.WriteBlock("XY", 2), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(scratch().Read("MIX.DAT"), "AB\r\nCDEF\r\nXY");
}

TEST_F(BlockIoTest, AFileThatIsNotOpenRefusesEverything) {
  scratch().Write("A.DAT", "a");
  dos::File file;
  char byte = 0;
  std::string line;
  ASSERT_EQ(file.OpenExisting("A.DAT"), dos::kOk);
  ASSERT_EQ(file.Close(), dos::kOk);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Seek(0), dos::kInvalidHandle);
  EXPECT_EQ(file.ReadBlock(&byte, 1), dos::kInvalidHandle);
  EXPECT_EQ(file.WriteBlock(&byte, 1), dos::kInvalidHandle);
  EXPECT_EQ(file.ReadLine(line), dos::kInvalidHandle);
  EXPECT_EQ(file.WriteLine("x"), dos::kInvalidHandle);
  EXPECT_EQ(file.Close(), dos::kInvalidHandle);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(scratch().Read("A.DAT"), "a");
}

}  // namespace
