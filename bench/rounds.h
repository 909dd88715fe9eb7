// Interleaved rounds, the way every timing of the benchmark is taken: each round times the program
// and then its reference (or more sides, in the order given), so that a machine that slows down
// for a while slows both sides of the rounds it touches, and the ratio of each round stays true.
// A figure is the median of the rounds, with their spread printed beside it.
//
//   const bench::Compared start = bench::CompareRounds(21, [&] { return StartMs(); },
//                                                      [&] { return FloorMs(); });
//   row.measured = bench::Shown(start.program, "ms") + ", floor " + bench::Shown(start.reference, "ms");
//   row.verdict = start.ratio.median <= 1.3 ? "met" : "MISSED";   // ShownRatio(start.ratio) prints it
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/median.h"

namespace bench {

using Timed = std::function<double()>;  // one timing, in the unit the figure is printed in

// rounds times every side once, in order; what each side gave, a row of rounds per side.
[[nodiscard]] std::vector<std::vector<double>> InterleavedRounds(int rounds, const std::vector<Timed>& sides);

// The ratio of the program to its reference round by round: in a round both sides met the same
// machine, so the median of these ratios is steadier than the ratio of the two medians.
[[nodiscard]] Spread RatioSpread(const std::vector<double>& program, const std::vector<double>& reference);

struct Compared {
  Spread program;
  Spread reference;
  Spread ratio;  // program / reference, round by round
};

[[nodiscard]] Compared CompareRounds(int rounds, const Timed& program, const Timed& reference);

// "4.91 ms (4.62-5.30)": the median and, in brackets, the quartiles; two decimals below 10, else
// none, with thousands apart as the README writes them; a count without a unit when unit is "".
[[nodiscard]] std::string Shown(const Spread& spread, const char* unit);
// "1.08x (1.02-1.15)"
[[nodiscard]] std::string ShownRatio(const Spread& ratio);
// "812 us (790-830), minimal reader 640 us (620-700): 1.27x (1.20-1.31)", the timings times scale
// (1e-3 for milliseconds of microseconds).
[[nodiscard]] std::string ShownCompared(const Compared& compared, double scale, const char* unit,
                                        std::string_view reference);

// Every figure times factor: the spread of rounds in another unit, or per scan of what was per file.
[[nodiscard]] Spread Scaled(const Spread& spread, double factor);

}  // namespace bench
