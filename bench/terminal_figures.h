// What a user of the real program feels at the terminal, measured from outside: the real
// vazizir-main in a pseudo-terminal of 80 x 25, the time from a key to the last byte of its
// answer, how often the waiting program wakes up, and the bytes of a list opening beside the ideal
// encoder of the same screens.
#pragma once

#include <cstddef>

#include "bench/median.h"

namespace bench {

inline constexpr int kTerminalRounds = 21;

struct TerminalFigures {
  Spread boxOpenMs;        // Enter on " About" to the About box drawn
  Spread highlightMoveMs;  // Down or Up in the main menu to the highlight moved
  Spread wakeUpsPerSecond;  // while the main menu waits for a key, rounds of a second
  std::size_t listOpenBytes = 0;  // Enter on the pilot line to the pilot list drawn, 30 pilots
  std::size_t listOpenIdeal = 0;  // the ideal encoder for the wait box and then the list
};

// Throws when the program does not come to the screens the measurements are meant for.
TerminalFigures MeasureTerminal();

}  // namespace bench
