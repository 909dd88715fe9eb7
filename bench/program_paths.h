// The programs the benchmark starts, as the build tree holds them.
#pragma once

#include <string_view>

namespace bench {

inline constexpr std::string_view kMainProgram = VAZIZIR_MAIN_PROGRAM;
inline constexpr std::string_view kCompanion = VAZIZIR_COMPANION;
inline constexpr std::string_view kPilotScanBench = VAZIZIR_PILOT_SCAN_BENCH;
inline constexpr std::string_view kMissionScanBench = VAZIZIR_MISSION_SCAN_BENCH;
inline constexpr std::string_view kPaintFloor = VAZIZIR_PAINT_FLOOR;
inline constexpr std::string_view kRestoreBench = VAZIZIR_RESTORE_BENCH;
// Empty where no ncurses was found.
inline constexpr std::string_view kNcursesReplay = VAZIZIR_NCURSES_REPLAY;

}  // namespace bench
