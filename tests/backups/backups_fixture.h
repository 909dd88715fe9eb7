// Each backup test in a game directory of its own, the current one, at the start of a run, with
// backups on and no armed fault.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backups/backup_runs.h"
#include "platform/backups/backups.h"
#include "platform/files/dos_files.h"
#include "support/environment.h"
#include "support/scratch_dir.h"

namespace backups_test {

using Strings = std::vector<std::string>;

class BackupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::UnsetEnv("VAZIZIR_BACKUPS");
    backups::StartNewRun();
  }
  void TearDown() override {
    dos::ResetFiles();
    support::UnsetEnv("VAZIZIR_BACKUPS");
  }

  Strings RunNames() const { return backups::RunNames(game.Path("VZBACKUP")); }
  // The one run's copy of a file; "" when there is not exactly one run.
  std::string Kept(const std::string& file) const {
    const Strings runs = RunNames();
    return runs.size() == 1 ? game.Read("VZBACKUP/" + runs[0] + "/" + file) : "";
  }
  void MakeRuns(int count) const {
    for (int i = 0; i < count; ++i) {
      const std::string run = "VZBACKUP/20000101-0000" + std::to_string(10 + i);
      game.MakeDir(run);
      game.Write(run + "/OLD.M", "old " + std::to_string(i));
    }
  }

  support::ScratchDir game{support::ScratchDir::Enter::Yes, "backups"};
};

}  // namespace backups_test
