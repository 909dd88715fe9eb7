// Times the real mission scan over 200 custom missions with briefings against a minimal reader
// of the same bytes: std::getline over each mission file up to its player line and over its
// briefing up to the end of the description, with the scan's early stops and plain keyword
// finds. The scan runs on the headless console, so what it draws costs only the copy into the
// shown frame.
//   vazizir-bench-mission-scan [SCANS PER ROUND] [ROUNDS]
#include <dirent.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/entry_list.h"
#include "missions/mission_scan.h"
#include "platform/headless.h"
#include "tools/scan_bench.h"

namespace {

constexpr int kMissions = 200;
constexpr int kObjects = 36;  // of 8 lines each, after a header of 6
constexpr int kPlayerObject = 33;
constexpr int kBriefingBodyLines = 60;
constexpr std::array<const char*, 6> kCodes{"F16", "F18", "MIG29", "SU27", "A10", "RAFALE"};

std::string MissionName(int i) { return "MIS" + std::to_string(1000 + i).substr(1) + ".M"; }

void WriteFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A script of the game's shape: a header, then objects with a type line, a few settings and a
// controller line; one of the last objects is the player's.
std::vector<std::string> MissionLines(int i) {
  std::vector<std::string> lines{"TEXTFORMAT", "brief", "; custom mission " + std::to_string(i),
                                 "THEATRE 2", "TIME 06:30", ""};
  for (int object = 1; object <= kObjects; ++object) {
    const char* code = kCodes[static_cast<std::size_t>((i + object) % static_cast<int>(kCodes.size()))];
    lines.push_back("OBJECT " + std::to_string(object));
    lines.push_back("  TYPE " + std::string(code) + ".PT");
    lines.push_back("  POSITION " + std::to_string(1000 * object + i) + " " + std::to_string(2000 + 7 * object) + " 0");
    lines.push_back("  HEADING " + std::to_string((object * 37) % 360));
    lines.push_back("  SPEED 450");
    lines.push_back("  WAYPOINT " + std::to_string(object) + " 12500 30000 8000");
    lines.push_back(object == kPlayerObject ? "  CONTROLLER 128" : "  CONTROLLER 3");
    lines.push_back("END");
  }
  return lines;
}

std::vector<std::string> BriefingLines(int i) {
  std::vector<std::string> lines{".section 1", "Strike package " + std::to_string(i) + " - escort and attack",
                                 "Two waves over the coast", ".section 2"};
  for (int line = 0; line < kBriefingBodyLines; ++line) {
    lines.push_back(line % 5 == 0 ? ".body" : "The enemy holds the ridge line north of the river, sector " +
                                                  std::to_string(line));
  }
  return lines;
}

void WriteMissions(const std::filesystem::path& dir) {
  for (int i = 0; i < kMissions; ++i) {
    WriteFile(dir / MissionName(i), MissionLines(i));
    WriteFile(dir / (MissionName(i) + "T"), BriefingLines(i));
  }
}

bool IsMissionName(const std::string& name) { return name.size() > 2 && name.compare(name.size() - 2, 2, ".M") == 0; }

// The scan's reading and nothing else: the marker line, the lines up to the player line, and in
// the briefing the lines up to ".section 1" and at most three behind it. The count of missions.
int MinimalScan() {
  DIR* dir = opendir(".");
  if (dir == nullptr) throw std::runtime_error("opendir");
  int missions = 0;
  std::string line;
  while (const dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    if (!IsMissionName(name)) continue;
    std::ifstream mission(name, std::ios::binary);
    while (std::getline(mission, line) && (line.empty() || line == "\r")) {
    }
    if (line.find("TEXTFORMAT") == std::string::npos) continue;
    while (std::getline(mission, line) && line.find("CONTROLLER 128") == std::string::npos) {
    }
    std::ifstream briefing(name + "T", std::ios::binary);
    while (std::getline(briefing, line) && line.find(".section 1") == std::string::npos) {
    }
    for (int i = 0; i < 3 && std::getline(briefing, line) && line.find(".section 2") == std::string::npos; ++i) {
    }
    ++missions;
  }
  closedir(dir);
  return missions;
}

int RealScan() {
  ScanMissions();
  return EntryCount;
}

void CheckDescription() {
  if (EntryList[1].find("Strike package") == std::string::npos) throw std::runtime_error("no description was read");
}

}  // namespace

int main(int argc, char** argv) {
  dos::HeadlessConsole console;
  return scan_bench::Guarded("vazizir-bench-mission-scan", console, [&] {
    const int scans = scan_bench::PositiveArgument(argv, argc, 1, 20);
    const int rounds = scan_bench::PositiveArgument(argv, argc, 2, 9);
    const scan_bench::Figures figures =
        scan_bench::Compare(console, {WriteMissions, RealScan, MinimalScan, kMissions, CheckDescription}, scans, rounds);
    const std::vector<std::string> sample = MissionLines(0);
    const auto player = std::ranges::find(sample, "  CONTROLLER 128") - sample.begin() + 1;
    std::printf("%d mission files of %zu lines (the player line is line %td) with briefings of %zu lines,\n", kMissions,
                sample.size(), player, BriefingLines(0).size());
    std::printf("%d rounds of %d scans, median of the rounds:\n", rounds, scans);
    std::printf("ScanMissions:   %8.2f us per file\n", figures.real / kMissions);
    std::printf("minimal reader: %8.2f us per file\n", figures.minimal / kMissions);
    std::printf("ratio:          %8.2f\n", figures.real / figures.minimal);
  });
}
