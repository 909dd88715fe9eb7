#include "tests/files/files_fixture.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/files/dos_files.h"
#include "platform/files/host_fs.h"
#include "support/host_probe.h"
#include "support/environment.h"

namespace files_test {

constexpr char kDriveC[] = "VAZIZIR_DRIVE_C";

void ScratchDirTest::SetUp() {
  scratch_.emplace(support::ScratchDir::Enter::Yes, "dos-files");
  previousDriveC_ = dos::HostSetting(kDriveC);
  support::UnsetEnv(kDriveC);
}

void ScratchDirTest::TearDown() {
  dos::ResetFiles();
  if (previousDriveC_) {
    support::SetEnv(kDriveC, *previousDriveC_);
  } else {
    support::UnsetEnv(kDriveC);
  }
  scratch_.reset();
}

void ScratchDirTest::MapDriveC(const std::string& hostDir) const { support::SetEnv(kDriveC, hostDir); }

bool ScratchDirTest::MakeEveryKind(bool lowerCase) const {
  const auto name = [lowerCase](std::string upper) {
    if (lowerCase) std::ranges::transform(upper, upper.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return upper;
  };
  scratch().Write(name("RW.DAT"), "rw");
  scratch().Write(name("RO.DAT"), "ro");
  scratch().MakeReadOnly(name("RO.DAT"));
  scratch().MakeDir(name("SUB"));
  return support::MakeOddKinds(scratch().Path(name("FIFO.DAT")), scratch().Path(name("DEV.DAT")));
}

}  // namespace files_test
