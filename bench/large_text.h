// The rows of text at the speed of the disk: the aircraft change of a mission of about 10 MB on
// tmpfs, where only the CPU counts, and on the disk; the scan of 20 such missions, whose player
// line comes at their end; and the small scans of 10 missions and of 10 pilots, which fixed
// costs rule. Each beside its reference, a buffered copy or a minimal reader.
#pragma once

#include <vector>

#include "bench/figure_table.h"

namespace bench {

[[nodiscard]] std::vector<Figure> LargeTextRows();
// Fills the rows of LargeTextRows; a row that cannot be measured says why in its own verdict.
void MeasureLargeText(std::vector<Figure>& rows);

}  // namespace bench
