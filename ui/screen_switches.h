// The four BIOS switches that frame a run: the cursor off while boxes are up, and attribute bit 7
// as a bright background instead of blinking.
#pragma once

#include "platform/dos/bios.h"

// The register block the cursor switches fill; the fields they do not set keep what they held.
inline dos::Registers VideoRegs;

void HideCursor();
void ShowCursor();  // an underline on scan lines 12 to 14
void BlinkOff();
void BlinkOn();
