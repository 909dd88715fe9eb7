// What the ncurses replay writes after each frame: an application program command, which no
// terminal shows.
#pragma once

#include <string_view>

namespace bench {

inline constexpr std::string_view kNcursesFrameEnd = "\x1b_vazizir-frame\x1b\\";

}  // namespace bench
