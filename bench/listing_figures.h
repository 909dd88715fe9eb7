// The shapes in which a directory is read many times over unless an operation keeps its one
// reading: a scan while another program changes the directory, and a restore of many files in
// a directory of many names.
#pragma once

#include <vector>

#include "bench/figure_table.h"

namespace bench {

// The rows, named and with their goals; MeasureListing fills in what was measured.
std::vector<Figure> ListingRows();
void MeasureListing(std::vector<Figure>& rows);

}  // namespace bench
