// What a run leaves of the terminal's state, read from `stty -a`, from the bytes the program
// wrote and from the modes tmux keeps for its pane, so that a run that leaves raw mode, a colour
// or the mouse's reports behind fails.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/names.h"

namespace e2e {

// The words of `stty -a`, its ';' taken as spaces.
std::vector<std::string> SttyFlags(const std::string& stty);

// A line discipline a shell can go on with: the program's raw mode is gone.
testing::AssertionResult Cooked(const std::string& stty);

// The last colour change of a run, so a program that leaves a colour behind shows up.
std::string LastSgr(const std::string& raw);

// The mouse reports the pane's terminal sends now, by the numbers of their modes: "1000 1006"
// for the presses with their cells in decimal, "" for none.
std::string MouseModes(const TmuxSession& session);
// None of them: what every end leaves, the shell's prompt would get the reports as typed text.
testing::AssertionResult NoMouseReports(const TmuxSession& session);

// The bytes that ask the terminal for the mouse, and that turn it off again.
inline constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1006h";
inline constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1000l";

}  // namespace e2e
