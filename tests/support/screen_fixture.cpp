#include "tests/support/screen_fixture.h"

#include "platform/dos/keyboard.h"
#include "support/headless_run.h"

namespace test {

ScreenFixture::ScreenFixture() { support::StartProgram(console); }

void ScreenFixture::Press(std::uint8_t keyCode) {
  if (keyCode >= 128) {
    dos::PushKey(0, static_cast<std::uint8_t>(keyCode - 128));
  } else {
    dos::PushKey(keyCode, 0);
  }
}

void ScreenFixture::FillPattern() {
  for (int i = 0; i < dos::kScreenCells; ++i) {
    dos::TextMemory[static_cast<std::size_t>(i)] =
        dos::MakeCell(static_cast<std::uint8_t>('A' + i % 26), static_cast<std::uint8_t>(i % 250));
  }
}

dos::Cell ScreenFixture::CellAt(int column, int row) {
  return dos::TextMemory[static_cast<std::size_t>(dos::CellIndex(column, row))];
}

std::string ScreenFixture::Text(int row, int from, int to) {
  std::string text;
  for (int column = from; column <= to; ++column) text += static_cast<char>(dos::CellChar(CellAt(column, row)));
  return text;
}

}  // namespace test
