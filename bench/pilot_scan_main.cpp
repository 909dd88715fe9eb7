// Times the real roster scan over 200 pilot files (or as many as asked for, of which it lists
// 200) against the least any scan must do: list the directory, and open, read three 50-byte
// blocks of, and close each pilot file it lists. The scan runs on the headless console, so what
// it draws costs only the copy into the shown frame.
//   vazizir-bench-pilot-scan [SCANS PER ROUND] [ROUNDS] [PILOT FILES] [lower]
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/scan_bench.h"
#include "catalogue/entry_list.h"
#include "pilots/pilot_scan.h"
#include "support/pilot_file.h"

namespace {

constexpr std::array<off_t, 3> kBlockOffsets{support::kNameBlockAt, support::kCampaignBlockAt, support::kFailureBlockAt};

bool IsPilotName(const std::string& name) {
  return name.size() == 8 && (name.compare(0, 3, "PLT") == 0 || name.compare(0, 3, "plt") == 0) &&
         (name.compare(6, 2, ".P") == 0 || name.compare(6, 2, ".p") == 0);
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

// The same 150 bytes of every pilot file the scan lists, and nothing else; the count of files
// read.
int MinimalScan() {
  const std::unique_ptr<DIR, DirCloser> dir(opendir("."));
  if (!dir) throw std::runtime_error("opendir");
  std::array<char, support::kBlockSize> block{};
  int files = 0;
  while (const dirent* item = readdir(dir.get())) {
    const std::string name = item->d_name;
    if (!IsPilotName(name)) continue;
    if (files == scan_bench::kMostListed) break;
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

scan_bench::Setup SetupFor(const scan_bench::Shape& shape) {
  const auto fill = [files = shape.files](const std::filesystem::path& dir) { support::WriteRoster(dir, files); };
  return {fill, RealScan, MinimalScan, std::min(shape.files, scan_bench::kMostListed), {}};
}

void Print(const scan_bench::Shape& shape, int scans, int rounds) {
  std::printf("%d pilot files%s, %d rounds of %d scans, the median and quartiles of the rounds:\n", shape.files,
              shape.lowerCase ? " in lower case" : "", rounds, scans);
}

}  // namespace

int main(int argc, char** argv) {
  return scan_bench::Main(argc, argv, {"vazizir-bench-pilot-scan", 200, SetupFor, Print, "ScanPilots", false});
}
