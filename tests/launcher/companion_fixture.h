// A scratch game directory (a QX.EXE in it) with the companion launcher beside a stand-in
// program, and stand-in commands for the game and the editor that log how they were started.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"
#include "support/scratch_dir.h"

namespace test {

using Call = std::vector<std::string>;  // a command's words, one per element

// Settings of a run, "NAME=value" each; they replace the fixture's PATH and HOME when named.
using Env = std::vector<std::string>;

class CompanionTest : public ::testing::Test {
 protected:
  CompanionTest();

  // The host path of a name in the scratch directory (the directory the launcher runs in).
  std::string Path(const std::string& name) const;

  // The stand-in program writes these files, one a run, to target (a host path) and exits
  // with 200; the run after the last one exits with finalCode. The logs start empty again.
  void HandOffs(const std::vector<std::string>& files, int finalCode = 0,
                const std::string& target = "VAZIZIR0.BAT");

  // Starts the launcher with the user's parameters, standard input /dev/null.
  support::ProcessResult Launch(const std::vector<std::string>& userArgs, const Env& env = {});
  support::ProcessResult LaunchAs(const std::string& launcher, const std::vector<std::string>& userArgs,
                              const Env& env = {});

  // The parameters of each start of the stand-in program.
  std::vector<Call> MainRuns() const;
  // Every logged start of a stand-in game, editor or dosbox, in order.
  std::vector<Call> Calls() const;

  // An executable sh script at name with body after the #! line.
  void Script(const std::string& name, const std::string& body) const;

  // VAZIZIR_GAME / VISUAL values that log a call as {"game"} or {"edit", file}.
  std::string Recorder(const std::string& label) const;
  // A VISUAL value that logs {"mode", file, owner write bit as "w" or "-"}.
  std::string ModeRecorder() const;

  support::ScratchDir dir;
};

}  // namespace test
