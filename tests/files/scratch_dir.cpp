#include "tests/files/scratch_dir.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/files/dos_files.h"

namespace files_test {

namespace fs = std::filesystem;

constexpr char kDriveC[] = "VAZIZIR_DRIVE_C";

void ScratchDirTest::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "dos-files-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  previousDir_ = fs::current_path().string();
  fs::current_path(root_);
  if (const char* drive = std::getenv(kDriveC)) previousDriveC_ = drive;
  unsetenv(kDriveC);
}

void ScratchDirTest::TearDown() {
  dos::ClearFaults();
  if (previousDriveC_) {
    setenv(kDriveC, previousDriveC_->c_str(), 1);
  } else {
    unsetenv(kDriveC);
  }
  std::error_code ignored;
  fs::current_path(previousDir_, ignored);
  // Read-only files and directories must not keep the tree from going.
  for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(root_, ignored);
}

void ScratchDirTest::Write(const std::string& hostName, std::string_view bytes) const {
  std::ofstream out(HostPath(hostName), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << hostName;
}

std::string ScratchDirTest::Read(const std::string& hostName) const {
  std::ifstream in(HostPath(hostName), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ScratchDirTest::Exists(const std::string& hostName) const { return fs::exists(HostPath(hostName)); }

void ScratchDirTest::MakeDir(const std::string& hostName) const {
  fs::create_directories(HostPath(hostName));
}

void ScratchDirTest::MakeReadOnly(const std::string& hostName) const {
  constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(HostPath(hostName), kWrite, fs::perm_options::remove);
}

void ScratchDirTest::MapDriveC(const std::string& hostDir) const { setenv(kDriveC, hostDir.c_str(), 1); }

}  // namespace files_test
