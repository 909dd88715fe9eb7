#include "ui/keys.h"

#include <gtest/gtest.h>

#include "platform/dos/keyboard.h"
#include "platform/dos/mouse.h"
#include "tests/support/screen_fixture.h"
#include "ui/run_state.h"

namespace ui {
namespace {

using test::ScreenFixture;
using dos::MouseButton;
using dos::MouseEvent;

using KeysTest = ScreenFixture;

TEST_F(KeysTest, PressesOfTheMouseKeepTheirPlaceAmongTheKeys) {
  dos::PushKey('a', 0);
  dos::PushMouse({MouseButton::kLeft, 3, 4});
  dos::PushKey(0, dos::scan::kUp);
  dos::PushMouse({MouseButton::kWheelDown, 80, 25});
  EXPECT_EQ(ReadKeyCode(), 'a');
  EXPECT_EQ(ReadKeyCode(), kKeyMouse);
  EXPECT_EQ(LastMouse, (MouseEvent{MouseButton::kLeft, 3, 4}));
  EXPECT_EQ(ReadKeyCode(), kKeyUp);
  EXPECT_EQ(LastMouse, (MouseEvent{MouseButton::kLeft, 3, 4}));  // a key leaves it alone
  EXPECT_EQ(ReadKeyCode(), kKeyMouse);
  EXPECT_EQ(LastMouse, (MouseEvent{MouseButton::kWheelDown, 80, 25}));
}

TEST_F(KeysTest, ClearingTheKeyboardForgetsThePressesWaiting) {
  dos::PushMouse({MouseButton::kRight, 1, 1});
  dos::ClearKeyboard();
  dos::PushMouse({MouseButton::kLeft, 9, 9});
  EXPECT_EQ(ReadKeyCode(), kKeyMouse);
  EXPECT_EQ(LastMouse, (MouseEvent{MouseButton::kLeft, 9, 9}));
}

TEST_F(KeysTest, DroppingThePressesOfTheMouseKeepsTheKeysInTheirOrder) {
  dos::PushMouse({MouseButton::kLeft, 3, 4});
  dos::PushKey('a', 0);
  dos::PushMouse({MouseButton::kRight, 5, 6});
  dos::PushKey(0, dos::scan::kUp);
  dos::PushKey('b', 0);
  dos::DropMousePresses();
  dos::PushMouse({MouseButton::kWheelUp, 7, 8});
  EXPECT_EQ(ReadKeyCode(), 'a');
  EXPECT_EQ(ReadKeyCode(), kKeyUp);
  EXPECT_EQ(ReadKeyCode(), 'b');
  EXPECT_EQ(ReadKeyCode(), kKeyMouse);
  EXPECT_EQ(LastMouse, (MouseEvent{MouseButton::kWheelUp, 7, 8}));  // none of the dropped ones is left behind
  EXPECT_EQ(ReadKeyCode(), kNoKey);
}

}  // namespace
}  // namespace ui
