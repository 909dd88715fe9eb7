#include "bench/scan_figures.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "support/process.h"

namespace bench {

namespace {

// Microseconds per scan of the line that begins with the label; a figure per file stands for
// files of them.
double PerScan(const std::string& output, std::string_view label, int files) {
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.starts_with(label) || line.size() <= label.size() || line[label.size()] != ':') continue;
    const char* number = line.c_str() + label.size() + 1;
    char* rest = nullptr;
    const double value = std::strtod(number, &rest);
    const std::string unit = rest;
    if (rest == number) break;
    if (unit.find("us per scan") != std::string::npos) return value;
    if (unit.find("us per file") != std::string::npos) return value * files;
    break;
  }
  throw std::runtime_error("no figure \"" + std::string(label) + "\" in the scan benchmark's output");
}

}  // namespace

ScanFigures RunScanBench(std::string_view tool, std::string_view realLabel, const std::vector<std::string>& arguments,
                         std::chrono::seconds limit) {
  std::vector<std::string> argv{std::string(tool)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // Its rounds take some seconds; past the limit it hangs.
  const support::ProcessResult run = support::RunProcess(argv, support::CurrentEnvironment(), limit);
  // Its first line of complaint, to stand in the table's one row.
  if (run.status != 0) throw std::runtime_error("the scan benchmark failed: " + run.err.substr(0, run.err.find('\n')));
  // Its first line begins with the count of files.
  ScanFigures figures;
  figures.files = std::atoi(run.out.c_str());
  if (figures.files <= 0) throw std::runtime_error("no file count in the scan benchmark's output");
  figures.realUs = PerScan(run.out, realLabel, figures.files);
  figures.minimalUs = PerScan(run.out, "minimal reader", figures.files);
  return figures;
}

}  // namespace bench
