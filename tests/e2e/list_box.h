// Where a picker's list box stands and what its head says, for the tests that read a list row by
// row. One type for every list, so that each test names its own box's places in one place.
#pragma once

namespace e2e {

struct ListBox {
  int frameLeft;  // the frame's top-left corner
  int frameTop;
  int rowColumn;  // the first column a test reads of a row
  int rowWidth;   // and how many columns it reads
  int headerRow;
  int firstRow;  // the first entry's
  const char* title;
  const char* header;
};

}  // namespace e2e
