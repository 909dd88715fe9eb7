// Open modes and the DOS error numbers of opening, creating, erasing and renaming, read-only
// files included: the tests run as root in CI, where the host alone would refuse nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_files.h"
#include "tests/files/files_fixture.h"
#include "support/host_probe.h"
#include "tests/support/case_names.h"

namespace {

using files_test::ScratchDirTest;

enum class Action { OpenExisting, OpenToRead, Create, Erase, RenameFrom, RenameTo, ReplaceFrom, ReplaceOnto };

struct ModeRow {
  Action action;
  const char* dosName;
  dos::DosError error;
};

// Every row runs in a fresh directory holding a writable file, a read-only one, a directory, a
// FIFO and a link to a device. Neither of the last two is ever opened: a FIFO would hang an open
// for reading, and a device's bytes are no file's.
class OpenModesTest : public ScratchDirTest, public ::testing::WithParamInterface<ModeRow> {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    oddKinds_ = MakeEveryKind(false);
    // A hang ends the run within seconds rather than at the harness's timeout.
    support::EndHangsAfter(10);
  }
  void TearDown() override {
    support::EndHangsAfter(0);
    ScratchDirTest::TearDown();
  }

  static dos::DosError Run(Action action, const char* dosName) {
    dos::File file;
    switch (action) {
      case Action::OpenExisting: return file.OpenExisting(dosName);
      case Action::OpenToRead: return file.OpenToRead(dosName);
      case Action::Create: return file.Create(dosName);
      case Action::Erase: return dos::Erase(dosName);
      case Action::RenameFrom: return dos::Rename(dosName, "FRESH.DAT");
      case Action::RenameTo: return dos::Rename("RW.DAT", dosName);
      case Action::ReplaceFrom: return dos::ReplaceFile(dosName, "FRESH.DAT");
      case Action::ReplaceOnto: return dos::ReplaceFile("RW.DAT", dosName);
    }
    return dos::DosError{-1};
  }

  void ExpectTheRow(const ModeRow& row) const {
    EXPECT_EQ(Run(row.action, row.dosName), row.error);
    // A refused operation leaves everything as it was.
    if (row.error != dos::kOk) {
      EXPECT_EQ(scratch().Read("RW.DAT"), "rw");
      EXPECT_EQ(scratch().Read("RO.DAT"), "ro");
      EXPECT_FALSE(scratch().Exists("FRESH.DAT"));
      EXPECT_TRUE(support::OddKindsStay(scratch().Path("FIFO.DAT"), scratch().Path("DEV.DAT")));
    }
  }

  bool oddKinds_ = false;
};

// The rows of a FIFO and a link to a device, which a host without them skips.
class OddKindsTest : public OpenModesTest {};

TEST_P(OpenModesTest, GivesTheDosErrorNumber) { ExpectTheRow(GetParam()); }

TEST_P(OddKindsTest, GivesTheDosErrorNumber) {
  if (!oddKinds_) GTEST_SKIP() << "the host has no FIFOs and links to devices";
  ExpectTheRow(GetParam());
}


constexpr ModeRow kModeRows[] = {
    {Action::OpenExisting, "RW.DAT", dos::kOk},
    {Action::OpenExisting, "rw.dat", dos::kOk},
    {Action::OpenExisting, "RO.DAT", dos::kAccessDenied},
    {Action::OpenExisting, "SUB", dos::kAccessDenied},
    {Action::OpenExisting, "NONE.DAT", dos::kFileNotFound},
    {Action::OpenExisting, "NODIR\\RW.DAT", dos::kPathNotFound},
    {Action::OpenExisting, "RW.DAT\\X", dos::kPathNotFound},
    {Action::OpenExisting, "*.DAT", dos::kFileNotFound},
    {Action::OpenToRead, "RW.DAT", dos::kOk},
    {Action::OpenToRead, "RO.DAT", dos::kOk},
    {Action::OpenToRead, "SUB", dos::kAccessDenied},
    {Action::OpenToRead, "NONE.DAT", dos::kFileNotFound},
    {Action::OpenToRead, "NODIR\\RW.DAT", dos::kPathNotFound},
    {Action::Create, "NEW.DAT", dos::kOk},
    {Action::Create, "NODIR\\NEW.DAT", dos::kPathNotFound},
    {Action::Create, "N?W.DAT", dos::kPathNotFound},
    {Action::Erase, "RO.DAT", dos::kAccessDenied},
    {Action::Erase, "SUB", dos::kAccessDenied},
    {Action::Erase, "NONE.DAT", dos::kFileNotFound},
    {Action::Erase, "NODIR\\RW.DAT", dos::kPathNotFound},
    {Action::Erase, "R?.DAT", dos::kFileNotFound},
    {Action::RenameFrom, "NONE.DAT", dos::kFileNotFound},
    {Action::RenameFrom, "NODIR\\RW.DAT", dos::kPathNotFound},
    {Action::RenameTo, "RO.DAT", dos::kAccessDenied},
    {Action::RenameTo, "rw.dat", dos::kAccessDenied},
    {Action::RenameTo, "SUB", dos::kAccessDenied},
    {Action::RenameTo, "NODIR\\FRESH.DAT", dos::kPathNotFound},
    {Action::ReplaceFrom, "NONE.DAT", dos::kFileNotFound},
    {Action::ReplaceFrom, "SUB", dos::kAccessDenied},
    {Action::ReplaceOnto, "RO.DAT", dos::kAccessDenied},
    {Action::ReplaceOnto, "ro.dat", dos::kAccessDenied},
    {Action::ReplaceOnto, "SUB", dos::kAccessDenied},
    {Action::ReplaceOnto, "NODIR\\FRESH.DAT", dos::kPathNotFound},
};
constexpr ModeRow kOddRows[] = {
    {Action::OpenExisting, "FIFO.DAT", dos::kFileNotFound},
    {Action::OpenExisting, "dev.dat", dos::kFileNotFound},
    {Action::OpenToRead, "FIFO.DAT", dos::kFileNotFound},
    {Action::OpenToRead, "DEV.DAT", dos::kFileNotFound},
    {Action::Erase, "FIFO.DAT", dos::kFileNotFound},
    {Action::ReplaceFrom, "FIFO.DAT", dos::kFileNotFound},
    {Action::ReplaceOnto, "FIFO.DAT", dos::kAccessDenied},
    {Action::ReplaceOnto, "DEV.DAT", dos::kAccessDenied},
};

