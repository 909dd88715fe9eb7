#include "bench/idle_cpu.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/program_session.h"
#include "bench/rounds.h"
#include "support/scratch_dir.h"
#include "support/tmux_session.h"

namespace bench {

namespace {

// Nanoseconds on a CPU over all the process's threads: the first field of each schedstat,
// finer than the clock ticks of /proc/<pid>/stat.
double CpuNs(int pid) {
  double ns = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream in(task.path() / "schedstat");
    double onCpu = 0;
    if (!(in >> onCpu)) throw std::runtime_error("cannot read the program's schedstat");
    ns += onCpu;
  }
  return ns;
}

}  // namespace

IdleCpu MeasureIdleCpu(std::string_view program) {
  const support::ScratchDir game(support::ScratchDir::Enter::No, "bench");
  const support::TmuxSession session(ProgramLaunch(program, game.path()));
  if (!session.WaitForText("Main Menu")) throw std::runtime_error("the main menu did not come up");
  const int pid = session.ProgramPid(program);
  // Past the drawing of the menu, so that only the wait is measured.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The program has no reference here: its rounds alone, each the CPU milliseconds of one wait.
  std::vector<double> shares;
  const Timed wait = [&] {
    const auto start = std::chrono::steady_clock::now();
    const double before = CpuNs(pid);
    std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds));
    const double ms = (CpuNs(pid) - before) / 1e6;
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    shares.push_back(ms / wall.count());
    return ms;
  };
  const std::vector<double> cpuMs = InterleavedRounds(kIdleRounds, {wait})[0];
  if (!session.WaitForText("Main Menu", std::chrono::milliseconds(0))) {
    throw std::runtime_error("the main menu did not stay");
  }
  return {SpreadOf(cpuMs), SpreadOf(shares)};
}

}  // namespace bench
