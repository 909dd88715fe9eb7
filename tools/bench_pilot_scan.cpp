// Times the real roster scan over 200 pilot files against the least any scan must do: list the
// directory, and open, read three 50-byte blocks of, and close each pilot file. The scan runs on
// the headless console, so what it draws costs only the copy into the shown frame.
//   vazizir-bench-pilot-scan [SCANS PER ROUND] [ROUNDS]
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/entry_list.h"
#include "pilots/pilot_scan.h"
#include "platform/headless.h"
#include "tools/pilot_file_bytes.h"
#include "tools/scan_bench.h"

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

}  // namespace

int main(int argc, char** argv) {
  dos::HeadlessConsole console;
  return scan_bench::Guarded("vazizir-bench-pilot-scan", console, [&] {
    const int scans = scan_bench::PositiveArgument(argv, argc, 1, 200);
    const int rounds = scan_bench::PositiveArgument(argv, argc, 2, 9);
    const scan_bench::Figures figures =
        scan_bench::Compare(console, {WritePilots, RealScan, MinimalScan, kPilots, {}}, scans, rounds);
    std::printf("%d pilot files, %d rounds of %d scans, median of the rounds:\n", kPilots, rounds, scans);
    std::printf("ScanPilots:     %9.1f us per scan\n", figures.real);
    std::printf("minimal reader: %9.1f us per scan\n", figures.minimal);
    std::printf("ratio:          %9.2f\n", figures.real / figures.minimal);
  });
}
