#include "bench/terminal_figures.h"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/frame_recorder.h"
#include "bench/ideal_encoder.h"
#include "bench/median.h"
#include "bench/program_paths.h"
#include "bench/pty_program.h"
#include "bench/rounds.h"
#include "support/keys.h"
#include "support/launch_marker.h"
#include "support/pilot_file.h"
#include "support/scratch_dir.h"

namespace bench {

namespace {

namespace key = support::key;
using std::chrono::milliseconds;

constexpr int kPilots = 30;
constexpr int kWakeUpRounds = 3;
// Longer than any gap inside one answer of the program, the wait before a late box included.
constexpr milliseconds kQuiet{100};

constexpr std::string_view kEnter = "\r";
constexpr std::string_view kDown = "\x1b[B";
constexpr std::string_view kUp = "\x1b[A";
constexpr std::string_view kEnd = "\x1b[F";

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

std::unique_ptr<PtyProgram> StartProgram(const std::filesystem::path& dir) {
  return std::make_unique<PtyProgram>(std::vector<std::string>{std::string(kMainProgram), support::kMarker, "-I"}, dir,
                                      kUtf8Terminal);
}

// The time from the key to the last byte of the program's answer.
double KeyToFrameMs(const PtyProgram& program, std::string_view key, std::string_view answer) {
  const Clock::time_point sent = program.Send(key);
  return Ms(program.Await(answer, kQuiet).last - sent);
}

long ContextSwitches(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  long switches = 0;
  bool found = false;
  std::string line;
  while (std::getline(status, line)) {
    for (const char* field : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"}) {
      if (!line.starts_with(field)) continue;
      switches += std::stol(line.substr(std::string_view(field).size()));
      found = true;
    }
  }
  if (!found) throw std::runtime_error("no context switches in the program's status");
  return switches;
}

// Every time the process is woken is a switch onto the CPU, whether it asked for it or not.
Spread WakeUpsPerSecond(const PtyProgram& program) {
  const Timed second = [&] {
    const Clock::time_point start = Clock::now();
    const long before = ContextSwitches(program.pid());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long after = ContextSwitches(program.pid());
    return static_cast<double>(after - before) / (Ms(Clock::now() - start) / 1000);
  };
  return SpreadOf(InterleavedRounds(kWakeUpRounds, {second})[0]);
}

void MeasureKeys(const std::filesystem::path& dir, TerminalFigures& figures) {
  const std::unique_ptr<PtyProgram> run = StartProgram(dir);
  run->Await("Main Menu", kQuiet);
  std::vector<double> moves;
  for (int round = 0; round < kTerminalRounds; ++round) {
    moves.push_back(KeyToFrameMs(*run, round % 2 == 0 ? kDown : kUp, ""));
  }
  figures.highlightMoveMs = SpreadOf(moves);
  // The About line is the last one; Enter opens the box there, and Enter closes it again.
  run->Send(kEnd);
  run->Await("", kQuiet);
  std::vector<double> opens;
  for (int round = 0; round < kTerminalRounds; ++round) {
    opens.push_back(KeyToFrameMs(*run, kEnter, "Copyright 1996"));
    run->Send(kEnter);
    run->Await("", kQuiet);
  }
  figures.boxOpenMs = SpreadOf(opens);
  figures.wakeUpsPerSecond = WakeUpsPerSecond(*run);
  run->Stop();
}

// The screens a user must see between Enter on the pilot line and the list: the wait box while
// the scan runs, then the list; from a scripted run of the program in this process.
std::size_t IdealListOpening(const std::filesystem::path& dir) {
  const support::InDirectory inGame(dir);
  const FrameLog log = RecordRun({{key::Enter}});
  const dos::CellPage& menu = log.shownAtStep.at(0);
  const dos::CellPage* waitBox = nullptr;
  for (std::size_t frame = log.stepFrame.at(0); frame < log.frames.size() && waitBox == nullptr; ++frame) {
    if (Shows(log.frames[frame], "Please wait")) waitBox = &log.frames[frame];
  }
  const dos::CellPage& list = log.ShownAfter(0);
  if (waitBox == nullptr || !Shows(list, "Select a pilot")) {
    throw std::runtime_error("the scripted run did not show the wait box and then the pilot list");
  }
  // Bright backgrounds hold while the menus run.
  IdealEncoder ideal;
  return ideal.Bytes(menu, *waitBox, true) + ideal.Bytes(*waitBox, list, true);
}

void MeasureListOpening(const std::filesystem::path& dir, TerminalFigures& figures) {
  const std::unique_ptr<PtyProgram> run = StartProgram(dir);
  run->Await("Main Menu", kQuiet);
  run->Send(kEnter);
  figures.listOpenBytes = run->Await("Select a pilot", kQuiet).bytes.size();
  run->Stop();
  figures.listOpenIdeal = IdealListOpening(dir);
}

}  // namespace

TerminalFigures MeasureTerminal() {
  TerminalFigures figures;
  {
    const support::ScratchDir game(support::ScratchDir::Enter::No, "bench");
    MeasureKeys(game.path(), figures);
  }
  const support::ScratchDir pilots(support::ScratchDir::Enter::No, "bench");
  support::WriteRoster(pilots.path(), kPilots);
  MeasureListOpening(pilots.path(), figures);
  return figures;
}

}  // namespace bench
