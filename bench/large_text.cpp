#include "bench/large_text.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/aircraft_rewrite.h"
#include "bench/large_mission.h"
#include "bench/program_paths.h"
#include "bench/rounds.h"
#include "bench/scan_figures.h"

namespace bench {

namespace {

// Where Linux keeps a tmpfs for everyone; a host without it has no CPU row.
constexpr std::string_view kTmpfs = "/dev/shm";
constexpr int kLargeRewriteRounds = 7;

struct TextRow {
  const char* name;
  double goal;  // the most the ratio to the reference may be
  std::function<std::string(double&)> measure;  // the measured text; the ratio through its argument
};

std::string Rewrite(const std::filesystem::path& where, double& ratio) {
  const Compared r = MeasureAircraftRewrite(kLargeMissionLines, kLargeRewriteRounds, where);
  ratio = r.ratio.median;
  return ShownCompared(r, 1e-3, "ms", "buffered copy");
}

std::string OnTmpfs(double& ratio) {
  if (!std::filesystem::is_directory(kTmpfs)) throw std::runtime_error("no tmpfs at /dev/shm");
  return Rewrite(kTmpfs, ratio);
}

std::string Scan(std::string_view tool, std::string_view label, const std::vector<std::string>& arguments,
                 double& ratio) {
  const ScanFigures scan = RunScanBench(tool, label, arguments);
  ratio = scan.us.ratio.median;
  return ShownCompared(scan.us, 1, "us", "minimal reader");
}

const std::vector<TextRow>& TextRows() {
  static const std::vector<TextRow> rows{
      {"aircraft change, 10 MB mission, on tmpfs (CPU)", 1.3, OnTmpfs},
      {"aircraft change, 10 MB mission, on disk", 1.2, [](double& ratio) { return Rewrite({}, ratio); }},
      // One scan a round: a round reads 200 MB.
      {"ScanMissions, 20 missions of 10 MB, the player line at the end", 1.5,
       [](double& ratio) { return Scan(kMissionScanBench, "ScanMissions", {"1", "7", "20", "large"}, ratio); }},
      {"ScanMissions, 10 missions and briefings", 1.5,
       [](double& ratio) { return Scan(kMissionScanBench, "ScanMissions", {"40", "9", "10"}, ratio); }},
      {"ScanPilots, 10 pilot files", 1.5,
       [](double& ratio) { return Scan(kPilotScanBench, "ScanPilots", {"40", "9", "10"}, ratio); }},
  };
  return rows;
}

}  // namespace

std::vector<Figure> LargeTextRows() {
  std::vector<Figure> figures;
  for (const TextRow& row : TextRows()) {
    figures.push_back({row.name, "", Printed("within %.1fx", row.goal), "-"});
  }
  return figures;
}

void MeasureLargeText(std::vector<Figure>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    try {
      double ratio = 0;
      rows[i].measured = TextRows()[i].measure(ratio);
      rows[i].verdict = ratio <= TextRows()[i].goal ? "met" : "MISSED";
    } catch (const std::exception& error) {
      rows[i].measured = "n/a";
      rows[i].verdict = std::string("n/a: ") + error.what();
    }
  }
}

}  // namespace bench
