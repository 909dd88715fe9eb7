// The scrolling list picker: 15 rows of a list drawn over the empty lines of a box the caller
// has drawn, a highlight bar, type-ahead by first letter or digit, and arrows for more rows.
#pragma once

#include <cstdint>

#include "catalogue/list_kind.h"

constexpr int kPickerPage = 15;

// The index chosen with Enter, or 255 for Esc; PickedEntry holds the highlighted index either
// way. Row r stands at column x + 2, row y + 2 + r, width - 2 wide; the arrows at column
// x + width + 2. The list must not be empty.
std::uint8_t PickList(std::uint8_t kind, int start, int x, int y, int width);
