// DOS names to host paths: drive letters, the current directory, and lookup without regard to
// case in a game directory copied from DOS media in lower case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "support/environment.h"
#include "support/host_text.h"
#include "tests/files/files_fixture.h"
#include "support/host_probe.h"

namespace {

using files_test::ScratchDirTest;

class NamesTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    scratch().MakeDir("GAME/missions");
    scratch().Write("GAME/X.DAT", "x");
    scratch().Write("GAME/pilots.dat", "pilots");
    scratch().Write("GAME/missions/m1.m", "m1");
    scratch().Write("Local.txt", "local");
  }

  // A drive letter and colon that name no directory.
  static std::string Absent() { return std::string(1, support::AbsentDrive()) + ":"; }
  // A path under the current directory, with the host's separators.
  static std::string Relative(const std::string& name) {
    return support::HostText(support::HostPath(name).make_preferred());
  }
};

struct MapRow {
  std::string dosName;
  dos::DosError error;
  const char* hostName;  // under the scratch directory, which is also drive C
};

TEST_F(NamesTest, MapsDrivesAndComponentsWhateverTheirCase) {
  MapDriveC(scratch().path());
  const MapRow rows[] = {
      {"C:\\GAME\\X.DAT", dos::kOk, "GAME/X.DAT"},
      {"c:\\game\\x.dat", dos::kOk, "GAME/X.DAT"},
      {"C:\\GAME\\PILOTS.DAT", dos::kOk, "GAME/pilots.dat"},
      {"C:\\GAME\\MISSIONS\\M1.M", dos::kOk, "GAME/missions/m1.m"},
      {"C:GAME\\X.DAT", dos::kOk, "GAME/X.DAT"},
      {"C:\\GAME\\\\X.DAT", dos::kOk, "GAME/X.DAT"},
      {"C:\\GAME\\New.Dat", dos::kOk, "GAME/New.Dat"},
      {"C:\\NOWHERE\\X.DAT", dos::kPathNotFound, ""},
      {"C:\\GAME\\X.DAT\\Y", dos::kPathNotFound, ""},
      {Absent() + "\\X.DAT", dos::kPathNotFound, ""},
  };
  for (const MapRow& row : rows) {
    SCOPED_TRACE(row.dosName);
    std::string hostPath = "unchanged";
    EXPECT_EQ(dos::MapName(row.dosName, hostPath), row.error);
    if (row.error == dos::kOk) {
      EXPECT_EQ(hostPath, scratch().Path(row.hostName));
    }
  }
}

TEST_F(NamesTest, OfSpellingsThatDifferInCaseOnlyTheExactOneOrElseTheSmallestIsTaken) {
  if (support::HostFindsAnyCase()) GTEST_SKIP() << "two spellings are one file on this host";
  // Three spellings of one DOS name, none of them the one asked for.
  scratch().Write("Data.m", "1");
  scratch().Write("DATA.m", "2");
  scratch().Write("data.M", "3");
  const MapRow rows[] = {
      {"DATA.M", dos::kOk, "DATA.m"},
      {"Data.m", dos::kOk, "Data.m"},
      {"data.M", dos::kOk, "data.M"},
  };
  for (const MapRow& row : rows) {
    SCOPED_TRACE(row.dosName);
    std::string hostPath;
    EXPECT_EQ(dos::MapName(row.dosName, hostPath), row.error);
    EXPECT_EQ(hostPath, row.hostName);
  }
}

struct StopRow {
  std::string dosName;
  dos::LookupStop::At at;
  std::string part;
  const char* hostPath;  // of a component that is no directory, "" for none
};

