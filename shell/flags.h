// The two flags that carry a hand-off out of every open box to the exit.
#pragma once

// At the end of the run, exit with code 200 instead of showing the farewell screen.
inline bool RunBatchOnExit = false;
// Every open box loop ends at once and closes its box; set only by a hand-off.
inline bool LeaveMenus = false;
