#include "bench/scan_figures.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench/rounds_line.h"
#include "support/process.h"

namespace bench {

namespace {

// The spread of the line that begins with the label, per scan: a figure per file stands for
// files of them, a ratio for itself.
Spread Figure(const std::string& output, std::string_view label, int files) {
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    const std::optional<ReadLine> read = ReadRoundsLine(line, label);
    if (!read) continue;
    if (read->unit.empty() || read->unit == "us per scan") return read->spread;
    if (read->unit == "us per file") return Scaled(read->spread, files);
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
  figures.us = {Figure(run.out, realLabel, figures.files), Figure(run.out, "minimal reader", figures.files),
                Figure(run.out, "ratio", figures.files)};
  return figures;
}

}  // namespace bench
