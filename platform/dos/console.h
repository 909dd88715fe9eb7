// Console output as the DOS console gave it: text written at the cursor into the text page in
// the current attribute, the cursor moving on and the screen scrolling at the bottom.
#pragma once

#include <cstdint>
#include <string_view>

namespace dos {

// The attribute in which console output is written.
inline std::uint8_t ConsoleAttr = 0x07;

// Power-on state: attribute 7. Until the console is claimed, output goes to the host as plain
// text; from then on into the text page.
void ResetConsole();

void GotoXY(int column, int row);
int WhereX();
int WhereY();

// Spaces in ConsoleAttr, cursor to 1,1.
void ClrScr();

// Every byte is a glyph: the console interprets no control character, so outside text (a pilot's
// name, say) can never move the cursor. A write into column 80 moves on to the next row.
void Write(std::string_view text);
void WriteLn(std::string_view text = {});

}  // namespace dos
