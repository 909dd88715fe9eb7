#include "bench/listing_figures.h"

#include <chrono>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "bench/program_paths.h"
#include "bench/rounds.h"
#include "bench/scan_figures.h"

namespace bench {

namespace {

constexpr double kRatioGoal = 1.5;

// The scans list 200 of the missions, three scans a round; the restores go once a round, as one
// of 3,000 files waits for the disk some 15,000 times.
struct Shape {
  const char* name;
  std::string_view tool;
  std::string_view label;
  const char* reference;  // what the figure beside it is
  std::vector<std::string> arguments;
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes{
      {"ScanMissions, 6,000 missions in lower case, the directory changing every 10 ms", kMissionScanBench,
       "ScanMissions", "quiet directory", {"3", "9", "6000", "lower", "changing"}},
      {"ScanMissions, 10,000 missions in lower case, the directory changing every 10 ms", kMissionScanBench,
       "ScanMissions", "quiet directory", {"3", "9", "10000", "lower", "changing"}},
      {"--restore of 300 files in a directory of 6,000 names", kRestoreBench, "RestoreRun", "the same syncs",
       {"300", "6000", "7"}},
      {"--restore of 3,000 files in a directory of 6,000 names", kRestoreBench, "RestoreRun", "the same syncs",
       {"3000", "6000", "3"}},
  };
  return shapes;
}

}  // namespace

std::vector<Figure> ListingRows() {
  std::vector<Figure> rows;
  for (const Shape& shape : Shapes()) rows.push_back({shape.name, "", Printed("within %.1fx", kRatioGoal), "-"});
  return rows;
}

// A row each; a shape whose tool fails says why in its own row.
void MeasureListing(std::vector<Figure>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Shape& shape = Shapes()[i];
    try {
      const ScanFigures figures = RunScanBench(shape.tool, shape.label, shape.arguments, std::chrono::minutes(3));
      rows[i].measured = ShownCompared(figures.us, 1e-3, "ms", shape.reference);
      rows[i].verdict = figures.us.ratio.median <= kRatioGoal ? "met" : "MISSED";
    } catch (const std::exception& error) {
      rows[i].measured = "n/a";
      rows[i].verdict = std::string("n/a: ") + error.what();
    }
  }
}

}  // namespace bench
