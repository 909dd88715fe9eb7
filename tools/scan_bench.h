// What the two scan benchmarks share: a scratch game directory made current, the runtime started
// in it on the headless console, the real scan and a minimal reader timed in alternating rounds,
// and the median of the rounds.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/headless.h"

namespace scan_bench {

struct Figures {
  double real;     // microseconds per scan, the median of the rounds
  double minimal;
};

struct Setup {
  std::function<void(const std::filesystem::path&)> fill;  // writes the files to scan
  std::function<int()> real;                               // runs a scan; how many entries it found
  std::function<int()> minimal;
  int expected;                                            // what every scan must find
  std::function<void()> check;                             // after a first real scan, if set
};

Figures Compare(dos::HeadlessConsole& console, const Setup& setup, int scans, int rounds);

// argv[index] as a positive count, or fallback when it is not given.
int PositiveArgument(char** argv, int argc, int index, int fallback);

// Runs body and turns its failures into a message on standard error and exit code 1.
int Guarded(const char* program, dos::HeadlessConsole& console, const std::function<void()>& body);

}  // namespace scan_bench
