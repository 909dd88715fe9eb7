// Times the real roster scan over 200 pilot files against the least any scan must do: list the
// directory, and open, read three 50-byte blocks of, and close each pilot file. The scan runs on
// the headless console, so what it draws costs only the copy into the shown frame.
//   vazizir-bench-pilot-scan [SCANS PER ROUND] [ROUNDS]
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/entry_list.h"
#include "pilots/pilot_scan.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "shell/program.h"
#include "shell/settings.h"
#include "tools/pilot_file_bytes.h"

namespace {

constexpr int kPilots = 200;
constexpr std::array<const char*, 4> kCampaigns{"KAM", "EBL", "RCH", "ZED"};
constexpr std::array<off_t, 3> kBlockOffsets{0, 3468, 8072};
constexpr std::size_t kBlockSize = 50;

std::string ThreeDigits(int n) { return std::to_string(1000 + n).substr(1); }

// Names out of the identifiers' order, so the sort has work to do.
void WritePilots(const std::filesystem::path& dir) {
  for (int i = 0; i < kPilots; ++i) {
    const pilots::PilotFile pilot{ThreeDigits(i), "Pilot " + std::to_string((i * 37) % kPilots),
                                  kCampaigns[static_cast<std::size_t>(i) % kCampaigns.size()],
                                  static_cast<std::uint8_t>(i % 6), static_cast<std::uint8_t>(i % 40),
                                  static_cast<std::uint8_t>(i % 12)};
    std::ofstream out(dir / pilots::PilotFileName(pilot), std::ios::binary);
    const std::string bytes = pilots::PilotFileBytes(pilot);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write the pilot files");
  }
}

bool IsPilotName(const std::string& name) {
  return name.size() == 8 && name.compare(0, 3, "PLT") == 0 && name.compare(6, 2, ".P") == 0;
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

// The same 150 bytes of every pilot file, and nothing else; the count of files read.
int MinimalScan() {
  const std::unique_ptr<DIR, DirCloser> dir(opendir("."));
  if (!dir) throw std::runtime_error("opendir");
  std::array<char, kBlockSize> block{};
  int files = 0;
  while (const dirent* item = readdir(dir.get())) {
    const std::string name = item->d_name;
    if (!IsPilotName(name)) continue;
    const int fd = open(name.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("open " + name);
    for (const off_t offset : kBlockOffsets) {
      const bool whole = lseek(fd, offset, SEEK_SET) == offset &&
                         read(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
      if (!whole) {
        close(fd);
        throw std::runtime_error("read " + name);
      }
    }
    close(fd);
    ++files;
  }
  return files;
}

int RealScan() {
  ScanPilots();
  return EntryCount;
}

// Microseconds per scan over one round.
double TimeRound(const std::function<int()>& scan, int scans) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < scans; ++i) {
    if (scan() != kPilots) throw std::runtime_error("a scan did not find every pilot");
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / scans;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

int PositiveArgument(char** argv, int argc, int index, int fallback) {
  if (index >= argc) return fallback;
  const int value = std::atoi(argv[index]);
  if (value <= 0) throw std::invalid_argument("arguments must be positive counts");
  return value;
}

class ScratchGameDir {
 public:
  ScratchGameDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vazizir-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~ScratchGameDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchGameDir(const ScratchGameDir&) = delete;
  ScratchGameDir& operator=(const ScratchGameDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Prints the figures; throws when the scans cannot be run or do not find every pilot.
void Run(dos::HeadlessConsole& console, int scans, int rounds) {
  const ScratchGameDir game;
  WritePilots(game.path());
  // The normal path mode: the game directory is the current one.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(game.path());
  dos::StartRuntime(console, {"\xFF"});
  InitializeProgram();
  dos::ClaimConsole();
  SetPathMode();

  std::vector<double> real;
  std::vector<double> minimal;
  for (int round = 0; round < rounds; ++round) {
    real.push_back(TimeRound(RealScan, scans));
    minimal.push_back(TimeRound(MinimalScan, scans));
  }
  std::filesystem::current_path(before);
  const double realUs = Median(real);
  const double minimalUs = Median(minimal);
  std::printf("%d pilot files, %d rounds of %d scans, median of the rounds:\n", kPilots, rounds, scans);
  std::printf("ScanPilots:     %9.1f us per scan\n", realUs);
  std::printf("minimal reader: %9.1f us per scan\n", minimalUs);
  std::printf("ratio:          %9.2f\n", realUs / minimalUs);
}

}  // namespace

int main(int argc, char** argv) {
  dos::HeadlessConsole console;
  try {
    Run(console, PositiveArgument(argv, argc, 1, 200), PositiveArgument(argv, argc, 2, 9));
    return 0;
  } catch (const dos::HeadlessHalt& halt) {
    std::fprintf(stderr, "vazizir-bench-pilot-scan: the scan ended the program with code %d: %s", halt.code,
                 console.standardError.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vazizir-bench-pilot-scan: %s\n", error.what());
  }
  return 1;
}
