#include "platform/dos/frame_pacing.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/dos/headless.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/runtime.h"
#include "platform/dos/screen.h"

namespace {

// Logs each frame as the first three cells of row 1, and each wait for the user; every wait is
// answered with the next key of the script, and a wait with none left ends the test's loop.
class LoggingConsole : public dos::HeadlessConsole {
 public:
  std::vector<std::string> log;
  std::deque<char> keysAtWaits;

  void Present() override {
    HeadlessConsole::Present();
    log.push_back(ShownRow(1).substr(0, 3));
  }

  void PumpInput(dos::InputWait wait) override {
    if (wait == dos::InputWait::kCollect) return;
    log.emplace_back("wait");
    if (keysAtWaits.empty()) throw dos::HeadlessStop{};
    dos::PushKey(static_cast<std::uint8_t>(keysAtWaits.front()), 0);
    keysAtWaits.pop_front();
  }
};

using Log = std::vector<std::string>;

class FramePacingTest : public ::testing::Test {
 protected:
  FramePacingTest() {
    dos::StartRuntime(console, {"\xFF"});
    dos::ClaimConsole();
  }

  static void Draw(int column, char c) {
    dos::TextMemory[static_cast<std::size_t>(dos::CellIndex(column, 1))] = dos::MakeCell(static_cast<std::uint8_t>(c), 0x07);
  }

  // The wait loop of a box: IdleHook, then the poll, which draws the box at its first call and
  // looks for a key; until a key comes.
  static char BoxLoop(int column, char box) {
    for (bool drawn = false;; drawn = true) {
      dos::IdleHook();
      if (!drawn) Draw(column, box);
      if (dos::KeyPressed()) return static_cast<char>(dos::ReadKey());
    }
  }

  LoggingConsole console;
};

TEST_F(FramePacingTest, EachBoxGoesOutBeforeTheWaitAndTheBoxAKeyOpensAtOnce) {
  console.keysAtWaits = {'x', 'y'};
  EXPECT_EQ(BoxLoop(1, 'A'), 'x');
  EXPECT_EQ(console.log, (Log{"A  ", "wait"}));
  // The key's box is not drawn yet when its loop begins: no wait before it is.
  EXPECT_EQ(BoxLoop(2, 'B'), 'y');
  EXPECT_EQ(console.log, (Log{"A  ", "wait", "AB ", "wait"}));
}

TEST_F(FramePacingTest, AKeysFirstScreenGoesOutButAScreenStillBeingDrawnNever) {
  console.keysAtWaits = {'x', 'y'};
  EXPECT_EQ(BoxLoop(1, 'A'), 'x');
  // The key's answer, polled once and then left up while the program works (a wait box): it
  // goes out at that key check.
  Draw(2, 'W');
  EXPECT_FALSE(dos::KeyPressed());
  EXPECT_EQ(console.log, (Log{"A  ", "wait", "AW "}));
  // A box drawn by its poll and then filled in (a pick box and its rows) goes out filled only.
  Draw(2, 'B');
  EXPECT_FALSE(dos::KeyPressed());
  Draw(3, 'C');
  EXPECT_EQ(BoxLoop(3, 'C'), 'y');
  EXPECT_EQ(console.log, (Log{"A  ", "wait", "AW ", "ABC", "wait"}));
}

TEST_F(FramePacingTest, ALoopOfKeyChecksAloneShowsItsScreenOnceItIsSettled) {
  Draw(1, 'D');
  EXPECT_FALSE(dos::KeyPressed());
  EXPECT_EQ(console.log, Log{});  // the program may still be drawing
  EXPECT_FALSE(dos::KeyPressed());
  EXPECT_EQ(console.log, Log{"D  "});
  for (int check = 0; check < 3; ++check) EXPECT_FALSE(dos::KeyPressed());
  EXPECT_EQ(console.log, Log{"D  "});
}

TEST_F(FramePacingTest, IdleWaitsOnlyWithTheSettledScreenShownAndNoKeyWaiting) {
  console.keysAtWaits = {'x'};
  EXPECT_EQ(BoxLoop(1, 'A'), 'x');
  EXPECT_FALSE(dos::KeyPressed());
  // A key typed ahead is ready input.
  dos::PushKey('k', 0);
  dos::IdleHook();
  EXPECT_EQ(dos::ReadKey(), 'k');
  // A pause shows the screen, but a box opened after it is drawn at its first poll, after this.
  EXPECT_FALSE(dos::KeyPressed());
  Draw(2, 'P');
  dos::Delay(1);
  dos::IdleHook();
  EXPECT_EQ(console.log, (Log{"A  ", "wait", "AP "}));
  EXPECT_THROW(BoxLoop(3, 'B'), dos::HeadlessStop);
  EXPECT_EQ(console.log, (Log{"A  ", "wait", "AP ", "APB", "wait"}));
}

}  // namespace
