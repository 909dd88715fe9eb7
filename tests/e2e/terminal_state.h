// What a run leaves of the terminal's state, read from `stty -a` and from the bytes the program
// wrote, so that a run that leaves raw mode or a colour behind fails.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {

// The words of `stty -a`, its ';' taken as spaces.
std::vector<std::string> SttyFlags(const std::string& stty);

// A line discipline a shell can go on with: the program's raw mode is gone.
testing::AssertionResult Cooked(const std::string& stty);

// The last colour change of a run, so a program that leaves a colour behind shows up.
std::string LastSgr(const std::string& raw);

}  // namespace e2e