TEST_F(NamesTest, ALookupThatFailsSaysWhereItStopped) {
  using At = dos::LookupStop::At;
  const std::string absent = Absent();
  const std::string lower(1, static_cast<char>(absent[0] - 'A' + 'a'));
  const StopRow rows[] = {
      {absent + "\\X.DAT", At::Drive, absent.substr(0, 1), ""},
      {lower + ":X.DAT", At::Drive, lower, ""},
      {"GAME\\NOWHERE\\X.DAT", At::Directory, "NOWHERE", ""},
      {"Game\\x.dat\\Y", At::Directory, "x.dat", "GAME/X.DAT"},
      {"GAME\\NEW.DAT", At::Nowhere, "", ""},
  };
  for (const StopRow& row : rows) {
    SCOPED_TRACE(row.dosName);
    std::string hostPath;
    dos::HostEntry entry;
    dos::LookupStop stop{At::Drive, "stale", "stale"};
    const dos::DosError error = dos::MapExisting(row.dosName, hostPath, entry, &stop);
    EXPECT_EQ(error, row.at == At::Nowhere ? dos::kFileNotFound : dos::kPathNotFound);
    EXPECT_EQ(stop.at, row.at);
    EXPECT_EQ(stop.part, row.part);
    EXPECT_EQ(stop.hostPath, *row.hostPath == '\0' ? "" : Relative(row.hostPath));
  }
  EXPECT_EQ(dos::DriveVariable('d'), "VAZIZIR_DRIVE_D");
}

TEST_F(NamesTest, NamesWithoutADriveAreRelativeToTheCurrentDirectory) {
  std::string hostPath;
  ASSERT_EQ(dos::MapName("game\\Missions\\M1.M", hostPath), dos::kOk);
  EXPECT_EQ(hostPath, Relative("GAME/missions/m1.m"));
  ASSERT_EQ(dos::MapName("LOCAL.TXT", hostPath), dos::kOk);
  EXPECT_EQ(hostPath, "Local.txt");
  EXPECT_EQ(dos::MapName("NOWHERE\\LOCAL.TXT", hostPath), dos::kPathNotFound);
}

TEST_F(NamesTest, DriveVariableIsReadAtEachCall) {
  dos::File file;
  std::string hostPath;
  dos::SearchRec rec;
  const std::string drive = Absent();
  EXPECT_EQ(dos::MapName(drive + "\\GAME\\X.DAT", hostPath), dos::kPathNotFound);
  EXPECT_EQ(file.OpenExisting(drive + "\\GAME\\X.DAT"), dos::kPathNotFound);
  EXPECT_EQ(file.Create(drive + "\\NEW.DAT"), dos::kPathNotFound);
  EXPECT_EQ(dos::FindFirst(drive + "\\GAME\\*.*", dos::kArchive, rec), dos::kPathNotFound);
  EXPECT_FALSE(scratch().Exists("NEW.DAT"));

  const std::string variable = dos::DriveVariable(drive[0]);
  support::SetEnv(variable, scratch().Path("GAME"));
  ASSERT_EQ(file.OpenExisting(drive + "\\X.DAT"), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);

  support::SetEnv(variable, scratch().Path("GONE"));
  EXPECT_EQ(file.OpenExisting(drive + "\\X.DAT"), dos::kPathNotFound);
  support::UnsetEnv(variable);
}

TEST_F(NamesTest, OpensLowerCaseGameFilesByTheirDosNames) {
  MapDriveC(scratch().path());
  dos::File file;
  ASSERT_EQ(file.OpenExisting("C:\\GAME\\MISSIONS\\M1.M"), dos::kOk);
  char bytes[2] = {};
  ASSERT_EQ(file.ReadBlock(bytes, sizeof bytes), dos::kOk);
  EXPECT_EQ(std::string(bytes, sizeof bytes), "m1");
  EXPECT_EQ(file.Close(), dos::kOk);
}

TEST_F(NamesTest, CreateKeepsTheSpellingOfANewNameAndReusesAnExistingFile) {
  dos::File file;
  ASSERT_EQ(file.Create("GAME\\Fresh.Dat"), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_TRUE(scratch().Exists("GAME/Fresh.Dat"));

  // The existing lower-case file is cut, not joined by an upper-case twin.
  ASSERT_EQ(file.Create("GAME\\PILOTS.DAT"), dos::kOk);
  EXPECT_EQ(file.WriteBlock("new", 3), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(scratch().Read("GAME/pilots.dat"), "new");
  EXPECT_EQ(scratch().Names("GAME"), (std::vector<std::string>{"Fresh.Dat", "X.DAT", "missions", "pilots.dat"}));
}

}  // namespace
