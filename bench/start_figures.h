// The start to the main menu as a user meets it, measured from outside in the benchmark's
// pseudo-terminal of 80 x 25: through the companion, as the user starts it, and the program alone,
// each with -I and less the title's pause, beside the floor program that paints 80 x 25 and exits;
// in interleaved rounds of the three.
#pragma once

#include <vector>

#include "bench/figure_table.h"
#include "bench/median.h"

namespace bench {

// The pause the program makes after the title screen: taken out of the start-up figures.
inline constexpr double kTitlePauseMs = 100;

struct StartFigures {
  Spread companionMs;  // the companion started to the main menu drawn
  Spread programMs;    // the program started with the launch marker to the main menu drawn
  Spread floorMs;      // the floor program started to its screen painted
  Spread companionRatio;  // round by round, to the floor
  Spread programRatio;
};

// Throws when the program does not come to its main menu.
StartFigures MeasureStart();

// The table's rows of the start, and their figures filled in from MeasureStart.
std::vector<Figure> StartRows();
void FillStartRows(std::vector<Figure>& rows);

}  // namespace bench
