// Find first / find next: DOS pattern matching on the 8 + 3 fields, which host names count as
// DOS files, their order and spelling, and the errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/dos_files.h"
#include "tests/files/files_fixture.h"
#include "support/host_probe.h"

namespace {

using files_test::ScratchDirTest;
using Names = std::vector<std::string>;

class SearchTest : public ScratchDirTest {
 protected:
  // The names found, after checking that the search ends with 18 and stays ended.
  static Names FindAll(const std::string& pattern) {
    Names names;
    dos::SearchRec rec;
    dos::DosError error = dos::FindFirst(pattern, dos::kArchive, rec);
    while (error == dos::kOk && names.size() < 1000) {
      names.push_back(rec.name);
      EXPECT_EQ(rec.attr, dos::kArchive);
      error = dos::FindNext(rec);
    }
    EXPECT_EQ(error, dos::kNoMoreFiles);
    if (!names.empty()) {
      EXPECT_EQ(dos::FindNext(rec), dos::kNoMoreFiles);
    }
    return names;
  }
};

struct PatternRow {
  const char* pattern;
  Names found;
};

TEST_F(SearchTest, MatchesPatternsOnTheEightAndThreeFields) {
  for (const char* name :
       {"X.M", "X.MT", "X.M~~", "m2.m", "Y.P", "Y", "PL.P", "PLT1.P", "PLT22.P", "ABCDEFGH.XYZ"}) {
    scratch().Write(name, "");
  }
  const PatternRow rows[] = {
      {"*.M", {"M2.M", "X.M"}},
      {"*.P", {"PL.P", "PLT1.P", "PLT22.P", "Y.P"}},
      {"PLT*.P", {"PLT1.P", "PLT22.P"}},
      {"PLT?.P", {"PLT1.P"}},
      {"PL??.P", {"PL.P", "PLT1.P"}},
      {"*", {"Y"}},
      {"*.", {"Y"}},
      {"*.*", {"ABCDEFGH.XYZ", "M2.M", "PL.P", "PLT1.P", "PLT22.P", "X.M", "X.MT", "X.M~~", "Y", "Y.P"}},
      {"X.M*", {"X.M", "X.MT", "X.M~~"}},
      {"?.M??", {"X.M", "X.MT", "X.M~~"}},
      {"??.M", {"M2.M", "X.M"}},
      {"x.m", {"X.M"}},
      {"A*Z.XYZ", {"ABCDEFGH.XYZ"}},
      {"ABCDEFGHIJ.XYZ", {"ABCDEFGH.XYZ"}},
      {"*.XYZW", {"ABCDEFGH.XYZ"}},
      {"NOPE.*", {}},
  };
  for (const PatternRow& row : rows) {
    SCOPED_TRACE(row.pattern);
    EXPECT_EQ(FindAll(row.pattern), row.found);
  }
}

struct ShortNameRow {
  const char* hostName;
  const char* listedAs;  // nullptr: not a DOS name, not listed
  bool anyHost = true;   // false: a name that only POSIX can give a file
};

TEST_F(SearchTest, ListsOnlyValidShortNames) {
  const ShortNameRow rows[] = {
      {"GOOD.DAT", "GOOD.DAT"},
      {"good.dat", "GOOD.DAT"},
      {"a~1.txt", "A~1.TXT"},
      {"NOEXT", "NOEXT"},
      {"ABCDEFGH.ABC", "ABCDEFGH.ABC"},
      {"!#$%&'()", "!#$%&'()"},
      {"-@^_`{}~.X", "-@^_`{}~.X"},
      {"\x80\xff.\xe9", "\x80\xff.\xe9"},
      {"ABCDEFGHI.A", nullptr},
      {"A.ABCD", nullptr},
      {"A.B.C", nullptr},
      {".HIDDEN", nullptr},
      {"A.", nullptr, false},
      {"SP ACE.A", nullptr},
      {"PLUS+.A", nullptr},
      {"A[1].M", nullptr},
      {"A,B", nullptr},
      {"A=B", nullptr},
      {"A\x01", nullptr, false},
  };
  int n = 0;
  for (const ShortNameRow& row : rows) {
    SCOPED_TRACE(row.hostName);
    if (!row.anyHost && support::HostFindsAnyCase()) continue;
    const std::string dir = "D" + std::to_string(++n);
    scratch().MakeDir(dir);
    scratch().Write(dir + "/" + row.hostName, "");
    EXPECT_EQ(FindAll(dir + "\\*.*"), row.listedAs ? Names{row.listedAs} : Names{});
  }
}

TEST_F(SearchTest, ListsEachNameOnceInByteOrderWithTheSizeOfTheFileItOpens) {
  if (support::HostFindsAnyCase()) GTEST_SKIP() << "two spellings are one file on this host";
  scratch().Write("b.dat", "333");
  scratch().Write("B.DAT", "55555");
  scratch().Write("B.dat", "7777777");
  scratch().Write("c.dat", "333");
  scratch().Write("C.dat", "7777777");
  scratch().Write("\xe9.DAT", "1");
  scratch().Write("Z.DAT", "22");
  scratch().Write("a.DAT", "1");
  struct Expected {
    std::string name;
    std::uint32_t size;
  };
  const Expected expected[] = {{"A.DAT", 1}, {"B.DAT", 5}, {"C.DAT", 7}, {"Z.DAT", 2}, {"\xe9.DAT", 1}};
  dos::SearchRec rec;
  dos::DosError error = dos::FindFirst("*.DAT", dos::kArchive, rec);
  for (const Expected& entry : expected) {
    SCOPED_TRACE(entry.name);
    ASSERT_EQ(error, dos::kOk);
    EXPECT_EQ(rec.name, entry.name);
    EXPECT_EQ(dos::FoundSize(rec), entry.size);
    // The entry opens as the file whose size it gave.
    dos::File file;
    std::string bytes(entry.size, '?');
    ASSERT_EQ(file.OpenExisting(rec.name), dos::kOk);
    EXPECT_EQ(file.ReadBlock(bytes.data(), bytes.size()), dos::kOk);
    char extra = 0;
    EXPECT_EQ(file.ReadBlock(&extra, 1), dos::kDiskReadError);
    error = dos::FindNext(rec);
  }
  EXPECT_EQ(error, dos::kNoMoreFiles);
}

TEST_F(SearchTest, ListsRegularFilesOnly) {
  scratch().Write("FILE.DAT", "");
  scratch().MakeDir("DIR.DAT");
  support::MakeUnlistedFile(scratch().Path("PIPE.DAT"));
  EXPECT_EQ(FindAll("*.*"), Names{"FILE.DAT"});
}

TEST_F(SearchTest, SearchesDirectoriesNamedWithADriveAndInAnyCase) {
  scratch().MakeDir("game/pilots");
  scratch().Write("game/pilots/plt1.p", "");
  scratch().Write("game/pilots/plt2.p", "");
  scratch().Write("game/pilots/other.m", "");
  MapDriveC(scratch().path());
  EXPECT_EQ(FindAll("C:\\GAME\\PILOTS\\PLT*.P"), (Names{"PLT1.P", "PLT2.P"}));
  EXPECT_EQ(FindAll("Game\\Pilots\\*.M"), Names{"OTHER.M"});
}

TEST_F(SearchTest, AMissingDirectoryIsError3AndAnEmptyOneError18) {
  scratch().MakeDir("EMPTY");
  scratch().Write("FILE.DAT", "");
  dos::SearchRec rec;
  EXPECT_EQ(dos::FindFirst("NOWHERE\\*.*", dos::kArchive, rec), dos::kPathNotFound);
  EXPECT_EQ(dos::FindFirst("FILE.DAT\\*.*", dos::kArchive, rec), dos::kPathNotFound);
  EXPECT_EQ(dos::FindFirst(std::string(1, support::AbsentDrive()) + ":\\*.*", dos::kArchive, rec), dos::kPathNotFound);
  EXPECT_EQ(dos::FindFirst("EMPTY\\*.*", dos::kArchive, rec), dos::kNoMoreFiles);
}

}  // namespace
