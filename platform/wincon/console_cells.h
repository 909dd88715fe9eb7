// The text page as the cells of a Windows console, whose attribute byte is the PC's own: the same
// bits for the same colours, bit 7 the bright background. The glyphs go as their Unicode
// characters, the palette is the PC's.
#pragma once

#include "platform/files/windows_sdk.h"

#include <array>
#include <vector>

#include "platform/dos/screen.h"

namespace dos {

// The first rows of the page, row-major, for WriteConsoleOutputW. While blinking is on, bit 7
// blinks on the PC; a console cannot blink, so it shows the plain background.
[[nodiscard]] std::vector<CHAR_INFO> ConsoleCells(const CellPage& cells, const VideoState& video, int rows);

// The sixteen colours of the PC's colour text modes, as COLORREF values of a console's table.
[[nodiscard]] const std::array<COLORREF, 16>& PcPalette();

}  // namespace dos
