/*
 * Builds the table's frame shape rows without figures first, then fills in measurements and
 * verdicts by position, so the rows must stay in the order of FrameShapeNames.
 */
#include "bench/frame_shape_rows.h"

#include "bench/frame_shapes.h"

namespace bench {

namespace {

// For example, 1015 bytes against an ideal of 1000 give 1.015 and meet it; 1030 bytes miss it.
constexpr double kIdealRatioGoal = 1.02;

}  // namespace

std::vector<Figure> FrameShapeRows() {
  std::vector<Figure> rows;
  for (const std::string& name : FrameShapeNames()) {
    rows.push_back({"bytes: " + name, "", "within 1.02x of the ideal, no frame above ncurses", "-"});
  }
  return rows;
}

void MeasureFrameShapeRows(std::vector<Figure>& rows) {
  const std::vector<FrameShape> shapes = MeasureFrameShapes();
  for (std::size_t i = 0; i < rows.size() && i < shapes.size(); ++i) {
    const FrameShape& shape = shapes[i];
    const double ratio = static_cast<double>(shape.bytes) / static_cast<double>(shape.ideal);
    rows[i].measured = Printed("%zu B, ideal %zu B: %.3fx", shape.bytes, shape.ideal, ratio);
    const bool idealMet = ratio <= kIdealRatioGoal;
    // With no ncurses figure, the ideal alone decides the verdict.
    if (!shape.ncurses) {
      rows[i].measured += "; ncurses n/a";
      rows[i].verdict = idealMet ? "met beside the ideal; no ncurses to compare with" : "MISSED";
      continue;
    }
    rows[i].measured += Printed("; ncurses %zu B", *shape.ncurses);
    if (shape.framesAboveNcurses > 0) rows[i].measured += Printed(", %d frames above it", shape.framesAboveNcurses);
    // A single frame above ncurses is a miss, even when the total is lower.
    rows[i].verdict = idealMet && shape.framesAboveNcurses == 0 ? "met" : "MISSED";
  }
}

}  // namespace bench
