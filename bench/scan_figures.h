// The scan figures as the project's scan benchmarks print them: the real scan over 200 files
// beside a minimal reader of the same bytes, each the median of the tool's rounds.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct ScanFigures {
  int files = 0;
  double realUs = 0;     // per scan of every file
  double minimalUs = 0;  // likewise
};

// Runs the tool with the arguments and reads the lines "<realLabel>: <n> us per scan" (or "per
// file") and "minimal reader: ..." of its output; throws when it fails or prints neither, or
// runs past the limit.
ScanFigures RunScanBench(std::string_view tool, std::string_view realLabel, const std::vector<std::string>& arguments = {},
                         std::chrono::seconds limit = std::chrono::minutes(1));

}  // namespace bench
