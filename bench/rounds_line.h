// The line in which a benchmark program hands a figure of its rounds to vazizir-bench, which runs
// it as it is and reads the line back: the median and the quartiles travel together, so that the
// table shows the spread the program measured rather than a figure without it.
//   RestoreRun:     2,345.67 (2,301.00-2,400.12) us per file
//   ratio:          1.05 (1.01-1.10)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bench/median.h"
#include "bench/rounds.h"

namespace bench {

// The label padded to a column, the three figures and the unit, when there is one.
[[nodiscard]] std::string RoundsLine(std::string_view label, const Spread& spread, std::string_view unit);

// The three lines of a comparison: the program's under label, the reference's under "minimal
// reader", each times scale in unit, and the rounds' ratio under "ratio"; each line ends in '\n'.
[[nodiscard]] std::string ComparedLines(std::string_view label, const Compared& compared, double scale,
                                        std::string_view unit);

struct ReadLine {
  Spread spread;
  std::string unit;  // what followed the brackets, "" when nothing did
};

// The line's figures when it carries the label; nothing when it carries another or is not such
// a line.
[[nodiscard]] std::optional<ReadLine> ReadRoundsLine(std::string_view line, std::string_view label);

}  // namespace bench
