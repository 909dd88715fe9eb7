#include "ui/screen_switches.h"

#include "platform/dos/bios.h"
#include "ui/run_state.h"

namespace ui {

namespace {

void SetCursorShape(std::uint8_t startLine, std::uint8_t endLine) {
  VideoRegs.ah = 0x01;
  VideoRegs.ch = startLine;
  VideoRegs.cl = endLine;
  dos::Intr(0x10, VideoRegs);
}

void SetBlink(std::uint8_t blink) {
  dos::Registers regs;
  regs.ah = 0x10;
  regs.al = 0x03;
  regs.bl = blink;
  dos::Intr(0x10, regs);
}

}  // namespace

void HideCursor() { SetCursorShape(0x20, 0x00); }
void ShowCursor() { SetCursorShape(0x0C, 0x0E); }
void BlinkOff() { SetBlink(0); }
void BlinkOn() { SetBlink(1); }

}  // namespace ui
