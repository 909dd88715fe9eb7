// Times the real restore of a backup run (300 files, or as many as asked for) in a game
// directory of 6,000 names (or as many), against a minimal program that makes the same host
// calls and the same syncs: for each file a copy of what stands there into a run of its own,
// synced, renamed and its folder synced, a line of the record appended and synced, then the
// kept copy into a temporary file beside the file, synced, renamed over it and the directory
// synced.
//   vazizir-bench-restore [FILES] [NAMES] [ROUNDS]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/rounds.h"
#include "bench/rounds_line.h"
#include "platform/backups/backups.h"
#include "platform/backups/restore.h"
#include "support/scratch_dir.h"

namespace {

constexpr int kDefaultFiles = 300;
constexpr int kDefaultNames = 6000;
constexpr int kDefaultRounds = 5;
constexpr std::size_t kFileBytes = 4096;

// Missions and their briefings, half the names each.
std::string GameName(int i) {
  return "MIS" + std::to_string(10000 + i / 2).substr(1) + (i % 2 == 0 ? ".M" : ".MT");
}

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + " failed");
}

void SyncPath(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  Check(fd >= 0 && fsync(fd) == 0, "a sync");
  close(fd);
}

// A buffered copy to a new file, on the disk before it is closed.
void CopySynced(const std::string& from, const std::string& to) {
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  Check(in >= 0 && out >= 0, "an open");
  std::array<char, 65536> buffer{};
  for (ssize_t got = 0; (got = read(in, buffer.data(), buffer.size())) > 0;) {
    Check(write(out, buffer.data(), static_cast<std::size_t>(got)) == got, "a write");
  }
  Check(fsync(out) == 0, "a sync");
  close(in);
  close(out);
}

void AppendSynced(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  Check(fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0,
        "an append");
  close(fd);
}

// The restore's host calls and nothing else, into a run folder of its own.
void MinimalRestore(const std::string& keptRun, const std::vector<std::string>& files, int round) {
  const std::string run = "VZBACKUP/minimal-" + std::to_string(round);
  Check(mkdir(run.c_str(), 0755) == 0, "a mkdir");
  const std::string record = run + "/WHAT-WAS-DONE.TXT";
  AppendSynced(record, "# the record\r\n");
  SyncPath(run);
  SyncPath("VZBACKUP");
  for (const std::string& file : files) {
    CopySynced(file, run + "/UNFINISHED-COPY.TMP");
    Check(rename((run + "/UNFINISHED-COPY.TMP").c_str(), (run + "/" + file).c_str()) == 0, "a rename");
    SyncPath(run);
    AppendSynced(record, file + "  restored  (kept: 4096 bytes, CRC-32 00000000)\r\n");
    CopySynced(keptRun + "/" + file, "__0ZOZED.R~~");
    Check(rename("__0ZOZED.R~~", file.c_str()) == 0, "a rename");
    SyncPath(".");
  }
}

int PositiveArgument(int argc, char** argv, int index, int fallback) {
  if (index >= argc) return fallback;
  const int value = std::atoi(argv[index]);
  if (value <= 0) throw std::invalid_argument("arguments must be positive counts");
  return value;
}

template <typename Restore>
double TimeUs(const Restore& restore) {
  const auto start = std::chrono::steady_clock::now();
  restore();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

int Run(int argc, char** argv) {
  const int files = PositiveArgument(argc, argv, 1, kDefaultFiles);
  const int names = PositiveArgument(argc, argv, 2, kDefaultNames);
  const int rounds = PositiveArgument(argc, argv, 3, kDefaultRounds);
  if (files > names) throw std::invalid_argument("more files to restore than names in the directory");
  const support::ScratchDir game(support::ScratchDir::Enter::Yes, "bench-restore");
  for (int i = 0; i < names; ++i) game.Write(GameName(i), std::string(kFileBytes, static_cast<char>('a' + i % 26)));
  // The run to put back is a real one, made by the backups of a change of each file.
  backups::StartNewRun();
  std::vector<std::string> restored;
  for (int i = 0; i < files; ++i) {
    restored.push_back(GameName(i));
    Check(backups::BackUp(restored.back(), "changed") == dos::kOk, "a backup");
  }
  const std::string run = backups::RunMade("");
  const std::string keptRun = "VZBACKUP/" + run;
  int round = 0;
  const bench::Compared us = bench::CompareRounds(
      rounds,
      [&] {
        return TimeUs([&] {
          const backups::RestoreReport report = backups::RestoreRun("", run);
          if (report.failures != 0 || report.done != files) {
            throw std::runtime_error("the restore did not put every file back" +
                                     (report.lines.empty() ? std::string() : ": " + report.lines.front()));
          }
        });
      },
      [&] { return TimeUs([&] { MinimalRestore(keptRun, restored, round++); }); });
  std::printf("%d files restored in a directory of %d names, %d rounds, the median and quartiles of the rounds;\n"
              "the minimal reader makes the same host calls and syncs:\n",
              files, names, rounds);
  std::fputs(bench::ComparedLines("RestoreRun", us, 1.0 / files, "us per file").c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vazizir-bench-restore: %s\n", error.what());
    return 1;
  }
}
