// Whole runs of the real program on the headless console in which every frame also goes through
// the terminal's renderer, so that the bytes a terminal would receive are counted, key by key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/headless.h"
#include "platform/dos/screen.h"

namespace bench {

// What the user types at one wait of the program.
using Step = std::vector<dos::ScriptKey>;

struct FrameLog {
  std::vector<std::size_t> frameBytes;  // of every frame, in order
  std::vector<dos::CellPage> frames;    // what each of them showed
  dos::CellPage firstFrame{};
  std::vector<std::size_t> stepFrame;      // for each step, the first frame drawn after its keys came
  std::vector<dos::CellPage> shownAtStep;  // what the user saw when the step's keys came
  dos::CellPage lastShown{};

  // The frames drawn in answer to a step: from its keys up to the next wait that takes keys,
  // frames stepFrame[step] up to EndOfStep(step).
  std::size_t EndOfStep(std::size_t step) const;
  std::size_t BytesAfter(std::size_t step) const;
  int FramesWithBytesAfter(std::size_t step) const;
  const dos::CellPage& ShownAfter(std::size_t step) const;
};

// Runs the program with /I from its first statement until the steps are used up and it waits
// again; throws when it ends instead or when a step found no wait to be typed at.
FrameLog RecordRun(const std::vector<Step>& steps);

// The 80 characters of a row, code page 437.
std::string RowText(const dos::CellPage& page, int row);
bool Shows(const dos::CellPage& page, std::string_view text);

}  // namespace bench
