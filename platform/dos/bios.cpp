/*
 * Turns two video calls into flags of Video: CH = 20h, for one, sets cursorHidden.
 */
#include "platform/dos/bios.h"

#include "platform/dos/screen.h"

namespace dos {

void Intr(int interrupt, Registers& regs) {
  if (interrupt != 0x10) return;
  if (regs.ah == 0x01) {
    Video.cursorHidden = (regs.ch & 0x20) != 0;
  } else if (regs.ah == 0x10 && regs.al == 0x03) {
    Video.blinkOff = regs.bl == 0;
  }
}

}  // namespace dos
