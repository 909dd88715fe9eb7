// The scan figures as the project's scan benchmarks print them: the real scan over 200 files
// beside a minimal reader of the same bytes, the median and quartiles of the tool's rounds.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "bench/rounds.h"

namespace bench {

struct ScanFigures {
  int files = 0;
  Compared us;  // per scan of every file: the real scan as the program, the minimal reader as the reference
};

// Runs the tool with the arguments and reads the lines "<realLabel>: <n> (<low>-<high>) us per
// scan" (or "per file"), "minimal reader: ..." and "ratio: ..." of its output; throws when it
// fails or prints none of them, or runs past the limit.
ScanFigures RunScanBench(std::string_view tool, std::string_view realLabel, const std::vector<std::string>& arguments = {},
                         std::chrono::seconds limit = std::chrono::minutes(1));

}  // namespace bench
