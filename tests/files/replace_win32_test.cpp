// The replace of an old file by a new one on Windows: the old file's hidden and system attributes
// go over to the new one, and only those; the new text is a change, marked for archiving.
#include "platform/files/windows_sdk.h"
// windows.h names its own ReplaceFile so; the layer's is meant here.
#undef ReplaceFile

#include <gtest/gtest.h>

#include <string>

#include "platform/files/code_page.h"
#include "platform/files/dos_files.h"
#include "tests/files/files_fixture.h"

namespace {

constexpr const char* kTemp = "__0ZOZED.M~~";
constexpr DWORD kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
constexpr DWORD kWatched = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

class ReplaceWin32Test : public files_test::ScratchDirTest {
 protected:
  std::wstring Wide(const std::string& name) const { return dos::Cp437ToWide(scratch().Path(name)); }
  DWORD Attributes(const std::string& name) const { return GetFileAttributesW(Wide(name).c_str()) & kWatched; }
};

struct AttributeRow {
  const char* label;
  DWORD oldFile;  // the attributes of the file replaced
  DWORD newFile;  // those the new file had before, which go
};

TEST_F(ReplaceWin32Test, TheOldFilesHiddenAndSystemAttributesStay) {
  const AttributeRow rows[] = {
      {"hidden", FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_ARCHIVE},
      {"system", FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_ARCHIVE},
      {"hidden, system and archive", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE,
       FILE_ATTRIBUTE_NORMAL},
      {"archive only, over a new file without it", FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_NORMAL},
      {"none", FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_ARCHIVE},
      {"none, over a hidden new file", FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_HIDDEN},
  };
  for (const AttributeRow& row : rows) {
    SCOPED_TRACE(row.label);
    scratch().Write("ABC.M", "old");
    ASSERT_TRUE(SetFileAttributesW(Wide("ABC.M").c_str(), row.oldFile));
    scratch().Write(kTemp, "new text");
    ASSERT_TRUE(SetFileAttributesW(Wide(kTemp).c_str(), row.newFile));
    ASSERT_EQ(dos::ReplaceFile(kTemp, "ABC.M"), dos::kOk);
    EXPECT_EQ(scratch().Read("ABC.M"), "new text");
    EXPECT_EQ(Attributes("ABC.M"), (row.oldFile & kHiddenSystem) | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_FALSE(scratch().Exists(kTemp));
    ASSERT_TRUE(SetFileAttributesW(Wide("ABC.M").c_str(), FILE_ATTRIBUTE_NORMAL));
  }
}

}  // namespace
