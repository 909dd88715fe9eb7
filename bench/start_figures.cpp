/*
 * Times three programs from launch to finished screen and turns the samples into five table rows.
 * MeasureStart runs them in interleaved rounds, and the order of its lambdas decides which samples
 * are which: 0 the companion, 1 the program alone, 2 the floor. StartRows and FillStartRows agree
 * only by row position, so a row moved in one must move in the other.
 */
#include "bench/start_figures.h"

#include <string>
#include <vector>

#include "bench/program_paths.h"
#include "bench/pty_program.h"
#include "bench/rounds.h"
#include "support/launch_marker.h"
#include "support/scratch_dir.h"

namespace bench {

namespace {

constexpr int kRounds = 21;
// Both goals are written out again as text in StartRows, so a new value must be entered there too.
constexpr double kCompanionRatioGoal = 1.3;
constexpr double kProgramRatioGoal = 1.5;
// Longer than any gap between the title and the menu but the pause itself.
constexpr std::chrono::milliseconds kQuiet{100};

// From the fork to the last byte of the screen that shows marker (any byte, when it is empty).
double StartToScreenMs(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                       std::string_view marker, double pauseMs) {
  PtyProgram run(argv, dir, kUtf8Terminal);
  const double ms = std::chrono::duration<double, std::milli>(run.Await(marker, kQuiet).last - run.started()).count();
  run.Stop();
  // A screen complete 180 ms after the start counts as 80 ms once a 100 ms pause is taken off.
  return ms - pauseMs;
}

}  // namespace

StartFigures MeasureStart() {
  const support::ScratchDir game(support::ScratchDir::Enter::No, "bench");
  const std::filesystem::path& dir = game.path();
  const std::vector<std::vector<double>> rounds = InterleavedRounds(
      kRounds,
      {[&] { return StartToScreenMs({std::string(kCompanion), "-I"}, dir, "Main Menu", kTitlePauseMs); },
       [&] { return StartToScreenMs({std::string(kMainProgram), support::kMarker, "-I"}, dir, "Main Menu", kTitlePauseMs); },
       [&] { return StartToScreenMs({std::string(kPaintFloor)}, dir, "", 0); }});
  return {SpreadOf(rounds[0]), SpreadOf(rounds[1]), SpreadOf(rounds[2]), RatioSpread(rounds[0], rounds[2]),
          RatioSpread(rounds[1], rounds[2])};
}

std::vector<Figure> StartRows() {
  const std::string less = Printed("-I, less the %.0f ms pause", kTitlePauseMs);
  return {{"start to the main menu through the companion, " + less, "", "-", "-"},
          {"start to the main menu, the program alone, " + less, "", "-", "-"},
          {"floor: a program that paints 80 x 25 and exits", "", "-", "-"},
          {"start through the companion / floor", "", "within 1.3x", "-"},
          {"start of the program alone / floor", "", "within 1.5x", "-"}};
}

// Needs at least the five rows of StartRows, since the indexes are not checked.
void FillStartRows(std::vector<Figure>& rows) {
  const StartFigures start = MeasureStart();
  rows[0].measured = Shown(start.companionMs, "ms");
  rows[1].measured = Shown(start.programMs, "ms");
  rows[2].measured = Shown(start.floorMs, "ms");
  rows[3].measured = ShownRatio(start.companionRatio);
  // Only the median decides: exactly 1.3 is still met, however wide the quartiles.
  rows[3].verdict = start.companionRatio.median <= kCompanionRatioGoal ? "met" : "MISSED";
  rows[4].measured = ShownRatio(start.programRatio);
  rows[4].verdict = start.programRatio.median <= kProgramRatioGoal ? "met" : "MISSED";
}

}  // namespace bench
