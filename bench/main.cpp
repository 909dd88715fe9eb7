// vazizir-bench: the project's performance figures in one table, each beside its goal. The
// frame bytes and the aircraft rewrite come from the real program run headless in this process;
// the idle CPU and the peak memory from the real vazizir-main in tmux; the scan figures from the
// project's scan benchmarks.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/aircraft_rewrite.h"
#include "bench/figure_table.h"
#include "bench/frame_figures.h"
#include "bench/frame_shape_rows.h"
#include "bench/idle_cpu.h"
#include "bench/listing_figures.h"
#include "bench/large_text.h"
#include "bench/peak_memory.h"
#include "bench/program_paths.h"
#include "bench/rounds.h"
#include "bench/scan_figures.h"
#include "bench/start_figures.h"
#include "bench/terminal_figures.h"
#include "support/tmux_session.h"

namespace {

using bench::Figure;
using bench::Printed;

constexpr std::size_t kFirstFrameGoal = 3 * 1024;
constexpr std::size_t kHighlightMoveGoal = 200;
constexpr double kIdleCpuGoal = 0.01;
constexpr double kScanRatioGoal = 1.5;
constexpr long kResidentGoalKb = 8 * 1024;
constexpr double kRewriteRatioGoal = 2.0;
constexpr double kKeyToFrameGoalMs = 2;
constexpr double kListOpeningRatioGoal = 1.05;

std::string Verdict(bool met) { return met ? "met" : "MISSED"; }

Figure Row(std::string name, std::string goal) { return {std::move(name), "", std::move(goal), "-"}; }

// A group whose measurement failed still shows its rows, with the reason.
void Fill(std::vector<Figure>& table, std::vector<Figure> rows, void (*measure)(std::vector<Figure>&)) {
  try {
    measure(rows);
  } catch (const std::exception& error) {
    for (Figure& row : rows) {
      row.measured = "n/a";
      row.verdict = std::string("n/a: ") + error.what();
    }
  }
  table.insert(table.end(), rows.begin(), rows.end());
}

void MeasureFrames(std::vector<Figure>& rows) {
  const bench::FrameFigures f = bench::MeasureFrames();
  rows[0].measured = Printed("%zu B", f.firstFrame);
  rows[0].goal += Printed("; floor %zu B", f.firstFrameFloor);
  rows[0].verdict = f.firstFrame <= kFirstFrameGoal ? "met"
                                                    : Printed("MISSED: goal under the floor; %zu B over the floor",
                                                              f.firstFrame - f.firstFrameFloor);
  rows[1].measured = Printed("%zu B", f.highlightMove);
  rows[1].verdict = Verdict(f.highlightMove < kHighlightMoveGoal);
  rows[2].measured = Printed("%zu B", f.listScroll);
  rows[3].measured = Printed("%zu B in %d frames", f.dissolve, f.dissolveFrames);
  rows[4].measured = Printed("%zu B", f.unchangedFrame);
  rows[4].verdict = Verdict(f.unchangedFrame == 0);
}

void MeasureTerminal(std::vector<Figure>& rows) {
  const bench::TerminalFigures t = bench::MeasureTerminal();
  rows[0].measured = bench::Shown(t.boxOpenMs, "ms");
  rows[0].verdict = Verdict(t.boxOpenMs.median < kKeyToFrameGoalMs);
  rows[1].measured = bench::Shown(t.highlightMoveMs, "ms");
  rows[1].verdict = Verdict(t.highlightMoveMs.median < kKeyToFrameGoalMs);
  rows[2].measured = bench::Shown(t.wakeUpsPerSecond, "");
  rows[2].verdict = Verdict(t.wakeUpsPerSecond.median < 1);
  rows[3].measured = Printed("%zu B", t.listOpenBytes);
  rows[4].measured = Printed("%zu B", t.listOpenIdeal);
  const double listRatio = static_cast<double>(t.listOpenBytes) / static_cast<double>(t.listOpenIdeal);
  rows[5].measured = Printed("%.2fx", listRatio);
  rows[5].verdict = Verdict(listRatio <= kListOpeningRatioGoal);
}

void RequireTmux() {
  if (!support::TmuxSession::Available()) throw std::runtime_error("tmux not found");
}

void MeasureIdleCpu(std::vector<Figure>& rows) {
  RequireTmux();
  const bench::IdleCpu idle = bench::MeasureIdleCpu(bench::kMainProgram);
  rows[0].measured =
      bench::Shown(idle.cpuMs, "ms") + ", " + bench::Shown(bench::Scaled(idle.share, 100), "% of the wall time");
  rows[0].verdict = Verdict(idle.share.median < kIdleCpuGoal);
}

void MeasureScan(std::vector<Figure>& rows, std::string_view tool, std::string_view label) {
  const bench::ScanFigures scan = bench::RunScanBench(tool, label);
  rows[0].measured = bench::Shown(scan.us.program, "us") + " per scan";
  rows[1].measured = bench::Shown(scan.us.reference, "us") + " per scan";
  rows[2].measured = bench::ShownRatio(scan.us.ratio);
  rows[2].verdict = Verdict(scan.us.ratio.median <= kScanRatioGoal);
}

void MeasurePilotScan(std::vector<Figure>& rows) { MeasureScan(rows, bench::kPilotScanBench, "ScanPilots"); }

void MeasureMissionScan(std::vector<Figure>& rows) { MeasureScan(rows, bench::kMissionScanBench, "ScanMissions"); }

// The directories a scan may meet: many files, names in lower case as DOS media give them, and
// missions without briefings, whose every briefing is looked up in vain. Each scan lists 200.
struct ScanShape {
  const char* name;
  std::string_view tool;
  std::string_view label;
  std::vector<std::string> arguments;  // after the scans per round and the rounds
};

const std::vector<ScanShape>& ScanShapes() {
  static const std::vector<ScanShape> shapes = [] {
    std::vector<ScanShape> all{{"ScanPilots, 999 pilot files", bench::kPilotScanBench, "ScanPilots", {"999"}},
                               {"ScanPilots, 999 pilot files, lower case", bench::kPilotScanBench, "ScanPilots",
                                {"999", "lower"}}};
    for (const char* count : {"1000", "3000"}) {
      for (const bool briefings : {true, false}) {
        for (const bool lower : {false, true}) {
          std::vector<std::string> arguments{count};
          if (lower) arguments.emplace_back("lower");
          if (!briefings) arguments.emplace_back("bare");
          all.push_back({nullptr, bench::kMissionScanBench, "ScanMissions", arguments});
        }
      }
    }
    return all;
  }();
  return shapes;
}

std::string ShapeName(const ScanShape& shape) {
  if (shape.name != nullptr) return shape.name;
  const auto has = [&](const char* word) { return std::ranges::find(shape.arguments, word) != shape.arguments.end(); };
  return Printed("ScanMissions, %s missions %s briefings%s", shape.arguments.front() == "1000" ? "1,000" : "3,000",
                 has("bare") ? "without" : "with", has("lower") ? ", lower case" : "");
}

// A row each; a shape whose tool fails says why in its own row.
void MeasureScanShapes(std::vector<Figure>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ScanShape& shape = ScanShapes()[i];
    std::vector<std::string> arguments{"5", "9"};
    arguments.insert(arguments.end(), shape.arguments.begin(), shape.arguments.end());
    try {
      const bench::ScanFigures scan = bench::RunScanBench(shape.tool, shape.label, arguments);
      rows[i].measured = bench::ShownCompared(scan.us, 1, "us", "minimal reader");
      rows[i].verdict = Verdict(scan.us.ratio.median <= kScanRatioGoal);
    } catch (const std::exception& error) {
      rows[i].measured = "n/a";
      rows[i].verdict = std::string("n/a: ") + error.what();
    }
  }
}

