// The PC BIOS video service, as far as the program calls it.
#pragma once

#include <cstdint>

namespace dos {

struct Registers {
  std::uint8_t ah = 0, al = 0;
  std::uint8_t bh = 0, bl = 0;
  std::uint8_t ch = 0, cl = 0;
  std::uint8_t dh = 0, dl = 0;
};

// Interrupt 10h: function 01h (cursor shape; bit 5 of CH hides the cursor) and function 1003h
// (BL = 0 bright backgrounds, BL = 1 blinking). Every other call is ignored.
void Intr(int interrupt, Registers& regs);

}  // namespace dos
