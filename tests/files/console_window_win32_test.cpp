// The wait before a console window of the program's own closes, decided from the number of
// processes on the console: the console of a double click, which closes with the program, holds
// this one alone; one shared with a command prompt, or with the companion, stays. Wine's console
// in a terminal holds the companion alone as well, and the runs in it wait (tests/wineconsole);
// Explorer's own console has not been seen here.
#include "platform/files/windows_sdk.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/files/console_window.h"

namespace {

TEST(ConsoleWindowTest, OnlyAConsoleOfItsOwnWaitsAndOnlyWhenSomethingIsLeftToRead) {
  constexpr int kCtrlC = static_cast<int>(STATUS_CONTROL_C_EXIT);
  const struct {
    const char* what;
    std::uint32_t processes;
    int status;
    bool notes;
    bool waits;
  } cases[] = {
      {"a note, then a normal end", 1, 0, true, true},
      {"a refusal", 1, 64, true, true},
      {"a fatal report of the program's", 1, 5, false, true},
      {"an end as the user asked for it, at the main menu", 1, 0, false, false},
      {"an end by Ctrl-C", 1, kCtrlC, false, false},
      {"a note, then an end by Ctrl-C", 1, kCtrlC, true, true},
      {"a command prompt's console, or the companion's with the program on it", 2, 5, true, false},
      {"a console of more", 3, 5, true, false},
      {"no console at all: the output went to a file or a pipe", 0, 5, true, false},
  };
  for (const auto& [what, processes, status, notes, waits] : cases) {
    EXPECT_EQ(dos::WaitsBeforeClosing(processes, status, notes), waits) << what;
  }
}

}  // namespace
