// What the two scan benchmarks share: a scratch game directory of the shape asked for made
// current, the program started in it on the headless console, the real scan and a minimal reader
// timed in alternating rounds, the median of the rounds, and the command line
//   PROGRAM [SCANS PER ROUND] [ROUNDS] [FILES] [lower] [bare] [changing]
// where lower gives every file a lower-case name, as files copied from DOS media have, bare
// leaves the missions without briefings, and changing times the real scan while another program
// makes and erases a file in the directory every 10 ms, beside the same scan in the quiet
// directory (which then takes the minimal reader's place).
#pragma once

#include <filesystem>
#include <functional>

namespace scan_bench {

struct Figures {
  double real;     // microseconds per scan, the median of the rounds
  double minimal;
};

// The game directory a scan runs on.
struct Shape {
  int files = 200;  // pilot files, or mission files
  bool lowerCase = false;
  bool briefings = true;  // missions only: each with its briefing file
  bool changing = false;
};

// A scan lists at most this many files, whatever the directory holds.
inline constexpr int kMostListed = 200;

struct Setup {
  std::function<void(const std::filesystem::path&)> fill;  // writes the files to scan, in upper case
  std::function<int()> real;                               // runs a scan; how many entries it found
  std::function<int()> minimal;
  int expected;                                            // what every scan must find
  std::function<void()> check;                             // after a first real scan, if set
};

struct Benchmark {
  const char* program;
  int defaultScans;  // per round
  std::function<Setup(const Shape&)> setup;
  std::function<void(const Figures&, const Shape&, int scans, int rounds)> print;
};

// Runs the benchmark with the counts of the command line and prints its figures; a failure is a
// message on standard error and exit code 1.
int Main(int argc, char** argv, const Benchmark& benchmark);

}  // namespace scan_bench
