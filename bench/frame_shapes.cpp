#include "bench/frame_shapes.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "bench/frame_recorder.h"
#include "bench/ideal_encoder.h"
#include "bench/ncurses_mark.h"
#include "bench/program_paths.h"
#include "bench/pty_program.h"
#include "catalogue/picker.h"
#include "support/keys.h"
#include "support/pilot_file.h"
#include "support/scratch_dir.h"

namespace bench {

namespace {

namespace key = support::key;

constexpr int kPilots = 30;

struct Script {
  const char* name;
  std::vector<Step> steps;  // the last one is measured
  const char* shownAfter;   // on the screen once it is answered; nullptr: gone from it
  const char* shownBefore;
};

std::vector<Script> Scripts() {
  std::vector<Step> scroll{{key::Enter}};
  for (int i = 0; i < catalogue::kPickerPage; ++i) scroll.push_back({key::Down});
  return {
      {"opening the pilot list (wait box, then the list)", {{key::Enter}}, "Select a pilot", "Main Menu"},
      {"list scroll, pilot picker past row 15", scroll, "Select a pilot", "Select a pilot"},
      {"opening the About box", {{key::End}, {key::Enter}}, "Copyright 1996", "Main Menu"},
      {"dissolve, About box close", {{key::End}, {key::Enter}, {key::Esc}}, nullptr, "Copyright 1996"},
  };
}

// ncurses draws the screen before the key and then each frame of the answer, and marks the end of
// each refresh; what comes between the marks is what it sent for that frame.
std::vector<std::size_t> NcursesFrameBytes(const std::filesystem::path& dir, const std::vector<const dos::CellPage*>& pages) {
  const std::filesystem::path file = dir / "frames.bin";
  {
    std::ofstream out(file, std::ios::binary);
    for (const dos::CellPage* page : pages) {
      for (const dos::Cell cell : *page) {
        const char bytes[2] = {static_cast<char>(cell & 0xFF), static_cast<char>(cell >> 8)};
        out.write(bytes, 2);
      }
    }
  }
  const PtyProgram replay({std::string(kNcursesReplay), file.string()}, dir,
                          {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "LANG=C.UTF-8"});
  const std::string output = replay.Await(kNcursesFrameEnd, std::chrono::milliseconds(200)).bytes;
  std::vector<std::size_t> bytes;
  std::size_t start = output.find(kNcursesFrameEnd);  // the first screen, and ncurses' own start
  for (std::size_t frame = 1; frame < pages.size(); ++frame) {
    if (start == std::string::npos) throw std::runtime_error("ncurses drew fewer frames than it was given");
    start += kNcursesFrameEnd.size();
    const std::size_t end = output.find(kNcursesFrameEnd, start);
    if (end == std::string::npos) throw std::runtime_error("ncurses drew fewer frames than it was given");
    bytes.push_back(end - start);
    start = end;
  }
  return bytes;
}

FrameShape Measure(const std::filesystem::path& dir, const Script& script) {
  const FrameLog log = RecordRun(script.steps);
  const std::size_t step = script.steps.size() - 1;
  const auto fail = [&script](const char* what) {
    return std::runtime_error(std::string("frame runs: ") + script.name + ": " + what);
  };
  if (!Shows(log.shownAtStep[step], script.shownBefore)) throw fail("not at the screen before the key");
  const bool after = script.shownAfter != nullptr && Shows(log.ShownAfter(step), script.shownAfter);
  if ((script.shownAfter == nullptr && Shows(log.ShownAfter(step), script.shownBefore)) ||
      (script.shownAfter != nullptr && !after)) {
    throw fail("not at the screen after the key");
  }
  FrameShape shape{script.name, log.BytesAfter(step), 0, std::nullopt};
  // The encoder goes through the run from its first frame, as the renderer did, so that it comes
  // to the key with a cursor and colours of its own; bright backgrounds hold while the menus run.
  IdealEncoder ideal;
  dos::CellPage cleared{};
  std::ranges::transform(log.frames.front(), cleared.begin(), [](dos::Cell cell) { return static_cast<dos::Cell>(~cell); });
  const dos::CellPage* shown = &cleared;
  std::vector<const dos::CellPage*> pages{&log.shownAtStep[step]};
  for (std::size_t frame = 0; frame < log.EndOfStep(step); ++frame) {
    const std::size_t bytes = ideal.Bytes(*shown, log.frames[frame], true);
    shown = &log.frames[frame];
    if (frame < log.stepFrame.at(step)) continue;
    shape.ideal += bytes;
    pages.push_back(shown);
  }
  if (kNcursesReplay.empty()) return shape;
  const std::vector<std::size_t> ncurses = NcursesFrameBytes(dir, pages);
  shape.ncurses = 0;
  for (std::size_t i = 0; i < ncurses.size(); ++i) {
    *shape.ncurses += ncurses[i];
    if (log.frameBytes[log.stepFrame[step] + i] > ncurses[i]) ++shape.framesAboveNcurses;
  }
  return shape;
}

}  // namespace

std::vector<std::string> FrameShapeNames() {
  std::vector<std::string> names;
  for (const Script& script : Scripts()) names.emplace_back(script.name);
  return names;
}

std::vector<FrameShape> MeasureFrameShapes() {
  const support::ScratchDir game(support::ScratchDir::Enter::Yes, "bench");
  support::WriteRoster(game.path(), kPilots);
  std::vector<FrameShape> shapes;
  for (const Script& script : Scripts()) shapes.push_back(Measure(game.path(), script));
  return shapes;
}

}  // namespace bench
