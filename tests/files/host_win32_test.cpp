// What only Windows has: drive letters of its own, names in UTF-16, device names, paths past
// MAX_PATH.
#include "platform/files/windows_sdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/code_page.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "platform/files/user_text.h"
#include "platform/files/utf8.h"
#include "platform/files/wide_path.h"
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
    for (dos::DosError error = dos::FindFirst(pattern, dos::kArchive, rec); error == dos::kOk; error = dos::FindNext(rec)) {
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
// has no character for comes back as none rather than as another name. The user's own name of a
// directory, in UTF-8, names any directory, and enters it.
TEST_F(HostWin32Test, TheCurrentDirectoryIsNamedThroughTheCodePageAndInTheUsersText) {
  const std::wstring here = dos::Cp437ToWide(scratch().path());
  const std::wstring cyrillic = L"\u0414\u043C\u0438\u0442\u0440\u0438\u0439 KYR";
  ASSERT_TRUE(CreateDirectoryW((here + L"\\\u00C4RGER").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW((here + L"\\" + cyrillic).c_str(), nullptr));
  const std::string umlautText = dos::UserText(scratch().Path("\x8E" "RGER"));
  const std::string cyrillicText = dos::Utf8FromWide(here + L"\\" + cyrillic);
  std::string trouble;
  ASSERT_TRUE(dos::EnterUserDirectory(umlautText, trouble)) << trouble;
  EXPECT_EQ(dos::CurrentHostDirectory(), scratch().Path("\x8E" "RGER"));
  EXPECT_EQ(dos::CurrentUserDirectory(), umlautText);
  EXPECT_TRUE(dos::UserDirectoryExists(cyrillicText));
  ASSERT_TRUE(dos::EnterUserDirectory(cyrillicText, trouble)) << trouble;
  std::wstring entered(MAX_PATH, L'\0');
  entered.resize(GetCurrentDirectoryW(MAX_PATH, entered.data()));
  EXPECT_EQ(entered, here + L"\\" + cyrillic);
  EXPECT_EQ(dos::CurrentUserDirectory(), cyrillicText);
  EXPECT_EQ(dos::CurrentHostDirectory(), "");
  const std::string none = dos::UserText(scratch().Path("NONE"));
  EXPECT_FALSE(dos::UserDirectoryExists(none));
  EXPECT_FALSE(dos::EnterUserDirectory(none, trouble));
  EXPECT_FALSE(trouble.empty());
  ASSERT_TRUE(dos::EnterUserDirectory(dos::UserText(scratch().path()), trouble)) << trouble;
}

// What no DOS name can stand for stays out of the listing, and is named apart, for the user to
// be told.
TEST_F(HostWin32Test, ANameOutsideTheCodePageIsListedApartInTheUsersText) {
  WriteWide(L"\u00C4RGER.M", "umlaut");
  WriteWide(L"\u0414\u0418\u041C\u0410.M", "cyrillic");
  WriteWide(L"\u20ACURO.M", "euro");
  std::vector<dos::HostListed> names;
  std::vector<std::string> unnamed;
  ASSERT_EQ(dos::ListHostDirectory(scratch().path(), names, &unnamed), dos::kOk);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names.front().name, "\x8E" "RGER.M");
  std::ranges::sort(unnamed);
  EXPECT_EQ(unnamed, (std::vector<std::string>{"\xD0\x94\xD0\x98\xD0\x9C\xD0\x90.M", "\xE2\x82\xAC" "URO.M"}));
}

// The user's text reaches a file or a pipe as UTF-8, with Windows' line ends; a console would
// show its characters through WriteConsoleW.
TEST_F(HostWin32Test, TheUsersTextReachesAPipeAsUtf8) {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 0));
  const HANDLE before = GetStdHandle(STD_ERROR_HANDLE);
  SetStdHandle(STD_ERROR_HANDLE, write);
  dos::PutUserText(dos::UserStream::kError, dos::UserText("P\x84sse\nline two\n"));
  SetStdHandle(STD_ERROR_HANDLE, before);
  CloseHandle(write);
  std::string got(64, '\0');
  DWORD length = 0;
  ASSERT_TRUE(ReadFile(read, got.data(), static_cast<DWORD>(got.size()), &length, nullptr));
  CloseHandle(read);
  got.resize(length);
  EXPECT_EQ(got, "P\xC3\xA4sse\r\nline two\r\n");
}

