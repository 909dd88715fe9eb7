// The bytes of the frames a user meets most, each beside the ideal encoder of the same screens and
// beside ncurses drawing the same screens in a pseudo-terminal of the benchmark's own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct FrameShape {
  std::string name;
  std::size_t bytes = 0;               // the renderer's, every frame of the answer to the key
  std::size_t ideal = 0;               // the ideal encoder's for the same frames
  std::optional<std::size_t> ncurses;  // none where the benchmark was built without ncurses
  int framesAboveNcurses = 0;          // frames of which the renderer sent more than ncurses
};

// The shapes' names, in the order MeasureFrameShapes gives them.
std::vector<std::string> FrameShapeNames();

// Throws when a run does not reach the screen its script is meant for.
std::vector<FrameShape> MeasureFrameShapes();

}  // namespace bench
