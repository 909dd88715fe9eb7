#include "platform/emulators/running.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/held_process.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using emulators::Emulator;
using emulators::RunningEmulator;

#if VAZIZIR_HAVE_PROC_PIDS

// Copies of the shell under the emulators' names and one other, each running in a folder of its
// own with the game's directory as its last word; the listing names the emulators among every
// process of the host, with their words and folders, and leaves the other out.
TEST(RunningEmulators, NameEachEmulatorWithItsWordsAndFolder) {
  const support::ScratchDir dir(support::ScratchDir::Enter::No);
  for (const char* folder : {"bin", "game", "one", "two", "three"}) dir.MakeDir(folder);
  for (const char* name : {"dosbox", "DOSBox-X", "dosboxer"}) fs::copy_file(fs::canonical("/bin/sh"), dir.Path("bin/") + name);
  const std::string game = dir.Path("game");
  const std::vector<std::string> words = {"-c", "echo running; read line", game};
  const auto argv = [&](const char* name) {
    std::vector<std::string> all = {dir.Path("bin/") + name};
    all.insert(all.end(), words.begin(), words.end());
    return all;
  };
  const support::HeldProcess dosbox(argv("dosbox"), dir.Path("one"));
  const support::HeldProcess dosboxX(argv("DOSBox-X"), dir.Path("two"));
  const support::HeldProcess other(argv("dosboxer"), dir.Path("three"));

  const std::optional<std::vector<RunningEmulator>> running = emulators::RunningEmulators();
  ASSERT_TRUE(running.has_value());
  std::vector<std::pair<Emulator, std::string>> ours;
  for (const RunningEmulator& each : *running) {
    if (each.arguments == words) ours.emplace_back(each.emulator, each.directory);
  }
  std::ranges::sort(ours);
  const std::vector<std::pair<Emulator, std::string>> expected = {{Emulator::kDosbox, fs::canonical(dir.Path("one")).string()},
                                                                  {Emulator::kDosboxX, fs::canonical(dir.Path("two")).string()}};
  EXPECT_EQ(ours, expected);
}

#else

TEST(RunningEmulators, CannotBeToldWithoutLinuxsProcessFolders) { EXPECT_EQ(emulators::RunningEmulators(), std::nullopt); }

#endif

}  // namespace
