// Each test in a fresh host directory of its own, which is also the current directory while the
// test runs. No armed fault, drive variable or test's clock of the listings outlives a test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/scratch_dir.h"

namespace files_test {

class ScratchDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  const support::ScratchDir& scratch() const { return *scratch_; }
  // VAZIZIR_DRIVE_C names this host directory from now on.
  void MapDriveC(const std::string& hostDir) const;
  // A name of every kind the layer meets: a writable file RW.DAT, a read-only one RO.DAT, a
  // directory SUB, a FIFO FIFO.DAT and a link to a device DEV.DAT; spelt in lower case when asked.
  // False when the host has no FIFOs and links to devices, which are then not made.
  bool MakeEveryKind(bool lowerCase) const;

 private:
  std::optional<support::ScratchDir> scratch_;
  std::optional<std::string> previousDriveC_;
};

}  // namespace files_test
