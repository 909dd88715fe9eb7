// The rows of the frame shapes in the benchmark's table: bytes, the ideal encoder's and ncurses'
// for each shape, and the goals for them.
#pragma once

#include <vector>

#include "bench/figure_table.h"

namespace bench {

std::vector<Figure> FrameShapeRows();
void MeasureFrameShapeRows(std::vector<Figure>& rows);

}  // namespace bench
