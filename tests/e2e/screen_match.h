// Whole-screen comparisons that name the cells that differ.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "tests/e2e/names.h"

namespace e2e {

// The glyph, the colours and the weight alike; of a space, the background alone.
bool SameCell(const Cell& a, const Cell& b);
testing::AssertionResult SameCells(const Screen& actual, const Screen& expected);
// Waits until the terminal shows exactly `expected`; on timeout the last capture's differences.
testing::AssertionResult ShowsScreen(const TmuxSession& session, const Screen& expected,
                                     std::chrono::milliseconds timeout = kDefaultWait);

}  // namespace e2e