// Another program that has a file open and shares it with no one: each use of it is error 32,
// as it was under DOS's SHARE, rather than a denied access, and the file stays as it was.
TEST_F(HostWin32Test, AFileHeldWithoutSharingIsASharingViolation) {
  struct Use {
    const char* what;
    std::function<dos::DosError()> call;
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

// Every path reaches the wide calls whole and in the \\?\ form, which MAX_PATH does not stop: a
// relative one after the current directory, with '/' made '\', "." and ".." taken out and the
// dots and blanks at a name's end dropped first, as Windows does to a plain path and not to one in
// that form; a share's in the form of shares, and a device stays the device.
TEST_F(HostWin32Test, PathsReachTheHostWholeInTheFormThatPassesMaxPath) {
  const std::wstring here = L"\\\\?\\" + dos::Cp437ToWide(scratch().path());
  std::string slashed = scratch().path();
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const struct {
    std::string path;
    std::wstring wide;
  } cases[] = {
      {"", here},
      {"X.DAT", here + L"\\X.DAT"},
      {"\x8E" "RGER.M", here + L"\\\u00C4RGER.M"},
      {"SUB/./X.DAT", here + L"\\SUB\\X.DAT"},
      {"SUB\\..\\X.DAT", here + L"\\X.DAT"},
      {"X.DAT. ", here + L"\\X.DAT"},
      {slashed + "/SUB/../X.DAT", here + L"\\X.DAT"},
      {"\\\\SERVER\\SHARE\\GAME\\X.DAT", L"\\\\?\\UNC\\SERVER\\SHARE\\GAME\\X.DAT"},
      {"NUL", L"\\\\.\\NUL"},
  };
  for (const auto& [path, wide] : cases) EXPECT_EQ(dos::HostWidePath(path), wide) << path;
}

// A drive's folder named with '/' in it and a "..", as a setting may name it, where the files'
// whole paths pass MAX_PATH: a file is made, found, read, renamed and erased there. The folders
// stay just within it, so that the scratch directory's std::filesystem can still remove them.
TEST_F(HostWin32Test, FilesPastMaxPathAreFilesLikeAnyOther) {
  const std::string folder(MAX_PATH - 10 - scratch().path().size(), 'F');
  scratch().MakeDir(folder + "/KYR");
  MapDriveC(scratch().path() + "/" + folder + "/KYR/../");
  ASSERT_GT(scratch().Path(folder + "/KYR/PLT001.P").size(), std::size_t{MAX_PATH});
  dos::File file;
  ASSERT_EQ(file.Create("C:\\KYR\\PLT001.P"), dos::kOk);
  ASSERT_EQ(file.WriteBlock("pilot", 5), dos::kOk);
  ASSERT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(FindAll("C:\\KYR\\*.P"), std::vector<std::string>{"PLT001.P"});
  ASSERT_EQ(dos::Rename("C:\\KYR\\PLT001.P", "C:\\KYR\\PLT002.P"), dos::kOk);
  EXPECT_EQ(scratch().Read(folder + "/KYR/PLT002.P"), "pilot");
  EXPECT_EQ(dos::Erase("C:\\KYR\\PLT002.P"), dos::kOk);
  EXPECT_EQ(scratch().Names(folder + "/KYR"), std::vector<std::string>{});
}

TEST_F(HostWin32Test, ADeviceNameOpensNoDevice) {
  dos::File file;
  EXPECT_NE(file.OpenToRead("NUL"), dos::kOk);
  EXPECT_NE(file.OpenExisting("CON"), dos::kOk);
  EXPECT_NE(file.Create("NUL"), dos::kOk);
  EXPECT_FALSE(file.IsOpen());
}

}  // namespace
