// What the two scan benchmarks share: a scratch game directory of the shape asked for made
// current, the program started in it on the headless console, the real scan and a minimal reader
// timed in interleaved rounds, the lines of their figures, and the command line
//   PROGRAM [SCANS PER ROUND] [ROUNDS] [FILES] [lower] [bare] [changing] [large]
// where lower gives every file a lower-case name, as files copied from DOS media have, bare
// leaves the missions without briefings, changing times the real scan while another program
// makes and erases a file in the directory every 10 ms, beside the same scan in the quiet
// directory (which then takes the minimal reader's place), and large makes each mission about
// 10 MB long with the player's object the last.
#pragma once

#include <filesystem>
#include <functional>

#include "bench/rounds.h"

namespace scan_bench {

// Microseconds per scan: the real scan as the program, the minimal reader as the reference.
using Figures = bench::Compared;

// The game directory a scan runs on.
struct Shape {
  int files = 200;  // pilot files, or mission files
  bool lowerCase = false;
  bool briefings = true;  // missions only: each with its briefing file
  bool changing = false;
  bool large = false;     // missions only: each of about 10 MB, the player line at its end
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
  std::function<void(const Shape&, int scans, int rounds)> print;  // the lines before the figures
  const char* label;  // of the real scan's line
  bool perFile;       // the figures printed per file the scan lists, else per scan
};

// Runs the benchmark with the counts of the command line and prints its figures; a failure is a
// message on standard error and exit code 1.
int Main(int argc, char** argv, const Benchmark& benchmark);

}  // namespace scan_bench
