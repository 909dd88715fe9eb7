#include "tests/faults/crash_sweep.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <algorithm>

#include "platform/backups/backup_runs.h"
#include "platform/backups/run_record.h"
#include "platform/files/crc32.h"
#include "platform/files/dos_faults.h"
#include "support/file_bytes.h"
#include "support/scratch_dir.h"

namespace faults {

namespace {

constexpr int kMostCuts = 2000;  // far beyond any change's host calls
constexpr const char* kGameFolder = "game";
constexpr const char* kOutsideFile = "beside-the-game";

// The files of the game directory itself, not those of its backup folder.
Files GameFiles(const Files& all) {
  Files files;
  for (const auto& [name, bytes] : all) {
    if (name.find('/') == std::string::npos) files.emplace(name, bytes);
  }
  return files;
}

// The program's own temporary and work files may be left behind by a cut: a later run takes
// them for left over. Every other file is a game file.
bool IsWorkFile(const std::string& name) {
  return name.find("~") != std::string::npos && (name.starts_with("__0ZOZED.") || name.starts_with("VAZIZIR"));
}

Files Expected(const CrashScenario& scenario) {
  Files after = GameFiles(scenario.before);
  for (const auto& [name, bytes] : scenario.changes) {
    if (bytes) {
      after[name] = *bytes;
    } else {
      after.erase(name);
    }
  }
  return after;
}

// Each file old or new, byte for byte; a file neither had is a work file left over.
int ExpectOldOrNew(const Files& found, const Files& before, const Files& after) {
  int checked = 0;
  Files names = before;
  names.insert(after.begin(), after.end());
  names.insert(found.begin(), found.end());
  for (const auto& [name, ignored] : names) {
    if (IsWorkFile(name)) continue;
    ++checked;
    const auto state = [&](const Files& files) -> std::optional<std::string> {
      const auto there = files.find(name);
      return there == files.end() ? std::nullopt : std::optional<std::string>(there->second);
    };
    const std::optional<std::string> now = state(found);
    EXPECT_TRUE(now == state(before) || now == state(after)) << name << " is neither the old file nor the new one";
  }
  return checked;
}

// Each copy under its own name is the file as it was before the change (or a run that was there
// before the change, as it was), and is what its run's record says was kept.
int ExpectWholeBackups(const std::string& gameDir, const CrashScenario& scenario) {
  int checked = 0;
  for (const std::string& run : backups::RunNames(gameDir + "/VZBACKUP")) {
    const std::string runPath = gameDir + "/VZBACKUP/" + run;
    backups::Record record;
    EXPECT_EQ(backups::ReadRecord(runPath, record), dos::kOk) << run;
    for (const auto& entry : std::filesystem::directory_iterator(runPath)) {
      const std::string name = entry.path().filename().string();
      if (name == backups::kRecordName || name == backups::kUnfinishedName) continue;
      ++checked;
      const std::string bytes = support::ReadBytes(entry.path()).value_or("");
      auto was = scenario.before.find("VZBACKUP/" + run + "/" + name);
      if (was == scenario.before.end()) was = scenario.before.find(name);
      if (was == scenario.before.end()) {
        ADD_FAILURE() << run << "/" << name << " is a copy of no file there was";
        continue;
      }
      EXPECT_TRUE(bytes == was->second) << run << "/" << name << " is not the whole copy";
      // A copy cut off before its line reached the record is whole all the same; a restore
      // refuses it, as the record does not vouch for it.
      if (const backups::RecordLine* kept = record.CopyOf(name)) {
        EXPECT_EQ(kept->kept->size, bytes.size()) << run << "/" << name;
        EXPECT_EQ(kept->kept->crc, dos::Crc32(0, bytes.data(), bytes.size())) << run << "/" << name;
      }
    }
  }
  return checked;
}

// The change in this process, as the child makes it or as the next run does; true when it ended
// as a run of it ends.
bool MakeChange(const CrashScenario& scenario, int cutAt) {
  if (scenario.routine) {
    if (cutAt > 0) dos::CutOffAtHostCall(cutAt);
    const bool done = scenario.routine();
    dos::ClearFaults();
    return done;
  }
  ArmingConsole console(
      [cutAt] {
        if (cutAt > 0) dos::CutOffAtHostCall(cutAt);
      },
      scenario.afterReport);
  console.TypeEach(scenario.keys);
  const int code = support::RunWholeProgram(console, scenario.arguments);
  dos::ClearFaults();
  return code == scenario.exit && console.standardError.empty();
}

// A run that only starts the program and ends it at the main menu, for a directory the cut left
// with every change made.
bool StartAndQuit(const CrashScenario& scenario) {
  if (scenario.routine) return true;
  dos::HeadlessConsole console;
  console.TypeEach({support::key::Esc});
  return support::RunWholeProgram(console, scenario.arguments) == 0 && console.standardError.empty();
}

// The change made in a child process, cut off at host call cutAt of the change: whether the cut
// came (false: the change ran to its end).
bool CutInChild(const CrashScenario& scenario, const std::string& gameDir, int cutAt) {
  const pid_t child = fork();
  if (child == 0) {
    std::filesystem::current_path(gameDir);
    std::_Exit(MakeChange(scenario, cutAt) ? 0 : 1);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  EXPECT_TRUE(code == dos::kCutOffExit || code == 0) << "the change failed at cut " << cutAt;
  return code == dos::kCutOffExit;
}

}  // namespace

CrashFigures SweepCrashes(const CrashScenario& scenario) {
  CrashFigures figures;
  const Files before = GameFiles(scenario.before);
  const Files after = Expected(scenario);
  for (int cutAt = 1; cutAt <= kMostCuts; ++cutAt) {
    SCOPED_TRACE("cut at host call " + std::to_string(cutAt));
    const support::ScratchDir outer(support::ScratchDir::Enter::No, "crash");
    outer.Write(kOutsideFile, "not the game's");
    outer.MakeDir(kGameFolder);
    for (const auto& [name, bytes] : scenario.before) {
      const std::string path = std::string(kGameFolder) + "/" + name;
      outer.MakeDir(path.substr(0, path.rfind('/')));
      outer.Write(path, bytes);
    }
    const std::string gameDir = outer.Path(kGameFolder);
    const bool cut = CutInChild(scenario, gameDir, cutAt);
    if (cut) ++figures.cuts;

    const Files found = GameFiles(Snapshot(gameDir));
    figures.filesChecked += ExpectOldOrNew(found, before, after);
    figures.filesChecked += ExpectWholeBackups(gameDir, scenario);
    EXPECT_EQ(outer.Names(), (std::vector<std::string>{kOutsideFile, kGameFolder}));
    EXPECT_EQ(outer.Read(kOutsideFile), "not the game's");

    // The next run works: it makes the change again where the cut kept it from being made, and
    // leaves it where it was.
    const support::InDirectory inside(gameDir);
    Files gameFiles = found;
    std::erase_if(gameFiles, [](const auto& file) { return IsWorkFile(file.first); });
    const bool allNew = gameFiles == after;
    EXPECT_TRUE(allNew ? StartAndQuit(scenario) : MakeChange(scenario, 0)) << "the next run failed";
    const Files settled = GameFiles(Snapshot(gameDir));
    for (const auto& [name, bytes] : scenario.changes) {
      const auto there = settled.find(name);
      EXPECT_EQ(there != settled.end(), bytes.has_value()) << name << " after the next run";
      if (bytes && there != settled.end()) {
        EXPECT_TRUE(there->second == *bytes) << name << " after the next run";
      }
    }
    if (!cut) return figures;
    if (::testing::Test::HasFailure()) return figures;
  }
  ADD_FAILURE() << "the change was still cut off after " << kMostCuts << " host calls";
  return figures;
}

}  // namespace faults
