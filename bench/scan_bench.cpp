#include "bench/scan_bench.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/dir_churn.h"
#include "bench/rounds.h"
#include "bench/rounds_line.h"
#include "platform/dos/headless.h"
#include "platform/files/dir_listing.h"
#include "support/headless_run.h"
#include "support/scratch_dir.h"

namespace scan_bench {
namespace {

constexpr int kDefaultRounds = 9;

double TimeRound(const std::function<int()>& scan, int expected, int scans) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < scans; ++i) {
    if (scan() != expected) throw std::runtime_error("a scan did not find every file");
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / scans;
}

// Every name of the directory in lower case, as DOS media copied to the host give them.
void LowerCaseNames(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path());
  for (const std::filesystem::path& file : files) {
    std::string lower = file.filename().string();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::filesystem::rename(file, dir / lower);
  }
}

Figures Compare(dos::HeadlessConsole& console, const Setup& setup, const Shape& shape, int scans, int rounds) {
  // The normal path mode: the game directory is the current one.
  const support::ScratchDir game(support::ScratchDir::Enter::Yes, "bench");
  setup.fill(game.path());
  if (shape.lowerCase) LowerCaseNames(game.path());
  support::StartProgram(console);
  if (setup.check) {
    setup.real();
    setup.check();
  }
  // The other program works only through the rounds of the real side. Its thread is there only
  // in that shape: a second thread alone makes every allocation of the process dearer.
  std::optional<bench::DirChurn> churn;
  if (shape.changing) churn.emplace(game.path());
  // Each scan of that shape is a first opening of the list, as the player meets it: in the quiet
  // directory too the listing is read once, and not taken from the scan before, which a changing
  // directory could never offer.
  const auto turn = [&](bool on) {
    if (!churn) return;
    churn->Switch(on);
    dos::ForgetListings();
  };
  const std::function<int()> realSide = [&] {
    turn(true);
    return setup.real();
  };
  const std::function<int()> minimalSide = [&] {
    turn(false);
    return churn ? setup.real() : setup.minimal();
  };
  const Figures figures = bench::CompareRounds(
      rounds, [&] { return TimeRound(realSide, setup.expected, scans); },
      [&] { return TimeRound(minimalSide, setup.expected, scans); });
  if (churn && churn->Made() == 0) throw std::runtime_error("the directory never changed during the scans");
  return figures;
}

void PrintFigures(const Benchmark& benchmark, const Figures& figures, int listed) {
  const double per = benchmark.perFile ? 1.0 / listed : 1.0;
  const char* unit = benchmark.perFile ? "us per file" : "us per scan";
  std::fputs(bench::ComparedLines(benchmark.label, figures, per, unit).c_str(), stdout);
}

// argv[index] as a positive count, or fallback when it is not given.
int PositiveArgument(char** argv, int argc, int index, int fallback) {
  if (index >= argc) return fallback;
  const int value = std::atoi(argv[index]);
  if (value <= 0) throw std::invalid_argument("arguments must be positive counts");
  return value;
}

// The words after the counts.
Shape ShapeOf(char** argv, int argc) {
  Shape shape;
  shape.files = PositiveArgument(argv, argc, 3, shape.files);
  for (int i = 4; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "lower") {
      shape.lowerCase = true;
    } else if (word == "bare") {
      shape.briefings = false;
    } else if (word == "changing") {
      shape.changing = true;
    } else if (word == "large") {
      shape.large = true;
    } else {
      throw std::invalid_argument("unknown word " + word + ": lower, bare, changing and large are known");
    }
  }
  return shape;
}

}  // namespace

int Main(int argc, char** argv, const Benchmark& benchmark) {
  dos::HeadlessConsole console;
  try {
    const int scans = PositiveArgument(argv, argc, 1, benchmark.defaultScans);
    const int rounds = PositiveArgument(argv, argc, 2, kDefaultRounds);
    const Shape shape = ShapeOf(argv, argc);
    const Setup setup = benchmark.setup(shape);
    const Figures figures = Compare(console, setup, shape, scans, rounds);
    benchmark.print(shape, scans, rounds);
    PrintFigures(benchmark, figures, setup.expected);
    return 0;
  } catch (const dos::HeadlessHalt& halt) {
    std::fprintf(stderr, "%s: the scan ended the program with code %d: %s", benchmark.program, halt.code,
                 console.standardError.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", benchmark.program, error.what());
  }
  return 1;
}

}  // namespace scan_bench
