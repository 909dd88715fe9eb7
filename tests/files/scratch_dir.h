// Each test in a fresh host directory of its own, which is also the current directory while the
// test runs. No armed fault and no drive variable outlives a test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace files_test {

class ScratchDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Host names are relative to the scratch directory.
  const std::string& Root() const { return root_; }
  std::string HostPath(const std::string& hostName) const { return root_ + "/" + hostName; }
  void Write(const std::string& hostName, std::string_view bytes) const;
  std::string Read(const std::string& hostName) const;
  bool Exists(const std::string& hostName) const;
  void MakeDir(const std::string& hostName) const;
  void MakeReadOnly(const std::string& hostName) const;
  // VAZIZIR_DRIVE_C names this host directory from now on.
  void MapDriveC(const std::string& hostDir) const;

 private:
  std::string root_;
  std::string previousDir_;
  std::optional<std::string> previousDriveC_;
};

}  // namespace files_test
