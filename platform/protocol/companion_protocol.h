// What the program and its companion agree on, written once for both: the companion starts the
// program with the marker as its first parameter, and the program asks for its hand-off file to
// be carried out by ending with kHandOffExit. With the developer value as the user's first
// parameter the program works on the built-in game directory, and its own files, the hand-off
// file among them, are in the built-in work directory. After a signal, whichever of the two
// gives the terminal back leaves it alike.
#pragma once

#include <string_view>

namespace dos::companion {

inline constexpr std::string_view kLaunchMarker = "\xFF";
inline constexpr std::string_view kDeveloperValue = "DVQ";
inline constexpr std::string_view kDeveloperGameDir = "C:\\VORSK\\KYR\\";
inline constexpr std::string_view kDeveloperWorkDir = "C:\\VORSK\\KYR\\SOURCE\\";
inline constexpr std::string_view kHandOffName = "VAZIZIR0.BAT";
inline constexpr int kHandOffExit = 200;

// Default colours, the cursor shown, on a fresh line below the screen (or at the bottom of a
// smaller window): written by the program's own signal handlers and before its report of a fatal
// error, and by the companion after a signal that no handler sees. Fixed bytes, so a handler
// needs nothing else; CR and LF both, for a terminal still in raw mode.
inline constexpr std::string_view kAfterSignal = "\x1b[0m\x1b[?25h\x1b[25;1H\r\n";

// The terminal's reports of the mouse turned off, before kAfterSignal where the program asked
// for them, and by the companion after a program killed, which cannot tell whether it had: a
// terminal that never had them ignores the reset.
inline constexpr std::string_view kMouseReportsOff = "\x1b[?1006l\x1b[?1000l";

}  // namespace dos::companion
