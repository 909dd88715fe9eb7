// The bytes the terminal renderer sends for the frames of scripted runs of the real program.
#pragma once

#include <cstddef>

namespace bench {

struct FrameFigures {
  std::size_t firstFrame = 0;       // the title screen
  std::size_t firstFrameFloor = 0;  // its glyphs alone, each once in UTF-8
  std::size_t highlightMove = 0;    // Down in the main menu
  std::size_t listScroll = 0;       // Down past the pilot picker's last row, 30 pilots
  std::size_t dissolve = 0;         // every frame of the About box's paced close
  int dissolveFrames = 0;
  std::size_t unchangedFrame = 0;
};

// Throws when a run does not reach the screen its script is meant for.
FrameFigures MeasureFrames();

}  // namespace bench
