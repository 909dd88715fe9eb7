// How a run in tmux comes to its end.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "tests/e2e/names.h"

namespace e2e {

// Waits for the run to end with this exit code; fails, with the screen, when it does not end in
// time or ends with another. `exit` is how it ended, for a test that checks more.
testing::AssertionResult EndsWith(const TmuxSession& session, int code, std::optional<Exit>& exit);

// The terminal as the run found it, for a shell to go on with: the cursor shown at the start of
// `row`, the modes as they were, a shell's, and no colour set.
testing::AssertionResult LeftAsFound(const TmuxSession& session, const Exit& exit, int row);

// What a normal end leaves behind the farewell: that, with the cursor on the line below it.
testing::AssertionResult LeftAfterFarewell(const TmuxSession& session, const Exit& exit);

}  // namespace e2e
