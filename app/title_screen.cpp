#include "app/title_screen.h"

#include <algorithm>

#include "platform/dos/console.h"
#include "platform/dos/screen.h"
#include "ui/screen_switches.h"
#include "ui/text.h"
#include "ui/vocabulary.h"

namespace {

constexpr std::uint8_t kBarAttr = 0x10;
constexpr int kBarColumn = 10;
constexpr int kBarWidth = 60;

}  // namespace

void ShowTitleScreen() {
  BlinkOff();
  HideCursor();
  dos::ConsoleAttr = kDesktopAttr;
  dos::ClrScr();
  std::fill(dos::TextMemory.begin(), dos::TextMemory.end(), kDesktopCell);
  dos::ConsoleAttr = kBarAttr;
  for (int row = 20; row <= 22; ++row) {
    dos::GotoXY(kBarColumn, row);
    dos::Write(CenterText(row == 21 ? kProgramTitle : "", kBarWidth, ' '));
  }
}

void RestoreScreen() {
  dos::ConsoleAttr = 0x07;
  dos::ClrScr();
  ShowCursor();
}