std::vector<Figure> ScanShapeRows() {
  std::vector<Figure> rows;
  for (const ScanShape& shape : ScanShapes()) rows.push_back(Row(ShapeName(shape), "within 1.5x"));
  return rows;
}

// The rewrite's lines, and rounds enough for a steady median in the time a long one takes.
constexpr std::pair<int, int> kRewrites[] = {{2000, 31}, {20000, 15}, {200000, 7}};

void MeasureRewrites(std::vector<Figure>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bench::Compared r = bench::MeasureAircraftRewrite(kRewrites[i].first, kRewrites[i].second);
    rows[i].measured = bench::ShownCompared(r, 1, "us", "buffered copy");
    rows[i].verdict = Verdict(r.ratio.median <= kRewriteRatioGoal);
  }
}

std::vector<Figure> RewriteRows() {
  std::vector<Figure> rows;
  for (const auto& [lines, rounds] : kRewrites) {
    rows.push_back(Row(Printed("aircraft rewrite, %d-line mission", lines), "within 2x of a buffered copy"));
  }
  return rows;
}

void MeasureMemory(std::vector<Figure>& rows) {
  RequireTmux();
  const long kb = bench::PeakResidentKb(bench::kMainProgram);
  // MB of 1024 kB, as /proc counts its kB.
  rows[0].measured = Printed("%.1f MB", static_cast<double>(kb) / 1024);
  rows[0].verdict = Verdict(kb < kResidentGoalKb);
}

}  // namespace

int main() {
  std::fputs("vazizir-bench: measuring, about a minute and a half ...\n", stderr);
  std::vector<Figure> table;
  Fill(table,
       {Row("bytes: first frame (title screen)", "about 3 KB"), Row("bytes: highlight move, main menu", "< 200 B"),
        Row("bytes: list scroll, pilot picker past row 15", "-"), Row("bytes: dissolve, About box close", "-"),
        Row("bytes: unchanged frame", "0 B")},
       MeasureFrames);
  Fill(table, bench::FrameShapeRows(), bench::MeasureFrameShapeRows);
  Fill(table,
       {Row("key to frame: Enter to the About box drawn", "< 2 ms"),
        Row("key to frame: highlight move, main menu", "< 2 ms"), Row("wake-ups per second while the menu waits", "0"),
        Row("bytes: opening the pilot list (wait box, then the list)", "-"),
        Row("ideal encoder, the same two screens", "-"), Row("opening the pilot list / ideal encoder", "within 1.05x")},
       MeasureTerminal);
  Fill(table, bench::StartRows(), bench::FillStartRows);
  Fill(table, {Row("CPU while the menu waits 5 s in tmux", "< 1% of the wall time")}, MeasureIdleCpu);
  Fill(table,
       {Row("ScanPilots, 200 pilot files", "-"), Row("minimal reader, the same bytes", "-"),
        Row("ScanPilots / minimal reader", "within 1.5x")},
       MeasurePilotScan);
  Fill(table,
       {Row("ScanMissions, 200 missions and briefings", "-"), Row("minimal reader, the same bytes", "-"),
        Row("ScanMissions / minimal reader", "within 1.5x")},
       MeasureMissionScan);
  Fill(table, ScanShapeRows(), MeasureScanShapes);
  Fill(table, bench::ListingRows(), bench::MeasureListing);
  Fill(table, RewriteRows(), MeasureRewrites);
  Fill(table, bench::LargeTextRows(), bench::MeasureLargeText);
  Fill(table, {Row("peak memory (VmHWM), short session in tmux", "< 8 MB")}, MeasureMemory);
  bench::PrintTable(table);
  return 0;
}
