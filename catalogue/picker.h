// The scrolling list picker: 15 rows of a list drawn over the empty lines of a box the caller
// has drawn, a highlight bar, type-ahead by first letter or digit, and arrows for more rows.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/list_kind.h"
#include "ui/box.h"

namespace catalogue {

constexpr int kPickerPage = 15;

// Opens and draws the box a picker shows its rows in: the title after the pick lists' mark, the
// header line (none when empty) and one empty line per row.
void OpenPickBox(ui::BoxRef& box, int x, int y, int width, const std::string& title, const std::string& header,
                 int rows);
// The same for an editor's entry list at row 4: the header and one row per entry, a page at
// most. False, with the message shown instead, when the list is empty.
bool OpenEntryListBox(ui::BoxRef& box, int x, int width, const std::string& title, const std::string& header,
                      const std::string& whenEmpty);

// The index chosen with Enter, or 255 for Esc; PickedEntry holds the highlighted index either
// way. Row r stands at column x + 2, row y + 2 + r, width - 2 wide; the arrows at column
// x + width + 2; frame is the box drawn around them, which tells a click beside the list from one
// on it, and whose help F1 shows. The list must not be empty. The mouse chooses, moves and goes
// back as the keys do: a click on a row is Enter on its entry, a notch of the wheel (or a click on
// an arrow that shows) is Up or Down, a right click or a click outside the frame is Esc.
std::uint8_t PickList(ListKind kind, int start, const ui::Box& frame, int x, int y, int width);

}  // namespace catalogue
