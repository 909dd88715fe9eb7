// The four BIOS switches that frame a run: the cursor off while boxes are up, and attribute bit 7
// as a bright background instead of blinking.
#pragma once

namespace ui {

void HideCursor();
void ShowCursor();  // an underline on scan lines 12 to 14
void BlinkOff();
void BlinkOn();

}  // namespace ui
