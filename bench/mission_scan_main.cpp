// Times the real mission scan over 200 custom missions with briefings (or as many as asked for,
// of which it lists 200, with or without briefings) against a minimal reader of the same bytes:
// std::getline over each mission file up to its player line and over its briefing, when there
// is one, up to the end of the description, with the scan's early stops and plain keyword finds.
// The scan runs on the headless console, so what it draws costs only the copy into the shown
// frame.
//   vazizir-bench-mission-scan [SCANS PER ROUND] [ROUNDS] [MISSION FILES] [lower] [bare] [changing] [large]
#include <dirent.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/large_mission.h"
#include "bench/scan_bench.h"
#include "catalogue/entry_list.h"
#include "missions/mission_scan.h"
#include "support/dos_text.h"
#include "support/file_bytes.h"
#include "support/mission_file.h"

namespace {

constexpr int kMissionLines = 294;  // 36 objects of 8 lines each, after a header of 6
constexpr int kPlayerObject = 33;   // one of the last
constexpr int kObjectLines = 8;
constexpr int kHeaderLines = 6;
constexpr int kBriefingBodyLines = 60;

std::string MissionName(int i) { return "MIS" + std::to_string(10000 + i).substr(1) + ".M"; }

std::vector<std::string> MissionLines(int i, bool large) {
  if (large) {
    return support::MissionLines({.lines = bench::kLargeMissionLines, .playerCode = "F16",
                                  .playerObject = (bench::kLargeMissionLines - kHeaderLines) / kObjectLines, .number = i});
  }
  return support::MissionLines({.lines = kMissionLines, .playerCode = "F16", .playerObject = kPlayerObject, .number = i});
}

std::vector<std::string> BriefingLines(int i) {
  std::vector<std::string> body;
  for (int line = 0; line < kBriefingBodyLines; ++line) {
    body.push_back(line % 5 == 0 ? ".body" : "The enemy holds the ridge line north of the river, sector " +
                                                 std::to_string(line));
  }
  return support::BriefingLines({"Strike package " + std::to_string(i) + " - escort and attack", "Two waves over the coast"},
                                body);
}

void WriteMissions(const std::filesystem::path& dir, const scan_bench::Shape& shape) {
  for (int i = 0; i < shape.files; ++i) {
    support::WriteBytes(dir / MissionName(i), support::DosText(MissionLines(i, shape.large)));
    if (shape.briefings) support::WriteBytes(dir / (MissionName(i) + "T"), support::DosText(BriefingLines(i)));
  }
}

bool IsMissionName(const std::string& name) {
  return name.size() > 2 && (name.ends_with(".M") || name.ends_with(".m"));
}

// The scan's reading and nothing else: the marker line, the lines up to the player line, and in
// the briefing the lines up to ".section 1" and at most three behind it, for as many missions as
// the scan lists. A missing briefing is one failed open, as it is for the scan. The count of
// missions.
int MinimalScan(bool lowerCase) {
  DIR* dir = opendir(".");
  if (dir == nullptr) throw std::runtime_error("opendir");
  int missions = 0;
  std::string line;
  while (const dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    if (!IsMissionName(name)) continue;
    if (missions == scan_bench::kMostListed) break;
    std::ifstream mission(name, std::ios::binary);
    while (std::getline(mission, line) && (line.empty() || line == "\r")) {
    }
    if (line.find("TEXTFORMAT") == std::string::npos) continue;
    while (std::getline(mission, line) && line.find("CONTROLLER 128") == std::string::npos) {
    }
    std::ifstream briefing(name + (lowerCase ? "t" : "T"), std::ios::binary);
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

scan_bench::Setup SetupFor(const scan_bench::Shape& shape) {
  return {[shape](const std::filesystem::path& dir) { WriteMissions(dir, shape); }, RealScan,
          [lowerCase = shape.lowerCase] { return MinimalScan(lowerCase); }, std::min(shape.files, scan_bench::kMostListed),
          shape.briefings ? CheckDescription : std::function<void()>{}};
}

// The figures per file are those of the files the scan lists.
void Print(const scan_bench::Shape& shape, int scans, int rounds) {
  const std::vector<std::string> sample = MissionLines(0, shape.large);
  const auto player = std::ranges::find(sample, "  CONTROLLER 128") - sample.begin() + 1;
  const int listed = std::min(shape.files, scan_bench::kMostListed);
  std::printf("%d of %d mission files%s listed, of %zu lines (the player line is line %td), ", listed, shape.files,
              shape.lowerCase ? " in lower case" : "", sample.size(), player);
  if (shape.briefings) {
    std::printf("with briefings of %zu lines;\n", BriefingLines(0).size());
  } else {
    std::printf("without briefings;\n");
  }
  std::printf("%d rounds of %d scans, the median and quartiles of the rounds%s:\n", rounds, scans,
              shape.changing ? ", while another program changes the directory every 10 ms; the minimal reader is "
                               "the same scan in the quiet directory"
                             : "");
}

}  // namespace

int main(int argc, char** argv) {
  return scan_bench::Main(argc, argv, {"vazizir-bench-mission-scan", 20, SetupFor, Print, "ScanMissions", true});
}
