#include "platform/wincon/console_buffer.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleBufferTest, TheBufferGivenBackHoldsTheHistoryAndThePictureWhereTheWindowWas) {
  struct Case {
    const char* what;
    COORD found;
    SHORT foundTop;
    COORD window;  // at the end
    COORD size;
    SHORT top;
    SHORT historyFrom;
  };
  const Case cases[] = {
      {"the classic console's 9001 lines, the window as it was", {120, 9001}, 100, {120, 30}, {120, 9001}, 100, 0},
      {"the window made narrower and shorter meanwhile", {120, 9001}, 100, {90, 25}, {120, 9001}, 100, 0},
      {"no history: the window at the buffer's top", {80, 300}, 0, {80, 25}, {80, 300}, 0, 0},
      {"the window wider than the buffer was", {80, 300}, 10, {100, 40}, {100, 300}, 10, 0},
      {"a window taller at the end of a full history pushes its oldest rows out", {80, 9001}, 8976, {80, 40},
       {80, 9001}, 8961, 15},
      {"a window taller than the whole buffer was", {80, 30}, 5, {80, 50}, {80, 50}, 0, 5},
  };
  for (const Case& c : cases) {
    const dos::BufferGiveBack plan = dos::PlanGiveBack(c.found, c.foundTop, c.window);
    EXPECT_EQ(plan.size.X, c.size.X) << c.what;
    EXPECT_EQ(plan.size.Y, c.size.Y) << c.what;
    EXPECT_EQ(plan.top, c.top) << c.what;
    EXPECT_EQ(plan.historyFrom, c.historyFrom) << c.what;
  }
}

}  // namespace
