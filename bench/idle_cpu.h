// The CPU time of the real program while its main menu waits for a key in a real terminal.
#pragma once

#include <string_view>

#include "bench/median.h"

namespace bench {

inline constexpr int kIdleSeconds = 5;
inline constexpr int kIdleRounds = 3;

struct IdleCpu {
  Spread cpuMs;  // of the rounds of kIdleSeconds each
  Spread share;  // of the wall time, likewise
};

// Throws when the program does not reach its main menu in tmux or does not stay in it.
IdleCpu MeasureIdleCpu(std::string_view program);

}  // namespace bench
