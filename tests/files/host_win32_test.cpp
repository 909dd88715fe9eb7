// What only Windows has: drive letters of its own, names in UTF-16, device names.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/code_page.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/working_dir.h"
#include "support/environment.h"
#include "tests/files/files_fixture.h"
#include "support/host_probe.h"

namespace {

class HostWin32Test : public files_test::ScratchDirTest {
 protected:
  // The scratch directory's own drive letter, which the host knows as a drive.
  char Drive() const { return scratch().path().front(); }

  void WriteWide(const std::wstring& name, const std::string& bytes) const {
    const std::wstring path = dos::Cp437ToWide(scratch().path()) + L"\\" + name;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
  }

  std::vector<std::string> FindAll(const std::string& pattern) const {
    std::vector<std::string> names;
    dos::SearchRec rec;
    for (int error = dos::FindFirst(pattern, dos::kArchive, rec); error == dos::kOk; error = dos::FindNext(rec)) {
      names.push_back(rec.name);
    }
    return names;
  }
};

TEST_F(HostWin32Test, ADriveLetterIsTheHostsOwnUnlessItsVariableNamesAnother) {
  scratch().MakeDir("GAME");
  scratch().Write("GAME/X.DAT", "x");
  const std::string variable = dos::DriveVariable(Drive());
  support::UnsetEnv(variable);
  // The scratch directory's path is a DOS name as it stands: drive, backslashes.
  const std::string dosName = scratch().Path("GAME/X.DAT");
  std::string hostPath;
  ASSERT_EQ(dos::MapName(dosName, hostPath), dos::kOk);
  EXPECT_EQ(hostPath, dosName);
  dos::File file;
  EXPECT_EQ(file.OpenToRead(dosName), dos::kOk);

  support::SetEnv(variable, scratch().Path("GAME"));
  ASSERT_EQ(dos::MapName(std::string(1, Drive()) + ":\\X.DAT", hostPath), dos::kOk);
  support::UnsetEnv(variable);
  EXPECT_EQ(hostPath, scratch().Path("GAME/X.DAT"));
}

TEST_F(HostWin32Test, ADriveTheHostDoesNotHaveIsError3) {
  const char missing = support::AbsentDrive();
  dos::File file;
  EXPECT_EQ(file.OpenToRead(std::string(1, missing) + ":\\X.DAT"), dos::kPathNotFound);
  EXPECT_EQ(file.Create(std::string(1, missing) + ":\\X.DAT"), dos::kPathNotFound);
}

TEST_F(HostWin32Test, NamesReachTheHostThroughTheCodePage) {
  WriteWide(L"\u00C4RGER.M", "umlaut");
  WriteWide(L"\u20ACURO.M", "euro");  // no DOS name can stand for it
  EXPECT_EQ(FindAll("*.M"), std::vector<std::string>{"\x8E" "RGER.M"});
  dos::File file;
  ASSERT_EQ(file.OpenToRead("\x8E" "RGER.M"), dos::kOk);
  std::string line;
  ASSERT_EQ(file.ReadLine(line), dos::kOk);
  EXPECT_EQ(line, "umlaut");
  ASSERT_EQ(file.Close(), dos::kOk);
  ASSERT_EQ(file.Create("\x99" "L.DAT"), dos::kOk);  // ÖL.DAT
  ASSERT_EQ(file.Close(), dos::kOk);
  EXPECT_NE(GetFileAttributesW((dos::Cp437ToWide(scratch().path()) + L"\\\u00D6L.DAT").c_str()),
            INVALID_FILE_ATTRIBUTES);
}

// The current directory comes back in code page 437 like every other name, and one the code page
// has no character for comes back as none rather than as another name.
TEST_F(HostWin32Test, TheCurrentDirectoryIsNamedThroughTheCodePage) {
  const std::wstring here = dos::Cp437ToWide(scratch().path());
  ASSERT_TRUE(CreateDirectoryW((here + L"\\\u00C4RGER").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW((here + L"\\\u20ACURO").c_str(), nullptr));
  std::string trouble;
  ASSERT_TRUE(dos::EnterHostDirectory(scratch().Path("\x8E" "RGER"), trouble)) << trouble;
  EXPECT_EQ(dos::CurrentHostDirectory(), scratch().Path("\x8E" "RGER"));
  ASSERT_TRUE(SetCurrentDirectoryW((here + L"\\\u20ACURO").c_str()));
  EXPECT_EQ(dos::CurrentHostDirectory(), "");
  EXPECT_FALSE(dos::EnterHostDirectory(scratch().Path("NONE"), trouble));
  EXPECT_FALSE(trouble.empty());
  ASSERT_TRUE(dos::EnterHostDirectory(scratch().path(), trouble)) << trouble;
}

// Another program that has a file open and shares it with no one: each use of it is error 32,
// as it was under DOS's SHARE, rather than a denied access, and the file stays as it was.
TEST_F(HostWin32Test, AFileHeldWithoutSharingIsASharingViolation) {
  struct Use {
    const char* what;
    std::function<int()> call;
  };
  const Use uses[] = {
      {"OpenExisting", [] { dos::File file; return file.OpenExisting("HELD.DAT"); }},
      {"OpenToRead", [] { dos::File file; return file.OpenToRead("HELD.DAT"); }},
      {"Erase", [] { return dos::Erase("HELD.DAT"); }},
      {"Rename", [] { return dos::Rename("HELD.DAT", "MOVED.DAT"); }},
      {"WriteWholeFile", [] { return dos::WriteWholeFile("HELD.DAT", "HELD.D~~", "new", dos::Whose::Program); }},
  };
  scratch().Write("HELD.DAT", "held");
  const std::wstring path = dos::Cp437ToWide(scratch().Path("HELD.DAT"));
  const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  for (const Use& use : uses) {
    SCOPED_TRACE(use.what);
    EXPECT_EQ(use.call(), dos::kSharingViolation);
  }
  CloseHandle(held);
  EXPECT_EQ(scratch().Names(), std::vector<std::string>{"HELD.DAT"});
  EXPECT_EQ(scratch().Read("HELD.DAT"), "held");
}

TEST_F(HostWin32Test, ADeviceNameOpensNoDevice) {
  dos::File file;
  EXPECT_NE(file.OpenToRead("NUL"), dos::kOk);
  EXPECT_NE(file.OpenExisting("CON"), dos::kOk);
  EXPECT_NE(file.Create("NUL"), dos::kOk);
  EXPECT_FALSE(file.IsOpen());
}

}  // namespace