std::string_view ActionName(Action action) {
  switch (action) {
    case Action::OpenExisting: return "OpenExisting";
    case Action::OpenToRead: return "OpenToRead";
    case Action::Create: return "Create";
    case Action::Erase: return "Erase";
    case Action::RenameFrom: return "RenameFrom";
    case Action::RenameTo: return "RenameTo";
    case Action::ReplaceFrom: return "ReplaceFrom";
    case Action::ReplaceOnto: return "ReplaceOnto";
  }
  return "?";
}

// The action and the name, the wildcards spelt out: Erase_R_q_DAT for Erase of "R?.DAT".
std::string RowName(const ::testing::TestParamInfo<ModeRow>& info) {
  std::string name(ActionName(info.param.action));
  name += ' ';
  for (const char c : std::string_view(info.param.dosName)) {
    name += c == '*' ? std::string(" star ") : c == '?' ? std::string(" q ") : std::string(1, c);
  }
  return test::CaseName(name);
}

INSTANTIATE_TEST_SUITE_P(Rows, OpenModesTest, ::testing::ValuesIn(kModeRows), RowName);
INSTANTIATE_TEST_SUITE_P(Rows, OddKindsTest, ::testing::ValuesIn(kOddRows), RowName);

class FileOperationsTest : public ScratchDirTest {};

TEST_F(FileOperationsTest, SuccessfulOperationsChangeTheHost) {
  scratch().Write("OLD.DAT", "contents");
  scratch().Write("CUT.DAT", "long contents");
  scratch().Write("RO.DAT", "ro");
  scratch().MakeReadOnly("RO.DAT");
  dos::File file;
  ASSERT_EQ(file.Create("CUT.DAT"), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(scratch().Read("CUT.DAT"), "");

  EXPECT_EQ(dos::Rename("old.dat", "NEW.DAT"), dos::kOk);
  EXPECT_FALSE(scratch().Exists("OLD.DAT"));
  EXPECT_EQ(scratch().Read("NEW.DAT"), "contents");
  // ATTRIB +R keeps a file from being changed, not from being renamed.
  EXPECT_EQ(dos::Rename("RO.DAT", "KEPT.DAT"), dos::kOk);
  EXPECT_EQ(scratch().Read("KEPT.DAT"), "ro");

  EXPECT_EQ(dos::Erase("new.dat"), dos::kOk);
  EXPECT_FALSE(scratch().Exists("NEW.DAT"));
}

TEST_F(FileOperationsTest, ReplaceTakesTheOldNameAsTheHostSpeltIt) {
  scratch().Write("mission.m", "old");
  scratch().Write("__0ZOZED.M~~", "new");
  EXPECT_EQ(dos::ReplaceFile("__0ZOZED.M~~", "MISSION.M"), dos::kOk);
  EXPECT_EQ(scratch().Read("mission.m"), "new");
  EXPECT_FALSE(scratch().Exists("__0ZOZED.M~~"));
  EXPECT_EQ(scratch().Names(), std::vector<std::string>{"mission.m"});  // no upper-case name beside it
  scratch().Write("TEMP.M~~", "fresh");
  EXPECT_EQ(dos::ReplaceFile("TEMP.M~~", "NEWONE.M"), dos::kOk);
  EXPECT_EQ(scratch().Read("NEWONE.M"), "fresh");
}

TEST_F(FileOperationsTest, FilesLeaveNoHostFileOpen) {
  scratch().Write("A.DAT", "a");
  scratch().Write("B.DAT", "b");
  const int before = support::OpenFilesMark();
  {
    dos::File file;
    ASSERT_EQ(file.OpenExisting("A.DAT"), dos::kOk);
    // Opened again without a close, as a DOS program may do with a file variable.
    ASSERT_EQ(file.OpenToRead("B.DAT"), dos::kOk);
  }
  EXPECT_EQ(support::OpenFilesMark(), before);
}

}  // namespace
