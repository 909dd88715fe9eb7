#include "platform/wincon/console_end.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace {

bool Signalled(HANDLE event) { return WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }

TEST(ConsoleEndTest, TheHandlerTellsTheMainThreadOfEachEventThatEndsTheRun) {
  struct Case {
    const char* what;
    DWORD event;
    bool ends;
  };
  const Case cases[] = {
      {"Ctrl-C", CTRL_C_EVENT, true},
      {"Ctrl-Break", CTRL_BREAK_EVENT, true},
      {"the window closed", CTRL_CLOSE_EVENT, true},
      {"logging off", CTRL_LOGOFF_EVENT, true},
      {"shutting down", CTRL_SHUTDOWN_EVENT, true},
      {"an event a later Windows may bring", 3, false},
      {"another", 7, false},
  };
  for (const Case& c : cases) {
    dos::ConsoleEnd end;
    end.Open();
    EXPECT_EQ(end.Ask(c.event), c.ends) << c.what;
    EXPECT_EQ(end.Asked(), c.ends) << c.what;
    EXPECT_EQ(Signalled(end.Wake()), c.ends) << c.what;
    // Every later wait of the main thread ends at once too, the pauses' and the input's.
    EXPECT_EQ(Signalled(end.Wake()), c.ends) << c.what << ", waited on again";
    CloseHandle(end.Wake());
  }
}

TEST(ConsoleEndTest, TheConsoleIsGivenBackOnceAndOnlyOnceTaken) {
  dos::ConsoleEnd end;
  EXPECT_FALSE(end.GiveBack()) << "the shell's console, never taken";
  end.Taken();
  EXPECT_TRUE(end.GiveBack());
  EXPECT_FALSE(end.GiveBack()) << "a second way out, after the first";
  end.Taken();
  EXPECT_FALSE(end.GiveBack()) << "taken again after it was given back";
}

TEST(ConsoleEndTest, OfWaysOutAtOnceOneGivesTheConsoleBack) {
  constexpr int kWays = 8;
  dos::ConsoleEnd end;
  end.Taken();
  std::atomic<int> givers{0};
  std::latch start(kWays);
  std::vector<std::jthread> ways;
  for (int i = 0; i < kWays; ++i) {
    ways.emplace_back([&] {
      start.arrive_and_wait();
      if (end.GiveBack()) ++givers;
    });
  }
  ways.clear();
  EXPECT_EQ(givers.load(), 1);
}

}  // namespace
