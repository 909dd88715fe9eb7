// The program as its start-up leaves it, on the headless console, for tests of single screen
// routines, with helpers to type keys and read cells straight from text memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/dos/headless.h"
#include "platform/dos/screen.h"

namespace test {

class ScreenFixture : public ::testing::Test {
 protected:
  ScreenFixture();

  // A key as ReadKeyCode returns it, put into the keyboard buffer at once.
  static void Press(std::uint8_t keyCode);
  // Every cell a different character and attribute, none of them a shade: whatever a box leaves
  // behind shows.
  static void FillPattern();
  static dos::Cell CellAt(int column, int row);
  static std::string Text(int row, int from, int to);

  dos::HeadlessConsole console;
};

}  // namespace test
